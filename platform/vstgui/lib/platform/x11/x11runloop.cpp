// The run loop in scope for frames opened without a config.
#include "vstgui/lib/platform/x11/x11runloop.h"

namespace VSTGUI {
namespace X11 {

namespace {
IRunLoop* scopedRunLoop = nullptr;
}

ScopedRunLoop::ScopedRunLoop (IRunLoop* runLoop) : previous (scopedRunLoop) { scopedRunLoop = runLoop; }

ScopedRunLoop::~ScopedRunLoop () noexcept { scopedRunLoop = previous; }

IRunLoop* ScopedRunLoop::current () { return scopedRunLoop; }

} // namespace X11
} // namespace VSTGUI
