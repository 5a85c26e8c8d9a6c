// The meters of known signals, read through the bundle's output parameters as a host reads
// them: what a full-scale sine, identical, opposite and one-sided channels must show.
#include "tests/format/vst3/support/HostFixture.h"

#include "tools/vst3host/MeterReadings.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Signal
{
	const char* name;
	double leftGain;
	double rightGain;     // times the left sine
	double amplitude;
};

struct Expected
{
	double levelDb;       // decaying peak, both sides that carry signal
	double rmsDb;
	double correlation;   // -1..+1
	double balance;       // -1 (left) .. +1 (right)
	bool over;
};

struct MeterCase
{
	Signal signal;
	Expected expected;
};

// A 1 kHz sine at 48 kHz hits its crest exactly on every 48th frame; its RMS meter reads the
// sine's RMS times 1.41254, so a full-scale sine reads 20·log10(0.70711·1.41254) = -0.01 dB.
const MeterCase kCases[] = {
	{{"full-scale sine, L = R", 1.0, 1.0, 1.0}, {0.0, -0.0103, 1.0, 0.0, true}},
	{{"-6 dBFS sine, L = R", 1.0, 1.0, 0.5}, {-6.0206, -6.0309, 1.0, 0.0, false}},
	{{"L = -R", 1.0, -1.0, 0.5}, {-6.0206, -6.0309, -1.0, 0.0, false}},
	{{"L only", 1.0, 0.0, 0.5}, {-6.0206, -6.0309, 0.0, -1.0, false}},
};

class BundleMeters : public vst3test::HostFixture, public ::testing::WithParamInterface<MeterCase>
{
};

TEST_P (BundleMeters, ReadWhatThePhysicsSays)
{
	const MeterCase& c = GetParam ();
	start (48000, 480);
	const Signal signal = c.signal;
	vst3host::MeterReadings meters;
	const long long total = 4 * 48000;
	while (framesDone < total)
	{
		const long long base = framesDone;
		runBlock (block, [&] (int frame, double& left, double& right) {
			left = signal.amplitude * std::sin (kTwoPi * 1000.0 * static_cast<double> (base + frame) / 48000.0);
			right = signal.rightGain * left;
		});
		meters.update (outputChanges);
	}
	using M = vst3host::MeterReadings;
	EXPECT_NEAR (M::toDecibels (meters.levelL), c.expected.levelDb, 0.05);
	EXPECT_NEAR (M::toDecibels (meters.holdL), c.expected.levelDb, 0.05);
	EXPECT_NEAR (M::toDecibels (meters.rmsL), c.expected.rmsDb, 0.05);
	if (signal.rightGain != 0.0)
	{
		EXPECT_NEAR (M::toDecibels (meters.levelR), c.expected.levelDb, 0.05);
		EXPECT_NEAR (M::toDecibels (meters.rmsR), c.expected.rmsDb, 0.05);
	}
	else
	{
		EXPECT_LT (M::toDecibels (meters.levelR), -100.0);
		EXPECT_LT (M::toDecibels (meters.rmsR), -100.0);
	}
	EXPECT_NEAR (meters.correlationReading (), c.expected.correlation, 0.01);
	EXPECT_NEAR (meters.balanceReading (), c.expected.balance, 0.01);
	EXPECT_EQ (meters.overL >= 0.5, c.expected.over);
	EXPECT_EQ (meters.overR >= 0.5, c.expected.over && signal.rightGain != 0.0);
}

INSTANTIATE_TEST_SUITE_P (KnownSignals, BundleMeters, ::testing::ValuesIn (kCases),
                          [] (const ::testing::TestParamInfo<MeterCase>& info) {
	                          std::string name;
	                          for (const char* p = info.param.signal.name; *p; ++p)
		                          name += std::isalnum (static_cast<unsigned char> (*p)) ? *p : '_';
	                          return name;
                          });

using BundleOutputs = vst3test::HostFixture;

TEST_F (BundleOutputs, ReachTheHostClampedToTheUnitRange)
{
	// Twice full scale: the engine's linear levels exceed 1.0, the host sees at most 1.0.
	start (48000, 480);
	for (int i = 0; i < 100; ++i)
	{
		const long long base = framesDone;
		runBlock (block, [&] (int frame, double& left, double& right) {
			left = right = 2.0 * std::sin (kTwoPi * 1000.0 * static_cast<double> (base + frame) / 48000.0);
		});
		for (Steinberg::Vst::ParamID id = 10; id <= 20; ++id)
		{
			const double value = lastOutput (id);
			ASSERT_GE (value, 0.0) << id;
			ASSERT_LE (value, 1.0) << id;
		}
	}
	EXPECT_EQ (lastOutput (10), 1.0);
	EXPECT_EQ (lastOutput (14), 1.0);
}

} // namespace
