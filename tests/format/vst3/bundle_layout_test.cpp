// The bundle as Linux hosts find and load it: its folder layout, exactly the module's entry
// points exported, nothing left undefined beyond the C and C++ runtime, and the entry points'
// counted enter and exit.
#include "tests/format/vst3/support/LoadedBundle.h"
#include "tests/format/vst3/support/SharedObjectSymbols.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace sharedobject;

const std::string kSharedObject = "/Contents/x86_64-linux/ZEM vornaScope2.so";

TEST (BundleLayout, SharedObjectSitsInTheLinuxFolderOfTheBundle)
{
	const std::string bundle = vst3test::bundlePath ();
	EXPECT_EQ (bundle.substr (bundle.size () - 21), "/ZEM vornaScope2.vst3");
	struct stat info {};
	ASSERT_EQ (stat ((bundle + kSharedObject).c_str (), &info), 0);
	EXPECT_TRUE (S_ISREG (info.st_mode));
	EXPECT_EQ (vst3host::PluginModule::sharedObjectPath (bundle), bundle + kSharedObject);
}

TEST (BundleLayout, ExportsExactlyTheModuleEntryPoints)
{
	const std::set<std::string> expected = {"ExitDll", "GetPluginFactory", "InitDll", "ModuleEntry", "ModuleExit"};
	EXPECT_EQ (definedSymbols (vst3test::bundlePath () + kSharedObject), expected);
}

TEST (BundleLayout, LeavesOnlyRuntimeSymbolsUndefined)
{
	const std::string library = vst3test::bundlePath () + kSharedObject;
	// The libraries it needs may only be the C, C++ and unwinding runtimes (and, in a sanitizer
	// build, the sanitizer runtimes), and the system libraries the editor draws and shows its
	// window with (cairo, fontconfig, Xlib and its extensions library), which every Linux desktop
	// carries...
	const std::set<std::string> runtime = {"libc.so.6",     "libm.so.6",         "libstdc++.so.6", "libgcc_s.so.1",
	                                       "libasan.so.8",  "libubsan.so.1",     "libcairo.so.2",
	                                       "libfontconfig.so.1", "libX11.so.6", "libXext.so.6"};
	for (const std::string& needed : neededLibraries (library))
		EXPECT_TRUE (runtime.count (needed)) << "needs " << needed;
	// ...and every strong undefined symbol must be defined by one of them.
	std::set<std::string> provided;
	for (const std::string& path : resolvedLibraries (library))
	{
		const std::set<std::string> names = withoutVersions (definedSymbols (path));
		provided.insert (names.begin (), names.end ());
	}
	ASSERT_FALSE (provided.empty ());
	const std::vector<UndefinedSymbol> undefined = undefinedSymbols (library);
	ASSERT_FALSE (undefined.empty ());
	for (const UndefinedSymbol& symbol : undefined)
	{
		if (symbol.type == "w")
			continue;   // weak references may stay unresolved
		EXPECT_TRUE (provided.count (withoutVersion (symbol.name))) << "unresolved: " << symbol.name;
	}
}

TEST (BundleLayout, EntryPointsCountEnterAndExit)
{
	ASSERT_NE (vst3test::loadedBundle (), nullptr);
	auto* module = vst3test::loadedBundle ();
	auto entry = reinterpret_cast<bool (*) (void*)> (module->symbol ("ModuleEntry"));
	auto exit = reinterpret_cast<bool (*) ()> (module->symbol ("ModuleExit"));
	auto initDll = reinterpret_cast<bool (*) ()> (module->symbol ("InitDll"));
	auto exitDll = reinterpret_cast<bool (*) ()> (module->symbol ("ExitDll"));
	ASSERT_TRUE (entry && exit && initDll && exitDll);
	// The fixture entered once; a second host component entering and leaving keeps it entered.
	EXPECT_TRUE (entry (nullptr));
	EXPECT_TRUE (initDll ());
	EXPECT_TRUE (exitDll ());
	EXPECT_TRUE (exit ());
	// Leaving for the fixture as well: one exit more than the enters is refused by both names.
	EXPECT_TRUE (exit ());
	EXPECT_FALSE (exit ());
	EXPECT_FALSE (exitDll ());
	EXPECT_TRUE (entry (nullptr));   // entered again for the fixture's own exit at unload
	EXPECT_NE (module->factory (), nullptr);
}

} // namespace
