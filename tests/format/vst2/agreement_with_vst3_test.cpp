// The VST2 deliverable against the VST3 deliverable: for the same input the same meter readings
// (VST3 through its bundle's output parameters, VST2 as its editor's idle shows them), and the same parameter names and display texts within the VST2 length limits.
#include "tests/format/vst2/RecordingHost.h"
#include "tests/format/vst3/support/HostFixture.h"

#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "format/vst2/ZEMVST24HostText.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tools/vst2host/HostTextBuffer.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <cmath>
#include <string>

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct SignalCase
{
	const char* name;
	double amplitude;
	double rightGain;     // times the left channel
	double rightPhase;    // radians added to the right channel's sine
};

// Left is `amplitude·sin(2π·1000·t)`, and right is `rightGain` times that with `rightPhase` added.
// For example, "louder right" peaks at 0.25 on the left and 0.75 on the right.
const SignalCase kSignals[] = {
	{"full-scale L = R", 1.0, 1.0, 0.0},
	{"L = -R", 0.5, -1.0, 0.0},
	{"L only", 0.5, 0.0, 0.0},
	{"quarter period apart", 0.7, 1.0, kTwoPi / 4.0},
	{"louder right", 0.25, 3.0, 0.3},
};

class Agreement : public vst3test::HostFixture, public ::testing::WithParamInterface<SignalCase>
{
};

TEST_P (Agreement, MetersReadTheSameAsTheVst3Deliverable)
{
	const SignalCase& c = GetParam ();
	// 480 frames are 10 ms at 48 kHz. Both deliverables get the same rate and block length.
	constexpr int kBlock = 480;
	start (48000, kBlock);
	ZEMVST24EffectWrapper vst2 (&vst2test::recordingHost);
	AEffect* record = vst2.getAeffect ();
	record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, 48000.0f);
	record->dispatcher (record, effSetBlockSize, 0, kBlock, nullptr, 0.0f);
	// The VST2 effect is resumed before its first processing call, as a host resumes it.
	record->dispatcher (record, effMainsChanged, 0, 1, nullptr, 0.0f);
	vst2test::RecordingView view;
	vst2.setOpenView (&view);
	std::vector<float> in[2] = {std::vector<float> (kBlock), std::vector<float> (kBlock)};
	std::vector<float> out[2] = {std::vector<float> (kBlock), std::vector<float> (kBlock)};
	float* ins[2] = {in[0].data (), in[1].data ()};
	float* outs[2] = {out[0].data (), out[1].data ()};

	// 200 blocks, two seconds of signal, compared after every block.
	for (int b = 0; b < 200; ++b)
	{
		// Taken before `runBlock` moves `framesDone` on, so `t` runs on without a jump from one
		// block to the next.
		const long long base = framesDone;
		// Both get the same 32-bit samples.
		runBlock (kBlock, [&] (int frame, double& left, double& right) {
			const double t = static_cast<double> (base + frame) / 48000.0;
			// Rounded to float before either side sees it, so the VST3 instance gets exactly the
			// samples stored for the VST2 effect.
			left = static_cast<float> (c.amplitude * std::sin (kTwoPi * 1000.0 * t));
			right = static_cast<float> (c.rightGain * c.amplitude * std::sin (kTwoPi * 1000.0 * t + c.rightPhase));
			in[0][static_cast<size_t> (frame)] = static_cast<float> (left);
			in[1][static_cast<size_t> (frame)] = static_cast<float> (right);
		});
		// The VST2 effect processes the block that the VST3 instance has just processed.
		record->processReplacing (record, ins, outs, kBlock);
		// Each block's readings, as the VST2 editor's idle shows them after it.
		view.received.clear ();
		vst2.editorIdle ();
		// Meters 10 to 19, each of which must be shown and must agree with the VST3 output within
		// 1e-9.
		for (int id = 10; id <= 19; ++id)
		{
			ASSERT_TRUE (view.got (id)) << "meter " << id;
			ASSERT_NEAR (view.last (id), lastOutput (static_cast<Steinberg::Vst::ParamID> (id)), 1e-9)
				<< "meter " << id << " after block " << b;
		}
	}
	// Detached before `view` goes out of scope at the end of the test.
	vst2.setOpenView (nullptr);
}

// Replaces every character that is not a letter or digit with an underscore, so "L = -R" becomes
// "L____R".
INSTANTIATE_TEST_SUITE_P (KnownSignals, Agreement, ::testing::ValuesIn (kSignals),
                          [] (const ::testing::TestParamInfo<SignalCase>& info) {
	                          std::string name;
	                          for (const char* p = info.param.name; *p; ++p)
		                          name += std::isalnum (static_cast<unsigned char> (*p)) ? *p : '_';
	                          return name;
                          });

// Keeps each UTF-16 unit as one char, so the text matches only for ASCII titles.
std::string ascii (const Steinberg::Vst::TChar* text)
{
	std::string result;
	for (; *text; ++text)
		result += static_cast<char> (*text);
	return result;
}

// The text as `copyHostText` gives it within `kVstMaxParamStrLen`, which is what the VST2 side
// must answer.
std::string cut (const std::string& text)
{
	char buffer[kVstMaxParamStrLen + 1];
	copyHostText (buffer, text.c_str (), kVstMaxParamStrLen);
	return buffer;
}

using NamesAndDisplays = vst3test::HostFixture;

TEST_F (NamesAndDisplays, AreTheVst3OnesWithinTheVst2Limits)
{
	start ();
	Steinberg::Vst::IEditController* controller = instance->controller ();
	ZEMVST24EffectWrapper vst2 (&vst2test::recordingHost);
	AEffect* record = vst2.getAeffect ();
	// The eight product parameters, whose VST3 ids equal their indices.
	for (int id = 0; id < 8; ++id)
	{
		Steinberg::Vst::ParameterInfo info {};
		ASSERT_EQ (controller->getParameterInfo (id, info), Steinberg::kResultOk);
		ASSERT_EQ (info.id, static_cast<Steinberg::Vst::ParamID> (id));
		vst2host::HostTextBuffer name (kVstMaxParamStrLen);
		record->dispatcher (record, effGetParamName, id, 0, name.data (), 0.0f);
		EXPECT_EQ (name.text (), cut (ascii (info.title))) << "parameter " << id;
		for (float value : {0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f})
		{
			Steinberg::Vst::String128 vst3Display {};
			ASSERT_EQ (controller->getParamStringByValue (id, static_cast<double> (value), vst3Display), Steinberg::kResultOk);
			// The VST2 effect reads its display from its current value, so the value is set first.
			// The VST3 controller is asked by value instead.
			record->setParameter (record, id, value);
			vst2host::HostTextBuffer display (kVstMaxParamStrLen);
			record->dispatcher (record, effGetParamDisplay, id, 0, display.data (), 0.0f);
			EXPECT_EQ (display.text (), cut (ascii (vst3Display))) << "parameter " << id << " at " << value;
			// After each display call, checks that the effect wrote nothing past the text limit.
			EXPECT_TRUE (display.guardIntact ());
		}
	}
}

} // namespace
