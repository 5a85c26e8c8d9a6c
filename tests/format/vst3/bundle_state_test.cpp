// Saved states through the bundle: the processor's nine doubles, the controller's chunk, what a
// damaged state does (nothing), and the processor state shown in the controller.
#include "tests/format/vst3/support/HostFixture.h"
#include "tests/format/vst3/support/LoadedBundle.h"
#include "tests/format/support/ChunksOfOtherSizes.h"

#include "public.sdk/source/common/memorystream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Packs each double into 8 raw bytes in host byte order, the layout of a processor state.
std::vector<char> doubles (std::initializer_list<double> values)
{
	std::vector<char> bytes (values.size () * 8);
	size_t at = 0;
	for (double value : values)
	{
		std::memcpy (bytes.data () + at, &value, 8);
		at += 8;
	}
	return bytes;
}

std::vector<double> asDoubles (const std::vector<char>& bytes)
{
	// A trailing partial double is dropped: 20 bytes give two values.
	std::vector<double> values (bytes.size () / 8);
	std::memcpy (values.data (), bytes.data (), values.size () * 8);
	return values;
}

class BundleState : public vst3test::HostFixture
{
protected:
	// A failed componentState is recorded without stopping the test and yields whatever bytes were
	// read.
	std::vector<double> processorState ()
	{
		std::vector<char> bytes;
		EXPECT_TRUE (instance->componentState (bytes));
		return asDoubles (bytes);
	}
	std::vector<char> controllerState ()
	{
		std::vector<char> bytes;
		EXPECT_TRUE (instance->controllerState (bytes));
		return bytes;
	}
};

TEST_F (BundleState, FreshProcessorStateHoldsPlaceholdersAndNoBypass)
{
	// Eight -1 placeholders for values the host never set, then bypass 0.
	const std::vector<double> expected = {-1, -1, -1, -1, -1, -1, -1, -1, 0};
	EXPECT_EQ (processorState (), expected);
}

TEST_F (BundleState, ProcessorStateRecordsHostValuesAndRoundTrips)
{
	start ();
	// State slot i holds parameter id i for ids 0 to 7, and the ninth slot holds bypass (id 45); a
	// bypass of 0.7 is saved as 1.0.
	inputChanges.add (1, 0, 0.125);
	inputChanges.add (6, 0, 0.75);
	inputChanges.add (45, 0, 0.7);
	runBlock (64, [] (int, double& l, double& r) { l = r = 0; });
	const std::vector<double> expected = {-1, 0.125, -1, -1, -1, -1, 0.75, -1, 1.0};
	EXPECT_EQ (processorState (), expected);

	std::vector<char> saved;
	ASSERT_TRUE (instance->componentState (saved));
	std::string error;
	// A second instance from the same factory must save exactly the bytes it was loaded with.
	auto other = vst3host::PluginInstance::create (vst3test::loadedBundle ()->factory (), error);
	ASSERT_NE (other, nullptr);
	ASSERT_EQ (other->setComponentState (saved), kResultOk);
	std::vector<char> again;
	ASSERT_TRUE (other->componentState (again));
	EXPECT_EQ (again, saved);
}

TEST_F (BundleState, ProcessorStatesAreSanitisedOnLoad)
{
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	const double inf = std::numeric_limits<double>::infinity ();
	struct Case
	{
		const char* name;
		std::vector<char> bytes;
		tresult result;
		std::vector<double> saved;   // the state saved afterwards
	};
	// Bypass rounds at one half and clamps, and a NaN or -inf bypass becomes off; a non-finite
	// parameter value becomes the -1 placeholder, and eight values are read with bypass taken as
	// off.
	const Case cases[] = {
		{"eight values without bypass", doubles ({1, 0, 0.5, 0, 0, 0, 1, 0}), kResultOk, {1, 0, 0.5, 0, 0, 0, 1, 0, 0}},
		{"bypass 0.7 rounds to on", doubles ({1, 0, 0.5, 0, 0, 0, 1, 0, 0.7}), kResultOk, {1, 0, 0.5, 0, 0, 0, 1, 0, 1}},
		{"bypass 0.4 rounds to off", doubles ({1, 0, 0.5, 0, 0, 0, 1, 0, 0.4}), kResultOk, {1, 0, 0.5, 0, 0, 0, 1, 0, 0}},
		{"bypass 7.0 clamps to on", doubles ({1, 0, 0.5, 0, 0, 0, 1, 0, 7.0}), kResultOk, {1, 0, 0.5, 0, 0, 0, 1, 0, 1}},
		{"bypass NaN is off", doubles ({1, 0, 0.5, 0, 0, 0, 1, 0, nan}), kResultOk, {1, 0, 0.5, 0, 0, 0, 1, 0, 0}},
		{"bypass -inf is off", doubles ({1, 0, 0.5, 0, 0, 0, 1, 0, -inf}), kResultOk, {1, 0, 0.5, 0, 0, 0, 1, 0, 0}},
		{"NaN values are kept as never set", doubles ({nan, inf, 0.5, 0, 0, 0, 1, 0, 0}), kResultOk, {-1, -1, 0.5, 0, 0, 0, 1, 0, 0}},
		{"placeholders stay", doubles ({-1, -1, -1, -1, -1, -1, -1, -1, 0}), kResultOk, {-1, -1, -1, -1, -1, -1, -1, -1, 0}},
	};
	// All cases load into one instance in turn, so each saved state must depend only on its own
	// bytes.
	for (const Case& c : cases)
	{
		SCOPED_TRACE (c.name);
		EXPECT_EQ (instance->setComponentState (c.bytes), c.result);
		EXPECT_EQ (processorState (), c.saved);
	}
}

