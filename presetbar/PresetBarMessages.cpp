// Messages and questions: dialogs polled from the idle tick, the name field where none shows.
#include "presetbar/PresetBarMessages.h"

#include <algorithm>

#include "platform/win32/ZEMDebugOutput.h"

using ZEMPlatform::MessageBoxRun;

void PresetBarMessages::showInEditor(const char* text, const char* caption)
{
  // Already in the field: it stays as it is, for the time it had.
  if (editorTicks > 0 && editorMessage == text) return;
  editorMessage = text;
  editorTicks = kShownTicks;
  ZEMPlatform::writeDebugOutput((std::string(caption) + ": " + text + "\n").c_str());
}

PresetBarMessages::ShownMessage* PresetBarMessages::onScreen(const char* text, const char* caption)
{
  // Polled here as well: a dialog the user has just closed no longer counts, even before the
  // next idle tick.
  for (ShownMessage& message : shown) {
    if (message.text == text && message.caption == caption && message.dialog->poll() == MessageBoxRun::State::Running)
      return &message;
  }
  return nullptr;
}

void PresetBarMessages::show(const char* text, const char* caption, uint64_t ownerWindow)
{
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  if (ShownMessage* message = onScreen(text, caption)) {
    if (bringIntoSight) bringIntoSight(message->dialog->processId());
    return;
  }
  auto dialog = std::make_unique<MessageBoxRun>();
  switch (dialog->start(text, caption, ZEMPlatform::kMessageBoxOk, ownerWindow)) {
    case MessageBoxRun::State::NotShown:
      showInEditor(text, caption);
      break;
    case MessageBoxRun::State::Running:
      shown.push_back(ShownMessage{std::move(dialog), text, caption});
      break;
    case MessageBoxRun::State::Answered:
      break;
  }
}

void PresetBarMessages::ask(const char* text, const char* caption, const char* safeAnswerNote, Answer answer,
                            uint64_t ownerWindow)
{
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  question.end();
  pendingAnswer = std::move(answer);
  if (question.start(text, caption, ZEMPlatform::kMessageBoxYesNo, ownerWindow) == MessageBoxRun::State::NotShown)
    showInEditor(safeAnswerNote != nullptr ? safeAnswerNote : text, caption);
}

void PresetBarMessages::bringQuestionIntoSight()
{
  if (pendingAnswer && bringIntoSight && question.poll() == MessageBoxRun::State::Running)
    bringIntoSight(question.processId());
}

bool PresetBarMessages::poll()
{
  shown.erase(std::remove_if(shown.begin(), shown.end(),
                             [](const ShownMessage& message) {
                               return message.dialog->poll() != MessageBoxRun::State::Running;
                             }),
              shown.end());

  // A question that nothing could show takes its safe answer, No.
  if (pendingAnswer && question.poll() != MessageBoxRun::State::Running) {
    const bool yes = question.state() == MessageBoxRun::State::Answered &&
                     question.answer() == ZEMPlatform::kMessageBoxResultYes;
    Answer answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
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
  editorTicks = 0;
  editorMessage.clear();
}
