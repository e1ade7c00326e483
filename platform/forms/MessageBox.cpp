/*
 * Shows message boxes with German captions, or lets an installed hook answer them. MsgBox resolves
 * the title, wraps the call in a ModalRequest and passes it to the innermost hook with a callback
 * that shows the real box; the callback runs only when the hook returns RunLoop. Without a hook
 * the box appears directly, except on the offscreen platform, where MsgBox throws. Hooks form a
 * stack through one static pointer and each hook's outer_, so they must be destroyed in the
 * reverse order of their creation.
 */
#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/forms/TaskbarHints.h"

namespace plat {

namespace {

ModalHook*& innermost() {
  static ModalHook* hook = nullptr;
  return hook;
}

// The buttons of a style, in their order on screen, with their answers.
std::vector<std::pair<QString, int>> buttonsOf(int style) {
  // The low three bits choose the buttons and bits 4 to 6 the icon. For example, 292 = 256 + 32 +
  // 4 gives 4 (vbYesNo) here, 32 (vbQuestion) in iconOf and the second button as default in
  // showBox.
  switch (style & 7) {
    case vbOKCancel:
      return {{"OK", vbOK}, {"Abbrechen", vbCancel}};
    case vbAbortRetryIgnore:
      return {{"Abbrechen", vbAbort}, {"Wiederholen", vbRetry}, {"Ignorieren", vbIgnore}};
    case vbYesNoCancel:
      return {{"Ja", vbYes}, {"Nein", vbNo}, {"Abbrechen", vbCancel}};
    case vbYesNo:
      return {{"Ja", vbYes}, {"Nein", vbNo}};
    case vbRetryCancel:
      return {{"Wiederholen", vbRetry}, {"Abbrechen", vbCancel}};
    default:
      return {{"OK", vbOK}};
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// 0 means that no button stands for Escape, as with yes/no and abort/retry/ignore.
int escapeAnswer(int style) {
  switch (style & 7) {
    case vbOKOnly:
      return vbOK;
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
      return vbCancel;
    default:
      return 0;
  }
}

int showBox(const QString& text, int style, const QString& title) {
  QMessageBox box(iconOf(style), title, text, QMessageBox::NoButton, QApplication::activeWindow());
  const auto buttons = buttonsOf(style);
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const auto& [caption, answer] : buttons) {
    QPushButton* b = box.addButton(caption, QMessageBox::ActionRole);
    answers.emplace_back(b, answer);
    // ActionRole tells Qt nothing about which button cancels, so with several buttons Escape does
    // nothing unless one is set here.
    if (answer == escapeAnswer(style)) box.setEscapeButton(b);
  }
  const size_t defaultIndex = (style & vbDefaultButton2) && buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(static_cast<QPushButton*>(answers[defaultIndex].first));
  // A message box is no window of its own to switch to: it stays out of the task bar.
  QTimer::singleShot(0, &box, [&box] { keepOutOfTaskbar(&box); });
  box.exec();
  for (const auto& [button, answer] : answers)
    if (box.clickedButton() == button) return answer;
  // Reached when no button was clicked, for instance when code closed the box. A yes/no box with
  // vbDefaultButton2 then answers vbNo.
  return escapeAnswer(style) ? escapeAnswer(style) : answers[defaultIndex].second;
}

}  // namespace

bool modalNeedsHook() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

int MsgBox(const QString& text, int style, const QString& title) {
  const QString shownTitle = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
  // The hook is asked before the offscreen test, so RunLoop can show the real box there too.
  if (ModalHook* hook = ModalHook::current()) {
    ModalRequest request;
    request.kind = ModalRequest::Kind::MessageBox;
    request.title = shownTitle;
    request.text = text;
    request.style = style;
    return hook->answer(request, [&] { return showBox(text, style, shownTitle); });
  }
  if (modalNeedsHook())
    throw Error(QStringLiteral("Meldung ohne Testantwort: %1 – %2").arg(shownTitle, text));
  return showBox(text, style, shownTitle);
}

// outer_ takes the previous hook before the body replaces it.
ModalHook::ModalHook(Answer answer) : answer_(std::move(answer)), outer_(innermost()) { innermost() = this; }

ModalHook::~ModalHook() { innermost() = outer_; }

ModalHook* ModalHook::current() { return innermost(); }

QList<ModalRequest> ModalHook::messageBoxes() const {
  QList<ModalRequest> boxes;
  for (const ModalRequest& r : requests_)
    if (r.kind == ModalRequest::Kind::MessageBox) boxes.append(r);
  return boxes;
}

int ModalHook::answer(ModalRequest request, const std::function<int()>& runReal) {
  // Recorded first, so a hook that throws or nests still leaves its trace.
  requests_.append(request);
  // An index, not a reference: a nested request appends to requests_ and may move its elements.
  const qsizetype slot = requests_.size() - 1;
  int result = answer_ ? answer_(request) : 0;
  if (result == RunLoop) result = runReal();
  requests_[slot].answer = result;
  return result;
}

}  // namespace plat
