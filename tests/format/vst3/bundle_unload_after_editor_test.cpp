// The bundle unloaded after its editor was open, in a host like the many built on one popular
// framework's VST3 hosting: one run loop shared by all its plug-ins, which ignores reference
// counts and is destroyed with the host's last plug-in instance, before the module is left
// (ModuleExit). Once the last view that was offered the run loop is removed, the plug-in holds
// nothing of it: no timer, no event handler, no pointer it calls later. Each test loads the
// bundle itself, so it is entered and left in full, and again in the same process.
#include "tests/format/vst3/support/LoadedBundle.h"
#include "tools/common/PrivateXServer.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/PluginModule.h"

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// Fontconfig keeps pattern values as offsets, so its configuration looks unreachable at exit;
// cairo's X11 backend keeps 32 bytes per drawing connection after the kit has closed it.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions ()
{
	return "leak:libfontconfig.so\nleak:libcairo.so\n";
}

namespace {

using namespace Steinberg;

// Calls that reached a run loop after its host had destroyed it.
int callsAfterTheRunLoopWent = 0;

// The host's run loop: keeps the handlers it is given without references, answers addRef and
// release with a constant, and is destroyed by the host, not by the last release. After `goes`
// every call is counted; in an address-sanitized build its memory is poisoned as well, so such
// a call is reported where it happens.
class SharedRunLoop final : public Linux::IRunLoop
{
public:
	tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor) override
	{
		if (noteIfGone () || !handler)
			return kInvalidArgument;
		events.push_back (handler);
		return kResultTrue;
	}
	tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
	{
		if (noteIfGone ())
			return kInvalidArgument;
		events.erase (std::remove (events.begin (), events.end (), handler), events.end ());
		return kResultTrue;
	}
	tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override
	{
		if (noteIfGone () || !handler || milliseconds == 0)
			return kInvalidArgument;
		timers.push_back (handler);
		return kResultTrue;
	}
	tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
	{
		if (noteIfGone ())
			return kInvalidArgument;
		auto it = std::find (timers.begin (), timers.end (), handler);
		if (it == timers.end ())
			return kInvalidArgument;
		timers.erase (it);
		return kResultTrue;
	}
	tresult PLUGIN_API queryInterface (const TUID, void** obj) override
	{
		noteIfGone ();
		*obj = nullptr;
		return kNoInterface;
	}
	uint32 PLUGIN_API addRef () override
	{
		noteIfGone ();
		return 1000;
	}
	uint32 PLUGIN_API release () override
	{
		noteIfGone ();
		return 1000;
	}

	// Fires every registered timer once and tells every event handler its descriptor is ready,
	// as a round of the host's loop would.
	void runOnce ()
	{
		const std::vector<Linux::IEventHandler*> ready = events;
		for (Linux::IEventHandler* handler : ready)
			if (std::find (events.begin (), events.end (), handler) != events.end ())
				handler->onFDIsSet (0);
		const std::vector<Linux::ITimerHandler*> due = timers;
		for (Linux::ITimerHandler* handler : due)
			if (std::find (timers.begin (), timers.end (), handler) != timers.end ())
				handler->onTimer ();
	}
	size_t timerCount () const { return timers.size (); }
	size_t eventHandlerCount () const { return events.size (); }

	// The host destroys its run loop with its last plug-in instance.
	void goes ()
	{
		events.clear ();
		timers.clear ();
		events.shrink_to_fit ();
		timers.shrink_to_fit ();
		gone = true;
#if defined(__SANITIZE_ADDRESS__)
		ASAN_POISON_MEMORY_REGION (this, sizeof (*this));
#endif
	}
	// Gives the memory back at the end of the test. Static: a member call on the poisoned object
	// would itself be reported.
	static void forget (SharedRunLoop* loop)
	{
#if defined(__SANITIZE_ADDRESS__)
		ASAN_UNPOISON_MEMORY_REGION (loop, sizeof (SharedRunLoop));
#endif
		delete loop;
	}

private:
	bool noteIfGone ()
	{
		if (gone)
			++callsAfterTheRunLoopWent;
		return gone;
	}

	std::vector<Linux::IEventHandler*> events;
	std::vector<Linux::ITimerHandler*> timers;
	bool gone = false;
};

// The host's frame around one view: offers the run loop (without adding a reference, as such
// hosts do) and honours every resize.
class PlugFrame final : public IPlugFrame
{
public:
	explicit PlugFrame (SharedRunLoop* loop) : loop (loop) {}
	tresult PLUGIN_API resizeView (IPlugView* view, ViewRect* newSize) override
	{
		return view && newSize ? view->onSize (newSize) : kInvalidArgument;
	}
	tresult PLUGIN_API queryInterface (const TUID iid, void** obj) override
	{
		if (FUnknownPrivate::iidEqual (iid, Linux::IRunLoop::iid))
		{
			*obj = static_cast<Linux::IRunLoop*> (loop);
			return kResultTrue;
		}
		*obj = nullptr;
		return kNoInterface;
	}
	uint32 PLUGIN_API addRef () override { return 1000; }
	uint32 PLUGIN_API release () override { return 1000; }

private:
	SharedRunLoop* loop;
};

// A top-level window of the host that one editor is attached to.
class HostWindow
{
public:
	HostWindow ()
	{
		display = XOpenDisplay (nullptr);
		if (!display)
			return;
		window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 405, 612, 0, 0, 0);
		XMapWindow (display, window);
		XSync (display, False);
	}
	~HostWindow ()
	{
		if (!display)
			return;
		XDestroyWindow (display, window);
		XCloseDisplay (display);
	}
	HostWindow (const HostWindow&) = delete;
	HostWindow& operator= (const HostWindow&) = delete;

	void* parent () const { return reinterpret_cast<void*> (static_cast<uintptr_t> (window)); }
	bool isOpen () const { return display && window; }

