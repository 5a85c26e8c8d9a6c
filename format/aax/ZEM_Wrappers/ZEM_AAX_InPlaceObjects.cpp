// Construction and destruction of the objects in the algorithm's private blocks.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_InPlaceObjects.h"

void constructParameterBlock (AlgorithmParameterBlock* block)
{
	for (float& slot : block->slots)
		slot = kSlotNeverSet;
	// The services object owns nothing, so building it over an earlier one loses nothing.
	new (block->wrapperStorage) ZEM_AAX_MasterAudioEffectWrapper ();
}

bool constructProcessorBlock (ProcessorBlock* block)
{
	destroyProcessorBlock (block);
	block->liveMark = 0;
	try
	{
		new (block->storage) ZEMAlgorithmsTesterEffect ();
	}
	catch (...)
	{
		return false;   // no exception reaches the host
	}
	block->liveMark = block->expectedMark ();
	return true;
}

void destroyProcessorBlock (ProcessorBlock* block)
{
	if (!block || !block->holdsProcessor ())
		return;
	block->processor ()->~ZEMAlgorithmsTesterEffect ();
	block->liveMark = 0;
}
