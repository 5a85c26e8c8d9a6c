// A plug-in instance from the built bundle, set up for processing stereo blocks.
#include "tests/format/vst3/support/HostFixture.h"

#include "tests/format/vst3/support/LoadedBundle.h"

namespace vst3test {

void HostFixture::SetUp ()
{
	// The bundle loads once for the whole program; a failed load has already reported why, so this
	// assert only stops the test.
	vst3host::PluginModule* module = loadedBundle ();
	ASSERT_NE (module, nullptr);
	std::string error;
	// error receives the reason when creation fails and is printed with the failure.
	instance = vst3host::PluginInstance::create (module->factory (), error);
	ASSERT_NE (instance, nullptr) << error;
}

void HostFixture::TearDown ()
{
	instance.reset ();
}

void HostFixture::start (double sampleRate, int maxBlock, bool doublePrecision)
{
	// Kept for runSeconds, which sizes its loop and blocks from them.
	rate = sampleRate;
	block = maxBlock;
	ASSERT_EQ (instance->setup (sampleRate, maxBlock, doublePrecision), Steinberg::kResultOk);
	ASSERT_EQ (instance->activate (true), Steinberg::kResultOk);
	buffers.reset (new vst3host::AudioBuffers (2, 2, maxBlock, doublePrecision));
}

void HostFixture::runBlock (int frames, const std::function<void (int, double&, double&)>& source)
{
	for (int frame = 0; frame < frames; ++frame)
	{
		double left = 0, right = 0;
		source (frame, left, right);
		buffers->setInput (0, frame, left);
		buffers->setInput (1, frame, right);
	}
	// Output changes are cleared before the call so they hold only this block's reports; input
	// changes are cleared after so they apply to one block.
	outputChanges.clear ();
	ASSERT_EQ (instance->process (buffers.get (), frames, &inputChanges, &outputChanges), Steinberg::kResultOk);
	inputChanges.clear ();
	framesDone += frames;
}

void HostFixture::runSeconds (double seconds, const std::function<void (long long, double&, double&)>& source)
{
	// Full blocks run until the total is reached, so the run can overrun: 1 s at 48000 with
	// 512-frame blocks is 94 blocks, 48128 frames.
	const long long total = static_cast<long long> (seconds * rate);
	for (long long start = 0; start < total; start += block)
	{
		// base is the absolute frame count, so source sees positions that continue across blocks
		// and calls.
		const long long base = framesDone;
		runBlock (block, [&] (int frame, double& left, double& right) { source (base + frame, left, right); });
	}
}

double HostFixture::lastOutput (Steinberg::Vst::ParamID id)
{
	// -1 stays when the id has no queue in the last block.
	double value = -1;
	if (vst3host::ParameterValueQueue* queue = outputChanges.find (id))
		queue->lastValue (value);
	return value;
}

} // namespace vst3test
