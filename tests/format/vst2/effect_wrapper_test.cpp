// The VST2 effect driven directly through its effect record, as a host drives it, with a host
// callback and an open view that record what reaches them.
#include "tests/format/vst2/RecordingHost.h"
#include "tests/format/support/ChunksOfOtherSizes.h"

#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "format/vst2/ZEMVST24HostText.h"
#include "format/vst2/ZEMVST24MasterAudioEffect.h"
#include "format/vst2/ZEMVST24MasterController.h"
#include "core/PresetState.h"
#include "platform/vst2/AEffEditor.h"
#include "tools/vst2host/HostTextBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using vst2test::recordedCalls;
using vst2test::RecordingView;

// Quiet NaN and infinity serve as values no host should send. The tests use them to check that
// non-finite parameter values and sample rates are dropped, not stored.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN ();
constexpr float kInf = std::numeric_limits<float>::infinity ();

// Counts every call in the shared log since it was last cleared. A test that clears the log first
// counts only the calls it caused itself.
size_t countCalls (VstInt32 opcode)
{
	// Stays zero when the log is empty or holds no call with this opcode.
	size_t count = 0;
	for (const auto& call : recordedCalls ())
		count += call.opcode == opcode ? 1 : 0;
	return count;
}

// Each test gets a fresh wrapper on the recording host callback, a copy of what the constructor
// sent to the host, and a RecordingView set as the open view, so changes sent to the view can be
// inspected.
class EffectWrapper : public ::testing::Test
{
protected:
	void SetUp () override
	{
		// Cleared before construction, so the snapshot below holds only what this constructor sent
		// and nothing from earlier tests.
		recordedCalls ().clear ();
		effect = new ZEMVST24EffectWrapper (&vst2test::recordingHost);
		// Taken before the clear below, so each test starts with an empty log and can still
		// inspect what construction sent.
		callsDuringConstruction = recordedCalls ();
		recordedCalls ().clear ();
		// The AEffect record is what a host holds; the tests reach the effect through its function
		// pointers, as a host would.
		record = effect->getAeffect ();
		effect->setOpenView (&view);
	}
	void TearDown () override
	{
		// The fixture never deletes the wrapper itself; closing through the dispatcher ends it as
		// a host would. The null check covers a SetUp that stopped before the record was taken.
		if (record)
			record->dispatcher (record, effClose, 0, 0, nullptr, 0.0f);
	}

	// Every argument a test leaves out is zero, so only the ones that matter for an opcode need
	// writing.
	VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f)
	{
		return record->dispatcher (record, opcode, index, value, ptr, opt);
	}
	// Hands the opcode a HostTextBuffer limited to maxChars and returns what was written.
	// guardIntact reports both that nothing landed past the buffer and that the text is
	// terminated.
	std::string text (VstInt32 opcode, VstInt32 index, size_t maxChars, bool& guardIntact)
	{
		vst2host::HostTextBuffer buffer (maxChars);
		dispatch (opcode, index, 0, buffer.data ());
		guardIntact = buffer.guardIntact () && buffer.terminated ();
		return buffer.text ();
	}

	ZEMVST24EffectWrapper* effect = nullptr;
	AEffect* record = nullptr;
	RecordingView view;
	std::vector<vst2test::RecordedCall> callsDuringConstruction;
};

TEST_F (EffectWrapper, MakesNoHostCallWhileBeingConstructed)
{
	// gtest streams the message only when the expectation fails, so front() is reached only when
	// there is at least one recorded call.
	EXPECT_TRUE (callsDuringConstruction.empty ()) << callsDuringConstruction.size () << " calls, the first opcode "
	                                               << callsDuringConstruction.front ().opcode;
	EXPECT_TRUE (effect->isConstructed ());
	// Once built, a change of the controller side reaches the host as a completed edit.
	effect->getMasterController ()->setParameter (2, 0.3);
	// A single controller change must arrive as a complete begin, automate and end sequence, in
	// that order and with nothing else in between.
	ASSERT_EQ (recordedCalls ().size (), 3u);
	EXPECT_EQ (recordedCalls ()[0].opcode, audioMasterBeginEdit);
	EXPECT_EQ (recordedCalls ()[1].opcode, audioMasterAutomate);
	EXPECT_EQ (recordedCalls ()[1].index, 2);
	EXPECT_FLOAT_EQ (recordedCalls ()[1].opt, 0.3f);
	EXPECT_EQ (recordedCalls ()[2].opcode, audioMasterEndEdit);
	// The same value also lands in the cache that the host's getParameter reads.
	EXPECT_FLOAT_EQ (effect->getParameter (2), 0.3f);
}

