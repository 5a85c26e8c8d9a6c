// The editor that owns a frame, as the kit sees it: it holds the frame and hears of the begin and
// end of edit gestures by tag (a second route beside the control listener).
#pragma once

#include "vstgui/lib/vstguibase.h"

namespace VSTGUI {

class CFrame;

class VSTGUIEditorInterface
{
public:
	virtual ~VSTGUIEditorInterface () noexcept = default;

	virtual CFrame* getFrame () const { return frame; }
	virtual void beginEdit (int32_t index) { (void)index; }
	virtual void endEdit (int32_t index) { (void)index; }
	virtual int32_t getKnobMode () const { return 0; }

protected:
	CFrame* frame {nullptr};
};

} // namespace VSTGUI
