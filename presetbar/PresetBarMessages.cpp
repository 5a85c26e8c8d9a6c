// Messages and questions: dialogs polled from the idle tick, the name field where none shows.
#include "presetbar/PresetBarMessages.h"

#include <algorithm>
#include <cstdio>

using ZEMPlatform::MessageBoxRun;

void PresetBarMessages::showInEditor(const char* text, const char* caption)
{
  editorMessage = text;
  editorTicks = kShownTicks;
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

void PresetBarMessages::show(const char* text, const char* caption)
{
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  auto dialog = std::make_unique<MessageBoxRun>();
  switch (dialog->start(text, caption, ZEMPlatform::kMessageBoxOk)) {
    case MessageBoxRun::State::NotShown:
      showInEditor(text, caption);
      break;
    case MessageBoxRun::State::Running:
      shown.push_back(std::move(dialog));
      break;
    case MessageBoxRun::State::Answered:
      break;
  }
}

void PresetBarMessages::ask(const char* text, const char* caption, const char* safeAnswerNote, Answer answer)
{
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  question.end();
  pendingAnswer = std::move(answer);
  answerIsSafeDefault = question.start(text, caption, ZEMPlatform::kMessageBoxYesNo) == MessageBoxRun::State::NotShown;
  if (answerIsSafeDefault) showInEditor(safeAnswerNote != nullptr ? safeAnswerNote : text, caption);
}

bool PresetBarMessages::poll()
{
  shown.erase(std::remove_if(shown.begin(), shown.end(),
                             [](const std::unique_ptr<MessageBoxRun>& dialog) {
                               return dialog->poll() != MessageBoxRun::State::Running;
                             }),
              shown.end());

  if (pendingAnswer && (answerIsSafeDefault || question.poll() == MessageBoxRun::State::Answered)) {
    const bool yes = !answerIsSafeDefault && question.answer() == ZEMPlatform::kMessageBoxResultYes;
    Answer answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    answerIsSafeDefault = false;
    question.end();
    answer(yes);
  }

  if (editorTicks == 0) return false;
  --editorTicks;
  return editorTicks == 0;
}

void PresetBarMessages::endAll()
{
  shown.clear();
  question.end();
  pendingAnswer = nullptr;
  answerIsSafeDefault = false;
  editorTicks = 0;
  editorMessage.clear();
}