TEST_F (EffectWrapper, RecordDescribesTheProductBeforeAnySampleRate)
{
	EXPECT_EQ (record->magic, kEffectMagic);
	EXPECT_EQ (record->numPrograms, 1);
	EXPECT_EQ (record->numParams, 8);
	EXPECT_EQ (record->numInputs, 2);
	EXPECT_EQ (record->numOutputs, 2);
	EXPECT_EQ (record->uniqueID, 0x7739566b);   // 'w9Vk'
	EXPECT_EQ (record->version, 1);
	// No latency is reported.
	EXPECT_EQ (record->initialDelay, 0);
	// An exact match, so any extra flag fails the test. The no-sound-in-stop flag must not be set
	// yet; it is checked after the sample rate below.
	EXPECT_EQ (record->flags,
	           effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks | effFlagsCanDoubleReplacing);
	// Setting any valid rate, 96000 here, is what makes the effect add the no-sound-in-stop flag.
	dispatch (effSetSampleRate, 0, 0, nullptr, 96000.0f);
	EXPECT_EQ (record->flags & effFlagsNoSoundInStop, effFlagsNoSoundInStop);
}

// One string query: the opcode and index sent, the buffer size offered in characters, and the
// exact text expected back.
struct TextCase
{
	VstInt32 opcode;
	VstInt32 index;
	size_t maxChars;
	const char* expected;
};

TEST_F (EffectWrapper, StringOpcodesWriteOnlyWhatTheHostsBufferHolds)
{
	// Each buffer is limited to the SDK maximum for its opcode. A name longer than that maximum
	// comes back as its leading bytes: "Band Indication" yields "Band Ind". An indexed program
	// name at 512, beyond the programs, yields an empty string.
	const TextCase cases[] = {
		{effGetParamName, 3, kVstMaxParamStrLen, "Band Ind"},   // "Band Indication" cut
		{effGetParamName, 1, kVstMaxParamStrLen, "Nonlinea"},
		{effGetParamName, 2, kVstMaxParamStrLen, "Zoom"},
		{effGetParamName, 7, kVstMaxParamStrLen, "Expand V"},
		{effGetParamLabel, 5, kVstMaxParamStrLen, " "},
		{effGetParamDisplay, 6, kVstMaxParamStrLen, "40000"},
		{effGetParamDisplay, 2, kVstMaxParamStrLen, "1.00"},
		{effGetProgramName, 0, kVstMaxProgNameLen, "Default"},
		{effGetProgramNameIndexed, 7, kVstMaxProgNameLen, "Nonlinear Scope 100%"},
		{effGetProgramNameIndexed, 512, kVstMaxProgNameLen, ""},
		{effGetEffectName, 0, kVstMaxEffectNameLen, "ZEM vornaScope2"},
		{effGetVendorString, 0, kVstMaxVendorStrLen, "corvelind.example"},
		{effGetProductString, 0, kVstMaxProductStrLen, "ZEM vornaScope2 - stereo measurement tool"},
	};
	for (const TextCase& c : cases)
	{
		// Names the failing case, since every case runs in one test.
		SCOPED_TRACE (::testing::Message () << "opcode " << c.opcode << ", index " << c.index);
		bool intact = false;
		EXPECT_EQ (text (c.opcode, c.index, c.maxChars, intact), c.expected);
		EXPECT_TRUE (intact);
	}
}

// copyHostText must never end the text partway through a multi-byte sequence. With maxChars 8,
// seven ASCII bytes plus a two-byte sequence need 9 bytes, so the whole sequence is dropped. With
// maxChars 4, "ab" plus three bytes needs 5, leaving "ab"; with maxChars 5 the sequence fits.
TEST (HostText, CutsLongTextsBetweenCharacters)
{
	struct Case
	{
		const char* text;
		size_t maxChars;
		const char* expected;
	};
	const Case cases[] = {
		{"Band Indication", 8, "Band Ind"},
		{"Zoom", 8, "Zoom"},
		{"12345678", 8, "12345678"},
		{"abcdefg\xc3\xa9", 8, "abcdefg"},          // the two-byte character would straddle the end
		{"ab\xe2\x82\xac" "cd", 4, "ab"},           // a three-byte character cut after one byte
		{"ab\xe2\x82\xac" "cd", 5, "ab\xe2\x82\xac"},
		{nullptr, 8, ""},
	};
	for (const Case& c : cases)
	{
		// The buffer is larger than any maxChars plus its terminator, so writes past the limit
		// land in bytes the check below inspects.
		char buffer[16];
		// Filled with 0x5A as a canary, so any byte the copy touched differs from it.
		std::memset (buffer, 0x5A, sizeof (buffer));
		copyHostText (buffer, c.text, c.maxChars);
		EXPECT_STREQ (buffer, c.expected);
		// Only maxChars text bytes and one terminator may be written. For maxChars 8, bytes 9 to
		// 15 must still hold the canary.
		for (size_t i = c.maxChars + 1; i < sizeof (buffer); ++i)
			EXPECT_EQ (buffer[i], 0x5A) << "byte " << i << " of \"" << c.expected << "\"";
	}
}

