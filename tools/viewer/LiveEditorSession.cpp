// The live editor session: processor, generated signal, preset state and the editor host.
#include "tools/viewer/LiveEditorSession.h"

#include <algorithm>
#include <cmath>

#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/ZoomFactor.h"
#include "gui/host/ZEMFrame.h"
#include "tools/viewer/LiveEditorHost.h"
#include "vstgui/lib/cvstguitimer.h"

namespace ZemViewer {

namespace {
constexpr int kBlockFrames = 512;
}

LiveEditorSession::LiveEditorSession (zemtools::SignalGenerator::Kind signal)
: generator (signal, kSignalFrequency, kSignalPeak, kSampleRate)
{
	processor.setSampleRate (kSampleRate);
	processor.resetProcessing ();
	presetState = new PresetState (this);
	for (int id = 0; id < kPresetParameterCount; ++id)
		processor.setParameter (id, presetState->activeCurrent->values[id]);
	editor = new LiveEditorHost (this);
}

LiveEditorSession::~LiveEditorSession ()
{
	close ();
	editor->release ();
	releasePresetState (presetState);
}

bool LiveEditorSession::open (void* parent, double zoom, bool expanded)
{
	if (!(zoom >= kMinZoomFactor && zoom <= kMaxZoomFactor))
		return false;
	close ();
	// The bar takes the zoom from the instance's state when it opens.
	presetState->zoomPercent = zoomFactorToPercent (zoom);
	editor->setPresetState (presetState);
	if (!editor->open (parent))
		return false;
	// As a host does after open: every parameter's value, then the readings.
	// The expanded view is part of the instance's state, not an edit to undo.
	presetState->activeCurrent->values[kParamExpandView] = expanded ? 1.f : 0.f;
	for (int id = 0; id < kPresetParameterCount; ++id)
		editor->setParameter (id, presetState->activeCurrent->values[id]);
	runAudio (0.);
	// The first tick applies the zoom the bar took from the state.
	tickEditor ();
	return true;
}

void LiveEditorSession::close ()
{
	if (isOpen ())
		editor->close ();
}

bool LiveEditorSession::isOpen () const { return editor->getZEMFrame () != nullptr; }

void LiveEditorSession::runAudio (double milliseconds)
{
	if (milliseconds > 0. && std::isfinite (milliseconds))
		pendingFrames += milliseconds * kSampleRate / 1000.;
	double inL[kBlockFrames], inR[kBlockFrames], outL[kBlockFrames], outR[kBlockFrames];
	double* in[2] = {inL, inR};
	double* out[2] = {outL, outR};
	while (pendingFrames >= 1.)
	{
		const int frames = static_cast<int> (std::min<double> (pendingFrames, kBlockFrames));
		for (int i = 0; i < frames; ++i)
			generator.next (inL[i], inR[i]);
		processor.processBlock (in, out, frames);
		pendingFrames -= frames;
	}
	if (!isOpen ())
		return;
	for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id)
	{
		double value = 0.;
		if (processor.getOutputValue (id, &value))
			editor->setParameter (id, value);
	}
}

void LiveEditorSession::tickEditor ()
{
	if (isOpen ())
		editor->notify (nullptr, VSTGUI::CVSTGUITimer::kMsgTimer);
}

void LiveEditorSession::setParameter (int id, double value)
{
	// As the adapters do: the active setup and the undo ring follow the preset's parameters.
	if ((getParameterFlags (id) & kParamFlagPresetAndUndo) != 0)
		recordParameterChange (presetState, id, value);
	processor.setParameter (id, value);
	if (isOpen ())
		editor->setParameter (id, value);
}

bool LiveEditorSession::sendMessageToProcessor (const void* data, int size)
{
	return processor.applyParameterMessage (data, size);
}

ZEMBaseEditor* LiveEditorSession::getEditor () { return isOpen () ? editor->getProductEditor () : nullptr; }

} // namespace ZemViewer
