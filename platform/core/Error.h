// The one error type of the platform layer and the helper for procedures
// that run with errors ignored. Messages are German and meant for the user.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace plat {

class Error : public std::exception {
 public:
  explicit Error(QString text, int number = 0)
      : text_(std::move(text)), number_(number), utf8_(text_.toStdString()) {}
  const QString& text() const { return text_; }
  // An error number where the caller distinguishes kinds (as VB's Err.Number); 0 when none.
  int number() const { return number_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  QString text_;
  int number_;
  std::string utf8_;
};

// A place in the code, taken where CallSite::here() is called, also as a
// default argument (the caller's place then). GCC and clang both have the
// builtins; std::source_location is missing from clang with this libstdc++.
struct CallSite {
  const char* function = "";
  const char* file = "";
  int line = 0;
  static constexpr CallSite here(const char* function = __builtin_FUNCTION(),
                                 const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {function, file, line};
  }
};

// One step of a procedure that runs with errors ignored: a failure of this step
// is dropped and the caller goes on with the next step. Returns whether it
// succeeded. A dropped failure is written as one line on standard error that
// names the step (the calling function, file and line) and the error, so that
// a fault stays traceable; a helper that wraps tryStep passes its caller's
// place on.
bool tryStep(const std::function<void()>& step, CallSite where = CallSite::here());

// The text of any exception, for message boxes.
QString errorText(const std::exception& e);

}  // namespace plat
