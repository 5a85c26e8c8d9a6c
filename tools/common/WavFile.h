// Whole WAV files in memory, through libsndfile: read as interleaved doubles, written as 32-bit
// float WAV (or the input's format when one is given) without the PEAK chunk, so equal audio
// makes equal files.
#pragma once

#include <string>
#include <vector>

namespace zemtools {

struct WavFile
{
	int channels = 0;
	double sampleRate = 0;
	int format = 0;                 // libsndfile format word; 0 means 32-bit float WAV on write
	std::vector<double> samples;    // interleaved

	long long frames () const { return channels > 0 ? static_cast<long long> (samples.size ()) / channels : 0; }
	bool read (const std::string& path, std::string& error);
	bool write (const std::string& path, std::string& error) const;
};

} // namespace zemtools
