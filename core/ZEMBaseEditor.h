// The product's editor panel as the editor host drives it (GUI thread only).
#pragma once

class ZEMBaseEditor {
public:
    virtual ~ZEMBaseEditor() = default;

    // The editor window opens / closes.
    virtual void open() = 0;
    virtual void close() = 0;
    // A value pushed to the editor: a parameter, an output value or a pseudo id.
    virtual void setParameter(int id, double value) = 0;
    // A control of the panel changed its value.
    virtual void controlValueChanged(int tag, double value) = 0;
    // The editor host's idle tick.
    virtual void idle() = 0;
};
