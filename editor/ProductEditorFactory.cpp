// Makes the analyser panel for an editor host.
#include "editor/ProductEditorFactory.h"

#include <new>
#include <type_traits>

#include "editor/ZEMAlgorithmsTesterEditor.h"

ZEMBaseEditor* createAlgorithmsTesterEditor(ZEMMasterGraphicalEngine* engine)
{
  // With nothrow, a failed allocation gives null instead of throwing, and that null is handed to
  // the host as it is.
  auto* editor = new (std::nothrow) ZEMAlgorithmsTesterEditor(engine);
  if (editor)
    editor->clearControlPointers();
  return editor;
}

// Compilation stops here if the function's signature no longer matches ZEMProductEditorFactory.
static_assert(std::is_same<decltype(&createAlgorithmsTesterEditor), ZEMProductEditorFactory>::value,
              "the factory has the form the editor hosts take");
