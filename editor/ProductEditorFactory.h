// The factory the editor hosts are given to make the analyser panel (a ZEMProductEditorFactory).
#pragma once

#include "core/ZEMBaseEditor.h"

// A new ZEMAlgorithmsTesterEditor for the engine; the editor host owns and deletes it.
ZEMBaseEditor* createAlgorithmsTesterEditor(ZEMMasterGraphicalEngine* engine);
