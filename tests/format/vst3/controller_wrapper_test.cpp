// The edit controller seen from inside: where each value goes (host parameter, heartbeat,
// product controller, undo record, bypass word), the gesture around a processor-state load,
// host edits for product pushes, messages both ways, and the list of open editors.
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EditorWrapper.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "tools/vst3host/ComponentHandler.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using vst3host::ComponentHandler;

// The product controller, keeping every value that reaches it.
class WatchedProduct : public ZEMAlgorithmsTesterController
{
public:
	using ZEMAlgorithmsTesterController::ZEMAlgorithmsTesterController;
	// Records each (id, value) before passing it to the base, so a value shows up in received even
	// when the base ignores it, and tests can compare the exact order in which values reached the
	// product.
	void setParameter (int id, double value) override
	{
		received.emplace_back (id, value);
		ZEMAlgorithmsTesterController::setParameter (id, value);
	}
	// In arrival order. Tests clear it before the calls they measure, because values from setup
	// also land here.
	std::vector<std::pair<int, double>> received;
};

// Records every value the controller hands itself, and works with a watched product controller.
class RecordingController : public Corvelind::ZEMVST3ControllerWrapper
{
public:
	// Records the id before delegating, so an id is listed even when the wrapper answers
	// kResultFalse. The gesture test reads these ids as the order of writes during a state load.
	tresult PLUGIN_API setParamNormalized (ParamID id, ParamValue value) SMTG_OVERRIDE
	{
		seen.push_back (id);
		return ZEMVST3ControllerWrapper::setParamNormalized (id, value);
	}
	// The downcast relies on createProductController below making a WatchedProduct for this
	// wrapper.
	WatchedProduct* product () const { return static_cast<WatchedProduct*> (getProductController ()); }
	std::vector<ParamID> seen;

protected:
	// The wrapper's hook for making its product controller, returning a WatchedProduct so that
	// product() can read what reached it.
	ZEMAlgorithmsTesterController* createProductController () override { return new WatchedProduct (this); }
};

// A peer that keeps the messages it is sent.
class RecordingPeer : public IConnectionPoint
{
public:
	tresult PLUGIN_API connect (IConnectionPoint*) SMTG_OVERRIDE { return kResultOk; }
	tresult PLUGIN_API disconnect (IConnectionPoint*) SMTG_OVERRIDE { return kResultOk; }
	// Keeps every message id in order and copies the "MyCntData" binary attribute when present.
	// Each copy replaces the last, so payload holds only the newest message's bytes.
	tresult PLUGIN_API notify (IMessage* message) SMTG_OVERRIDE
	{
		ids.push_back (message->getMessageID ());
		const void* data = nullptr;
		uint32 size = 0;
		if (message->getAttributes ()->getBinary ("MyCntData", data, size) == kResultOk)
			payload.assign (static_cast<const char*> (data), static_cast<const char*> (data) + size);
		return kResultOk;
	}
	tresult PLUGIN_API queryInterface (const TUID, void**) SMTG_OVERRIDE { return kNoInterface; }
	// Constant counts, because the peer lives on the test's stack and must never be deleted
	// through release.
	uint32 PLUGIN_API addRef () SMTG_OVERRIDE { return 1; }
	uint32 PLUGIN_API release () SMTG_OVERRIDE { return 1; }
	std::vector<std::string> ids;
	std::vector<char> payload;
};

class ControllerWrapper : public ::testing::Test
{
protected:
	void SetUp () override
	{
		// Created on the heap and freed by release in TearDown. seen is cleared after initialize
		// and setComponentHandler, so each test sees only its own writes.
		controller = new RecordingController ();
		ASSERT_EQ (controller->initialize (&host), kResultOk);
		controller->setComponentHandler (&handler);
		controller->seen.clear ();
	}
	void TearDown () override
	{
		// terminate comes before the final release, mirroring the host's teardown order.
		controller->terminate ();
		controller->release ();
	}
	// Packs each value as 8 raw bytes in host byte order. For example, {1, 0.5} gives a 16-byte
	// stream, which setComponentState then reads as the processor's state.
	tresult loadProcessorState (std::initializer_list<double> values)
	{
		std::vector<char> bytes (values.size () * 8);
		size_t at = 0;
		for (double value : values)
			std::memcpy (bytes.data () + (at++) * 8, &value, 8);
		MemoryStream stream (bytes.data (), static_cast<TSize> (bytes.size ()));
		return controller->setComponentState (&stream);
	}
	// Fills size bytes of value 1 under the given attribute and calls notify directly, so no
	// connection is needed.
	tresult sendMessage (const char* id, const char* attribute, size_t size)
	{
		std::vector<char> data (size, 1);
		HostMessage message;
		message.setMessageID (id);
		message.getAttributes ()->setBinary (attribute, data.data (), static_cast<uint32> (data.size ()));
		return controller->notify (&message);
	}
	PresetState* presetState () { return controller->getPresetState (); }

