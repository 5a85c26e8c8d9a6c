// Fuzz target: the product controller's state-chunk restore over arbitrary bytes. Run it with
// USERPROFILE and XDG_CONFIG_HOME pointing at a scratch folder: the preset state builds the
// preset library there.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/PresetState.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "core/ZEMMasterController.h"

namespace {

// Checks every value a restore pushes, the way an adapter would take it.
class CheckingMaster : public ZEMMasterController {
 public:
  void setParameter(int id, double value) override {
    if (!std::isfinite(value)) std::abort();
    if (id >= 0 && id < kPresetParameterCount && !(value >= 0.0 && value <= 1.0)) std::abort();
  }
  int writeGlobalSetting(int, double) override { return 0; }
  int readGlobalSetting(int, double*) override { return 0; }
  bool sendMessageToProcessor(const void*, int) override { return false; }
  PresetState* getPresetState() override { return state; }
  ZEMBaseParametersController* getParametersController() override { return nullptr; }
  ZEMBaseEditor* getEditor() override { return nullptr; }
  PresetState* state = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CheckingMaster master;
  static PresetState* state = [] {
    auto* created = new PresetState(&master);
    master.state = created;
    return created;
  }();
  static ZEMAlgorithmsTesterController controller(&master);

  PresetSetup setupB = state->setupB;
  const bool restored = controller.setStateChunk(data, static_cast<int>(size > 100000 ? 100000 : size));
  if (!restored && std::memcmp(&setupB, &state->setupB, sizeof setupB) != 0) std::abort();  // half a restore
  void* saved = nullptr;
  if (controller.getStateChunk(&saved) != 1833) std::abort();  // the state is always whole again
  return 0;
}
