// The VST3 editor base on the kit: its timer, attach and remove with the host's run loop, edit
// gestures to the edit controller; the SDK timer on the kit's timer service; the run-loop adapter.
#include "vstgui/plugin-bindings/hostkeycode.h"
#include "vstgui/plugin-bindings/runloopadapter.h"
#include "vstgui/plugin-bindings/timer.h"
#include "vstgui/plugin-bindings/vstguieditor.h"

#include "vstgui/lib/controls/ccontrol.h"
#include "vstgui/lib/controls/ctextedit.h"
#include "vstgui/lib/timerservice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>

namespace {

using namespace Steinberg;
using ::testing::ElementsAre;

struct FakeController : Vst::EditController
{
	// Each begin and end call is logged as "begin N" or "end N", so order and count can be
	// matched.
	std::vector<std::string> edits;
	tresult beginEdit (Vst::ParamID tag) override
	{
		edits.push_back ("begin " + std::to_string (tag));
		return kResultOk;
	}
	tresult endEdit (Vst::ParamID tag) override
	{
		edits.push_back ("end " + std::to_string (tag));
		return kResultOk;
	}
};

// An editor whose frame opens offscreen, recording what the base hands it.
struct TestEditor : Vst::VSTGUIEditor
{
	explicit TestEditor (void* controller) : VSTGUIEditor (controller) {}
	VSTGUI::X11::IRunLoop* runLoopAtOpen {nullptr};
	int opens {0};
	int closes {0};
	int ticks {0};
	bool openResult {true};

	// Records which kit run loop is in scope during the open before deciding whether to fail. When
	// openResult is false, no frame is made at all.
	bool PLUGIN_API open (void*, const VSTGUI::PlatformType&) override
	{
		++opens;
		runLoopAtOpen = VSTGUI::X11::ScopedRunLoop::current ();
		if (!openResult)
			return false;
		frame = new VSTGUI::CFrame (VSTGUI::CRect (0, 0, 100, 100), this);
		return frame->openOffscreen ();
	}
	// Closing the frame releases its views. Clearing the pointer makes later key and wheel calls
	// find no frame.
	void PLUGIN_API close () override
	{
		++closes;
		if (frame)
			frame->close ();
		frame = nullptr;
	}
	VSTGUI::CMessageResult notify (VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override
	{
		// Counts timer messages and still passes each one to the base, so the base's own handling
		// keeps running.
		if (message == VSTGUI::CVSTGUITimer::kMsgTimer)
			++ticks;
		return VSTGUIEditor::notify (sender, message);
	}
	VSTGUI::CVSTGUITimer* getTimer () const { return timer; }
};

// A host's run loop: remembers its handlers.
struct FakeRunLoop : Linux::IRunLoop
{
	// Handlers the adapter has registered. Each holds a reference taken at registration and given
	// back at unregistration, which lets the fixture check the balance.
	std::vector<Linux::IEventHandler*> events;
	std::vector<Linux::ITimerHandler*> timers;
	tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor) override
	{
		handler->addRef ();
		events.push_back (handler);
		return kResultTrue;
	}
	tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
	{
		auto it = std::find (events.begin (), events.end (), handler);
		if (it == events.end ())
			return kResultFalse;
		events.erase (it);
		handler->release ();
		return kResultTrue;
	}
	tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval) override
	{
		handler->addRef ();
		timers.push_back (handler);
		return kResultTrue;
	}
	tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
	{
		auto it = std::find (timers.begin (), timers.end (), handler);
		if (it == timers.end ())
			return kResultFalse;
		timers.erase (it);
		handler->release ();
		return kResultTrue;
	}
	tresult PLUGIN_API queryInterface (const TUID, void** obj) override
	{
		*obj = nullptr;
		return kNoInterface;
	}
	uint32 PLUGIN_API addRef () override { return ++refs; }
	// refs starts at 1 for the owner. The fixture expects it back at 1 once the editor is gone.
	uint32 PLUGIN_API release () override { return --refs; }
	uint32 refs {1};
};

