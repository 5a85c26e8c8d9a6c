// Construction and destruction of the objects that live in the algorithm's private blocks: the
// processor in block 20 and its services object in block 17. A block that already holds a live
// processor has it destroyed before a new one is built, and removing an instance destroys it, so
// its scope slot and everything else it holds go back.
#pragma once

#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"

// Sets every slot to "never set" and builds the services object (time information and message
// zeroed).
void constructParameterBlock (AlgorithmParameterBlock* block);
// False when no processor could be built (the block then holds none).
bool constructProcessorBlock (ProcessorBlock* block);
void destroyProcessorBlock (ProcessorBlock* block);
