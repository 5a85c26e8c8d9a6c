// Private virtual X servers (Xvfb, Debian package xvfb) for showing windows where no display
// exists or where a test wants one of its own.
#pragma once

#include <string>
#include <sys/types.h>

namespace zemtools {

// An Xvfb process on the first free display number it finds itself; stopped when the object
// goes. It leaves DISPLAY alone.
class XvfbServer
{
public:
	XvfbServer () = default;
	~XvfbServer ();
	XvfbServer (const XvfbServer&) = delete;
	XvfbServer& operator= (const XvfbServer&) = delete;

	// A screen of width x height pixels at 24 bits; false with a reason.
	bool start (int width, int height, std::string& error);
	// ":N" once started.
	const std::string& display () const { return displayName; }

private:
	pid_t pid = 0;
	std::string displayName;
};

// An Xvfb server with DISPLAY pointing at it while it runs (the plug-in's windows connect
// through DISPLAY too); DISPLAY is restored when the object goes.
class PrivateXServer
{
public:
	PrivateXServer () = default;
	~PrivateXServer ();
	PrivateXServer (const PrivateXServer&) = delete;
	PrivateXServer& operator= (const PrivateXServer&) = delete;

	bool start (int width, int height, std::string& error);
	const std::string& display () const { return server.display (); }

private:
	XvfbServer server;
	bool pointed = false;
	std::string previousDisplay;
	bool hadDisplay = false;
};

} // namespace zemtools