private:
	Display* display = nullptr;
	Window window = 0;
};

// One editor of one instance, shown the way the host shows it: setFrame, then attached; and
// taken down with removed, setFrame (null) and the release of the view.
struct ShownEditor
{
	std::unique_ptr<vst3host::PluginInstance> instance;
	std::unique_ptr<HostWindow> window;
	std::unique_ptr<PlugFrame> frame;
	IPlugView* view = nullptr;

	~ShownEditor () { remove (); }
	void remove ()
	{
		if (!view)
			return;
		EXPECT_EQ (view->removed (), kResultOk);
		view->setFrame (nullptr);
		view->release ();
		view = nullptr;
	}
};

class BundleUnloadAfterEditor : public ::testing::Test
{
protected:
	static void SetUpTestSuite ()
	{
		server = new zemtools::PrivateXServer;
		std::string error;
		serverStarted = server->start (1280, 1024, error);
	}
	static void TearDownTestSuite ()
	{
		delete server;
		server = nullptr;
	}
	void SetUp () override
	{
		ASSERT_TRUE (serverStarted) << "Xvfb could not be started (Debian package xvfb)";
	}

	static std::unique_ptr<vst3host::PluginModule> loadModule ()
	{
		std::string error;
		auto module = vst3host::PluginModule::load (vst3test::bundlePath (), error);
		EXPECT_NE (module, nullptr) << error;
		return module;
	}

	// An instance of the module with its editor attached to a window of its own.
	static bool show (vst3host::PluginModule& module, SharedRunLoop* loop, ShownEditor& shown)
	{
		std::string error;
		shown.instance = vst3host::PluginInstance::create (module.factory (), error);
		if (!shown.instance)
		{
			ADD_FAILURE () << error;
			return false;
		}
		shown.window = std::make_unique<HostWindow> ();
		if (!shown.window->isOpen ())
		{
			ADD_FAILURE () << "no window on the private X server";
			return false;
		}
		shown.frame = std::make_unique<PlugFrame> (loop);
		shown.view = shown.instance->controller ()->createView (Vst::ViewType::kEditor);
		if (!shown.view)
		{
			ADD_FAILURE () << "the controller made no editor";
			return false;
		}
		EXPECT_EQ (shown.view->setFrame (shown.frame.get ()), kResultTrue);
		const bool attached = shown.view->attached (shown.window->parent (), kPlatformTypeX11EmbedWindowID) == kResultTrue;
		EXPECT_TRUE (attached);
		return attached;
	}

	// Loads the module, shows `editors` editors (one instance each) from one shared run loop,
	// runs the loop, removes them in order, destroys the instances and with the last one the run
	// loop, then leaves the module. After the last view is removed, and from then to the end of
	// ModuleExit, nothing of the run loop may be held or called.
	static void openCloseAndUnload (int editors)
	{
		callsAfterTheRunLoopWent = 0;
		auto module = loadModule ();
		ASSERT_NE (module, nullptr);
		auto* loop = new SharedRunLoop;
		{
			std::vector<ShownEditor> shown (static_cast<size_t> (editors));
			for (ShownEditor& editor : shown)
				ASSERT_TRUE (show (*module, loop, editor));
			EXPECT_GE (loop->timerCount (), 1u) << "an open editor runs from the host's loop";
			for (int round = 0; round < 5; ++round)
				loop->runOnce ();

			for (size_t i = 0; i < shown.size (); ++i)
			{
				shown[i].remove ();
				if (i + 1 < shown.size ())
				{
					EXPECT_GE (loop->timerCount (), 1u) << "the editor still open keeps its registrations";
				}
			}
			EXPECT_EQ (loop->timerCount (), 0u) << "a timer stayed registered after the last view was removed";
			EXPECT_EQ (loop->eventHandlerCount (), 0u)
			    << "an event handler stayed registered after the last view was removed";
			loop->runOnce ();   // the host's loop goes on while the instances live
			for (ShownEditor& editor : shown)
				editor.instance.reset ();
		}
		loop->goes ();
		module.reset ();   // ModuleExit, dlclose
		EXPECT_EQ (callsAfterTheRunLoopWent, 0) << "the plug-in called the host's run loop after the host destroyed it";
		SharedRunLoop::forget (loop);
	}

	static zemtools::PrivateXServer* server;
	static bool serverStarted;
};

zemtools::PrivateXServer* BundleUnloadAfterEditor::server = nullptr;
bool BundleUnloadAfterEditor::serverStarted = false;

TEST_F (BundleUnloadAfterEditor, NothingOfTheHostRunLoopOutlivesTheLastViewOrReachesModuleExit)
{
	openCloseAndUnload (1);
}

TEST_F (BundleUnloadAfterEditor, TwoEditorsOnOneRunLoopLetItGoWhenTheSecondIsRemoved)
{
	openCloseAndUnload (2);
}

TEST_F (BundleUnloadAfterEditor, LoadsOpensClosesAndUnloadsAgainInOneProcess)
{
	for (int round = 1; round <= 3; ++round)
	{
		SCOPED_TRACE ("round " + std::to_string (round));
		openCloseAndUnload (1);
		if (HasFatalFailure ())
			return;
	}
}

} // namespace