// Finite values outside 0 to 1 are clamped: 2.0 becomes 1.0, -3.0 becomes 0.0 and 1e30 becomes
// 1.0. Non-finite values are dropped, so the earlier 0.25 stays.
TEST_F (EffectWrapper, AnswersOnlyValuesInTheUnitRange)
{
	struct Case
	{
		float sent;
		float expected;
	};
	// Each value is sent after 0.25; what getParameter answers afterwards.
	const Case cases[] = {{0.75f, 0.75f}, {2.0f, 1.0f}, {-3.0f, 0.0f}, {1e30f, 1.0f}, {kNaN, 0.25f}, {kInf, 0.25f}, {-kInf, 0.25f}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE (::testing::Message () << "sent " << c.sent);
		// Sent first in every round, so a dropped value shows up as 0.25 rather than as whatever
		// the previous case left.
		record->setParameter (record, 5, 0.25f);
		record->setParameter (record, 5, c.sent);
		EXPECT_EQ (record->getParameter (record, 5), c.expected);
		// The double value the effect works with must equal the float the host reads back, not
		// merely come close to it.
		EXPECT_EQ (effect->getParameterValue (5), static_cast<double> (c.expected));
	}
	// Indices outside the parameters answer 0 instead of reading past the cache; 45 and -1 lie on
	// either side.
	EXPECT_EQ (record->getParameter (record, 45), 0.0f);
	EXPECT_EQ (record->getParameter (record, -1), 0.0f);
}

TEST_F (EffectWrapper, HostChangesReachTheControllerSideOnlyOnTheGuiThread)
{
	PresetState* state = effect->getPresetState ();
	ASSERT_NE (state, nullptr);
	// The newest undo step before the change; a changed value below means the idle added a step.
	const int32_t stepsBefore = state->newest;
	record->setParameter (record, 2, 0.8f);
	// The host's call may come from its audio thread: caches only, nobody else told.
	EXPECT_FLOAT_EQ (record->getParameter (record, 2), 0.8f);
	// The processor-dirty flag marks the value for the audio side to pick up.
	EXPECT_TRUE (effect->isProcessorDirty (2));
	EXPECT_FALSE (view.got (2));
	// The preset state still holds its earlier 0.5, because only the idle hands the change on.
	EXPECT_FLOAT_EQ (state->activeCurrent->values[2], 0.5f);
	// The change came from the host, so nothing is sent back to it.
	EXPECT_TRUE (recordedCalls ().empty ());
	// The GUI thread's idle hands it on: the view, the preset state and an undo step.
	effect->editorIdle ();
	// The view receives the float widened to double, not the decimal 0.8, hence the cast in the
	// expectation.
	EXPECT_DOUBLE_EQ (view.last (2), static_cast<double> (0.8f));
	EXPECT_FLOAT_EQ (state->activeCurrent->values[2], 0.8f);
	EXPECT_NE (state->newest, stepsBefore);
	EXPECT_TRUE (recordedCalls ().empty ());
}

TEST_F (EffectWrapper, ChunkCarriesHostChangesNotYetHandedOn)
{
	// Set from the host side with no idle afterwards, so the change sits only in the caches when
	// the chunk is taken.
	record->setParameter (record, 6, 0.4f);
	void* data = nullptr;
	// effGetChunk returns the size and writes into data a pointer to bytes the effect owns. They
	// are copied before being given to another effect.
	const VstIntPtr size = dispatch (effGetChunk, 0, 0, &data);
	ASSERT_GT (size, 0);
	std::vector<char> chunk (static_cast<char*> (data), static_cast<char*> (data) + size);
	ZEMVST24EffectWrapper other (&vst2test::recordingHost);
	// A second, independent wrapper accepts the chunk; 0 means the chunk was taken.
	EXPECT_EQ (other.getAeffect ()->dispatcher (other.getAeffect (), effSetChunk, 0, size, chunk.data (), 0.0f), 0);
	EXPECT_FLOAT_EQ (other.getParameter (6), 0.4f);
}

// Writing back the value the cache already holds must leave both dirty flags clear, so the
// deferred update has nothing to send to the view.
TEST_F (EffectWrapper, SettingTheSameValueMarksNothing)
{
	const float current = record->getParameter (record, 3);
	record->setParameter (record, 3, current);
	EXPECT_FALSE (effect->isProcessorDirty (3));
	EXPECT_FALSE (effect->isEditorDirty (3));
	effect->runDeferredUpdates ();
	EXPECT_FALSE (view.got (3));
}

