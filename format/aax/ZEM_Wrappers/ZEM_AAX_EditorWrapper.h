// The AAX editor of one plug-in instance: the editor host with the preset bar, with the AAX
// answers to what reaches the host. Edits of parameters 0..7 go to the host parameters through
// the controller wrapper's push (the host's echo then reaches the product); other ids go to the
// product controller and back to the editor; a new editor size is told to the host's view
// container. It reaches the instance only through the parameters object's controller wrapper,
// which the GUI object hands it when it opens a view. Main thread only.
#pragma once

#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorLink.h"
#include "gui/host/ZEMVSTGUIEditorWrapperV4_PresetBar.h"

class ZEM_AAX_ControllerWrapper;
class ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI;

class ZEM_AAX_EditorWrapper : public Corvelind::ZEMVSTGUIEditorWrapperV4_PresetBar, public ZEM_AAX_EditorLink
{
public:
	// The screen fit of the zoom menu counts this much more editor height (the host's window
	// frame around the plug-in's view).
	static constexpr int kExtraEditorHeight = 102;
	// The platform type the AAX editor opens its frame with, whatever the caller passes.
	static constexpr int kAAXPlatformType = 1;

	ZEM_AAX_EditorWrapper ();

	// Opens the frame with the AAX platform type, then the bar.
	bool PLUGIN_API open (void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) override;

	void automateParameter (int id, double value) override;
	// The base's size, then the host's window follows the editor's new rectangle.
	void setEditorSize (int width, int height) override;
	int onParameterMouseDown (int tag, const int& buttons) override;
	void setHostDirty (bool dirty) override;
	int getExtraEditorHeight () override;

	// ZEM_AAX_EditorLink
	ZEMBaseEditor* getCurrentEditor () override;
	void setParameter (int index, double value) override;

	// The AAX modifier bits for a kit button state.
	static uint32_t hostModifiers (int buttons);

	ZEM_AAX_ControllerWrapper* controllerWrapper = nullptr;
	ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI* guiObject = nullptr;
	// The last rectangle told to the host; (-1, -1, -1, -1) before the first.
	ZEMRect reportedViewRect {-1.0, -1.0, -1.0, -1.0};
};
