// The VST2 shared object as Linux hosts find and load it: exactly its entry points exported,
// both names of the entry point giving an effect, and nothing left undefined beyond the C and
// C++ runtime.
#include "tools/vst2host/Vst2Instance.h"
#include "tools/vst2host/Vst2Module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> commandLines (const std::string& command)
{
	std::vector<std::string> lines;
	if (std::FILE* pipe = popen (command.c_str (), "r"))
	{
		char line[1024];
		while (std::fgets (line, sizeof (line), pipe))
		{
			std::string text (line);
			while (!text.empty () && (text.back () == '\n' || text.back () == '\r'))
				text.pop_back ();
			lines.push_back (text);
		}
		pclose (pipe);
	}
	return lines;
}

std::string quoted (const std::string& path)
{
	return "'" + path + "'";
}

std::set<std::string> definedSymbols (const std::string& path)
{
	std::set<std::string> names;
	for (const std::string& line : commandLines ("nm -D --defined-only " + quoted (path)))
	{
		std::istringstream fields (line);
		std::string address, type, name;
		if (fields >> address >> type >> name)
			names.insert (name.substr (0, name.find ('@')));
	}
	return names;
}

TEST (PluginExports, SitsInItsOwnFolderUnderTheProductName)
{
	const std::string path = ZEM_VST2_PLUGIN_PATH;
	EXPECT_EQ (path.substr (path.size () - 24), "/vst2/ZEM vornaScope2.so");
}

TEST (PluginExports, ExportsExactlyTheEntryPoints)
{
	const std::set<std::string> expected = {"VSTPluginMain", "main", "InitDll", "ExitDll"};
	EXPECT_EQ (definedSymbols (ZEM_VST2_PLUGIN_PATH), expected);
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
	const std::string library = quoted (ZEM_VST2_PLUGIN_PATH);
	const std::set<std::string> runtime = {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
	                                       "libasan.so.8", "libubsan.so.1"};
	for (const std::string& line : commandLines ("readelf -d " + library))
	{
		const auto open = line.find ("Shared library: [");
		if (open == std::string::npos)
			continue;
		const std::string needed = line.substr (open + 17, line.find (']', open) - open - 17);
		EXPECT_TRUE (runtime.count (needed)) << "needs " << needed;
	}
	std::set<std::string> provided;
	for (const std::string& line : commandLines ("ldd " + library))
	{
		const auto arrow = line.find ("=> /");
		if (arrow == std::string::npos)
			continue;
		const std::set<std::string> names = definedSymbols (line.substr (arrow + 3, line.find (" (", arrow) - arrow - 3));
		provided.insert (names.begin (), names.end ());
	}
	ASSERT_FALSE (provided.empty ());
	const std::vector<std::string> undefined = commandLines ("nm -D --undefined-only " + library);
	ASSERT_FALSE (undefined.empty ());
	for (const std::string& line : undefined)
	{
		std::istringstream fields (line);
		std::string type, name;
		fields >> type >> name;
		if (type == "w")
			continue;   // weak references may stay unresolved
		EXPECT_TRUE (provided.count (name.substr (0, name.find ('@')))) << "unresolved: " << name;
	}
}

} // namespace