	HostApplication host;
	ComponentHandler handler;
	RecordingController* controller = nullptr;
};

TEST_F (ControllerWrapper, ProcessorStateLoadIsBracketedByGestureIds)
{
	// All values are out of range: nothing is written, yet the load is still bracketed by ids 86
	// and 87.
	ASSERT_EQ (loadProcessorState ({-1, -1, -1, -1, -1, -1, -1, -1, -1}), kResultOk);
	EXPECT_EQ (controller->seen, (std::vector<ParamID> {86, 87}));
	controller->seen.clear ();
	ASSERT_EQ (loadProcessorState ({1, 0.5, 0.5, 1, 0, 0.25, 1, 0, 1}), kResultOk);
	// Nine in-range values reach ids 0 to 7, and the ninth reaches the bypass id 45. Zeros (ids 4
	// and 7) are written too.
	EXPECT_EQ (controller->seen, (std::vector<ParamID> {86, 0, 1, 2, 3, 4, 5, 6, 7, 45, 87}));
	controller->seen.clear ();
	// Three values: NaN at slot 0 and 2.0 at slot 1 are skipped rather than clamped. Only slot 2
	// (value 0.5) is written, still inside the bracket.
	ASSERT_EQ (loadProcessorState ({std::numeric_limits<double>::quiet_NaN (), 2.0, 0.5}), kResultOk);   // short, odd
	EXPECT_EQ (controller->seen, (std::vector<ParamID> {86, 2, 87}));
	controller->seen.clear ();
	// A null stream is accepted but writes nothing, not even the bracket ids.
	EXPECT_EQ (controller->setComponentState (nullptr), kResultOk);
	EXPECT_TRUE (controller->seen.empty ());
}

TEST_F (ControllerWrapper, BypassValueSetsTheParameterAndThePresetStateWord)
{
	ASSERT_NE (presetState (), nullptr);
	// 0.7 sets the bypass word to 1 and 0.3 sets it to 0. The test does not pin where between them
	// the threshold lies.
	EXPECT_EQ (controller->setParamNormalized (45, 0.7), kResultOk);
	EXPECT_EQ (controller->getParamNormalized (45), 0.7);
	EXPECT_EQ (presetState ()->bypass, 1);
	EXPECT_EQ (controller->setParamNormalized (45, 0.3), kResultOk);
	EXPECT_EQ (presetState ()->bypass, 0);
}

TEST_F (ControllerWrapper, HeartbeatChangesNothingButTheHeartbeat)
{
	// Snapshot of the preset state before the heartbeat, so the test can show it is left
	// untouched, byte for byte.
	const int32_t newest = presetState ()->newest;
	const int32_t current = presetState ()->current;
	const PresetRecord record = *presetState ()->activeCurrent;
	EXPECT_EQ (controller->setParamNormalized (89, 0.42), kResultOk);
	EXPECT_EQ (controller->getHeartbeatValue (), 0.42);
	// The heartbeat is kept apart from the parameter value, which stays 0.
	EXPECT_EQ (controller->getParamNormalized (89), 0.0);
	EXPECT_EQ (presetState ()->newest, newest);
	EXPECT_EQ (presetState ()->current, current);
	EXPECT_EQ (std::memcmp (&record, presetState ()->activeCurrent, sizeof (record)), 0);
	EXPECT_TRUE (handler.events ().empty ());
}

