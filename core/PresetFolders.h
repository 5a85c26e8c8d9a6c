// Folder helpers of the preset library over the platform layer.
#pragma once

#include <cstddef>

constexpr size_t kFolderItemNameSize = 513;  // 512 characters and a terminating zero

// Creates the folder that userPresetFolder names; false when it exists or cannot be created.
bool createPresetFolder();

// The number of entries the file system lists for folder ("." and ".." included); 0 when it
// cannot be listed or its path is longer than 512 characters.
int countFolderItems(const char* folder);

// Lists the folder from its start and, at listing position index, copies the entry's name into
// name (capacity bytes) and sets *isFolder. False when there is no such position or the name
// does not fit.
bool getFolderItem(const char* folder, int index, char* name, size_t capacity, bool* isFolder);
