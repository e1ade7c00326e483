// A private X session for one test: Xvfb on its own display with openbox,
// programs started on it, real clicks and keys through xdotool, and
// screenshots of the whole screen. Every wait polls for what it waits for.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class XSitzung {
 public:
  // The tools a session needs; empty when all are there, else what is missing.
  static QString fehlt();

  XSitzung(int breite, int hoehe);
  ~XSitzung();
  XSitzung(const XSitzung&) = delete;
  XSitzung& operator=(const XSitzung&) = delete;

  bool laeuft() const { return laeuft_; }
  const QProcessEnvironment& umgebung() const { return env_; }

  // Starts a program on the session's display, in `ordner`. With `ausgabe` its output goes to
  // that file instead of a pipe: the programs it starts write there too, also after it ended,
  // when a pipe would be closed under them.
  QProcess& starten(const QString& programm, const QString& ordner, const QStringList& argumente = {},
                    const QString& ausgabe = {});

  void klick(int x, int y);
  void tippen(const QString& text);
  void taste(const QString& name);  // "Return", "Escape"

  QImage bild() const;
  // The ids of visible windows whose title is exactly `titel`.
  QStringList fenster(const QString& titel) const;
  // The titles of the windows the window manager shows in a task bar.
  QStringList fenster_in_der_Leiste() const;

  // Polls `bedingung` every 100 ms for up to `ms`; true once it held.
  static bool warten(const std::function<bool()>& bedingung, int ms = 15000);

 private:
  QString xdotool(const QStringList& argumente) const;

  QProcessEnvironment env_;
  std::vector<std::unique_ptr<QProcess>> prozesse_;  // the server first
  bool laeuft_ = false;
};
