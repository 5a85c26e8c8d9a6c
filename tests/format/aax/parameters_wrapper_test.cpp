// The AAX parameters object and its controller wrapper, linked in and driven by our host: the
// host parameters, value texts, host updates and their echoes, controller-side changes and
// what reaches the product, the editor and the caches.
#include "tests/format/aax/support/InProcessPlugin.h"

#include "core/FactoryPrograms.h"
#include "core/ParameterModel.h"
#include "core/ParameterTables.h"
#include "core/PresetState.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ParameterIndex.h"
#include "platform/aax/AAX_IString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Values = std::vector<std::pair<int, double>>;

struct HostParameterRow
{
	const char* id;
	const char* name;
	bool automatable;
	AAX_EParameterType type;
	int32_t steps;
};

TEST (AAXParameters, BypassAndTheEightProductParametersAreTheHostParameters)
{
	aaxtest::InProcessPlugin plugin;
	AAX_IEffectParameters& p = plugin.parameters ();
	// One row per host parameter in host index order: row 0 is the bypass and rows 1 to 8 are
	// product parameters 0 to 7, which is why the default below reads defaultParameterValues[i -
	// 1]. Discrete rows have two steps and continuous rows zero.
	const HostParameterRow rows[] = {
		{"MasterBypassID", "Master Bypass", true, AAX_eParameterType_Discrete, 2},
		{"0:  ", "0:  ", false, AAX_eParameterType_Discrete, 2},
		{"1: Nonlinearity", "1: Nonlinearity", true, AAX_eParameterType_Continuous, 0},
		{"2: Zoom", "2: Zoom", true, AAX_eParameterType_Continuous, 0},
		{"3: Band Indication", "3: Band Indication", true, AAX_eParameterType_Discrete, 2},
		{"4: Band Monit", "4: Band Monit", true, AAX_eParameterType_Discrete, 2},
		{"5: HPF Freq", "5: HPF Freq", true, AAX_eParameterType_Continuous, 0},
		{"6: LPF Freq", "6: LPF Freq", true, AAX_eParameterType_Continuous, 0},
		{"7: Expand View", "7: Expand View", true, AAX_eParameterType_Discrete, 2},
	};
	int32_t count = 0;
	ASSERT_EQ (p.GetNumberOfParameters (&count), AAX_SUCCESS);
	// Nine parameters: the bypass plus the eight product parameters, so parameter 8 and above are
	// never host parameters.
	ASSERT_EQ (count, 9);
	for (int32_t i = 0; i < count; ++i)
	{
		SCOPED_TRACE (rows[i].id);
		AAX_CString id, name;
		ASSERT_EQ (p.GetParameterIDFromIndex (i, &id), AAX_SUCCESS);
		EXPECT_STREQ (id.Get (), rows[i].id);
		ASSERT_EQ (p.GetParameterName (id.Get (), &name), AAX_SUCCESS);
		EXPECT_STREQ (name.Get (), rows[i].name);
		// Starts at 2, neither false nor true, so a getter that writes nothing reads as
		// automatable and fails the one row that expects false.
		AAX_CBoolean automatable = 2;
		p.GetParameterIsAutomatable (id.Get (), &automatable);
		EXPECT_EQ (automatable != 0, rows[i].automatable);
		AAX_EParameterType type {};
		p.GetParameterType (id.Get (), &type);
		EXPECT_EQ (type, rows[i].type);
		// Starts at -1, a count no row expects, so a getter that writes nothing fails every row.
		int32_t steps = -1;
		p.GetParameterNumberOfSteps (id.Get (), &steps);
		EXPECT_EQ (steps, rows[i].steps);
		double defaultValue = -1;
		p.GetParameterDefaultNormalizedValue (id.Get (), &defaultValue);
		// The expected default is the product default rounded to float and widened back, so the
		// check is exact equality. For example, 0.1 becomes 0.100000001490116 and not 0.1.
		const double expected = i == 0 ? 0.0 : static_cast<double> (static_cast<float> (defaultParameterValues[i - 1]));
		EXPECT_EQ (defaultValue, expected);
		EXPECT_TRUE (plugin.host ().automation ().isRegistered (id.Get ()));
	}
	// Parameter 8's id names a product parameter that is no host parameter.
	EXPECT_EQ (FindParameterIndex ("8: -"), 8);
	double value = 0;
	// Parameter 8 resolves to a product index but is not a host parameter, so the host lookup by
	// that id is refused.
	EXPECT_EQ (p.GetParameterNormalizedValue ("8: -", &value), AAX_ERROR_INVALID_PARAMETER_ID);
}

