// The chunks of other sizes a host may hand back, which every deliverable restores alike. They are
// made from a whole chunk of the product (1833 bytes) whose setups differ from those of the
// instance it is loaded into and whose parameter 0 is 0.0, as is the instance's.
#pragma once

#include <cstddef>
#include <vector>

struct ChunkOfOtherSize
{
	const char* name;
	std::vector<char> bytes;
	bool accepted;         // the load answers success
	bool takesSetups;      // the setups (the goniometer zoom, parameter 2, among them) come from the chunk
	double parameterZero;  // from the double block only right behind a whole image, else 1.0; kept when refused
};

inline std::vector<ChunkOfOtherSize> chunksOfOtherSizes (const std::vector<char>& source)
{
	const auto cut = [&source] (size_t length) { return std::vector<char> (source.begin (), source.begin () + static_cast<long> (length)); };
	std::vector<char> padded (source);
	padded.resize (source.size () + 16, 0);
	return {
		{"exact", source, true, true, 0.0},
		{"padded by 16 bytes", padded, true, true, 1.0},
		{"double block cut", cut (source.size () - 100), true, true, 1.0},
		{"512 bytes of doubles only", std::vector<char> (512, 0), true, false, 1.0},
		{"image cut", cut (600), false, false, 0.0},
	};
}