// A host's plug-in frame that offers the run loop.
struct FakePlugFrame : IPlugFrame
{
	FakeRunLoop runLoop;
	bool offerRunLoop {true};
	tresult PLUGIN_API resizeView (IPlugView*, ViewRect*) override { return kResultTrue; }
	tresult PLUGIN_API queryInterface (const TUID iid, void** obj) override
	{
		// Hands out the run loop with an added reference only while offerRunLoop is set. The
		// caller must release it.
		if (offerRunLoop && FUnknownPrivate::iidEqual (iid, Linux::IRunLoop::iid))
		{
			runLoop.addRef ();
			*obj = &runLoop;
			return kResultTrue;
		}
		*obj = nullptr;
		return kNoInterface;
	}
	// The frame lives in the fixture, so its counts stay fixed.
	uint32 PLUGIN_API addRef () override { return 1; }
	uint32 PLUGIN_API release () override { return 1; }
};

struct Editor : ::testing::Test
{
	// Declared first, so it is built before the editor and its timer and outlives the other
	// members.
	VSTGUI::TestClock clock {0};
	FakeController* controller = new FakeController;
	TestEditor* editor = new TestEditor (controller);
	FakePlugFrame plugFrame;

	void TearDown () override
	{
		// Released before the controller, which the editor was built with.
		editor->release ();
		controller->release ();
		EXPECT_EQ (plugFrame.runLoop.refs, 1u) << "every reference of the host's run loop was given back";
	}
};

TEST_F (Editor, TimerIsMadeAt100MillisecondsAndStopped)
{
	// The editor's timer starts with a period of 100 and stays stopped until the editor is
	// attached.
	EXPECT_EQ (editor->getTimer ()->getFireTime (), 100u);
	EXPECT_FALSE (editor->getTimer ()->isRunning ());
	editor->setIdleRate (30);
	// setIdleRate changes the period without starting a stopped timer.
	EXPECT_EQ (editor->getTimer ()->getFireTime (), 30u);
	EXPECT_FALSE (editor->getTimer ()->isRunning ());
}

TEST_F (Editor, AttachedOpensWithTheHostRunLoopInScopeAndTicksUntilRemoved)
{
	editor->setFrame (&plugFrame);
	EXPECT_EQ (editor->isPlatformTypeSupported (kPlatformTypeX11EmbedWindowID), kResultTrue);
	// TestEditor::open ignores the parent handle, so any value serves.
	ASSERT_EQ (editor->attached (reinterpret_cast<void*> (0x1234), kPlatformTypeX11EmbedWindowID), kResultTrue);
	EXPECT_EQ (editor->opens, 1);
	EXPECT_NE (editor->runLoopAtOpen, nullptr) << "the host's run loop, adapted for the kit";
	// The host's run loop is in scope only during the open and is gone again afterwards.
	EXPECT_EQ (VSTGUI::X11::ScopedRunLoop::current (), nullptr) << "only for the open";
	EXPECT_TRUE (editor->isAttached ());

	clock.advance (250);
	// At a period of 100, advancing 250 fires at 100 and 200.
	EXPECT_EQ (editor->ticks, 2);
	editor->setIdleRate (50); // restarts the running timer at the new rate
	clock.advance (100);
	// Restarted at 250 with a period of 50, it fires at 300 and 350, making 4.
	EXPECT_EQ (editor->ticks, 4);

	EXPECT_EQ (editor->removed (), kResultOk);
	EXPECT_EQ (editor->closes, 1);
	EXPECT_FALSE (editor->getTimer ()->isRunning ());
	clock.advance (200);
	// After removal the timer is stopped, so 200 more produces nothing.
	EXPECT_EQ (editor->ticks, 4);
}

TEST_F (Editor, WithoutAHostRunLoopOpensWithNone)
{
	plugFrame.offerRunLoop = false;
	editor->setFrame (&plugFrame);
	ASSERT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
	EXPECT_EQ (editor->runLoopAtOpen, nullptr);
	editor->removed ();
}