TEST (AAXParameters, FindParameterIndexMatchesWholeIdsOnly)
{
	// A 300-character id of nines. It has the digits-then-colon shape of no real id and must give
	// -1.
	const std::string longID (300, '9');
	// Only whole ids match. A trailing blank, a different letter case, a bare prefix, the empty
	// string, the bypass id and a null pointer each give -1.
	const struct { const char* id; int index; } cases[] = {
		{"0:  ", 0}, {"2: Zoom", 2}, {"8: -", 8}, {"20: SlotNum", 20}, {"44: -", 44},
		{"2: Zoom ", -1}, {"2: zoom", -1}, {"2:", -1}, {"", -1}, {"MasterBypassID", -1}, {nullptr, -1},
		{longID.c_str (), -1},
	};
	for (const auto& c : cases)
		EXPECT_EQ (FindParameterIndex (c.id), c.index) << (c.id ? c.id : "(null)");
}

TEST (AAXParameters, ValueTextIsTheDisplayAndABlankCutToTheHostsLimit)
{
	aaxtest::InProcessPlugin plugin;
	AAX_IEffectParameters& p = plugin.parameters ();
	char display[kParameterTextSize] = {};
	getParameterDisplay (kParamHighPassFreq, 0.5, display);
	// The text the host receives is the display followed by one blank, and the host's limit cuts
	// that string.
	const std::string full = std::string (display) + " ";
	ASSERT_GT (full.size (), 3u);
	// If full has length n, limits 31 and n keep all of it, n - 1 drops only the blank, 3 keeps
	// the first three characters, and 0 or a negative limit give an empty string.
	const struct { int32_t limit; std::string text; } cases[] = {
		{31, full}, {static_cast<int32_t> (full.size ()), full}, {static_cast<int32_t> (full.size ()) - 1, display},
		{3, full.substr (0, 3)}, {0, ""}, {-7, ""},
	};
	for (const auto& c : cases)
	{
		// Preset to a non-empty text, so a case expecting "" proves the call cleared it.
		AAX_CString text ("untouched");
		EXPECT_EQ (p.GetParameterStringFromValue ("5: HPF Freq", 0.5, &text, c.limit), AAX_SUCCESS);
		EXPECT_EQ (std::string (text.Get ()), c.text) << c.limit;
	}
	AAX_CString text;
	// A product parameter without a host parameter still gets a value text.
	EXPECT_EQ (p.GetParameterStringFromValue ("12: RMS L", 0.5, &text, 31), AAX_SUCCESS);   // no host parameter, a product one
	EXPECT_EQ (p.GetParameterStringFromValue ("nothing", 0.5, &text, 31), AAX_ERROR_INVALID_PARAMETER_ID);
	EXPECT_EQ (p.GetParameterStringFromValue ("2: Zoom", 0.5, nullptr, 31), AAX_ERROR_NULL_OBJECT);
}

