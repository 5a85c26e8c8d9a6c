// The whole editor (preset bar and analyser panel) run live, as a plug-in host runs it: the
// product's processor is fed a generated stereo signal, its output values 10..20 are pushed to
// the open editor after each stretch of audio, and the editor gets its 30 ms timer ticks. The
// viewer shows it in a window or renders it to PNG; the editor benchmark times its ticks.
//
// The session is the instance's master controller too: a parameter changed in the editor (a
// knob, the preset bar) reaches the processor and comes back to the editor, as the adapters do.
// GUI thread only; the processor runs on the same thread, between ticks.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ZEMAlgorithmsTesterEffect.h"
#include "core/ZEMMasterController.h"
#include "tools/common/SignalGenerator.h"

struct PresetState;

namespace ZemViewer {

class LiveEditorHost;

class LiveEditorSession : public ZEMMasterController
{
public:
	static constexpr double kSampleRate = 44100.0;
	static constexpr double kSignalFrequency = 1000.0;
	static constexpr double kSignalPeak = 0.5;  // -6 dBFS, as the command-line hosts default
	static constexpr uint32_t kTickMilliseconds = 30;

	explicit LiveEditorSession (zemtools::SignalGenerator::Kind signal);
	~LiveEditorSession () override;
	LiveEditorSession (const LiveEditorSession&) = delete;
	LiveEditorSession& operator= (const LiveEditorSession&) = delete;

	// Opens the editor on an X11 window (parent) or offscreen (null) at a GUI zoom of 0.7..4.0,
	// expanded or not, and pushes it every parameter value as a host does after open. False when
	// the zoom is out of range or the editor cannot open.
	bool open (void* parent, double zoom, bool expanded);
	void close ();
	bool isOpen () const;

	// Feeds the processor the next `milliseconds` of the signal in blocks of at most 512 frames
	// and then pushes the output values 10..20 to the open editor.
	void runAudio (double milliseconds);
	// One tick of the editor's timer: its idle tick, then what became dirty is redrawn.
	void tickEditor ();

	LiveEditorHost* getEditorHost () const { return editor; }
	const ZEMAlgorithmsTesterEffect& getProcessor () const { return processor; }

	// ---- ZEMMasterController
	// Ids 0..6 reach the processor; every id comes back to the open editor.
	void setParameter (int id, double value) override;
	int writeGlobalSetting (int, double) override { return 0; }
	int readGlobalSetting (int, double*) override { return 0; }
	bool sendMessageToProcessor (const void* data, int size) override;
	PresetState* getPresetState () override { return presetState; }
	ZEMBaseParametersController* getParametersController () override { return nullptr; }
	ZEMBaseEditor* getEditor () override;

private:
	ZEMAlgorithmsTesterEffect processor;
	zemtools::SignalGenerator generator;
	double pendingFrames = 0.;
	PresetState* presetState = nullptr;
	LiveEditorHost* editor = nullptr;
};

} // namespace ZemViewer
