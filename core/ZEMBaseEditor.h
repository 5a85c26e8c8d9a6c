// The product's editor panel as the editor host drives it (GUI thread only).
#pragma once

class ZEMMasterGraphicalEngine;

// The editor's size in points (left, top, right, bottom), as the panel reports it to the
// editor host; it changes when the panel expands or collapses.
struct ZEMEditorViewRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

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
    // The panel's current size, read by the editor host at construction, open and zoom.
    virtual ZEMEditorViewRect getViewRect() const = 0;
};

// Makes the product's editor for an editor host (the host owns the result). The editor host
// is given this function rather than naming the product's editor, so the GUI framework never
// depends on the product's panel.
using ZEMProductEditorFactory = ZEMBaseEditor* (*)(ZEMMasterGraphicalEngine* engine);
