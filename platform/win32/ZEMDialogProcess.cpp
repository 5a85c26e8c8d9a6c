// The dialog process: posix_spawnp, waitpid with WNOHANG, SIGKILL at the end.
#include "platform/win32/ZEMDialogProcess.h"

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace ZEMPlatform {

DialogProcess::~DialogProcess() { end(); }

bool DialogProcess::displayAvailable() {
#ifdef _WIN32
  return false;
#else
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != 0) || (wayland != nullptr && wayland[0] != 0);
#endif
}

bool DialogProcess::start(const char* const* argv) {
#ifdef _WIN32
  (void)argv;
  return false;
#else
  if (running() || argv == nullptr || argv[0] == nullptr) return false;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  // The dialog gets none of the host's other descriptors (its pipes, devices, sockets).
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  pid = child;
  code = kKilled;
  return true;
#endif
}

bool DialogProcess::poll() {
#ifdef _WIN32
  return true;
#else
  if (!running()) return true;
  int status = 0;
  pid_t reaped = 0;
  do {
    reaped = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
  } while (reaped < 0 && errno == EINTR);
  if (reaped == 0) return false;
  // A host that collects every child itself (ECHILD) leaves no exit code: the dialog counts as
  // ended without an answer.
  code = reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : kKilled;
  pid = 0;
  return true;
#endif
}

void DialogProcess::end() {
#ifndef _WIN32
  if (!running()) return;
  // SIGKILL, so that the wait below cannot hang on a program that ignores a polite request.
  kill(static_cast<pid_t>(pid), SIGKILL);
  while (waitpid(static_cast<pid_t>(pid), nullptr, 0) < 0 && errno == EINTR) {
  }
  pid = 0;
  code = kKilled;
#endif
}

}  // namespace ZEMPlatform
