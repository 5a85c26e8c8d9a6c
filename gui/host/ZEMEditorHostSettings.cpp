// The process-wide editor host settings.
#include "gui/host/ZEMEditorHostSettings.h"

namespace Corvelind
{

ZEMEditorHostSettings& editorHostSettings()
{
  static ZEMEditorHostSettings settings;
  return settings;
}

}  // namespace Corvelind
