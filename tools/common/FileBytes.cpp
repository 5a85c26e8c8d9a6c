// Whole files as bytes.
#include "tools/common/FileBytes.h"

#include <fstream>
#include <iterator>

namespace zemtools {

bool readFileBytes (const std::string& path, std::vector<char>& bytes)
{
	std::ifstream file (path, std::ios::binary);
	if (!file)
		return false;
	// Every byte up to the end of the file is copied as is; an empty file gives an empty vector
	// and true.
	bytes.assign (std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char> ());
	return true;
}

bool writeFileBytes (const std::string& path, const std::vector<char>& bytes)
{
	std::ofstream file (path, std::ios::binary);
	file.write (bytes.data (), static_cast<std::streamsize> (bytes.size ()));
	// The stream's state after the write tells success; an empty vector still creates or truncates
	// the file.
	return static_cast<bool> (file);
}

} // namespace zemtools
