// The module's life: the lists of functions run when a host first enters the module and when it
// leaves it for the last time, and what the module keeps from its entry (its handle and folder).
// Subsystems register with a static object in their own file:
//     static Steinberg::ModuleInitializer startKit (&startTheKit);
//     static Steinberg::ModuleTerminator stopKit (&stopTheKit);
// Initialisers run in registration order, terminators in the reverse of theirs.
#pragma once

#include <string>

namespace Steinberg {

using ModuleFunction = void (*) ();

class ModuleInitializer
{
public:
	explicit ModuleInitializer (ModuleFunction function);
};

class ModuleTerminator
{
public:
	explicit ModuleTerminator (ModuleFunction function);
};

// Counted: the first enter stores the handle and folder and runs the initialisers; the exit
// that balances the last enter runs the terminators. An exit without an enter returns false.
// Neither lets an exception through: an initialiser that throws makes the enter return false
// and leaves the module not entered; a terminator that throws makes the exit return false
// after the others have run.
bool enterModule (void* moduleHandle);
bool exitModule ();

// The handle the host passed at entry (null when it passed none) and the folder that holds the
// module's shared object (empty when it cannot be found).
void* getModuleHandle ();
const std::string& getModuleFolder ();
int getModuleEntryCount ();

} // namespace Steinberg
