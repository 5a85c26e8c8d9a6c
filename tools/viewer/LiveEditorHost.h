// The editor host with the preset bar made concrete for the viewer and the editor benchmark, as
// a deliverable's editor makes it: the panel's and the bar's parameter changes go to the
// session (the instance's master controller), and there is no host document to mark dirty.
#pragma once

#include "gui/host/ZEMVSTGUIEditorWrapperV4_PresetBar.h"

class ZEMMasterController;

namespace ZemViewer {

class LiveEditorHost : public Corvelind::ZEMVSTGUIEditorWrapperV4_PresetBar
{
public:
	// master receives every parameter change made in the editor.
	explicit LiveEditorHost (ZEMMasterController* master);

	void automateParameter (int id, double value) override;
	void setHostDirty (bool) override {}

private:
	ZEMMasterController* master;
};

} // namespace ZemViewer
