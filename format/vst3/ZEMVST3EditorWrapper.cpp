// The VST3 editor: values at open, host edits, heartbeat standstill and host resize.
#include "format/vst3/ZEMVST3EditorWrapper.h"

#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3Ids.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/ZEMBaseParametersController.h"

#include <algorithm>

namespace Corvelind {

using namespace Steinberg;

ZEMVST3EditorWrapper::ZEMVST3EditorWrapper (ZEMVST3ControllerWrapper* controllerWrapper)
: ZEMVSTGUIEditorWrapperV4_PresetBar (static_cast<Vst::EditController*> (controllerWrapper), nullptr)
{
}

ZEMVST3EditorWrapper::~ZEMVST3EditorWrapper ()
{
	// Out of the controller's lists before anything of this editor goes, so no value reaches it
	// while the bases are torn down.
	if (auto* wrapper = dynamic_cast<ZEMVST3ControllerWrapper*> (controller))
		wrapper->editorDestroyed (this);
}

ZEMVST3ControllerWrapper* ZEMVST3EditorWrapper::getVST3Controller () const
{
	// A view that outlived a terminate belongs to product objects that are gone: it takes
	// nothing of a later initialize, whose terminate would not know it.
	if (controllerWasTerminated)
		return nullptr;
	auto* wrapper = dynamic_cast<ZEMVST3ControllerWrapper*> (controller);
	return wrapper && wrapper->isInitialized () ? wrapper : nullptr;
}

bool PLUGIN_API ZEMVST3EditorWrapper::open (void* parent, const VSTGUI::PlatformType& type)
{
	// Every close lets go of the state; an editor opened again gets it anew.
	if (ZEMVST3ControllerWrapper* wrapper = getVST3Controller ())
	{
		setPresetState (wrapper->getPresetState ());
		setParametersController (wrapper->getParametersController ());
	}
	bool opened = false;
	if (productEditor)
		opened = ZEMVSTGUIEditorWrapperV4_PresetBar::open (parent, type);
	pushCurrentValues ();
	return opened;
}

void ZEMVST3EditorWrapper::pushCurrentValues ()
{
	ZEMVST3ControllerWrapper* wrapper = getVST3Controller ();
	if (!wrapper)
		return;
	for (int id = 0; id < kParameterCount; ++id)
	{
		const double value = wrapper->getParamNormalized (static_cast<Vst::ParamID> (id));
		if (productEditor)
			productEditor->setParameter (id, value);
		ZEMPresetBarEditor::setParameter (id, value);
	}
	// The meter values among them are the last block's readings: unless blocks are flowing the
	// panel is to show silence until a block brings some.
	wrapper->watchHeartbeat ();
	if (wrapper->isAudioStopped ())
	{
		if (productEditor)
			productEditor->setParameter (kAudioStoppedId, 1.0);
		ZEMPresetBarEditor::setParameter (kAudioStoppedId, 1.0);
	}
}

void ZEMVST3EditorWrapper::controllerTerminated ()
{
	controllerWasTerminated = true;
	if (frame)
		close ();
	setPresetState (nullptr);
	setParametersController (nullptr);
}

void ZEMVST3EditorWrapper::automateParameter (int id, double value)
{
	ZEMVST3ControllerWrapper* wrapper = getVST3Controller ();
	if (!wrapper || id < 0)
		return;
	const Vst::ParamID paramId = static_cast<Vst::ParamID> (id);
	// Only the host's own automatable parameters travel as host edits; the pseudo ids the
	// panel and the bar report (pages, About box, zoom) are no parameters of the host's and
	// reach the controller and the editors alone.
	const bool hostParameter =
	    id == kZEMVST3BypassId || (id < kParameterCount && (getParameterFlags (id) & kParamFlagAutomatable) != 0);
	if (hostParameter)
		wrapper->beginEdit (paramId);
	wrapper->setParamNormalized (paramId, value);
	if (hostParameter)
	{
		wrapper->performEdit (paramId, value);
		wrapper->endEdit (paramId);
	}
}

void ZEMVST3EditorWrapper::setHostDirty (bool dirty)
{
	if (ZEMVST3ControllerWrapper* wrapper = getVST3Controller ())
		wrapper->setDirty (dirty ? 1 : 0);
}

bool ZEMVST3EditorWrapper::setSizeConstraints (int minWidth, int minHeight, int maxWidth, int maxHeight)
{
	if (maxWidth < minWidth || maxHeight < minHeight)
		return false;
	minimumWidth = minWidth;
	minimumHeight = minHeight;
	maximumWidth = maxWidth;
	maximumHeight = maxHeight;
	if (!frame)
		return true;
	const VSTGUI::CRect size = frame->getViewSize ();
	const int width = wholePoints (size.getWidth ());
	const int height = wholePoints (size.getHeight ());
	const int clampedWidth = std::clamp (width, minWidth, maxWidth);
	const int clampedHeight = std::clamp (height, minHeight, maxHeight);
	if (clampedWidth != width || clampedHeight != height)
		requestHostResize (clampedWidth, clampedHeight);
	return true;
}

bool ZEMVST3EditorWrapper::requestHostResize (int width, int height)
{
	if (width < minimumWidth || width > maximumWidth || height < minimumHeight || height > maximumHeight)
		return false;
	if (!plugFrame)
		return false;
	ViewRect requested (0, 0, width, height);
	return plugFrame->resizeView (this, &requested) == kResultTrue;
}

void ZEMVST3EditorWrapper::setEditorSize (int width, int height)
{
	if (resizeBatch && !zoomResizeInProgress)
	{
		ZEMVSTGUIEditorWrapperV4_PresetBar::setEditorSize (width, height);
		return;
	}
	// The host's window keeps its size until the host answers: the view rectangle (what getSize
	// tells the host) changes when the host calls onSize, or when it agrees without doing so.
	const ViewRect hostSize = getRect ();
	ZEMVSTGUIEditorWrapperV4_PresetBar::setEditorSize (width, height);
	if (!frame)
		return;
	setRect (hostSize);
	const VSTGUI::CRect size = frame->getViewSize ();
	const int newWidth = wholePoints (size.getWidth ());
	const int newHeight = wholePoints (size.getHeight ());
	setSizeConstraints (newWidth, newHeight, newWidth, newHeight);
	// The host is never asked for the size its window already has: a request that changes
	// nothing still makes hosts lay out and repaint, and a stream of them looks like a loop.
	if (newWidth != hostSize.getWidth () || newHeight != hostSize.getHeight ())
	{
		const bool agreed = requestHostResize (newWidth, newHeight);
		const ViewRect answered = getRect ();
		const bool sizedByHost = answered.right != hostSize.right || answered.bottom != hostSize.bottom ||
		                         answered.left != hostSize.left || answered.top != hostSize.top;
		// A host that agreed without calling onSize gave the size asked for; without a plug-in
		// frame nobody answers, and the view simply has the frame's size.
		if ((agreed && !sizedByHost) || !plugFrame)
		{
			ViewRect r = getRect ();
			r.right = r.left + newWidth;
			r.bottom = r.top + newHeight;
			setRect (r);
		}
	}
	const ViewRect now = getRect ();
	viewRect = ZEMRect{static_cast<double> (now.left), static_cast<double> (now.top), static_cast<double> (now.right),
	                   static_cast<double> (now.bottom)}
	               .normalised ();
}

void ZEMVST3EditorWrapper::onIdleTick ()
{
	ZEMVSTGUIEditorWrapperV4_PresetBar::onIdleTick ();
	ZEMVST3ControllerWrapper* wrapper = getVST3Controller ();
	if (!wrapper)
		return;
	if (ZEMBaseParametersController* product = wrapper->getParametersController ())
		product->idle ();
	wrapper->watchHeartbeat ();
}

} // namespace Corvelind
