// The VST2 shared object as Linux hosts find and load it: exactly its entry points exported,
// both names of the entry point giving an effect, and nothing left undefined beyond the C and
// C++ runtime.
#include "tests/format/vst3/support/SharedObjectSymbols.h"
#include "tools/vst2host/Vst2Instance.h"
#include "tools/vst2host/Vst2Module.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace sharedobject;

TEST (PluginExports, SitsInItsOwnFolderUnderTheProductName)
{
	const std::string path = ZEM_VST2_PLUGIN_PATH;
	EXPECT_EQ (path.substr (path.size () - 24), "/vst2/ZEM vornaScope2.so");
}

TEST (PluginExports, ExportsExactlyTheEntryPoints)
{
	const std::set<std::string> expected = {"VSTPluginMain", "main", "InitDll", "ExitDll"};
	EXPECT_EQ (withoutVersions (definedSymbols (ZEM_VST2_PLUGIN_PATH)), expected);
}

TEST (PluginExports, BothEntryNamesMakeAnEffect)
{
	std::string error;
	auto module = vst2host::Vst2Module::load (ZEM_VST2_PLUGIN_PATH, error);
	ASSERT_NE (module, nullptr) << error;
	for (const char* name : {"VSTPluginMain", "main"})
	{
		auto entry = reinterpret_cast<vst2host::PluginEntry> (module->symbol (name));
		ASSERT_NE (entry, nullptr) << name;
		auto instance = vst2host::Vst2Instance::create (entry, error);
		ASSERT_NE (instance, nullptr) << name << ": " << error;
		EXPECT_EQ (instance->effect ()->uniqueID, 0x7739566b) << name;
	}
}

TEST (PluginExports, ModuleInitAndExitAnswerAsInTheVst3Deliverable)
{
	std::string error;
	auto module = vst2host::Vst2Module::load (ZEM_VST2_PLUGIN_PATH, error);
	ASSERT_NE (module, nullptr) << error;
	auto initDll = reinterpret_cast<bool (*) ()> (module->symbol ("InitDll"));
	auto exitDll = reinterpret_cast<bool (*) ()> (module->symbol ("ExitDll"));
	ASSERT_TRUE (initDll && exitDll);
	EXPECT_TRUE (initDll ());
	EXPECT_TRUE (exitDll ());
	EXPECT_FALSE (exitDll ());   // one exit more than the enters is refused
}

TEST (PluginExports, LeavesOnlyRuntimeSymbolsUndefined)
{
	const std::string library = ZEM_VST2_PLUGIN_PATH;
	// The C and C++ runtimes, and the system libraries the editor draws and shows windows with.
	const std::set<std::string> runtime = {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
	                                       "libasan.so.8", "libubsan.so.1", "libcairo.so.2", "libfontconfig.so.1",
	                                       "libfreetype.so.6", "libX11.so.6", "libXext.so.6", "libXtst.so.6"};
	for (const std::string& needed : neededLibraries (library))
		EXPECT_TRUE (runtime.count (needed)) << "needs " << needed;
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

} // namespace