TEST_F (ControllerWrapper, PresetValuesAreRecordedInTheActiveSetup)
{
	EXPECT_EQ (controller->setParamNormalized (1, 0.3), kResultOk);
	// The preset record stores floats, hence EXPECT_FLOAT_EQ, while the product gets the double.
	EXPECT_FLOAT_EQ (presetState ()->activeCurrent->values[1], 0.3f);
	EXPECT_EQ (controller->getProductController ()->parameterOneValue (), 0.3);
}

TEST_F (ControllerWrapper, ValuesOutsideTheUnitRangeAreClampedOrDropped)
{
	ASSERT_EQ (controller->setParamNormalized (2, 0.25), kResultOk);
	// NaN and infinity are refused and leave the earlier 0.25 in both the parameter and the preset
	// record.
	EXPECT_EQ (controller->setParamNormalized (2, std::numeric_limits<double>::quiet_NaN ()), kResultFalse);
	EXPECT_EQ (controller->setParamNormalized (2, std::numeric_limits<double>::infinity ()), kResultFalse);
	EXPECT_EQ (controller->getParamNormalized (2), 0.25);
	EXPECT_FLOAT_EQ (presetState ()->activeCurrent->values[2], 0.25f);
	// Finite values outside 0..1 are clamped: 2.0 becomes 1.0, and -3.0 on id 1 becomes 0.0.
	EXPECT_EQ (controller->setParamNormalized (2, 2.0), kResultOk);
	EXPECT_EQ (controller->getParamNormalized (2), 1.0);
	EXPECT_EQ (controller->setParamNormalized (1, -3.0), kResultOk);
	EXPECT_EQ (controller->getProductController ()->parameterOneValue (), 0.0);
}

TEST_F (ControllerWrapper, IdsWithoutParameterObjectsStillReachTheProduct)
{
	controller->product ()->received.clear ();
	EXPECT_EQ (controller->setParamNormalized (86, 1.0), kResultOk);    // pseudo id: no parameter object
	EXPECT_EQ (controller->setParamNormalized (12, 0.5), kResultOk);    // output id
	EXPECT_EQ (controller->setParamNormalized (105, 0.25), kResultOk);  // pseudo id
	EXPECT_EQ (controller->getParamNormalized (12), 0.5);               // kept as the host passed it
	// All three ids reach the product in call order, although none of them has a host parameter
	// object.
	const std::vector<std::pair<int, double>> reached = {{86, 1.0}, {12, 0.5}, {105, 0.25}};
	EXPECT_EQ (controller->product ()->received, reached);
	// Id 0 is hidden from the host but still reaches the product.
	EXPECT_EQ (controller->setParamNormalized (0, 0.0), kResultOk);
	EXPECT_EQ (controller->getProductController ()->parameterZeroValue (), 0.0);
}

TEST_F (ControllerWrapper, ProductPushesOfHostParametersBecomeCompletedHostEdits)
{
	controller->setParameter (2, 0.75);
	controller->setParameter (45, 1.0);
	controller->setParameter (0, 0.0);    // hidden: no host edit
	controller->setParameter (88, 1.0);   // pseudo id: no host edit
	controller->setParameter (2, std::numeric_limits<double>::quiet_NaN ());   // dropped whole
	using E = ComponentHandler::Event;
	const auto& events = handler.events ();
	// Only ids 2 and 45 become host edits: one BeginEdit, PerformEdit, EndEdit triple each, so 2 ×
	// 3 = 6 events.
	ASSERT_EQ (events.size (), 6u);
	const E::Kind kinds[] = {E::BeginEdit, E::PerformEdit, E::EndEdit, E::BeginEdit, E::PerformEdit, E::EndEdit};
	const ParamID ids[] = {2, 2, 2, 45, 45, 45};
	for (size_t i = 0; i < events.size (); ++i)
	{
		EXPECT_EQ (events[i].kind, kinds[i]) << i;
		EXPECT_EQ (events[i].id, ids[i]) << i;
	}
	EXPECT_EQ (events[1].value, 0.75);
	EXPECT_EQ (controller->getParamNormalized (2), 0.75);
	EXPECT_EQ (controller->getParamNormalized (0), 0.0);
}