TEST (AAXParameters, HostUpdatesReachTheProductAndUndoOnlyWhileTouched)
{
	aaxtest::InProcessPlugin plugin;
	aaxtest::RecordingController& product = plugin.recordProduct ();
	PresetState& state = *plugin.wrapper ().presetState;
	// newest changes when an undo step is recorded, so comparing it before and after shows whether
	// an update made one.
	const int32_t newestBefore = state.newest;

	// Playback is untouched automation: the host value follows it, but the product and the undo
	// history do not.
	ASSERT_EQ (plugin.host ().automation ().playback ("2: Zoom", 0.3), AAX_SUCCESS);
	EXPECT_TRUE (product.values.empty ());
	EXPECT_EQ (state.newest, newestBefore);
	double hostValue = 0;
	plugin.parameters ().GetParameterNormalizedValue ("2: Zoom", &hostValue);
	EXPECT_FLOAT_EQ (static_cast<float> (hostValue), 0.3f);   // the host parameter follows all the same

	// A touched surface change reaches the product, records an undo step and lands in the cache.
	ASSERT_EQ (plugin.host ().automation ().surfaceSet ("2: Zoom", 0.6), AAX_SUCCESS);
	EXPECT_EQ (product.values, (Values {{2, 0.6}}));
	EXPECT_NE (state.newest, newestBefore);
	EXPECT_EQ (plugin.wrapper ().parameterCache[2], 0.6);

	// Updates from a chunk or the plug-in's own side are not the host's automation.
	product.values.clear ();
	// A chunk-sourced update leaves the product untouched, and an unknown id is refused before
	// anything is sent.
	plugin.parameters ().UpdateParameterNormalizedValue ("2: Zoom", 0.1, AAX_eUpdateSource_Chunk);
	EXPECT_TRUE (product.values.empty ());
	EXPECT_EQ (plugin.parameters ().UpdateParameterNormalizedValue ("nope", 0.1, AAX_eUpdateSource_Unspecified),
	           AAX_ERROR_INVALID_PARAMETER_ID);
	EXPECT_TRUE (product.values.empty ());
}

TEST (AAXParameters, EchoesOfAnEditorGestureReachTheProductBracketedBy86And87)
{
	aaxtest::InProcessPlugin plugin;
	aaxtest::RecordingController& product = plugin.recordProduct ();
	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	// What the editor's 86, three edits and 87 leave behind.
	w.echoGestureActive = true;
	w.expectedEchoes = 2;
	w.echoCount = 0;
	const int32_t newestBefore = w.presetState->newest;
	for (double value : {0.2, 0.4, 0.6})
		ASSERT_EQ (plugin.host ().automation ().surfaceSet ("1: Nonlinearity", value), AAX_SUCCESS);
	// All three edits reach the product between 86 and 87, and the gesture state ends closed.
	EXPECT_EQ (product.values, (Values {{86, 1.0}, {1, 0.2}, {1, 0.4}, {1, 0.6}, {87, 1.0}}));
	EXPECT_EQ (w.expectedEchoes, 0);
	EXPECT_FALSE (w.echoGestureActive);
	EXPECT_EQ (w.echoCount, 2);
	// No undo step is added here because the editor recorded its own.
	EXPECT_EQ (w.presetState->newest, newestBefore);   // the editor recorded its own undo step
	product.values.clear ();
	// Once the gesture has closed, a later change reaches the product alone, with no 86/87
	// bracket.
	plugin.host ().automation ().surfaceSet ("1: Nonlinearity", 0.9);
	EXPECT_EQ (product.values, (Values {{1, 0.9}}));
}

TEST (AAXParameters, ControllerSideChangeIsPushedOnceAndItsEchoNotPushedBack)
{
	aaxtest::InProcessPlugin plugin;
	aaxtest::RecordingController& product = plugin.recordProduct ();
	aaxhost::HostAutomation& automation = plugin.host ().automation ();
	const struct { int index; double value; double hostValue; } cases[] = {
		{2, 0.7, 0.7}, {5, 1.5, 1.0}, {0, -0.5, 0.0}, {7, 1.0, 1.0}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.index);
		// Counters are snapshotted so that each case checks exactly one set, one touch and one
		// release of its own.
		const int sets = automation.setRequests, touches = automation.touchRequests, releases = automation.releaseRequests;
		product.values.clear ();
		plugin.wrapper ().setParameter (c.index, c.value);
		EXPECT_EQ (automation.setRequests - sets, 1);
		EXPECT_EQ (automation.touchRequests - touches, 1);
		EXPECT_EQ (automation.releaseRequests - releases, 1);
		// loopsCut stays 0, meaning the echo was never pushed back to the host.
		EXPECT_EQ (automation.loopsCut, 0);
		double hostValue = -1;
		plugin.parameters ().GetParameterNormalizedValue (parameterIdStrings[c.index], &hostValue);
		EXPECT_FLOAT_EQ (static_cast<float> (hostValue), static_cast<float> (c.hostValue));
		// The product hears the change, then the host's echo of it (parameter 0 is not
		// automatable, yet its touched echo comes back the same way).
		ASSERT_FALSE (product.values.empty ());
		EXPECT_EQ (product.values.front (), std::make_pair (c.index, c.value));
		EXPECT_LE (product.values.size (), 2u);
		EXPECT_FALSE (automation.isTouched (parameterIdStrings[c.index]));
	}
}

