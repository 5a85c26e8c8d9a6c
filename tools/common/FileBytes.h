// Whole files as bytes, for the states and chunks the hosts load before a run and save after it.
#pragma once

#include <string>
#include <vector>

namespace zemtools {

// False when the file cannot be opened.
bool readFileBytes (const std::string& path, std::vector<char>& bytes);
// False when the file cannot be written whole.
bool writeFileBytes (const std::string& path, const std::vector<char>& bytes);

} // namespace zemtools
