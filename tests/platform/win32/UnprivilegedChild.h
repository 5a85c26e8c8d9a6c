// POSIX only: runs a check in a forked child that lacks root's right to open any file, so that
// tests of files and folders that cannot be opened also hold when the tests run as root (as CI
// does). The child of a root process becomes the user nobody first; the paths handed over then
// belong to nobody, so that the child can reach and change them as their owner.
#pragma once
#ifndef _WIN32

#include <functional>
#include <string>
#include <vector>

// True when the child ran body and body returned true. When the process is root, every file and
// folder under each handed-over path is given to nobody (uid and gid 65534) before the fork. A
// child that does not end within the tests' wait limit is killed, and the test fails saying so.
bool runWithoutRootRights(const std::vector<std::string>& handedOver, const std::function<bool()>& body);

#endif  // _WIN32