TEST (AAXParameters, ControllerSideValuesReachProductEditorAndCachesByKind)
{
	aaxtest::InProcessPlugin plugin;
	aaxtest::RecordingController& product = plugin.recordProduct ();
	aaxtest::RecordingEditor& editor = plugin.attachEditor ();
	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	const int hostPushes = plugin.host ().automation ().setRequests;
	// Indices 8 to 44 are cached and marked pending. 45 and above are not cached, and 75 alone
	// does not reach the editor.
	const struct { int index; bool toEditor; bool cached; } cases[] = {
		{8, true, true}, {20, true, true}, {44, true, true}, {45, true, false},
		{75, false, false}, {86, true, false}, {109, true, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.index);
		w.pendingDirty = false;
		product.values.clear ();
		editor.values.clear ();
		// Only indices below 45 are read from the cache; for the rest, 0.0 is an unused
		// placeholder.
		const double cacheBefore = c.index < 45 ? w.parameterCache[c.index] : 0.0;
		w.setParameter (c.index, 0.625);
		EXPECT_EQ (product.values, (Values {{c.index, 0.625}}));
		EXPECT_EQ (editor.values, (c.toEditor ? Values {{c.index, 0.625}} : Values {}));
		EXPECT_EQ (w.pendingDirty, c.cached);
		if (c.index < 45)
		{
			EXPECT_EQ (w.parameterCache[c.index], c.cached ? 0.625 : cacheBefore);
			// -1.0 in pendingValues means nothing is pending for that slot.
			EXPECT_EQ (w.pendingValues[c.index], c.cached ? 0.625 : -1.0);
		}
	}
	// None of these indices is a host parameter, so no case may push a value to the host.
	EXPECT_EQ (plugin.host ().automation ().setRequests, hostPushes);   // none of these is a host parameter
}

TEST (AAXParameters, OneMessageForTheProcessorOfAtMost512Bytes)
{
	aaxtest::InProcessPlugin plugin;
	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	// Each byte holds its index truncated to char, so a copy taken from the wrong offset would
	// show.
	char data[600];
	for (int i = 0; i < 600; ++i)
		data[i] = static_cast<char> (i);
	// 513 bytes is over the 512-byte limit: the call is refused and nothing is left waiting.
	EXPECT_FALSE (w.sendMessageToProcessor (data, 513));
	EXPECT_EQ (w.outgoingLength, 0);
	EXPECT_FALSE (w.sendMessageToProcessor (data, -1));
	EXPECT_FALSE (w.sendMessageToProcessor (nullptr, 4));
	EXPECT_TRUE (w.sendMessageToProcessor (data, 512));
	EXPECT_EQ (w.outgoingLength, 512);
	// A new message replaces the one still waiting instead of queueing behind it.
	EXPECT_TRUE (w.sendMessageToProcessor (data + 100, 3));   // replaces the waiting one
	EXPECT_EQ (w.outgoingLength, 3);
	EXPECT_EQ (std::memcmp (w.outgoingMessage, data + 100, 3), 0);
	// The byte after the new message is cleared. It held 3 from the 512-byte message and must now
	// read 0.
	EXPECT_EQ (w.outgoingMessage[3], 0);
	// A zero-length send is accepted and clears the waiting message.
	EXPECT_TRUE (w.sendMessageToProcessor (data, 0));
	EXPECT_EQ (w.outgoingLength, 0);
}

} // namespace
