#pragma once
// Where a render test writes its pictures: a folder of the build tree fixed when the test is
// built (ZEM_RENDER_FOLDER), so a run started from any working folder, the source tree's root
// included, leaves no picture behind there.

#include <filesystem>
#include <string>

#ifndef ZEM_RENDER_FOLDER
#error "a render test is built with zem_write_renders_to(), which defines ZEM_RENDER_FOLDER"
#endif

inline std::string renderPath(const std::string& fileName)
{
  std::filesystem::create_directories(ZEM_RENDER_FOLDER);
  return std::string(ZEM_RENDER_FOLDER) + "/" + fileName;
}