TEST_F (EffectWrapper, PseudoIdsReachControllerSideButNoCache)
{
	// Index 75 is past the parameter cache, so getParameter still answers 0. The value
	// nevertheless reaches the view at the next idle and sets the pseudo-changed flag.
	record->setParameter (record, 75, 0.5f);
	EXPECT_EQ (record->getParameter (record, 75), 0.0f);
	EXPECT_TRUE (effect->isPseudoChanged ());
	EXPECT_FALSE (view.got (75));
	effect->editorIdle ();
	EXPECT_DOUBLE_EQ (view.last (75), 0.5);
	EXPECT_DOUBLE_EQ (view.last (85), 1.0);   // the pseudo change, reported at the idle
	EXPECT_FALSE (effect->isPseudoChanged ());
	// Indices beyond the pseudo ids change nothing.
	view.received.clear ();
	// 124 lies beyond the pseudo ids, so neither the value nor a change report on 85 may reach the
	// view.
	record->setParameter (record, 124, 0.5f);
	effect->editorIdle ();
	EXPECT_FALSE (view.got (124));
	EXPECT_FALSE (view.got (85));
}

TEST_F (EffectWrapper, EditorIdleGivesChangedValuesAndClampedMeterReadings)
{
	// A rate and a resume come before processing, so the block below actually runs the engine.
	dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	dispatch (effMainsChanged, 0, 1);
	record->setParameter (record, 1, 0.6f);
	// Twice full scale: the engine's linear levels exceed 1.0.
	std::vector<float> left (480), right (480), outLeft (480), outRight (480);
	// A 2.0-amplitude 1 kHz sine at 48 kHz; 480 frames make ten whole periods in each channel.
	for (size_t i = 0; i < left.size (); ++i)
		left[i] = right[i] = static_cast<float> (2.0 * std::sin (6.283185307179586 * 1000.0 * static_cast<double> (i) / 48000.0));
	float* ins[2] = {left.data (), right.data ()};
	float* outs[2] = {outLeft.data (), outRight.data ()};
	record->processReplacing (record, ins, outs, 480);
	// Processing consumed the pending change, so the audio side holds it and the flag is clear.
	EXPECT_FALSE (effect->isProcessorDirty (1));
	effect->editorIdle ();
	EXPECT_DOUBLE_EQ (view.last (1), static_cast<double> (0.6f));
	// Ids 10 to 20 carry meter readings to the view, and each must lie between 0 and 1.
	for (int id = 10; id <= 20; ++id)
	{
		ASSERT_TRUE (view.got (id)) << id;
		EXPECT_GE (view.last (id), 0.0) << id;
		EXPECT_LE (view.last (id), 1.0) << id;
	}
	// Id 10 reads exactly 1.0 because a level above full scale was clamped rather than passed on.
	EXPECT_EQ (view.last (10), 1.0);
	// The idle delivered the change, so the editor-dirty flag is clear.
	EXPECT_FALSE (effect->isEditorDirty (1));
}

TEST_F (EffectWrapper, ProcessorReceivesTheLaterOfTwoValues)
{
	// Band monitoring makes the high-pass edge audible: two changes before one block must sound
	// like the later one alone.
	ZEMVST24EffectWrapper other (&vst2test::recordingHost);
	AEffect* otherRecord = other.getAeffect ();
	for (AEffect* r : {record, otherRecord})
	{
		r->dispatcher (r, effSetSampleRate, 0, 0, nullptr, 48000.0f);
		// Parameter 4 turns band monitoring on, so parameter 5 audibly shapes the output.
		r->setParameter (r, 4, 1.0f);
	}
	record->setParameter (record, 5, 0.9f);
	record->setParameter (record, 5, 0.2f);
	otherRecord->setParameter (otherRecord, 5, 0.2f);
	// 512 frames of one input; out[0] comes from the first effect and out[1] from the second.
	std::vector<double> in (512), out[2] = {std::vector<double> (512), std::vector<double> (512)};
	for (size_t i = 0; i < in.size (); ++i)
		in[i] = 0.5 * std::sin (0.02 * static_cast<double> (i));
	for (int k = 0; k < 2; ++k)
	{
		AEffect* r = k == 0 ? record : otherRecord;
		double* ins[2] = {in.data (), in.data ()};
		// The right output gets its own buffer and is discarded; only the left channels are
		// compared.
		std::vector<double> right (512);
		double* outs[2] = {out[k].data (), right.data ()};
		r->processDoubleReplacing (r, ins, outs, 512);
	}
	// Exact equality, so any trace of the 0.9 reaching the filter fails.
	EXPECT_EQ (out[0], out[1]);
	EXPECT_NE (out[0], in);   // the filter acted, so the comparison means something
}

