// The AAX deliverable's ZEMMasterController.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"

#include "core/FactoryPrograms.h"
#include "core/ParameterModel.h"
#include "core/ParameterTables.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/SettingsStore.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorLink.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_LinkedObject.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper.h"

#include <algorithm>
#include <cstring>
#include <memory>

ZEM_AAX_ControllerWrapper::ZEM_AAX_ControllerWrapper () : outgoingMessage {}
{
	// Parameters 0..7 start from factory program 0.
	double defaults[kPresetParameterCount];
	getFactoryProgram (0, defaults, nullptr, nullptr);
	for (int i = 0; i < kProductParameterCount; ++i)
	{
		// Parameters 8 and up have no factory value and start at 0.0.
		parameterCache[i] = i < kPresetParameterCount ? defaults[i] : 0.0;
		pendingValues[i] = kNothingPending;
	}
	auto block = std::make_unique<AlgorithmMessageBlock> ();
	// Zeroed so that both mailbox lengths read 0, meaning empty.
	std::memset (block.get (), 0, sizeof (AlgorithmMessageBlock));
	// The product controller pushes its defaults while it is built: they reach only the caches.
	auto controller = std::make_unique<ZEMAlgorithmsTesterController> (this);
	productController = controller.get ();
	// If the PresetState cannot be built, the pointer is cleared and the unique_ptrs free the
	// controller and the block as the exception leaves.
	try
	{
		presetState = new PresetState (this);
	}
	catch (...)
	{
		productController = nullptr;
		throw;
	}
	// Ownership passes to the raw members only after every step that can throw.
	controller.release ();
	messageBlock = block.release ();
	productController->initialize ();
}

ZEM_AAX_ControllerWrapper::~ZEM_AAX_ControllerWrapper ()
{
	// First, while the product controller and the PresetState still live: a GUI object that
	// outlives its parameters object closes its view and forgets this instance, a direct-data
	// object stops carrying anything.
	std::vector<ZEM_AAX_LinkedObject*> objects;
	// Swapped out so the loop walks a list that an object detaching itself cannot change;
	// linkedObjects is left empty.
	objects.swap (linkedObjects);
	for (ZEM_AAX_LinkedObject* object : objects)
		object->parametersObjectGone ();
	editor = nullptr;
	delete productController;
	productController = nullptr;
	if (presetState)
		releasePresetState (presetState);
	presetState = nullptr;
	delete messageBlock;
	messageBlock = nullptr;
}

bool ZEM_AAX_ControllerWrapper::attach (ZEM_AAX_LinkedObject* object)
{
	if (!object)
		return false;
	// A second attach of the same object succeeds without adding it again.
	if (std::find (linkedObjects.begin (), linkedObjects.end (), object) != linkedObjects.end ())
		return true;   // each listed once
	try
	{
		linkedObjects.push_back (object);
	}
	catch (...)
	{
		return false;
	}
	return true;
}

void ZEM_AAX_ControllerWrapper::detach (ZEM_AAX_LinkedObject* object)
{
	linkedObjects.erase (std::remove (linkedObjects.begin (), linkedObjects.end (), object), linkedObjects.end ());
}

void ZEM_AAX_ControllerWrapper::pushToHost (int index, double value)
{
	if (index < 0 || index >= kPresetParameterCount)
		return;
	if (parametersObject)
	{
		const char* id = parameterIdStrings[index];
		// Only the host receives the clamped value; the undo record keeps the original, so 1.3
		// reaches the host as 1.0 but is recorded as 1.3.
		const double clamped = value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
		parametersObject->TouchParameter (id);
		parametersObject->SetParameterNormalizedValue (id, clamped);
		parametersObject->ReleaseParameter (id);
	}
	recordUndo (index, value);
}

void ZEM_AAX_ControllerWrapper::recordUndo (int index, double value)
{
	if (presetState && !echoGestureActive && (getParameterFlags (index) & kParamFlagPresetAndUndo) != 0)
		recordParameterChange (presetState, index, value);
}

void ZEM_AAX_ControllerWrapper::setParameterFromHost (int index, double value)
{
	// The previous flag is restored afterwards, so nested calls keep the outer call's state.
	const bool wasFromHost = fromHost;
	fromHost = true;
	setParameter (index, value);
	fromHost = wasFromHost;
}

void ZEM_AAX_ControllerWrapper::setParameter (int index, double value)
{
	// Guards against re-entry while the product controller calls back into this method.
	if (productController && !forwarding)
	{
		forwarding = true;
		productController->setParameter (index, value);
		forwarding = false;
	}
	if (index >= 0 && index < kPresetParameterCount)
	{
		if (fromHost)
			recordUndo (index, value);
		else
			pushToHost (index, value);
	}
	else if (index >= kPresetParameterCount)
	{
		if (editor)
		{
			if (index == kPseudoGuiZoom)
				return;   // the AAX editor keeps its zoom to itself
			editor->setParameter (index, value);
		}
		if (index < kProductParameterCount)
		{
			// Parameters 8..44 wait here, marked dirty, for the direct-data object to carry them
			// into block 17.
			pendingValues[index] = value;
			pendingDirty = true;
		}
	}
	if (index >= 0 && index < kProductParameterCount)
		parameterCache[index] = value;
}

int ZEM_AAX_ControllerWrapper::writeGlobalSetting (int index, double value)
{
	return ::writeGlobalSetting (index, value);
}

int ZEM_AAX_ControllerWrapper::readGlobalSetting (int index, double* value)
{
	return ::readGlobalSetting (index, value);
}

bool ZEM_AAX_ControllerWrapper::sendMessageToProcessor (const void* data, int size)
{
	// Rejected unless the message block exists and data is present for a nonempty size; the buffer
	// is zeroed, so a shorter message leaves no bytes of the one it replaces.
	if (size < 0 || size > kMaxServiceMessageSize || !messageBlock || (size > 0 && !data))
		return false;
	std::memset (outgoingMessage, 0, sizeof (outgoingMessage));
	if (size > 0)
		std::memcpy (outgoingMessage, data, static_cast<size_t> (size));
	outgoingLength = size;
	return true;
}

ZEMBaseParametersController* ZEM_AAX_ControllerWrapper::getParametersController ()
{
	return productController;
}

ZEMBaseEditor* ZEM_AAX_ControllerWrapper::getEditor ()
{
	return editor ? editor->getCurrentEditor () : nullptr;
}
