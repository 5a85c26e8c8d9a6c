// Opens a web address (or a folder) with the shell's "open" verb.
#pragma once

#include <cstdint>

// The maker's web site, opened when no address is given.
constexpr const char* kMakerWebSite = "https://www.corvelind.example/";

// Opens address (null: the maker's web site), shown normally and without owner window. The
// result is the shell's: above 32 when the shell took it. Addresses longer than 512 characters
// are refused.
intptr_t openUrl(const char* address);
