// Shared set-up of the quiz tests: an installation with exactly the quiz rows
// a test adds (and the window bitmaps and quiz sounds), started as the
// encyclopedia starts on a screen of a chosen size, the sounds and multimedia
// commands recorded instead of played, the quiz's message boxes answered and
// recorded, and every window and quiz global back to its start value after
// each test.
#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <memory>

#include "common/KernbuchFixture.h"
#include "markup/Seite_Darstellen.h"
#include "platform/mm/MediaBackend.h"
#include "platform/mm/RecordingBackend.h"
#include "quiz/frm_QuizFrage.h"
#include "quiz/frm_QuizInfo.h"
#include "quiz/mod_Quiz.h"
#include "quiz/mod_Quiz_Variablen.h"
#include "shell/frm_Info_Auswahl.h"
#include "tools/media/Sounds.h"

namespace quiztest {

inline frm_QuizFrage& Q() { return frm_QuizFrage_(); }

// Question i of a fixture: "Frage i", correct "Richtig i", wrong "Falsch i a" to "c".
inline tools::QuizQuestion Frage(int i, const QString& info = {}) {
  return {.frage = QStringLiteral("Frage %1").arg(i),
          .richtig = QStringLiteral("Richtig %1").arg(i),
          .falsch1 = QStringLiteral("Falsch %1 a").arg(i),
          .falsch2 = QStringLiteral("Falsch %1 b").arg(i),
          .falsch3 = QStringLiteral("Falsch %1 c").arg(i),
          .info = info};
}

class QuizTest : public KernbuchFixture {
 protected:
  plat::mm::RecordingBackend* media = nullptr;
  // The message boxes of the quiz (frm_QuizInfo: the message text) and the
  // shared message box (frm_Info_Auswahl: its label) in the order shown, and
  // the other modal windows by name.
  QStringList Quizboxen, Hinweise, Fenster;
  std::function<void(plat::ModalRequest&)> bei_Box;  // runs while a box is open
  std::unique_ptr<plat::ModalHook> hook;

  void SetUp() override {
    KernbuchFixture::SetUp();
    auto backend = std::make_unique<plat::mm::RecordingBackend>();
    media = backend.get();
    plat::mm::setBackend(std::move(backend));
    b.addFile(QStringLiteral("Support"), [](const QString& f) { tools::writeQuizSounds(f); });
    hook = std::make_unique<plat::ModalHook>([this](plat::ModalRequest& r) { return Antworten(r); });
  }

  void TearDown() override {
    hook.reset();
    KernbuchFixture::TearDown();
    plat::mm::setBackend(nullptr);
    Quiz_Zufallsquelle_fuer_Tests = nullptr;
  }

  int Antworten(plat::ModalRequest& r) {
    if (bei_Box) bei_Box(r);
    if (auto* box = dynamic_cast<frm_QuizInfo*>(r.form)) {
      Quizboxen << box->lbl_Text->Caption();
      box->btn_Weiter->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
    } else if (auto* info = dynamic_cast<frm_Info_Auswahl*>(r.form)) {
      Hinweise << info->Info_Label->Caption();
      info->btn_Akzeptieren->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
    } else if (r.form) {
      Fenster << r.form->Name();
      r.form->Unload();
    }
    return 0;
  }

  void Fragen(int n) {
    for (int i = 1; i <= n; ++i) b.addQuizQuestion(Frage(i));
  }

  // The installation and the start steps, the store opened.
  void Quiz_Vorbereiten() {
    Starten(false);
    Quiz_Voreinstellungen();
    Quiz_Datenbank_oeffnen();
  }

  // The quiz as the main window opens it, with the click sound of the load forgotten.
  void Quiz_Oeffnen() {
    Starten(false);
    Quiz_starten();
    media->clearLog();
  }

  // The wave sounds started, by file name without ".wav", in order ("mus1 loop"
  // for looping ones, "gong wait" for those that hold the thread).
  QStringList Klaenge() const {
    QStringList out;
    for (const QString& l : media->log()) {
      if (l.startsWith(QLatin1String("open sound waveaudio "))) {
        out << QFileInfo(l.section(u'"', 1, 1)).completeBaseName();
      } else if (l == QLatin1String("play sound repeat") && !out.isEmpty()) {
        out.last() += QStringLiteral(" loop");
      } else if (l == QLatin1String("wait sound") && !out.isEmpty()) {
        out.last() += QStringLiteral(" wait");
      }
    }
    return out;
  }

  // The multimedia commands of the device "media".
  QStringList Mediabefehle() const {
    QStringList out;
    for (const QString& l : media->log())
      if (l.contains(QLatin1String(" media"))) out << l.section(u' ', 0, 1);
    return out;
  }

  // The index of the answer label with the correct answer.
  static int Richtige_Antwort() {
    for (int i = 0; i < 4; ++i)
      if (Q().lbl_Antwort(i)->Tag() == QLatin1String("1")) return i;
    ADD_FAILURE() << "no answer is marked correct";
    return 0;
  }
  static int Falsche_Antwort() { return (Richtige_Antwort() + 1) % 4; }

  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) Q().Timer1_Timer();
  }

  // Saves a picture of the window into the test's temporary folder.
  QString Bildschirmfoto(QWidget* w, const QString& name) {
    const QString pfad = temp.filePath(name + QStringLiteral(".png"));
    w->grab().save(pfad);
    if (qEnvironmentVariableIsSet("QUIZ_SHOTS"))
      w->grab().save(qEnvironmentVariable("QUIZ_SHOTS") + u'/' + name + ".png");
    return pfad;
  }
};

}  // namespace quiztest
