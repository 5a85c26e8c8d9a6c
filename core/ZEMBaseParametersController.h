// The product's controller side as the adapters drive it (GUI thread only).
#pragma once

class ZEMBaseParametersController {
public:
    virtual ~ZEMBaseParametersController() = default;

    // Called by the adapter right after construction.
    virtual void initialize() = 0;
    // Every controller-side value change of a parameter or pseudo id.
    virtual void setParameter(int id, double value) = 0;
    // Builds the saved state; *data receives a buffer the controller keeps until the next call
    // or its destruction. The result is the size in bytes (0 when there is nothing to save).
    virtual int getStateChunk(void** data) = 0;
    // Restores a saved state; false when the blob was not accepted.
    virtual bool setStateChunk(const void* data, int size) = 0;
    // A blob from ZEMMasterAudioProcessor::sendMessageToController.
    virtual bool receiveMessageFromProcessor(const void* data, int size) = 0;
    // The editors' idle tick.
    virtual void idle() = 0;
};
