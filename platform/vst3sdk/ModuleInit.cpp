// The module's life: initialiser and terminator lists, entry count, handle and folder.
#include "platform/vst3sdk/ModuleInit.h"

#include <dlfcn.h>

#include <vector>

namespace Steinberg {

namespace {
// Function-local statics: registrations run from other files' static initialisers, in an
// order the linker chooses, so the lists must exist before the first of them.
std::vector<ModuleFunction>& initializers ()
{
	static std::vector<ModuleFunction> list;
	return list;
}

std::vector<ModuleFunction>& terminators ()
{
	static std::vector<ModuleFunction> list;
	return list;
}

struct ModuleState
{
	int entryCount = 0;
	void* handle = nullptr;
	std::string folder;
};

ModuleState& state ()
{
	static ModuleState moduleState;
	return moduleState;
}

std::string folderOfThisModule ()
{
	Dl_info info {};
	if (dladdr (reinterpret_cast<void*> (&folderOfThisModule), &info) == 0 || !info.dli_fname)
		return {};
	std::string path (info.dli_fname);
	const auto slash = path.find_last_of ('/');
	return slash == std::string::npos ? std::string () : path.substr (0, slash);
}
} // namespace

ModuleInitializer::ModuleInitializer (ModuleFunction function)
{
	if (function)
		initializers ().push_back (function);
}

ModuleTerminator::ModuleTerminator (ModuleFunction function)
{
	if (function)
		terminators ().push_back (function);
}

bool enterModule (void* moduleHandle)
{
	ModuleState& module = state ();
	if (module.entryCount++ > 0)
		return true;
	// No exception may reach the host. An initialiser that fails leaves the module not entered:
	// the host then unloads it without an exit.
	try
	{
		module.handle = moduleHandle;
		module.folder = folderOfThisModule ();
		for (ModuleFunction function : initializers ())
			function ();
	}
	catch (...)
	{
		module.entryCount = 0;
		module.handle = nullptr;
		return false;
	}
	return true;
}

bool exitModule ()
{
	ModuleState& module = state ();
	if (module.entryCount == 0)
		return false;
	if (--module.entryCount > 0)
		return true;
	// Every terminator runs, even after one of them failed.
	bool allRan = true;
	const auto& list = terminators ();
	for (auto it = list.rbegin (); it != list.rend (); ++it)
	{
		try
		{
			(*it) ();
		}
		catch (...)
		{
			allRan = false;
		}
	}
	module.handle = nullptr;
	return allRan;
}

void* getModuleHandle ()
{
	return state ().handle;
}

const std::string& getModuleFolder ()
{
	return state ().folder;
}

int getModuleEntryCount ()
{
	return state ().entryCount;
}

} // namespace Steinberg
