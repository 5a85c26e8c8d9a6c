// A forked child without root's rights.
#include "tests/platform/win32/UnprivilegedChild.h"
#ifndef _WIN32

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/WaitForExit.h"

namespace {

// Used both as the user id and as the group id that the child takes.
constexpr uid_t kNobody = 65534;

void giveToNobody(const std::string& path) {
  // lchown changes a symbolic link itself, not its target; if the top path cannot be given away,
  // nothing under it is tried.
  if (lchown(path.c_str(), kNobody, kNobody) != 0) return;
  std::error_code error;
  // symlink_status keeps a link to a folder from being walked as a folder; errors go into error
  // instead of being thrown.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
    (void)lchown(entry.path().c_str(), kNobody, kNobody);
  }
}

}  // namespace

bool runWithoutRootRights(const std::vector<std::string>& handedOver, const std::function<bool()>& body) {
  const bool root = geteuid() == 0;
  if (root) {
    for (const std::string& path : handedOver) giveToNobody(path);
  }
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // Supplementary groups and the group are dropped while still root, since after setuid neither
    // call is allowed. Exit code 2 marks a failed drop, which the parent reads as false, like 1.
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  if (!zemtest::waitForExit(child, status)) {
    ADD_FAILURE() << "the check run without root's rights did not end";
    return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif  // _WIN32
