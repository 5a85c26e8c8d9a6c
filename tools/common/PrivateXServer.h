// A private virtual X server (Xvfb, Debian package xvfb) for showing editors where no display
// exists: started on the first free display number it finds itself, DISPLAY pointing at it while
// it runs, stopped (and DISPLAY restored) when the object goes.
#pragma once

#include <string>
#include <sys/types.h>

namespace vst3host {

class PrivateXServer
{
public:
	PrivateXServer () = default;
	~PrivateXServer ();
	PrivateXServer (const PrivateXServer&) = delete;
	PrivateXServer& operator= (const PrivateXServer&) = delete;

	// A screen of width x height pixels at 24 bits; false with a reason.
	bool start (int width, int height, std::string& error);
	const std::string& display () const { return displayName; }

private:
	pid_t pid = 0;
	std::string displayName;
	std::string previousDisplay;
	bool hadDisplay = false;
};

} // namespace vst3host
