// The AAX bundle's meters against the VST3 bundle's for the same input: both deliverables run the
// same processor, so every custom meter tap must be exactly the VST3 output value (clamped to
// 0..1) plus 0.1 rounded to a float, block by block, and the value the AAX GUI object reads back
// (tap - 0.1) must be within a float's rounding of it.
#include "tests/format/aax/support/LoadedAAXBundle.h"
#include "tests/format/vst3/support/HostFixture.h"

#include "platform/aax/AAX_IEffectParameters.h"
#include "tools/aaxhost/MeterPolling.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kBlock = 480;

struct SignalCase
{
	const char* name;
	std::function<void (long long, double&, double&)> source;
};

double sine (long long at, double amplitude)
{
	return amplitude * std::sin (kTwoPi * 1000.0 * static_cast<double> (at) / 48000.0);
}

uint64_t noiseAt (long long at)
{
	uint64_t x = static_cast<uint64_t> (at) * 0x9E3779B97F4A7C15ull + 12345;
	x ^= x >> 31;
	x *= 0xBF58476D1CE4E5B9ull;
	x ^= x >> 29;
	return x;
}

const SignalCase kSignals[] = {
	{"full-scale sine L = R", [] (long long at, double& l, double& r) { l = r = sine (at, 1.0); }},
	{"over full scale", [] (long long at, double& l, double& r) { l = sine (at, 1.4); r = 0.5 * l; }},
	{"-6 dBFS L = -R", [] (long long at, double& l, double& r) { l = sine (at, 0.5); r = -l; }},
	{"left only", [] (long long at, double& l, double& r) { l = sine (at, 0.5); r = 0.0; }},
	{"noise", [] (long long at, double& l, double& r) {
		 l = static_cast<double> (noiseAt (at) >> 11) / static_cast<double> (1ull << 53) - 0.5;
		 r = static_cast<double> (noiseAt (at + 7777777) >> 11) / static_cast<double> (1ull << 53) - 0.5;
	 }},
};

class AAXMetersMatchVST3 : public vst3test::HostFixture, public ::testing::WithParamInterface<SignalCase>
{
};

TEST_P (AAXMetersMatchVST3, CustomMeterTapsAreTheVST3OutputsPlusATenth)
{
	const SignalCase& signal = GetParam ();
	start (48000, kBlock);
	auto aax = aaxtest::newInstance (48000.0, kBlock);
	ASSERT_TRUE (aax);

	// Both processors get the same parameter values first: the AAX algorithm applies its ports
	// (32-bit floats) on the first block, so the VST3 processor gets those floats too.
	double defaults[8] = {};
	for (int i = 0; i < 8; ++i)
	{
		ASSERT_EQ (aax->parameters ()->GetParameterDefaultNormalizedValue (aaxtest::parameterID (*aax, i).c_str (), &defaults[i]), AAX_SUCCESS);
		inputChanges.add (static_cast<Steinberg::Vst::ParamID> (i), 0, defaults[i]);
	}

	for (int round = 0; round < 200; ++round)
	{
		const long long base = framesDone;
		runBlock (kBlock, [&] (int frame, double& left, double& right) {
			signal.source (base + frame, left, right);
			// The AAX host hands the plug-in the same 32-bit samples.
			aax->input (0)[frame] = static_cast<float> (left);
			aax->input (1)[frame] = static_cast<float> (right);
		});
		aax->process (kBlock);
		for (int id = 10; id <= 20; ++id)
		{
			const double vst3 = lastOutput (static_cast<Steinberg::Vst::ParamID> (id));
			ASSERT_GE (vst3, 0.0) << "no VST3 output " << id;
			const float tap = aax->meterTap (2 + id - 10);
			ASSERT_EQ (tap, static_cast<float> (vst3 + static_cast<double> (0.1f)))
				<< signal.name << ", block " << round << ", output " << id << ": VST3 " << vst3;
			double read = -1;
			ASSERT_TRUE (aaxhost::pollOutputValue (*aax, id, read));
			EXPECT_NEAR (read, vst3, 2e-7) << id;
		}
		for (int frame = 0; frame < kBlock; ++frame)
			ASSERT_EQ (aax->output (0)[frame], static_cast<float> (buffers->output (0, frame))) << frame;
	}
}

INSTANTIATE_TEST_SUITE_P (Signals, AAXMetersMatchVST3, ::testing::ValuesIn (kSignals),
                          [] (const ::testing::TestParamInfo<SignalCase>& info) {
	                          std::string name;
	                          for (const char* c = info.param.name; *c; ++c)
		                          name += std::isalnum (static_cast<unsigned char> (*c)) ? *c : '_';
	                          return name;
                          });

} // namespace