TEST_F (EffectWrapper, SpeakerArrangementsSetTheStereoSides)
{
	struct Case
	{
		VstInt32 ins, outs;
		bool accepted, inputStereo, outputStereo;
	};
	// 1/1, 1/2 and 2/2 are accepted. The rejected cases follow 2/2 and expect both sides to stay
	// stereo.
	const Case cases[] = {{1, 1, true, false, false}, {1, 2, true, false, true}, {2, 2, true, true, true},
	                      {2, 1, false, true, true},  {0, 0, false, true, true}, {6, 6, false, true, true}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE (::testing::Message () << c.ins << " in, " << c.outs << " out");
		VstSpeakerArrangement in {}, out {};
		in.numChannels = c.ins;
		out.numChannels = c.outs;
		// The SDK passes the input arrangement in the value argument and the output arrangement in
		// ptr; 1 means accepted and 0 refused.
		EXPECT_EQ (dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&in), &out), c.accepted ? 1 : 0);
		EXPECT_EQ (effect->isInputStereo (), c.inputStereo);
		EXPECT_EQ (effect->isOutputStereo (), c.outputStereo);
		// The audio effect must report the same sides as the wrapper.
		EXPECT_EQ (effect->getMasterAudioEffect ()->isInputStereo (), c.inputStereo);
		EXPECT_EQ (effect->getMasterAudioEffect ()->isOutputStereo (), c.outputStereo);
	}
}

TEST_F (EffectWrapper, MonoInputNeverReadsASecondChannel)
{
	VstSpeakerArrangement mono {}, stereo {};
	mono.numChannels = 1;
	stereo.numChannels = 2;
	ASSERT_EQ (dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&mono), &stereo), 1);
	dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	// The second input is all NaN, so any read of it would turn the output non-finite and break
	// the exact comparisons below.
	std::vector<float> left (256), garbage (256, kNaN), outLeft (256), outRight (256);
	for (size_t i = 0; i < left.size (); ++i)
		left[i] = static_cast<float> (0.5 * std::sin (0.03 * static_cast<double> (i)));
	float* ins[2] = {left.data (), garbage.data ()};
	float* outs[2] = {outLeft.data (), outRight.data ()};
	record->processReplacing (record, ins, outs, 256);
	// With mono input the left input must pass through to both outputs bit for bit.
	EXPECT_EQ (outLeft, left);
	EXPECT_EQ (outRight, left);
}

