// The viewer's editor host: edits go to the master controller.
#include "tools/viewer/LiveEditorHost.h"

#include "core/ZEMMasterController.h"
#include "editor/ProductEditorFactory.h"

namespace ZemViewer {

LiveEditorHost::LiveEditorHost (ZEMMasterController* master)
: ZEMVSTGUIEditorWrapperV4_PresetBar (nullptr, nullptr, &createAlgorithmsTesterEditor), master (master)
{
}

void LiveEditorHost::automateParameter (int id, double value)
{
	if (master)
		master->setParameter (id, value);
}

} // namespace ZemViewer
