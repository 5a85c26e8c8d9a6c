// The fake dialog program: a script in a temporary folder put first on PATH.
#include "tests/platform/win32/FakeDialogProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

// Puts the fake's folder in front of PATH so a lookup of zenity finds the script first; with no
// PATH set it falls back to "/usr/bin:/bin" so the script's sleep and cat still resolve.
std::string pathWithFolderFirst(const std::string& folder) {
  const char* old = std::getenv("PATH");
  return folder + ":" + (old != nullptr ? old : "/usr/bin:/bin");
}

}  // namespace

FakeDialogProgram::FakeDialogProgram()
    : path_("PATH", pathWithFolderFirst(folder_.path()).c_str()),
      display_("DISPLAY", ":zem-fake") {
  const std::string& f = folder_.path();
  // Defaults: exit code 0 and empty output, so a test that sets nothing sees an OK with no chosen
  // path.
  write("code", "0");
  write("output", "");
  // The call is logged as one line in one write (dash's printf writes its buffer at once), so
  // that a run killed while it logs leaves at most nothing, never half a line that the next
  // run's line would join.
  const std::string script =
      "#!/bin/sh\n"
      "echo '" + std::string(kFakeDialogWarning) + "' >&2\n"
      "sep=$(printf '\\037')\n"
      "line=$$\n"
      "for a in \"$@\"; do line=\"$line$sep$a\"; done\n"
      "printf '%s\\n' \"$line\" >> '" + f + "/calls'\n"
      "n=0\n"
      "while [ -e '" + f + "/hold' ] && [ $n -lt 6000 ]; do sleep 0.01; n=$((n+1)); done\n"
      "code=$(cat '" + f + "/code')\n"
      "cat '" + f + "/output'\n"
      "echo >> '" + f + "/ended'\n"
      "exit $code\n";
  write("zenity", script);
  // The script only runs as a program once it has the execute bit.
  chmod(folder_.file("zenity").c_str(), 0755);
}

// Removing the hold flag lets any held run leave its wait loop and exit.
FakeDialogProgram::~FakeDialogProgram() { release(); }

void FakeDialogProgram::write(const std::string& name, const std::string& text) const {
  // Truncating makes each set replace the earlier value; for "hold" the empty file is enough,
  // since the script only tests that it exists.
  std::ofstream out(folder_.file(name), std::ios::binary | std::ios::trunc);
  out << text;
}

void FakeDialogProgram::setExitCode(int code) { write("code", std::to_string(code)); }

void FakeDialogProgram::setOutput(const std::string& text) { write("output", text); }

void FakeDialogProgram::hold() { write("hold", ""); }

// Removing an absent flag does nothing, so release without hold has no effect.
void FakeDialogProgram::release() { std::remove(folder_.file("hold").c_str()); }

std::vector<std::vector<std::string>> FakeDialogProgram::loggedLines() const {
  std::ifstream in(folder_.file("calls"), std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::vector<std::string>> result;
  size_t begin = 0;
  // Only text ended by a newline counts: "12\037a\n34" yields one line, and the unfinished "34" is
  // skipped.
  for (size_t end = log.find('\n'); end != std::string::npos; begin = end + 1, end = log.find('\n', begin)) {
    std::vector<std::string> fields;
    std::istringstream line(log.substr(begin, end - begin));
    std::string field;
    while (std::getline(line, field, '\037')) fields.push_back(field);
    result.push_back(fields);
  }
  return result;
}

std::vector<std::vector<std::string>> FakeDialogProgram::calls() const {
  std::vector<std::vector<std::string>> result;
  // Drops the first field, the process id; an empty line stays an empty call.
  for (const auto& fields : loggedLines()) result.emplace_back(fields.begin() + (fields.empty() ? 0 : 1), fields.end());
  return result;
}

std::vector<long> FakeDialogProgram::pids() const {
  std::vector<long> result;
  // The first field is the script's $$; an empty line gives 0.
  for (const auto& fields : loggedLines()) result.push_back(fields.empty() ? 0 : std::stol(fields[0]));
  return result;
}

size_t FakeDialogProgram::endedRuns() const {
  std::ifstream in(folder_.file("ended"), std::ios::binary);
  // Each ending run appends one newline, so the line count equals the runs that got past reading
  // their code and output.
  size_t lines = 0;
  std::string line;
  while (std::getline(in, line)) ++lines;
  return lines;
}

bool FakeDialogProgram::tickUntil(const std::function<bool()>& done, const std::function<void()>& tick) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // done is checked before the deadline, so success just at the bound still returns true;
  // otherwise tick runs about every 2 ms for up to 30 s.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// PATH holds only the empty folder, so no program at all can be found by name.
NoDialogProgram::NoDialogProgram() : path_("PATH", empty_.path().c_str()) {}
