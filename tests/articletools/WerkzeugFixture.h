// The article tools' tests: the main window's fixture with the tools'
// registry entries set, an article shown in the main window, and helpers to
// answer modal boxes and reach the installation's files and drive C:.
#pragma once

#include <QDir>
#include <QFile>
#include <functional>

#include "articletools/Anmelden.h"
#include "common/KernbuchFixture.h"
#include "platform/forms/MessageBox.h"

class WerkzeugFixture : public KernbuchFixture {
 protected:
  void SetUp() override {
    KernbuchFixture::SetUp();
    Artikelwerkzeuge_Anmelden();
  }

  // A headword of the general encyclopedia with its article.
  qint64 Eintrag(const QString& druckwort, const QString& artikel) {
    tools::Headword h;
    h.druckwort = druckwort;
    h.artikel = artikel;
    return b.addHeadword(h);
  }

  // Starts and opens the first row of the headword list in the main window.
  void Starten_mit_Artikel() {
    Starten();
    Kernbuch_Inneres().Liste_Click(0);
  }

  // A file of the installation (relative path with slashes).
  QString Datei(const QString& relativ) const { return folder + u'/' + relativ; }
  // The folder that stands for drive C:.
  QString Laufwerk_C() const { return Datei(QStringLiteral("Laufwerk_C")); }

  static QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Answers every modal form with `formular` and every message box with `antwort`.
struct Antworten {
  std::function<void(plat::Form&)> formular = [](plat::Form&) {};
  int antwort = plat::vbOK;
  plat::ModalHook hook{[this](plat::ModalRequest& r) {
    if (r.kind == plat::ModalRequest::Kind::Form) {
      formular(*r.form);
      return 0;
    }
    return antwort;
  }};
};