TEST_F (BundleState, ShortProcessorStateIsRefusedAndChangesNothing)
{
	// A distinct full state first, so any partial write from a refused load would show.
	ASSERT_EQ (instance->setComponentState (doubles ({0.5, 0.25, 0.5, 1, 1, 0.5, 0.5, 1, 1})), kResultOk);
	const std::vector<double> before = processorState ();
	const std::vector<char> full = doubles ({1, 0, 0.5, 0, 0, 0, 1, 0, 0});
	// All of these lengths are below 64 bytes (eight doubles); 8 and 56 are whole doubles but
	// still too few.
	for (size_t length : {0u, 7u, 8u, 56u, 63u})
	{
		std::vector<char> cut (full.begin (), full.begin () + static_cast<long> (length));
		EXPECT_EQ (instance->setComponentState (cut), kResultFalse) << length << " bytes";
		EXPECT_EQ (processorState (), before) << length << " bytes";
	}
}

TEST_F (BundleState, ProcessorStateShowsInTheControllerWithoutItsPlaceholders)
{
	// The -1 placeholders at ids 0, 2 and 5 leave the controller's defaults (1.0, 0.5, 0.0); the
	// other values are copied across, and the ninth value sets bypass.
	ASSERT_EQ (instance->setComponentState (doubles ({-1, 0.25, -1, 1, 0, -1, 0.5, 1, 1})), kResultOk);
	IEditController* controller = instance->controller ();
	EXPECT_EQ (controller->getParamNormalized (0), 1.0);    // default kept
	EXPECT_EQ (controller->getParamNormalized (1), 0.25);
	EXPECT_EQ (controller->getParamNormalized (2), 0.5);    // default kept
	EXPECT_EQ (controller->getParamNormalized (3), 1.0);
	EXPECT_EQ (controller->getParamNormalized (5), 0.0);    // default kept
	EXPECT_EQ (controller->getParamNormalized (6), 0.5);
	EXPECT_EQ (controller->getParamNormalized (7), 1.0);
	EXPECT_EQ (controller->getParamNormalized (45), 1.0);
}

TEST_F (BundleState, ControllerStateIsTheProductChunkAndRoundTrips)
{
	instance->controller ()->setParamNormalized (2, 0.75);
	instance->controller ()->setParamNormalized (0, 0.0);
	const std::vector<char> saved = controllerState ();
	// The chunk is 1833 bytes and begins with a fixed eight-byte header.
	ASSERT_EQ (saved.size (), 1833u);
	EXPECT_EQ (std::memcmp (saved.data (), "\0\0\0\x02kV9w", 8), 0);
	instance->controller ()->setParamNormalized (2, 0.25);
	instance->controller ()->setParamNormalized (0, 1.0);
	// Ensures the later load has something to restore.
	ASSERT_NE (controllerState (), saved);
	ASSERT_EQ (instance->setControllerState (saved), kResultOk);
	EXPECT_EQ (instance->controller ()->getParamNormalized (2), 0.75);
	EXPECT_EQ (instance->controller ()->getParamNormalized (0), 0.0);
	EXPECT_EQ (controllerState (), saved);
}

