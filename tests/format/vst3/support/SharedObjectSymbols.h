// What the system's binary tools say about a built plug-in shared object: the symbols it
// defines and leaves undefined, the libraries it needs, and where the loader finds them. Shared
// by the tests of every deliverable that checks its exports and its runtime dependencies.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace sharedobject {

// The lines a shell command prints, without line ends; none when it cannot be started.
std::vector<std::string> commandLines (const std::string& command);
// The names of the dynamic symbols the object defines, as nm prints them (version included).
std::set<std::string> definedSymbols (const std::string& path);
// A symbol name without its "@version" suffix.
std::string withoutVersion (const std::string& name);
std::set<std::string> withoutVersions (const std::set<std::string>& names);
// The sonames of the object's needed entries.
std::vector<std::string> neededLibraries (const std::string& path);
// The paths the loader resolves the object's libraries to.
std::vector<std::string> resolvedLibraries (const std::string& path);

struct UndefinedSymbol
{
	std::string type;   // "U" strong, "w" weak, ...
	std::string name;   // as nm prints it (version included)
};
std::vector<UndefinedSymbol> undefinedSymbols (const std::string& path);

} // namespace sharedobject
