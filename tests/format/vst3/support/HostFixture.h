// A plug-in instance from the built bundle, set up for processing stereo blocks, with the host's
// parameter change lists and a helper to run blocks of given samples.
#pragma once

#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginInstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vst3test {

class HostFixture : public ::testing::Test
{
protected:
	void SetUp () override;
	void TearDown () override;

	// Creates the instance; setup and activation at the given rate, block and precision.
	void start (double sampleRate = 48000, int maxBlock = 512, bool doublePrecision = false);
	// Runs one block: source (frame, left, right) fills the inputs.
	void runBlock (int frames, const std::function<void (int, double&, double&)>& source);
	// Runs seconds of audio in blocks of the set-up size; the output changes keep the last block's.
	void runSeconds (double seconds, const std::function<void (long long, double&, double&)>& source);
	// The last value the processor reported for an output id in the last block, or -1.
	double lastOutput (Steinberg::Vst::ParamID id);

	std::unique_ptr<vst3host::PluginInstance> instance;
	std::unique_ptr<vst3host::AudioBuffers> buffers;
	vst3host::ParameterChanges inputChanges {64};
	vst3host::ParameterChanges outputChanges {128};
	double rate = 48000;
	int block = 512;
	long long framesDone = 0;
};

} // namespace vst3test
