// What an X window shows, written to a PNG file: the hosts' editor pictures.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace zemtools {

// Reads width x height pixels of window from its top-left corner, as the screen shows them
// (child windows included), and writes them to path; false with a reason. The caller keeps
// the rectangle on the screen: what lies off it cannot be read.
bool writeWindowPng (Display* display, Window window, int width, int height, const std::string& path, std::string& error);

} // namespace zemtools
