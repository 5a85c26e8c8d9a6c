// Services an adapter gives the product's controller side, the preset system and the editor.
#pragma once

struct PresetState;
class ZEMBaseParametersController;
class ZEMBaseEditor;

class ZEMMasterController {
public:
    virtual ~ZEMMasterController() = default;

    // A controller-side change of a parameter or pseudo id: the adapter applies it to its host
    // parameter, informs the product controller, records an undo step for ids flagged
    // kParamFlagPresetAndUndo, and passes it to every open editor.
    virtual void setParameter(int id, double value) = 0;

    // Global settings (indices such as 73 hints, 75 GUI zoom); results are store status codes.
    virtual int writeGlobalSetting(int index, double value) = 0;
    virtual int readGlobalSetting(int index, double* value) = 0;

    // Hands a blob of 1..kMaxServiceMessageSize bytes to the processor
    // (ZEMBaseAudioProcessor::applyParameterMessage); true when handed over.
    virtual bool sendMessageToProcessor(const void* data, int size) = 0;

    // The instance's preset state, or null while the adapter has none.
    virtual PresetState* getPresetState() = 0;
    virtual ZEMBaseParametersController* getParametersController() = 0;
    // The product editor of an open editor window, or null.
    virtual ZEMBaseEditor* getEditor() = 0;
};