TEST_F (EffectWrapper, ParameterPropertiesGiveStepsAndBothNames)
{
	struct Case
	{
		VstInt32 index;
		VstInt32 flags;
		float step;
		const char* label;
		const char* shortLabel;
	};
	// Switches step by 1.0 and continuous controls by 0.001, the same for all three step sizes.
	// Parameter 0 has empty names, and meter ids such as 12 and 18 answer as well.
	const Case cases[] = {
		{0, kVstParameterIsSwitch | kVstParameterUsesFloatStep, 1.0f, "", ""},
		{1, kVstParameterUsesFloatStep, 0.001f, "Nonlinearity", "Nonlin"},
		{3, kVstParameterIsSwitch | kVstParameterUsesFloatStep, 1.0f, "Band Indication", "BndInd"},
		{4, kVstParameterIsSwitch | kVstParameterUsesFloatStep, 1.0f, "Band Monit", "BndMon"},
		{6, kVstParameterUsesFloatStep, 0.001f, "LPF Freq", "LPFreq"},
		{7, kVstParameterIsSwitch | kVstParameterUsesFloatStep, 1.0f, "Expand View", "Expand"},
		{18, kVstParameterUsesFloatStep, 0.001f, "Correlation", "Correl"},
		{12, kVstParameterUsesFloatStep, 0.001f, "RMS L", "RMS L"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE (::testing::Message () << "index " << c.index);
		VstParameterProperties properties;
		// Every byte is set to 0x33, so a field the effect leaves untouched is easy to spot
		// afterwards.
		std::memset (&properties, 0x33, sizeof (properties));
		ASSERT_EQ (dispatch (effGetParameterProperties, c.index, 0, &properties), 1);
		EXPECT_EQ (properties.flags, c.flags);
		EXPECT_FLOAT_EQ (properties.stepFloat, c.step);
		EXPECT_FLOAT_EQ (properties.smallStepFloat, c.step);
		EXPECT_FLOAT_EQ (properties.largeStepFloat, c.step);
		EXPECT_STREQ (properties.label, c.label);
		EXPECT_STREQ (properties.shortLabel, c.shortLabel);
		EXPECT_EQ (properties.category, 0x3333);   // fields it does not own stay as the host left them
	}
}

TEST_F (EffectWrapper, AutomatableAreTheUserControlsOnly)
{
	// Only indices 1 to 7 are automatable; 0 and 8 to 44 answer 0.
	for (VstInt32 index = 0; index < 45; ++index)
		EXPECT_EQ (dispatch (effCanBeAutomated, index), index >= 1 && index <= 7 ? 1 : 0) << index;
}

TEST_F (EffectWrapper, ProgramNameSetByTheHostIsCutToTheRecord)
{
	char name[] = "A name longer than any preset record holds";
	// 42 characters are sent, and the program name keeps only its first 23: "A name longer than
	// any ", ending in a space.
	dispatch (effSetProgramName, 0, 0, name);
	bool intact = false;
	EXPECT_EQ (text (effGetProgramName, 0, kVstMaxProgNameLen, intact), "A name longer than any ");
	EXPECT_TRUE (intact);
	// The rename is reported to the view on id 85 with value 0.0.
	EXPECT_DOUBLE_EQ (view.last (85), 0.0);
	// There is one program, so a request for program 3 leaves the current program at 0.
	dispatch (effSetProgram, 0, 3);
	EXPECT_EQ (dispatch (effGetProgram), 0);
}

// Joins times copies of piece; times of zero or less gives an empty string.
std::string repeated (const std::string& piece, int times)
{
	std::string text;
	for (int i = 0; i < times; ++i)
		text += piece;
	return text;
}

TEST_F (EffectWrapper, ProgramNameSetByTheHostIsCutBetweenCharacters)
{
	// The record holds 23 bytes of name; a character that does not fit whole is left out.
	const std::string e = "\xC3\xA9";            // two bytes
	const std::string euro = "\xE2\x82\xAC";    // three bytes
	const std::string clef = "\xF0\x9D\x84\x9E";  // four bytes
	// The cases trace the 23-byte cut. Thirteen two-byte sequences (26 bytes) keep 11 (22 bytes).
	// "ab" plus 22 bytes needs 24, so one sequence goes. 21 bytes plus three need 24, so the three
	// go, while 20 plus three fit exactly. 20 plus four need 24, so the four go. 19 plus four fill
	// 23 and the "b" is dropped.
	struct Case
	{
		std::string set;
		std::string stored;
	} cases[] = {
		{repeated (e, 13), repeated (e, 11)},
		{repeated (e, 11) + "a", repeated (e, 11) + "a"},
		{"a" + repeated (e, 11), "a" + repeated (e, 11)},
		{"ab" + repeated (e, 11), "ab" + repeated (e, 10)},
		{repeated ("a", 21) + euro, repeated ("a", 21)},
		{repeated ("a", 20) + euro, repeated ("a", 20) + euro},
		{repeated ("a", 20) + clef, repeated ("a", 20)},
		{repeated ("a", 19) + clef + "b", repeated ("a", 19) + clef},
		{repeated ("a", 24), repeated ("a", 23)},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE (c.set);
		// Copied into a writable array with its own terminator, as a host passes the name.
		std::vector<char> name (c.set.begin (), c.set.end ());
		name.push_back (0);
		dispatch (effSetProgramName, 0, 0, name.data ());
		bool intact = false;
		EXPECT_EQ (text (effGetProgramName, 0, kVstMaxProgNameLen, intact), c.stored);
		EXPECT_TRUE (intact);
		const PresetRecord* current = effect->getPresetState ()->activeCurrent;
		ASSERT_NE (current, nullptr);
		// Read with strnlen bounded by the field size, so a name filling the whole field without a
		// terminator still compares.
		EXPECT_EQ (std::string (current->name, strnlen (current->name, sizeof current->name)), c.stored);
	}
}

TEST_F (EffectWrapper, NullOrDamagedChunksChangeNothing)
{
	// A null pointer is refused even with a positive size.
	EXPECT_EQ (dispatch (effSetChunk, 0, 100, nullptr), -1);
	void* data = nullptr;
	const VstIntPtr size = dispatch (effGetChunk, 0, 0, &data);
	ASSERT_GT (size, 8);
	std::vector<char> good (static_cast<char*> (data), static_cast<char*> (data) + size);
	// A change made after the chunk was taken; it must survive every refused chunk below.
	record->setParameter (record, 2, 0.1f);
	view.received.clear ();
	// A chunk cut to its first 600 bytes.
	std::vector<char> imageCut (good.begin (), good.begin () + 600);
	EXPECT_EQ (dispatch (effSetChunk, 0, static_cast<VstIntPtr> (imageCut.size ()), imageCut.data ()), -1);
	// A negative size is refused with the full data present.
	EXPECT_EQ (dispatch (effSetChunk, 0, -5, good.data ()), -1);
	EXPECT_FLOAT_EQ (record->getParameter (record, 2), 0.1f);
	// A refused chunk sends no restore report to the view.
	EXPECT_FALSE (view.got (85));
	// The whole chunk is taken, and the view hears of it.
	EXPECT_EQ (dispatch (effSetChunk, 0, size, good.data ()), 0);
	// Parameter 2 now holds 0.5 again, the value in the chunk, which replaces the later 0.1.
	EXPECT_FLOAT_EQ (record->getParameter (record, 2), 0.5f);
	EXPECT_DOUBLE_EQ (view.last (85), 1.0);
}

// A chunk of another size restores what it holds: the setups from a whole image, parameter 0
// from the double block only right behind it, else 1.0; the view hears of every restore.
TEST_F (EffectWrapper, ChunksOfOtherSizesRestoreWhatTheyHold)
{
	// Sets zoom and parameter 0, then returns a copy of the whole chunk, so two snapshots differ
	// only in the values chosen.
	const auto chunkWith = [this] (float zoom) {
		record->setParameter (record, 2, zoom);
		record->setParameter (record, 0, 0.0f);
		void* data = nullptr;
		const VstIntPtr size = dispatch (effGetChunk, 0, 0, &data);
		return std::vector<char> (static_cast<char*> (data), static_cast<char*> (data) + size);
	};
	// The two zooms differ, so parameter 2 shows whether a chunk's setups were taken from source
	// or left at baseline.
	const std::vector<char> source = chunkWith (0.125f);
	const std::vector<char> baseline = chunkWith (0.875f);
	ASSERT_EQ (source.size (), 1833u);
	for (const ChunkOfOtherSize& c : chunksOfOtherSizes (source))
	{
		SCOPED_TRACE (c.name);
		std::vector<char> base (baseline);
		// Every case starts from the same baseline state, so no case depends on the one before it.
		ASSERT_EQ (dispatch (effSetChunk, 0, static_cast<VstIntPtr> (base.size ()), base.data ()), 0);
		// Emptied so that got(85) reflects only this case's restore.
		view.received.clear ();
		std::vector<char> bytes (c.bytes);
		EXPECT_EQ (dispatch (effSetChunk, 0, static_cast<VstIntPtr> (bytes.size ()), bytes.data ()), c.accepted ? 0 : -1);
		EXPECT_EQ (record->getParameter (record, 2), c.takesSetups ? 0.125f : 0.875f);
		EXPECT_EQ (record->getParameter (record, 0), static_cast<float> (c.parameterZero));
		EXPECT_EQ (view.got (85), c.accepted);
	}
}

TEST_F (EffectWrapper, GuiEditsReachTheHostAsCompletedEdits)
{
	// A GUI edit of parameter 2 must reach the host as a complete begin, automate and end
	// sequence.
	effect->getMasterController ()->hostPush (2, 0.6, false);
	ASSERT_EQ (recordedCalls ().size (), 3u);
	EXPECT_EQ (recordedCalls ()[0].opcode, audioMasterBeginEdit);
	EXPECT_EQ (recordedCalls ()[1].opcode, audioMasterAutomate);
	EXPECT_EQ (recordedCalls ()[2].opcode, audioMasterEndEdit);
	EXPECT_FLOAT_EQ (effect->getParameter (2), 0.6f);
	// Parameter 0 is no host parameter: only the effect takes it.
	recordedCalls ().clear ();
	effect->getMasterController ()->hostPush (0, 0.4, false);
	EXPECT_TRUE (recordedCalls ().empty ());
	EXPECT_FLOAT_EQ (effect->getParameter (0), 0.4f);
	// The push flag is clear again afterwards.
	EXPECT_FALSE (effect->getMasterController ()->isHostPush ());
}

TEST_F (EffectWrapper, ControllerChangesDuringAForwardTakeTheirOwnPaths)
{
	ZEMVST24MasterController* master = effect->getMasterController ();
	// While the effect hands a change to the product controller, a change the product
	// controller reports goes to the processor and the view, not back to the host or the cache.
	master->setEffectForwarding (true);
	master->setParameter (3, 1.0);
	master->setEffectForwarding (false);
	// The processor took the value and marks it dirty, but the host cache, read by getParameter,
	// stays at 0.
	EXPECT_EQ (effect->getParameterValue (3), 1.0);
	EXPECT_TRUE (effect->isProcessorDirty (3));
	EXPECT_EQ (effect->getParameter (3), 0.0f);
	EXPECT_DOUBLE_EQ (view.last (3), 1.0);
	EXPECT_TRUE (recordedCalls ().empty ());
	// While the view hands over a GUI edit, the reported change is pushed to the host once.
	master->setViewForwarding (true);
	master->setParameter (2, 0.25);
	// The flag is spent by the one push it governed.
	EXPECT_FALSE (master->isViewForwarding ());
	EXPECT_EQ (countCalls (audioMasterAutomate), 1u);
	EXPECT_FLOAT_EQ (effect->getParameter (2), 0.25f);
	// Values no host could send are dropped on every path.
	recordedCalls ().clear ();
	// A NaN from the controller side reaches neither the host nor the cache.
	master->setParameter (2, std::nan (""));
	EXPECT_TRUE (recordedCalls ().empty ());
	EXPECT_FLOAT_EQ (effect->getParameter (2), 0.25f);
}

TEST_F (EffectWrapper, LatencyChangeIsToldToTheHost)
{
	effect->getMasterAudioEffect ()->notifyLatencyChanged ();
	// The host hears of the change once, while the record's initialDelay stays 0.
	EXPECT_EQ (countCalls (audioMasterIOChanged), 1u);
	EXPECT_EQ (record->initialDelay, 0);
}

TEST_F (EffectWrapper, TransportIsCopiedFromTheHost)
{
	ZEMVST24MasterAudioEffect* master = effect->getMasterAudioEffect ();
	// With no host transport, getTimeInfo returns null.
	vst2test::hostTransport = nullptr;
	EXPECT_EQ (master->getTimeInfo (0), nullptr);
	VstTimeInfo transport {};
	transport.samplePos = 4800.0;
	transport.sampleRate = 48000.0;
	transport.tempo = 133.0;
	transport.timeSigNumerator = 7;
	// Arbitrary flag bits, checked only for being copied unchanged.
	transport.flags = 2 | 1024;
	vst2test::hostTransport = &transport;
	const TimeInfo* info = master->getTimeInfo (1024);
	// Cleared before the checks so the shared pointer never outlives the local transport it points
	// to.
	vst2test::hostTransport = nullptr;
	ASSERT_NE (info, nullptr);
	EXPECT_EQ (info->samplePosition, 4800.0);
	EXPECT_EQ (info->sampleRate, 48000.0);
	EXPECT_EQ (info->tempo, 133.0);
	EXPECT_EQ (info->timeSignatureNumerator, 7);
	EXPECT_EQ (info->flags, 2 | 1024);
}

TEST_F (EffectWrapper, MessagesCrossOnlyWithinTheirSize)
{
	unsigned char message[600] = {};
	// Size 0, 513 bytes and a null pointer are each refused, while 16 bytes pass. The 600-byte
	// buffer makes 513 readable, so that refusal comes from the size alone.
	EXPECT_FALSE (effect->getMasterAudioEffect ()->sendMessageToController (message, 0));
	EXPECT_FALSE (effect->getMasterAudioEffect ()->sendMessageToController (message, 513));
	EXPECT_FALSE (effect->getMasterAudioEffect ()->sendMessageToController (nullptr, 10));
	EXPECT_TRUE (effect->getMasterAudioEffect ()->sendMessageToController (message, 16));
	EXPECT_FALSE (effect->getMasterController ()->sendMessageToProcessor (message, 513));
	EXPECT_TRUE (effect->getMasterController ()->sendMessageToProcessor (message, 16));
}

// An editor object that notes, when it is deleted, whether the product objects still stand.
class ProbeEditor : public AEffEditor
{
public:
	// Keeps the wrapper and a reference to the caller's flag, which the destructor writes.
	ProbeEditor (ZEMVST24EffectWrapper* effect, bool& productStood) : AEffEditor (effect), owner (effect), stood (productStood) {}
	~ProbeEditor () override
	{
		// True only if the processor, product controller and preset state are all still non-null
		// when the editor goes.
		stood = owner->getProcessor () && owner->getProductController () && owner->getPresetState ();
	}

private:
	ZEMVST24EffectWrapper* owner;
	bool& stood;
};

TEST (EffectLifetime, DeletesTheEditorObjectFirst)
{
	bool productStood = false;
	auto* effect = new ZEMVST24EffectWrapper (&vst2test::recordingHost);
	// The test never deletes this editor, so productStood can turn true only if effClose destroys
	// it while the product objects still stand.
	effect->setEditor (new ProbeEditor (effect, productStood));
	EXPECT_EQ (effect->getAeffect ()->flags & effFlagsHasEditor, effFlagsHasEditor);
	AEffect* record = effect->getAeffect ();
	record->dispatcher (record, effClose, 0, 0, nullptr, 0.0f);
	EXPECT_TRUE (productStood);
}

TEST (EffectLifetime, SampleRatesThatAreNoRatesAreIgnored)
{
	ZEMVST24EffectWrapper effect (&vst2test::recordingHost);
	AEffect* record = effect.getAeffect ();
	record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, 96000.0f);
	// NaN, zero, a negative rate and infinity are each sent after the valid 96000; none of them
	// may replace it.
	for (float bad : {kNaN, 0.0f, -44100.0f, kInf})
		record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, bad);
	EXPECT_EQ (effect.getSampleRate (), 96000.0f);
}

} // namespace