TEST_F (Editor, FailedOpenOrForeignPlatformTypeLeavesTheEditorDetached)
{
	// An unsupported platform type is refused before open is ever called.
	EXPECT_EQ (editor->attached (nullptr, kPlatformTypeNSView), kResultFalse);
	EXPECT_EQ (editor->opens, 0);
	editor->openResult = false;
	EXPECT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultFalse);
	EXPECT_FALSE (editor->isAttached ());
	// When open fails, the editor reports false and never starts its timer.
	EXPECT_FALSE (editor->getTimer ()->isRunning ());
}

TEST_F (Editor, EditGesturesOfAControlReachTheEditController)
{
	ASSERT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
	auto control = new VSTGUI::CControl (VSTGUI::CRect (0, 0, 10, 10), nullptr, 5);
	editor->getFrame ()->addView (control);
	control->beginEdit ();
	control->beginEdit (); // nested: no second notice
	control->endEdit ();
	control->endEdit ();
	// Tag 5 comes from the control's constructor. The outer pair alone reaches the controller.
	EXPECT_THAT (controller->edits, ElementsAre ("begin 5", "end 5"));
	editor->removed ();
}

// A view that counts the wheel turns it receives.
struct WheelCounter : VSTGUI::CView
{
	using CView::CView;
	float turned {0.f};
	bool onWheel (const VSTGUI::CPoint&, const VSTGUI::CMouseWheelAxis&, const float& distance,
	              const VSTGUI::CButtonState&) override
	{
		// Distances are summed, so turns of 1 and -3 leave -2.
		turned += distance;
		return true;
	}
};

TEST_F (Editor, KeysTheHostPassesReachTheFocusedEditBoxAndOnlyTakenKeysCountAsHandled)
{
	ASSERT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
	// With no focused view the key is not taken, so the host may use it.
	EXPECT_EQ (editor->onKeyDown (u'a', 0, 0), kResultFalse) << "no view has the focus";
	auto edit = new VSTGUI::CTextEdit (VSTGUI::CRect (0, 0, 80, 20), nullptr, 7, "");
	editor->getFrame ()->addView (edit);
	editor->getFrame ()->setFocusView (edit);
	ASSERT_TRUE (edit->isTextEditorOpen ());
	EXPECT_EQ (editor->onKeyDown (u'4', 0, 0), kResultTrue);
	EXPECT_EQ (editor->onKeyDown (0, VSTGUI::VKEY_SPACE, 0), kResultTrue);
	EXPECT_EQ (editor->onKeyDown (u'k', 0, 0), kResultTrue);
	EXPECT_EQ (editor->onKeyDown (0, VSTGUI::VKEY_BACK, 0), kResultTrue);
	EXPECT_EQ (editor->getFrame ()->getFocusView (), edit);
	// Backspace deleted the 'k', leaving '4' and the space.
	EXPECT_EQ (edit->getEditText (), "4 ");
	// The key is not taken, so the host may act on it as a shortcut.
	EXPECT_EQ (editor->onKeyDown (u'c', 0, VSTGUI::MODIFIER_CONTROL), kResultFalse) << "the host's shortcut";
	EXPECT_EQ (editor->onKeyDown (0, VSTGUI::VKEY_RETURN, 0), kResultTrue);
	EXPECT_FALSE (edit->isTextEditorOpen ());
	// Return closes the editor and commits its text to the control.
	EXPECT_EQ (edit->getText ().getString (), "4 ");
	editor->removed ();
	EXPECT_EQ (editor->onKeyDown (u'a', 0, 0), kResultFalse) << "no frame";
}

