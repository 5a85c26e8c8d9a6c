#pragma once
// zem-viewer started as a child process of a test, with what it prints going nowhere.

#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

extern char** environ;

// Starts zem-viewer with the arguments, its standard output (and its standard error too when
// quietErrors) going nowhere; the child's id, or -1 when it could not be started.
inline pid_t startViewer(const std::vector<std::string>& arguments, bool quietErrors)
{
  std::vector<std::string> all = {ZEM_VIEWER_PATH};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
  if (quietErrors)
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}
