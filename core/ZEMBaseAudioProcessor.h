// The product's audio side as every adapter drives it. Processing, setParameter and (in most
// formats) getOutputValue run on the audio thread: no allocation, lock or system call.
#pragma once

class ZEMBaseAudioProcessor {
public:
    virtual ~ZEMBaseAudioProcessor() = default;

    // inputs and outputs are arrays of two channel pointers (left, right). A null right input
    // reads the left one for both channels; a null right output writes both channels into the
    // left buffer, which ends up holding the left channel. frames < 1 does nothing.
    virtual void processBlock(float** inputs, float** outputs, int frames) = 0;
    virtual void processBlock(double** inputs, double** outputs, int frames) = 0;
    // Passes the input through unchanged while the meters settle.
    virtual void processBypassed(float** inputs, float** outputs, int frames) = 0;
    virtual void processBypassed(double** inputs, double** outputs, int frames) = 0;

    virtual int getLatencySamples() = 0;
    virtual int getTailSamples() = 0;
    // Clamps the rate to the supported range; false when it had to change it.
    virtual bool setSampleRate(double rate) = 0;
    // Clears the analysis history.
    virtual void resetProcessing() = 0;
    virtual bool canProcessFloat() = 0;
    virtual bool canProcessDouble() = 0;

    // A normalised value of a parameter id; ids the processor does not use are ignored.
    virtual void setParameter(int id, double value) = 0;
    // An output value 10..20; false (and *value untouched) for any other id.
    virtual bool getOutputValue(int id, double* value) = 0;
    // A ParameterMessage from ZEMMasterController::sendMessageToProcessor; false when rejected.
    virtual bool applyParameterMessage(const void* data, int size) = 0;
};
