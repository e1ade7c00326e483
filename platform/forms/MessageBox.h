// VB's MsgBox with German buttons, and the hook through which tests answer
// every modal request (message boxes and modal forms) instead of a person.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/forms/VbConstants.h"

namespace plat {

class Form;

// Shows a modal message box and returns the answer (vbOK, vbCancel, vbYes,
// vbNo, vbRetry, ...). style = buttons (vbOKOnly, vbOKCancel, vbYesNo,
// vbRetryCancel, ...) + icon (vbCritical, vbQuestion, vbExclamation,
// vbInformation) + optionally vbDefaultButton2. Buttons read "OK",
// "Abbrechen", "Ja", "Nein", "Wiederholen", "Ignorieren". Escape answers
// Cancel where the box has it (OK in an OK-only box); a yes/no box needs an
// answer. An empty title shows the application's name.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// One modal request as the hook sees it.
struct ModalRequest {
  enum class Kind { MessageBox, Form };
  Kind kind = Kind::MessageBox;
  QString title;          // message box title, or the form's caption
  QString text;           // message box text
  int style = 0;          // message box style
  Form* form = nullptr;   // modal form
  Form* owner = nullptr;  // modal form's owner, if any
  int answer = 0;         // the hook's answer to a message box
};

// While a ModalHook exists, every modal request goes to its function instead
// of waiting for a person:
// - a message box: the function's return value is MsgBox's answer;
// - a modal form: the form is loaded and shown (not modal) before the call;
//   the function may set its controls, fire its handlers and unload it; the
//   return value is ignored. If the form is still visible afterwards it is
//   hidden, so the showing call returns as after a modal close.
// Returning ModalHook::RunLoop lets the real modal showing run instead (the
// test then closes the box or form from a timer); the record gets the real
// answer. Every request is recorded in requests(). Hooks nest; the innermost answers.
// Without a hook on the offscreen platform a modal request throws plat::Error
// instead of waiting for ever.
class ModalHook {
 public:
  using Answer = std::function<int(ModalRequest&)>;
  static constexpr int RunLoop = -1;
  explicit ModalHook(Answer answer);
  ~ModalHook();
  ModalHook(const ModalHook&) = delete;
  ModalHook& operator=(const ModalHook&) = delete;

  const QList<ModalRequest>& requests() const { return requests_; }
  // The message boxes among the requests.
  QList<ModalRequest> messageBoxes() const;

  // The innermost installed hook, or nullptr.
  static ModalHook* current();
  // Passes a request to the hook and records it; returns its answer, or the
  // result of runReal when the hook asks for the real showing.
  int answer(ModalRequest request, const std::function<int()>& runReal);

 private:
  Answer answer_;
  ModalHook* outer_;
  QList<ModalRequest> requests_;
};

// Whether a modal request without a hook would wait for nobody (offscreen).
bool modalNeedsHook();

}  // namespace plat
