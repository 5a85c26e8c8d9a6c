// The host parameters as a host lists them: 21 parameters in order with their titles, short
// titles, units, step counts, flags, defaults and display texts.
#include "tests/format/vst3/support/HostFixture.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <cmath>
#include <string>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// One row per parameter, in the order getParameterInfo numbers them.
struct ExpectedParameter
{
	ParamID id;
	const char16_t* title;
	const char16_t* shortTitle;
	const char16_t* units;
	int32 stepCount;
	int32 flags;
	// Normalized default, checked both as the listed default and as the fresh instance's current
	// value.
	double defaultValue;
	// nullptr skips the display check (id 89); an empty string means the display must be empty.
	const char16_t* defaultDisplay;
};

// Row i is index i; the ids skip 8, 9, 21 to 44 and 46 to 88, and UnregisteredIdsHaveNoParameter
// checks that those ids have no parameter.
const ExpectedParameter kParameters[] = {
	{0, u" ", u"", u" ", 1, ParameterInfo::kIsHidden, 1.0, u"100"},
	{1, u"Nonlinearity", u"Nonlin", u" ", 0, ParameterInfo::kCanAutomate, 0.0, u"0"},
	{2, u"Zoom", u"Zoom", u" ", 0, ParameterInfo::kCanAutomate, 0.5, u"1.00"},
	{3, u"Band Indication", u"BndInd", u" ", 1, ParameterInfo::kCanAutomate, 0.0, u""},
	{4, u"Band Monit", u"BndMon", u" ", 1, ParameterInfo::kCanAutomate, 0.0, u""},
	{5, u"HPF Freq", u"HPFreq", u" ", 0, ParameterInfo::kCanAutomate, 0.0, u"10"},
	{6, u"LPF Freq", u"LPFreq", u" ", 0, ParameterInfo::kCanAutomate, 1.0, u"40000"},
	{7, u"Expand View", u"Expand", u" ", 1, ParameterInfo::kCanAutomate, 0.0, u""},
	{10, u"Level L", u"Level L", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{11, u"Level R", u"Level R", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{12, u"RMS L", u"RMS L", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{13, u"RMS R", u"RMS R", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{14, u"Peak L", u"Peak L", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{15, u"Peak R", u"Peak R", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{16, u"Over L", u"Over L", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{17, u"Over R", u"Over R", u" ", 0, ParameterInfo::kIsReadOnly, 0.0, u""},
	{18, u"Correlation", u"Correl", u" ", 0, ParameterInfo::kIsReadOnly, 0.5, u""},
	{19, u"Balance", u"Balance", u" ", 0, ParameterInfo::kIsReadOnly, 0.5, u""},
	{20, u"SlotNum", u"SlotNum", u" ", 0, ParameterInfo::kIsReadOnly, 1.0 / 512, u""},
	{45, u"Bypass", u"", u"", 1, ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass, 0.0, u"Off"},
	{89, u"Processing", u"", u"", 0, ParameterInfo::kIsReadOnly, 0.0, nullptr},
};

// Turns a zero-terminated char16 field into a u16string so the texts are compared, not their
// addresses.
std::u16string text (const char16* field)
{
	return std::u16string (field);
}

using BundleParameters = vst3test::HostFixture;

TEST_F (BundleParameters, ListsTwentyOneParametersInOrder)
{
	IEditController* controller = instance->controller ();
	ASSERT_EQ (controller->getParameterCount (), 21);
	for (int32 index = 0; index < 21; ++index)
	{
		const ExpectedParameter& expected = kParameters[index];
		SCOPED_TRACE (::testing::Message () << "parameter " << expected.id);
		ParameterInfo info {};
		ASSERT_EQ (controller->getParameterInfo (index, info), kResultOk);
		EXPECT_EQ (info.id, expected.id);
		EXPECT_EQ (text (info.title), expected.title);
		EXPECT_EQ (text (info.shortTitle), expected.shortTitle);
		EXPECT_EQ (text (info.units), expected.units);
		EXPECT_EQ (info.stepCount, expected.stepCount);
		EXPECT_EQ (info.flags, expected.flags);
		EXPECT_EQ (info.unitId, kRootUnitId);
		EXPECT_DOUBLE_EQ (info.defaultNormalizedValue, expected.defaultValue);
		// The fixture's instance is fresh, so every current value must still equal its default.
		EXPECT_DOUBLE_EQ (controller->getParamNormalized (expected.id), expected.defaultValue);
		if (expected.defaultDisplay)
		{
			String128 display {};
			ASSERT_EQ (controller->getParamStringByValue (expected.id, expected.defaultValue, display), kResultOk);
			EXPECT_EQ (text (display), expected.defaultDisplay);
		}
	}
}

TEST_F (BundleParameters, DisplayTextsFollowTheProductModel)
{
	struct Case { ParamID id; double value; const char16_t* display; };
	// For example, zoom (id 2) shows 1.00 at 0.5 and 4.00 at 1.0; HPF (id 5) shows 10 to 20000 and
	// LPF (id 6) 20 to 40000 across 0 to 1; id 3 at 1.0 shows no text.
	const Case cases[] = {
		{2, 0.5, u"1.00"}, {2, 1.0, u"4.00"}, {5, 0.0, u"10"}, {5, 1.0, u"20000"},
		{6, 1.0, u"40000"}, {6, 0.0, u"20"}, {0, 1.0, u"100"}, {1, 0.25, u"25"}, {3, 1.0, u""},
	};
	for (const Case& c : cases)
	{
		String128 display {};
		ASSERT_EQ (instance->controller ()->getParamStringByValue (c.id, c.value, display), kResultOk);
		EXPECT_EQ (text (display), c.display) << "id " << c.id << " at " << c.value;
	}
}

// A value typed into the host's own field: what the display shows, with or without its unit.
TEST_F (BundleParameters, TypedTextsAreReadAsTheDisplayShowsThem)
{
	// Solving 10 * 2000^v = 200 gives 2000^v = 20, so v = ln 20 / ln 2000, about 0.394.
	const double hertz200High = std::log (20.0) / std::log (2000.0);   // 10 * 2000^v = 200
	struct Case { ParamID id; const char16_t* typed; double value; };
	const Case cases[] = {
		{5, u"200", hertz200High}, {5, u"200 Hz", hertz200High}, {5, u"0.2 kHz", hertz200High},
		{6, u"40000", 1.0}, {6, u"20 Hz", 0.0}, {2, u"1.00", 0.5}, {2, u"4.00x", 1.0},
		{0, u"50", 0.5}, {0, u"50 %", 0.5}, {1, u" 25% ", 0.25}, {3, u"1", 1.0}, {7, u"0", 0.0},
	};
	IEditController* controller = instance->controller ();
	for (const Case& c : cases)
	{
		String128 typed {};
		// Copies only the characters; the zero-initialised String128 supplies the terminator, so
		// each text must stay under 128 characters.
		std::char_traits<char16_t>::copy (reinterpret_cast<char16_t*> (typed), c.typed, std::char_traits<char16_t>::length (c.typed));
		// -1 lies outside 0..1, so a value left unwritten fails the EXPECT_NEAR below.
		ParamValue value = -1.0;
		ASSERT_EQ (controller->getParamValueByString (c.id, typed, value), kResultOk) << "id " << c.id;
		EXPECT_NEAR (value, c.value, 1e-12) << "id " << c.id;
	}
}

TEST_F (BundleParameters, TextThatIsNoValueIsRefusedAndChangesNothing)
{
	IEditController* controller = instance->controller ();
	// Empty, letters, a wrong unit, a comma decimal, nan, inf, a degree sign and Arabic-Indic
	// digits: each must be refused.
	const char16_t* const texts[] = {u"", u"abc", u"50 dB", u"1,5", u"nan", u"inf", u"20 \u00b0", u"\u0661\u0662"};
	for (ParamID id : {0u, 1u, 2u, 5u, 6u})
	{
		const ParamValue before = controller->getParamNormalized (id);
		for (const char16_t* text : texts)
		{
			String128 typed {};
			std::char_traits<char16_t>::copy (reinterpret_cast<char16_t*> (typed), text, std::char_traits<char16_t>::length (text));
			// The sentinel must survive a refused parse: getParamValueByString may not write a
			// value when it fails.
			ParamValue value = 0.125;
			EXPECT_NE (controller->getParamValueByString (id, typed, value), kResultOk) << "id " << id;
			EXPECT_EQ (value, 0.125) << "id " << id;
			// Parsing is only a conversion; a refused text must not change the parameter's stored
			// value either.
			EXPECT_EQ (controller->getParamNormalized (id), before) << "id " << id;
		}
	}
}

// Every product parameter: its text read back shows the same, within one step of its last digit.
TEST_F (BundleParameters, EveryDisplayTextReadsBackToItsValue)
{
	IEditController* controller = instance->controller ();
	int withText = 0;
	for (int32 index = 0; index < controller->getParameterCount (); ++index)
	{
		ParameterInfo info {};
		ASSERT_EQ (controller->getParameterInfo (index, info), kResultOk);
		// Ids above 20 are skipped, which leaves bypass (45) and id 89 unchecked.
		if (info.id > 20)
			continue;   // bypass and the heartbeat are the SDK's own parameters
		// 201 points from 0 to 1 inclusive, in steps of 0.005.
		for (int k = 0; k <= 200; ++k)
		{
			const double v = k / 200.0;
			String128 display {};
			ASSERT_EQ (controller->getParamStringByValue (info.id, v, display), kResultOk);
			ParamValue back = -1.0;
			const tresult read = controller->getParamValueByString (info.id, display, back);
			// An empty display has nothing to parse, so reading it back must fail.
			if (display[0] == 0)
			{
				// No display text: nothing to read back.
				EXPECT_NE (read, kResultOk) << "id " << info.id;
				continue;
			}
			++withText;
			ASSERT_EQ (read, kResultOk) << "id " << info.id << " text " << ::testing::PrintToString (text (display));
			String128 again {};
			// The check is on text, not value: the display rounds, so back may differ from v, but
			// it must show the same text.
			ASSERT_EQ (controller->getParamStringByValue (info.id, back, again), kResultOk);
			EXPECT_EQ (text (again), text (display)) << "id " << info.id << " at " << v;
			EXPECT_GE (back, 0.0);
			EXPECT_LE (back, 1.0);
		}
	}
	// Only ids 0, 1, 2, 5 and 6 may show text, at all 201 points each, giving 1005; the other ids
	// must show none at any value.
	EXPECT_EQ (withText, 5 * 201);   // ids 0, 1, 2, 5 and 6 show a number at every value
}

TEST_F (BundleParameters, UnregisteredIdsHaveNoParameter)
{
	// Ids that fall in the gaps of kParameters, on either side of each registered block.
	for (ParamID id : {8u, 9u, 21u, 44u, 46u, 88u})
	{
		String128 display {};
		EXPECT_NE (instance->controller ()->getParamStringByValue (id, 0.5, display), kResultOk) << id;
	}
}

} // namespace
