// Message boxes go to an installed hook, else to the standard error stream.
#include "platform/win32/ZEMMessageBox.h"

#include <gtest/gtest.h>

#include <string>

using namespace ZEMPlatform;

namespace {

struct Recorder {
  std::string text, caption;
  unsigned style = 99;
  static int record(void* context, const char* text, const char* caption, unsigned style) {
    auto* self = static_cast<Recorder*>(context);
    self->text = text;
    self->caption = caption;
    self->style = style;
    return 7;
  }
};

TEST(MessageBox, HookRecordsTextCaptionAndStyle) {
  Recorder recorder;
  setMessageBoxHook(&Recorder::record, &recorder);
  EXPECT_EQ(showMessageBox("Could not open user's preset folder", "/home/x/Documents", kMessageBoxOk), 7);
  setMessageBoxHook(nullptr, nullptr);
  EXPECT_EQ(recorder.text, "Could not open user's preset folder");
  EXPECT_EQ(recorder.caption, "/home/x/Documents");
  EXPECT_EQ(recorder.style, kMessageBoxOk);
}

#ifndef _WIN32  // on Windows this would be a real, blocking dialog
TEST(MessageBox, WithoutHookTheTextGoesToStandardError) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(showMessageBox("text", "caption", kMessageBoxOk), kMessageBoxResultOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "caption: text\n");
}

#endif

}  // namespace