TEST (HostKeyCode, CharactersVirtualKeysAndModifiersMapToTheKitsKeys)
{
	struct Case
	{
		char16 key;
		int16 keyCode;
		int16 modifiers;
		bool mapped;
		int32_t character;
		unsigned char virt;
		unsigned char modifier;
	};
	// Each row gives the key character, key code and modifier bits, then the expected outcome. In
	// the rows, modifier 1 maps to shift, 8 to control, and 2 | 4 to alternate and command.
	const Case cases[] = {
	    {u'x', 0, 0, true, 'x', VSTGUI::VKEY_NONE, 0},
	    {u'\u00e9', 0, 1, true, 0xe9, VSTGUI::VKEY_NONE, VSTGUI::MODIFIER_SHIFT},
	    {0, 1, 0, true, 0, VSTGUI::VKEY_BACK, 0},
	    {0, 4, 8, true, 0, VSTGUI::VKEY_RETURN, VSTGUI::MODIFIER_CONTROL},
	    {0, 22, 2 | 4, true, 0, VSTGUI::VKEY_DELETE, VSTGUI::MODIFIER_ALTERNATE | VSTGUI::MODIFIER_COMMAND},
	    {0, 23, 0, false, 0, 0, 0},     // beyond the keys the kit names, without a character
	    {u'5', 60, 0, true, '5', VSTGUI::VKEY_NONE, 0},   // a key pad digit comes with its character
	    {0xd800, 0, 0, false, 0, 0, 0}, // half a surrogate pair
	    {0, 0, 0, false, 0, 0, 0},
	};
	for (const Case& c : cases)
	{
		// -7 marks an untouched result. Unmapped rows must leave it as it was.
		VSTGUI::VstKeyCode code = VSTGUI::makeCharKey (-7);
		EXPECT_EQ (Vst::toKitKeyCode (c.key, c.keyCode, c.modifiers, code), c.mapped) << c.keyCode;
		if (!c.mapped)
		{
			EXPECT_EQ (code.character, -7) << "left alone";
			continue;
		}
		EXPECT_EQ (code.character, c.character) << c.keyCode;
		EXPECT_EQ (code.virt, c.virt) << c.keyCode;
		EXPECT_EQ (code.modifier, c.modifier) << c.keyCode;
	}
}

TEST_F (Editor, WheelTheHostPassesTurnsTheViewUnderThePointer)
{
	ASSERT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
	auto wheel = new WheelCounter (VSTGUI::CRect (0, 0, 50, 50));
	editor->getFrame ()->addView (wheel);
	VSTGUI::CPoint inside (10, 10);
	// Wheel input goes to the view under the last pointer position the frame was given.
	editor->getFrame ()->platformOnMouseMoved (inside, VSTGUI::CButtonState ());
	EXPECT_EQ (editor->onWheel (1.f), kResultTrue);
	EXPECT_EQ (editor->onWheel (-3.f), kResultTrue);
	EXPECT_FLOAT_EQ (wheel->turned, -2.f);
	VSTGUI::CPoint outside (80, 80);
	editor->getFrame ()->platformOnMouseMoved (outside, VSTGUI::CButtonState ());
	// (80,80) lies outside the 50 by 50 view.
	EXPECT_EQ (editor->onWheel (1.f), kResultFalse) << "nothing under the pointer takes it";
	EXPECT_FLOAT_EQ (wheel->turned, -2.f);
	editor->removed ();
}

TEST_F (Editor, HostSizeReachesTheFrameAndTheViewRectangleFollowsTheOpenedFrame)
{
	ASSERT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
	ViewRect size;
	ASSERT_EQ (editor->getSize (&size), kResultTrue);
	// 100 is the frame size set in TestEditor::open.
	EXPECT_EQ (size.getWidth (), 100) << "the size the frame opened at";
	EXPECT_EQ (size.getHeight (), 100);
	ViewRect larger (0, 0, 240, 180);
	EXPECT_EQ (editor->onSize (&larger), kResultTrue);
	EXPECT_EQ (editor->getFrame ()->getViewSize ().getWidth (), 240.);
	EXPECT_EQ (editor->getFrame ()->getViewSize ().getHeight (), 180.);
	ASSERT_EQ (editor->getSize (&size), kResultTrue);
	EXPECT_EQ (size.getWidth (), 240);
	ViewRect none (0, 0, 0, 50);
	// A zero width is refused, and a null rectangle counts as an invalid argument.
	EXPECT_EQ (editor->onSize (&none), kResultFalse);
	EXPECT_EQ (editor->onSize (nullptr), kInvalidArgument);
	EXPECT_EQ (editor->getFrame ()->getViewSize ().getWidth (), 240.) << "a refused size changes nothing";
	// Sizes no window can have: spanning more than 32 bits, or more pixels than one image of
	// the display can carry (24000 x 24000 would need a 2.3 GB back buffer).
	ViewRect beyondInt32 (std::numeric_limits<int32>::min (), 0, std::numeric_limits<int32>::max (), 100);
	EXPECT_EQ (editor->onSize (&beyondInt32), kResultFalse);
	ViewRect huge (0, 0, 24000, 24000);
	EXPECT_EQ (editor->onSize (&huge), kResultFalse);
	ViewRect largestEditor (0, 0, 1620, 2448);
	EXPECT_EQ (editor->onSize (&largestEditor), kResultTrue) << "the editor at 400 %";
	EXPECT_EQ (editor->getFrame ()->getViewSize ().getWidth (), 1620.);
	editor->removed ();
}

