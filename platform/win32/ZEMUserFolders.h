// The user's profile folder and the Documents folder in it.
#pragma once

#include <cstddef>

namespace ZEMPlatform {

// The profile folder: the environment variable USERPROFILE when it is set and not empty, else
// (outside Windows) HOME. False, with an empty text, when neither is set or it does not fit.
bool getUserProfileFolder(char* out, size_t capacity);

// The profile folder, a path separator and "Documents"; false when it does not fit.
bool getDocumentsFolder(char* out, size_t capacity);

}  // namespace ZEMPlatform