// Undo and redo of a preset pick reach the host as one completed edit per host parameter (1..7;
// 0 is hidden), carrying the value the step returns to.
TEST_F (ControllerWrapper, UndoAndRedoOfAPresetPickAreOneHostEditPerParameter)
{
	PresetState* state = presetState ();
	ASSERT_NE (state, nullptr);
	// Edits the loaded preset first, so the undo target (edited) differs from the preset that gets
	// picked.
	controller->setParameter (1, 0.3);   // an edit of the loaded preset
	const PresetRecord edited = *state->activeCurrent;
	selectPresetEntry (state, 3);
	const PresetRecord picked = *state->activeCurrent;
	ASSERT_STREQ (picked.name, "Mids");

	using E = ComponentHandler::Event;
	for (bool redoIt : {false, true})
	{
		SCOPED_TRACE (redoIt ? "redo" : "undo");
		handler.clear ();
		redoIt ? redoChange (state) : undoChange (state);
		const PresetRecord& expected = redoIt ? picked : edited;
		const auto& events = handler.events ();
		// Seven host parameters (ids 1 to 7) times three events each gives 21.
		ASSERT_EQ (events.size (), 21u);
		for (size_t i = 0; i < events.size (); ++i)
		{
			// Three events per parameter. For example, i = 4 gives id 2 with i % 3 == 1, which is
			// its PerformEdit.
			const ParamID id = static_cast<ParamID> (1 + i / 3);
			const E::Kind kind = i % 3 == 0 ? E::BeginEdit : i % 3 == 1 ? E::PerformEdit : E::EndEdit;
			EXPECT_EQ (events[i].kind, kind) << ComponentHandler::describe (events[i]);
			EXPECT_EQ (events[i].id, id) << ComponentHandler::describe (events[i]);
			if (kind == E::PerformEdit)
			{
				// The record holds floats, so the expected value is the float widened to double.
				EXPECT_EQ (events[i].value, static_cast<double> (expected.values[id])) << id;
			}
		}
	}
}

TEST_F (ControllerWrapper, NestedProductPushIsDropped)
{
	// A handler that pushes another value while the first push is being handled.
	class ReenteringHandler : public ComponentHandler
	{
	public:
		RecordingController* target = nullptr;
		tresult PLUGIN_API beginEdit (ParamID id) SMTG_OVERRIDE
		{
			// Pushes id 1 while the push of id 2 is still inside its BeginEdit. The test expects
			// this nested push to leave id 1 at 0.0.
			target->setParameter (1, 0.9);
			return ComponentHandler::beginEdit (id);
		}
	} reentering;
	reentering.target = controller;
	controller->setComponentHandler (&reentering);
	controller->setParameter (2, 0.6);
	EXPECT_EQ (controller->getParamNormalized (2), 0.6);
	EXPECT_EQ (controller->getParamNormalized (1), 0.0);
	// Restores the recording handler, because reentering is a local and goes out of scope before
	// TearDown.
	controller->setComponentHandler (&handler);
}

TEST_F (ControllerWrapper, SecondInitializeIsRefused)
{
	EXPECT_NE (controller->initialize (&host), kResultOk);
	// The refused second initialize does not add parameters again: the count stays 21.
	EXPECT_EQ (controller->getParameterCount (), 21);
	// Also when the host passes no context, which the SDK base does not remember.
	auto* other = new Corvelind::ZEMVST3ControllerWrapper ();
	EXPECT_EQ (other->initialize (nullptr), kResultOk);
	EXPECT_NE (other->initialize (nullptr), kResultOk);
	EXPECT_EQ (other->getParameterCount (), 21);
	other->terminate ();
	// After terminate, initialize is accepted again and still yields 21 parameters, not 42.
	EXPECT_EQ (other->initialize (nullptr), kResultOk);
	EXPECT_EQ (other->getParameterCount (), 21);
	other->terminate ();
	other->release ();
}

TEST_F (ControllerWrapper, TextConversionsWithoutATextBufferAreRefused)
{
	ParamValue value = 0.25;
	// A null text buffer is refused without touching value.
	EXPECT_EQ (controller->getParamValueByString (2, nullptr, value), kInvalidArgument);
	EXPECT_EQ (value, 0.25);
	EXPECT_EQ (controller->getParamStringByValue (2, 0.5, nullptr), kInvalidArgument);
	String128 text {};
	EXPECT_EQ (controller->getParamStringByValue (2, 0.5, text), kResultOk);
	EXPECT_EQ (std::u16string (text), u"1.00");
}