TEST (SdkTimer, TicksOnTheKitTimerServiceUntilStopped)
{
	VSTGUI::TestClock clock (0);
	struct Callback : ITimerCallback
	{
		int ticks {0};
		void onTimer (Timer*) override { ++ticks; }
	} callback;
	Timer* timer = Timer::create (&callback, 33);
	ASSERT_NE (timer, nullptr);
	// A period of 33 over 100 fires at 33, 66 and 99.
	clock.advance (100);
	EXPECT_EQ (callback.ticks, 3);
	timer->stop ();
	clock.advance (100);
	EXPECT_EQ (callback.ticks, 3);
	timer->release ();
	// A null callback or a zero interval yields no timer.
	EXPECT_EQ (Timer::create (nullptr, 33), nullptr);
	EXPECT_EQ (Timer::create (&callback, 0), nullptr);
}

TEST (SdkTimer, CallbackMayReleaseItsTimer)
{
	VSTGUI::TestClock clock (0);
	struct Callback : ITimerCallback
	{
		Timer* timer {nullptr};
		int ticks {0};
		void onTimer (Timer* t) override
		{
			++ticks;
			// The timer stops and releases itself inside its own callback. Only one tick over 50
			// shows that the service drops it mid-walk.
			t->stop ();
			t->release ();
			timer = nullptr;
		}
	} callback;
	callback.timer = Timer::create (&callback, 10);
	clock.advance (50);
	EXPECT_EQ (callback.ticks, 1);
	EXPECT_EQ (callback.timer, nullptr);
}

TEST (RunLoopAdapter, KitHandlersAreCalledThroughTheHostsAndGiveBackTheirObjects)
{
	FakeRunLoop host;
	struct KitHandlers : VSTGUI::X11::IEventHandler, VSTGUI::X11::ITimerHandler
	{
		int events {0};
		int timers {0};
		void onEvent () override { ++events; }
		void onTimer () override { ++timers; }
	} kit;
	{
		// The adapter wraps the host's run loop. Each kit handler registered through it shows up
		// as a host handler that forwards the call.
		auto adapter = VSTGUI::owned (new Vst::RunLoopAdapter (&host));
		ASSERT_TRUE (adapter->registerEventHandler (7, &kit));
		ASSERT_TRUE (adapter->registerTimer (10, &kit));
		ASSERT_EQ (host.events.size (), 1u);
		// The host calls its handler with descriptor 7, and the call reaches the kit's onEvent.
		host.events[0]->onFDIsSet (7);
		host.timers[0]->onTimer ();
		EXPECT_EQ (kit.events, 1);
		EXPECT_EQ (kit.timers, 1);
		EXPECT_TRUE (adapter->unregisterEventHandler (&kit));
		// A second unregistration of the same handler fails.
		EXPECT_FALSE (adapter->unregisterEventHandler (&kit));
		EXPECT_TRUE (host.events.empty ());
	}
	// The timer was never unregistered by hand. Destroying the adapter removed it and returned
	// every host reference.
	EXPECT_TRUE (host.timers.empty ()) << "the adapter unregisters what is left when it goes";
	EXPECT_EQ (host.refs, 1u);
}

} // namespace
