// A view with a value: a float between a minimum and a maximum, a default value and a tag, and a
// listener that hears of value changes and of the begin and end of edit gestures.
#pragma once

#include "vstgui/lib/controls/icontrollistener.h"
#include "vstgui/lib/cview.h"

namespace VSTGUI {

class CControl : public CView
{
public:
	CControl (const CRect& size, IControlListener* listener = nullptr, int32_t tag = -1,
	          CBitmap* background = nullptr);

	// The value is stored as given; bounceValue brings it into [min, max].
	virtual void setValue (float val) { value = val; }
	virtual float getValue () const { return value; }
	// The value mapped from and to 0..1 over [min, max].
	virtual void setValueNormalized (float val);
	virtual float getValueNormalized () const;
	virtual void setMin (float val) { vmin = val; }
	virtual float getMin () const { return vmin; }
	virtual void setMax (float val) { vmax = val; }
	virtual float getMax () const { return vmax; }
	virtual float getRange () const { return vmax - vmin; }
	virtual void setDefaultValue (float val) { defaultValue = val; }
	virtual float getDefaultValue () const { return defaultValue; }
	// Clamps the value into [min, max]; true when it changed.
	virtual bool bounceValue ();

	// Tells the listener (when there is one) that the tag will change and then that it did.
	virtual void setTag (int32_t val);
	int32_t getTag () const { return tag; }

	// Tells the listener that the value changed.
	virtual void valueChanged ();
	// Edit gestures nest: the listener and the frame's editor hear of the outermost begin and end.
	virtual void beginEdit ();
	virtual void endEdit ();
	bool isEditing () const { return editing > 0; }

	IControlListener* getListener () const { return listener; }
	void setListener (IControlListener* l) { listener = l; }

protected:
	IControlListener* listener;
	int32_t tag;
	float value {0.f};
	float vmin {0.f};
	float vmax {1.f};
	float defaultValue {0.5f};
	int32_t editing {0};
};

} // namespace VSTGUI
