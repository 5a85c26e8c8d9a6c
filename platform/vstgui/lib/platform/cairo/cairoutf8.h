// Texts for cairo, which refuses invalid UTF-8 and would then stop drawing altogether.
#pragma once

#include "vstgui/lib/vstguibase.h"

#include <string>

namespace VSTGUI {
namespace Cairo {

// The text as valid UTF-8: bytes that are not part of a valid sequence are taken as Latin-1
// characters (texts from 8-bit code pages, such as old preset names, stay readable).
std::string validUTF8 (UTF8StringPtr text);

} // namespace Cairo
} // namespace VSTGUI
