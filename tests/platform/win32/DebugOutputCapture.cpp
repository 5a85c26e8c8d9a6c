// Debug output capture: gtest's stderr capture here, a debug monitor on Windows.
#include "tests/platform/win32/DebugOutputCapture.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

// The monitor side of the debug output protocol: the writer waits for "buffer ready", puts its
// process id and the text into the shared buffer and sets "data ready"; the monitor copies the
// text and sets "buffer ready" again.
struct DebugOutputCapture::Monitor {
  HANDLE bufferReady = nullptr;
  HANDLE dataReady = nullptr;
  HANDLE mapping = nullptr;
  const char* view = nullptr;
  std::atomic<bool> stopping{false};
  std::string received;
  std::thread reader;

  bool open() {
    bufferReady = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY");
    dataReady = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY");
    mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, L"DBWIN_BUFFER");
    if (mapping != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) return false;  // another monitor runs
    if (mapping != nullptr) view = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 4096));
    return bufferReady != nullptr && dataReady != nullptr && view != nullptr;
  }

  void run() {
    SetEvent(bufferReady);
    // After the stop request one more message may be waiting: drain until a short quiet spell.
    // Every process's debug output comes here, and a program that writes without pause would
    // never let one come: the drain ends after a bound all the same.
    std::chrono::steady_clock::time_point drainLimit{};
    bool draining = false;
    while (true) {
      const DWORD wait = WaitForSingleObject(dataReady, stopping ? 200 : 20);
      if (wait == WAIT_OBJECT_0) {
        DWORD pid = 0;
        std::memcpy(&pid, view, sizeof pid);
        if (pid == GetCurrentProcessId()) received += std::string(view + sizeof pid, strnlen(view + sizeof pid, 4096 - sizeof pid));
        SetEvent(bufferReady);
      } else if (stopping) {
        return;
      }
      if (stopping && !draining) {
        draining = true;
        drainLimit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      } else if (draining && std::chrono::steady_clock::now() > drainLimit) {
        return;
      }
    }
  }

  ~Monitor() {
    if (view != nullptr) UnmapViewOfFile(view);
    for (HANDLE handle : {mapping, dataReady, bufferReady}) {
      if (handle != nullptr) CloseHandle(handle);
    }
  }
};

DebugOutputCapture::DebugOutputCapture() : monitor_(new Monitor) {
  if (!monitor_->open()) {
    ADD_FAILURE() << "cannot act as the debug output monitor (is another one running?)";
    return;
  }
  monitor_->reader = std::thread([this] { monitor_->run(); });
}

DebugOutputCapture::~DebugOutputCapture() {
  finish();
  delete monitor_;
}

std::string DebugOutputCapture::finish() {
  if (!finished_) {
    finished_ = true;
    if (monitor_->reader.joinable()) {
      monitor_->stopping = true;
      monitor_->reader.join();
    }
    text_ = monitor_->received;
  }
  return text_;
}

#else

struct DebugOutputCapture::Monitor {};

DebugOutputCapture::DebugOutputCapture() { testing::internal::CaptureStderr(); }

DebugOutputCapture::~DebugOutputCapture() { finish(); }

std::string DebugOutputCapture::finish() {
  if (!finished_) {
    finished_ = true;
    text_ = testing::internal::GetCapturedStderr();
  }
  return text_;
}

#endif
