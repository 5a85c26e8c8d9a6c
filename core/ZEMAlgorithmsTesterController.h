// The product's controller side: pushes the defaults when created, and packs and unpacks the
// state chunk (the full preset state plus a block of 64 doubles). GUI thread only.
#pragma once

#include <cstdint>

#include "core/ZEMBaseParametersController.h"

class ZEMMasterController;

class ZEMAlgorithmsTesterController : public ZEMBaseParametersController {
 public:
  // Pushes the defaults of ids 0..7 through master.
  explicit ZEMAlgorithmsTesterController(ZEMMasterController* master);
  ~ZEMAlgorithmsTesterController() override;
  ZEMAlgorithmsTesterController(const ZEMAlgorithmsTesterController&) = delete;
  ZEMAlgorithmsTesterController& operator=(const ZEMAlgorithmsTesterController&) = delete;

  void initialize() override;
  // Keeps the values of ids 0 and 1; ignores every other id.
  void setParameter(int id, double value) override;
  // *data receives a buffer kept until the next call; 0 (and null) without a PresetState.
  int getStateChunk(void** data) override;
  // Restores what the bytes hold, whatever their size: the setups when bytes 4..7 carry the
  // magic, then ids 0..7 from setup A's current record, then id 0 from the double block when it
  // sits right behind an image of this instance's size, else 1.0. False, with nothing changed,
  // only for a chunk whose image runs past its bytes (or without a PresetState, or with a
  // negative size or missing data); every other chunk gives true, so an adapter answers the
  // host with success for it. A NaN among the doubles stops the restore after ids 0..7, so id 0
  // keeps the value of the restored record.
  bool setStateChunk(const void* data, int size) override;
  bool receiveMessageFromProcessor(const void* data, int size) override;
  void idle() override;

  double parameterZeroValue() const { return parameterZero_; }
  double parameterOneValue() const { return parameterOne_; }

 private:
  ZEMMasterController* master_;
  double parameterZero_ = 1.0;
  double parameterOne_ = 0.0;
  uint8_t* chunk_ = nullptr;
};
