/*
 * Runs nm, readelf and ldd on a shared object through a shell pipe and parses their text output
 * into its defined and undefined dynamic symbols, the library names it needs and the paths they
 * resolve to. Every helper goes through commandLines, so a missing tool or unreadable file gives
 * an empty result, not an error. Symbol names can be stripped of their '@' version suffix before
 * comparison.
 */
#include "tests/format/vst3/support/SharedObjectSymbols.h"

#include <cstdio>
#include <sstream>

namespace sharedobject {
namespace {

std::string quoted (const std::string& path)
{
	// Single quotes keep spaces in the path within one shell word.
	return "'" + path + "'";
}

} // namespace

std::vector<std::string> commandLines (const std::string& command)
{
	std::vector<std::string> lines;
	if (std::FILE* pipe = popen (command.c_str (), "r"))
	{
		char line[1024];
		// fgets reads at most 1023 characters, so a longer line arrives as several entries.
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

std::set<std::string> definedSymbols (const std::string& path)
{
	std::set<std::string> names;
	for (const std::string& line : commandLines ("nm -D --defined-only " + quoted (path)))
	{
		std::istringstream fields (line);
		std::string address, type, name;
		// Lines without three fields, such as headers or blank lines, are skipped.
		if (fields >> address >> type >> name)
			names.insert (name);
	}
	return names;
}

std::string withoutVersion (const std::string& name)
{
	// Without '@', find returns npos and substr keeps the whole name.
	return name.substr (0, name.find ('@'));
}

std::set<std::string> withoutVersions (const std::set<std::string>& names)
{
	std::set<std::string> stripped;
	for (const std::string& name : names)
		stripped.insert (withoutVersion (name));
	return stripped;
}

std::vector<std::string> neededLibraries (const std::string& path)
{
	std::vector<std::string> needed;
	for (const std::string& line : commandLines ("readelf -d " + quoted (path)))
	{
		const auto open = line.find ("Shared library: [");
		if (open != std::string::npos)
			needed.push_back (line.substr (open + 17, line.find (']', open) - open - 17));
	}
	return needed;
}

std::vector<std::string> resolvedLibraries (const std::string& path)
{
	std::vector<std::string> paths;
	for (const std::string& line : commandLines ("ldd " + quoted (path)))
	{
		const auto arrow = line.find ("=> /");
		if (arrow != std::string::npos)
			paths.push_back (line.substr (arrow + 3, line.find (" (", arrow) - arrow - 3));
	}
	return paths;
}

std::vector<UndefinedSymbol> undefinedSymbols (const std::string& path)
{
	std::vector<UndefinedSymbol> symbols;
	for (const std::string& line : commandLines ("nm -D --undefined-only " + quoted (path)))
	{
		std::istringstream fields (line);
		UndefinedSymbol symbol;
		// Undefined lines carry only a type and a name, with no address; every line is kept, even
		// one that fails to parse.
		fields >> symbol.type >> symbol.name;
		symbols.push_back (symbol);
	}
	return symbols;
}

} // namespace sharedobject
