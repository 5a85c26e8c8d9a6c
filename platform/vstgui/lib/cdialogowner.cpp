// A frame's dialog owner: on X11 the managed top-level window above the frame's window.
#include "vstgui/lib/cdialogowner.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/platform/x11/x11frame.h"
#include "vstgui/lib/platform/x11/x11toplevel.h"

namespace VSTGUI {

uint64_t getDialogOwnerWindow (const CFrame* frame)
{
	if (!frame)
		return 0;
	const auto* window = dynamic_cast<const X11::Frame*> (frame->getPlatformFrame ());
	if (!window)
		return 0;
	return X11::findTopLevelWindow (window->getDisplay (), window->getWindow ());
}

} // namespace VSTGUI
