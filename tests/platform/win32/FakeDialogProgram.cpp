// The fake dialog program: a script in a temporary folder put first on PATH.
#include "tests/platform/win32/FakeDialogProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

std::string pathWithFolderFirst(const std::string& folder) {
  const char* old = std::getenv("PATH");
  return folder + ":" + (old != nullptr ? old : "/usr/bin:/bin");
}

}  // namespace

FakeDialogProgram::FakeDialogProgram()
    : path_("PATH", pathWithFolderFirst(folder_.path()).c_str()),
      display_("DISPLAY", ":zem-fake") {
  const std::string& f = folder_.path();
  write("code", "0");
  write("output", "");
  const std::string script =
      "#!/bin/sh\n"
      "for a in \"$@\"; do printf '%s\\037' \"$a\" >> '" + f + "/calls'; done\n"
      "printf '\\n' >> '" + f + "/calls'\n"
      "while [ -e '" + f + "/hold' ]; do sleep 0.01; done\n"
      "code=$(cat '" + f + "/code')\n"
      "cat '" + f + "/output'\n"
      "echo >> '" + f + "/ended'\n"
      "exit $code\n";
  write("zenity", script);
  chmod(folder_.file("zenity").c_str(), 0755);
}

FakeDialogProgram::~FakeDialogProgram() { release(); }

void FakeDialogProgram::write(const std::string& name, const std::string& text) const {
  std::ofstream out(folder_.file(name), std::ios::binary | std::ios::trunc);
  out << text;
}

void FakeDialogProgram::setExitCode(int code) { write("code", std::to_string(code)); }

void FakeDialogProgram::setOutput(const std::string& text) { write("output", text); }

void FakeDialogProgram::hold() { write("hold", ""); }

void FakeDialogProgram::release() { std::remove(folder_.file("hold").c_str()); }

std::vector<std::vector<std::string>> FakeDialogProgram::calls() const {
  std::vector<std::vector<std::string>> result;
  std::ifstream in(folder_.file("calls"), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> args;
    std::istringstream fields(line);
    std::string arg;
    while (std::getline(fields, arg, '\037')) args.push_back(arg);
    result.push_back(args);
  }
  return result;
}

size_t FakeDialogProgram::endedRuns() const {
  std::ifstream in(folder_.file("ended"), std::ios::binary);
  size_t lines = 0;
  std::string line;
  while (std::getline(in, line)) ++lines;
  return lines;
}

bool FakeDialogProgram::tickUntil(const std::function<bool()>& done, const std::function<void()>& tick) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

NoDialogProgram::NoDialogProgram() : path_("PATH", empty_.path().c_str()) {}
