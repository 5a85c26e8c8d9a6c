// The messages and questions that the preset bar and its pages show the user. None holds up the
// GUI thread: each is a dialog of its own (MessageBoxRun) that the bar's idle tick polls, and a
// question's answer reaches its caller from that tick. Where no dialog program can show one, the
// editor shows it itself: the bar puts the text in its name field for a while, and a question
// takes its safe answer (No), with a note of what that meant. A message the editor shows itself
// also goes to the debug output as a log line. A message already on screen is not shown again
// (a command clicked five times that fails five times is one dialog) but brought into sight, as
// the user may have minimised it or left it on another workspace; once it is gone, it may show
// again. Owned by the bar; GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/ZEMMessageBox.h"

class PresetBarMessages
{
public:
  // How long the name field shows a message: idle ticks of about 30 ms, so some six seconds.
  static constexpr int kShownTicks = 200;

  using Answer = std::function<void(bool yes)>;
  // Brings the window of a dialog program that is up (its process id) into sight.
  using BringIntoSight = std::function<void(long processId)>;

  explicit PresetBarMessages(BringIntoSight bringIntoSight = nullptr) : bringIntoSight(std::move(bringIntoSight)) {}
  PresetBarMessages(const PresetBarMessages&) = delete;
  PresetBarMessages& operator=(const PresetBarMessages&) = delete;
  ~PresetBarMessages() = default;  // dialogs still up go with it, unanswered

  // ownerWindow: the editor's top-level window, which the dialog stays above (0: none).
  void show(const char* text, const char* caption, uint64_t ownerWindow = 0);
  // Asks a Yes/No question; answer gets the reply at a later poll, never inside ask. When no
  // dialog can ask, the reply is No and safeAnswerNote is shown instead. A question still open
  // is taken down unanswered.
  void ask(const char* question, const char* caption, const char* safeAnswerNote, Answer answer,
           uint64_t ownerWindow = 0);
  bool isAsking() const { return static_cast<bool>(pendingAnswer); }
  // The question that is up is asked for again: its dialog is brought into sight.
  void bringQuestionIntoSight();
  // A message is still up in a dialog of its own.
  bool isShowing() const { return !shown.empty(); }

  // Looks at the dialogs that are up, delivers a question's reply and counts the name field's
  // message down. True when the text that the editor shows itself has changed.
  bool poll();
  // Takes every dialog down, unanswered, and forgets the shown text (the editor closes).
  void endAll();

  // The text the editor shows in place of the preset name, or null.
  const char* editorText() const { return editorTicks > 0 ? editorMessage.c_str() : nullptr; }

private:
  void showInEditor(const char* text, const char* caption);

  struct ShownMessage
  {
    std::unique_ptr<ZEMPlatform::MessageBoxRun> dialog;
    std::string text;
    std::string caption;
  };

  // The dialog showing text with caption, while it is up; null otherwise.
  ShownMessage* onScreen(const char* text, const char* caption);

  BringIntoSight bringIntoSight;
  std::vector<ShownMessage> shown;
  ZEMPlatform::MessageBoxRun question;
  Answer pendingAnswer;
  std::string editorMessage;
  int editorTicks = 0;
};
