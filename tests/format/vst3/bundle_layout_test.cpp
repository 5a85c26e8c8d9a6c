// The bundle as Linux hosts find and load it: its folder layout, exactly the module's entry
// points exported, nothing left undefined beyond the C and C++ runtime, and the entry points'
// counted enter and exit.
#include "tests/format/vst3/support/LoadedBundle.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSharedObject = "/Contents/x86_64-linux/ZEM vornaScope2.so";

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
	std::set<std::string> exported;
	for (const std::string& line : commandLines ("nm -D --defined-only " + quoted (vst3test::bundlePath () + kSharedObject)))
	{
		std::istringstream fields (line);
		std::string address, type, name;
		if (fields >> address >> type >> name)
			exported.insert (name);
	}
	const std::set<std::string> expected = {"ExitDll", "GetPluginFactory", "InitDll", "ModuleEntry", "ModuleExit"};
	EXPECT_EQ (exported, expected);
}

std::string withoutVersion (const std::string& name)
{
	return name.substr (0, name.find ('@'));
}

TEST (BundleLayout, LeavesOnlyRuntimeSymbolsUndefined)
{
	const std::string library = quoted (vst3test::bundlePath () + kSharedObject);
	// The libraries it needs may only be the C, C++ and unwinding runtimes (and, in a sanitizer
	// build, the sanitizer runtimes), and the system libraries the editor draws and shows its
	// window with (cairo, fontconfig, Xlib), which every Linux desktop carries...
	const std::set<std::string> runtime = {"libc.so.6",     "libm.so.6",         "libstdc++.so.6", "libgcc_s.so.1",
	                                       "libasan.so.8",  "libubsan.so.1",     "libcairo.so.2",
	                                       "libfontconfig.so.1", "libX11.so.6"};
	for (const std::string& line : commandLines ("readelf -d " + library))
	{
		const auto open = line.find ("Shared library: [");
		if (open == std::string::npos)
			continue;
		const std::string needed = line.substr (open + 17, line.find (']', open) - open - 17);
		EXPECT_TRUE (runtime.count (needed)) << "needs " << needed;
	}
	// ...and every strong undefined symbol must be defined by one of them.
	std::set<std::string> provided;
	for (const std::string& line : commandLines ("ldd " + library))
	{
		const auto arrow = line.find ("=> /");
		if (arrow == std::string::npos)
			continue;
		const std::string path = line.substr (arrow + 3, line.find (" (", arrow) - arrow - 3);
		for (const std::string& symbol : commandLines ("nm -D --defined-only " + quoted (path)))
		{
			std::istringstream fields (symbol);
			std::string address, type, name;
			if (fields >> address >> type >> name)
				provided.insert (withoutVersion (name));
		}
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
		EXPECT_TRUE (provided.count (withoutVersion (name))) << "unresolved: " << name;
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