TEST_F (ControllerWrapper, OnlyTheNameEditorMakesAView)
{
	// Names are compared exactly: case, an empty name and a trailing space all fail, and so does
	// null below.
	for (const char* name : {"Editor", "", "other", "editor "})
		EXPECT_EQ (controller->createView (name), nullptr) << name;
	EXPECT_EQ (controller->createView (nullptr), nullptr);
	IPlugView* view = controller->createView ("editor");
	ASSERT_NE (view, nullptr);
	// Not attached yet: no open editor, so no product editor to name.
	EXPECT_EQ (controller->getEditor (), nullptr);
	view->release ();
}

TEST_F (ControllerWrapper, LatencyChangeAsksTheHostToRestartWithIoAndLatencyFlags)
{
	EXPECT_EQ (sendMessage ("LatencyChanged", "MyProcData", 14), kResultOk);
	ASSERT_EQ (handler.events ().size (), 1u);
	EXPECT_EQ (handler.events ()[0].kind, ComponentHandler::Event::Restart);
	// 10 is the sum of the SDK restart flags kIoChanged (2) and kLatencyChanged (8).
	EXPECT_EQ (handler.events ()[0].value, 10.0);
}

TEST_F (ControllerWrapper, ProcessorMessagesUpToTheChannelBoundAreTaken)
{
	EXPECT_EQ (sendMessage ("ProcToCntr", "MyProcData", 1), kResultOk);
	// The bound is inclusive: 512 bytes are taken and 513 are refused.
	EXPECT_EQ (sendMessage ("ProcToCntr", "MyProcData", 512), kResultOk);
	EXPECT_EQ (sendMessage ("ProcToCntr", "MyProcData", 513), kResultFalse);
}

TEST_F (ControllerWrapper, MessagesToTheProcessorCarryTheirBytesWithinTheBound)
{
	RecordingPeer peer;
	ASSERT_EQ (controller->connect (&peer), kResultOk);
	const char payload[] = "abc";
	EXPECT_TRUE (controller->sendMessageToProcessor (payload, 3));
	// Empty and over-bound messages are refused before sending, so the peer receives exactly one
	// message.
	EXPECT_FALSE (controller->sendMessageToProcessor (payload, 0));
	std::vector<char> big (513, 0);
	EXPECT_FALSE (controller->sendMessageToProcessor (big.data (), 513));
	ASSERT_EQ (peer.ids.size (), 1u);
	EXPECT_EQ (peer.ids[0], "CntToProc");
	EXPECT_EQ (peer.payload, (std::vector<char> {'a', 'b', 'c'}));
	controller->disconnect (&peer);
}

TEST_F (ControllerWrapper, OpenEditorsAreKeptInAttachOrder)
{
	auto makeEditor = [this] () -> EditorView* {
		return dynamic_cast<Corvelind::ZEMVST3EditorWrapper*> (controller->createView ("editor"));
	};
	EditorView* first = makeEditor ();
	EditorView* second = makeEditor ();
	ASSERT_NE (first, nullptr);
	ASSERT_NE (second, nullptr);
	// A plain SDK EditorView rather than this wrapper's editor. It must never be listed, even when
	// announced as attached.
	auto* foreign = new EditorView (controller);
	controller->editorAttached (foreign);   // no editor of this deliverable: never listed
	EXPECT_EQ (controller->getOpenEditors ().size (), 0);
	foreign->release ();
	controller->editorAttached (first);
	controller->editorAttached (second);
	// A repeated attach does not add a second entry, so the list keeps attach order without
	// duplicates.
	controller->editorAttached (first);   // attached twice is listed once
	ASSERT_EQ (controller->getOpenEditors ().size (), 2);
	EXPECT_EQ (controller->getOpenEditors ().at (0), first);
	EXPECT_EQ (controller->getOpenEditors ().at (1), second);
	// Removing the first entry keeps the rest in their order.
	controller->editorRemoved (first);
	ASSERT_EQ (controller->getOpenEditors ().size (), 1);
	EXPECT_EQ (controller->getOpenEditors ().at (0), second);
	controller->editorRemoved (second);
	EXPECT_EQ (controller->getOpenEditors ().size (), 0);
	// Released only after removal, so the list never refers to a released view.
	first->release ();
	second->release ();
}

} // namespace
