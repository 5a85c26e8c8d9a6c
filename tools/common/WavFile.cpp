// Whole WAV files in memory, through libsndfile.
#include "tools/common/WavFile.h"

#include <sndfile.h>

namespace zemtools {

// On an open failure the members stay as they were. On success the file's channels, rate and
// format word replace them, so write can keep the input's format.
bool WavFile::read (const std::string& path, std::string& error)
{
	SF_INFO info {};
	SNDFILE* file = sf_open (path.c_str (), SFM_READ, &info);
	if (!file)
	{
		error = "cannot read " + path + ": " + sf_strerror (nullptr);
		return false;
	}
	channels = info.channels;
	sampleRate = info.samplerate;
	format = info.format;
	samples.assign (static_cast<size_t> (info.frames) * static_cast<size_t> (info.channels), 0.0);
	const sf_count_t read = sf_readf_double (file, samples.data (), info.frames);
	sf_close (file);
	// Shrinks to what was really read: if the header says 1000 stereo frames but 900 arrive, 1800
	// samples remain, and read still returns true.
	samples.resize (static_cast<size_t> (read) * static_cast<size_t> (channels));
	return true;
}

bool WavFile::write (const std::string& path, std::string& error) const
{
	SF_INFO info {};
	info.channels = channels;
	info.samplerate = static_cast<int> (sampleRate);
	// Format 0 means 32-bit float WAV. If libsndfile rejects a kept input format with these
	// channels and this rate, it falls back to the same float WAV.
	info.format = format != 0 ? format : (SF_FORMAT_WAV | SF_FORMAT_FLOAT);
	if (!sf_format_check (&info))
		info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
	SNDFILE* file = sf_open (path.c_str (), SFM_WRITE, &info);
	if (!file)
	{
		error = "cannot write " + path + ": " + sf_strerror (nullptr);
		return false;
	}
	// No PEAK chunk: it carries the time of writing, so the same audio would make different files.
	sf_command (file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
	const sf_count_t written = sf_writef_double (file, samples.data (), frames ());
	sf_close (file);
	// The file is already closed by now, so a short write leaves a partial file behind.
	if (written != frames ())
	{
		error = "short write to " + path;
		return false;
	}
	return true;
}

} // namespace zemtools