TEST_F (BundleState, ControllerStateWhoseImageRunsPastItsBytesIsRefusedAndChangesNothing)
{
	instance->controller ()->setParamNormalized (1, 0.5);
	const std::vector<char> saved = controllerState ();
	// The saved chunk padded with zeros to 71680 bytes.
	std::vector<char> oversized (saved);
	oversized.resize (70 * 1024, 0);
	// The header alone, the first 600 bytes, and the padded chunk: each must be refused.
	const std::vector<std::vector<char>> damaged = {
		std::vector<char> (saved.begin (), saved.begin () + 8), std::vector<char> (saved.begin (), saved.begin () + 600),
		oversized,
	};
	// Changed after saving, so a refused load that still took the saved chunk's value would show
	// as 0.5.
	instance->controller ()->setParamNormalized (1, 0.9);
	const std::vector<char> before = controllerState ();
	for (size_t i = 0; i < damaged.size (); ++i)
	{
		EXPECT_EQ (instance->setControllerState (damaged[i]), kResultFalse) << "case " << i;
		EXPECT_EQ (controllerState (), before) << "case " << i;
		EXPECT_EQ (instance->controller ()->getParamNormalized (1), 0.9) << "case " << i;
	}
}

// A controller state of another size restores what it holds: the setups from a whole image, id 0
// from the double block only right behind it, else 1.0.
TEST_F (BundleState, ControllerStatesOfOtherSizesRestoreWhatTheyHold)
{
	// Zoom varies per call while id 0 is always 0.0, so the zoom value shows which chunk's setups
	// were restored.
	const auto chunkWith = [this] (double zoom) {
		instance->controller ()->setParamNormalized (2, zoom);
		instance->controller ()->setParamNormalized (0, 0.0);
		return controllerState ();
	};
	const std::vector<char> source = chunkWith (0.125);
	const std::vector<char> baseline = chunkWith (0.875);
	ASSERT_EQ (source.size (), 1833u);
	std::vector<ChunkOfOtherSize> cases = chunksOfOtherSizes (source);
	std::vector<char> wrongMagic (source);
	// Changes one byte inside the eight-byte header.
	wrongMagic[5] = 'X';
	// Fields: name, bytes, accepted, setups restored, expected id 0; an empty chunk is accepted,
	// keeps the setups and resets id 0 to 1.0.
	cases.push_back ({"empty", {}, true, false, 1.0});
	cases.push_back ({"another magic", wrongMagic, true, false, 0.0});   // the double block still matches
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.name);
		// Reloading the baseline before each case keeps the cases independent of one another.
		ASSERT_EQ (instance->setControllerState (baseline), kResultOk);
		EXPECT_EQ (instance->setControllerState (c.bytes), c.accepted ? kResultOk : kResultFalse);
		EXPECT_EQ (instance->controller ()->getParamNormalized (2), c.takesSetups ? 0.125 : 0.875);
		EXPECT_EQ (instance->controller ()->getParamNormalized (0), c.parameterZero);
		if (!c.accepted)
		{
			// A refused chunk must leave the whole saved state as the baseline, not just the two
			// values checked.
			EXPECT_EQ (controllerState (), baseline);
		}
	}
}

TEST_F (BundleState, ControllerStateIsReadFromWhereTheStreamStands)
{
	// A state that differs from what the instance holds when it is loaded, behind 16 bytes of
	// another writer's data, so the load shows in the values.
	instance->controller ()->setParamNormalized (2, 0.75);
	instance->controller ()->setParamNormalized (1, 0.5);
	const std::vector<char> saved = controllerState ();
	instance->controller ()->setParamNormalized (2, 0.25);
	instance->controller ()->setParamNormalized (1, 0.0);
	ASSERT_NE (controllerState (), saved);

	// Sixteen 0x7f bytes in front of the saved chunk.
	std::vector<char> withPrefix (16 + saved.size (), '\x7f');
	std::copy (saved.begin (), saved.end (), withPrefix.begin () + 16);
	MemoryStream stream (withPrefix.data (), static_cast<TSize> (withPrefix.size ()));
	// The stream stands at byte 16, so setState must read from where it stands; reading from the
	// start would meet the prefix instead of the chunk.
	stream.seek (16, IBStream::kIBSeekSet, nullptr);
	EXPECT_EQ (instance->controller ()->setState (&stream), kResultOk);
	EXPECT_EQ (instance->controller ()->getParamNormalized (2), 0.75);
	EXPECT_EQ (instance->controller ()->getParamNormalized (1), 0.5);
	// The state saved after the load equals the chunk, so nothing of the prefix was taken in.
	EXPECT_EQ (controllerState (), saved);
}

} // namespace
