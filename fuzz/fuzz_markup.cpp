// libFuzzer target: any bytes as article markup (UTF-8, and Latin-1 for the
// bytes that are no UTF-8) through the layout and drawing of a page with
// headline, pictures and scroll bar, redraws from other start lines, the hit
// test, and both converters. The page must stay inside its tables; nothing may
// crash, hang or throw.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "markup/Seite_Darstellen.h"
#include "markup/mod_Funktionen.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"
#include "shell/mod_Variablen.h"
#include "tests/common/Seitenfenster.h"

namespace {

class frm_Fuzzseite : public Seitenfenster {
 public:
  frm_Fuzzseite() : Seitenfenster(QStringLiteral("frm_Fuzzseite")) {}

 protected:
  void Design() override {
    Move(0, 0, 600 * 15, 500 * 15);
    Lexikon_Seite->Move(0, 0, 500 * 15, 450 * 15);
    Seite->Move(0, 40 * 15, 300 * 15, 200 * 15);
    Seite->setFontName(QStringLiteral("Arial"));
    Headline->setWordWrap(true);
    S_HG1->Move(310 * 15, 60 * 15, 10 * 15, 150 * 15);
    for (int i = 0; i < 10; ++i) In_Text_Pic(i)->setAutoSize(true);
  }
};

struct Umgebung {
  QTemporaryDir Ordner;
  frm_Fuzzseite Fenster;
  plat::RichTextBox Box;
  // Every modal request (the disc prompt, an error box) is answered at once.
  plat::ModalHook Antwort{[](plat::ModalRequest& r) {
    CD_Suche_abgebrochen = true;
    if (r.form) r.form->Unload();
    return plat::vbOK;
  }};
};

Umgebung* U = nullptr;

// Aborts instead of returning an error, because libFuzzer records an input as failing when the
// process dies on it.
void Pruefen(bool Bedingung, const char* Was) {
  if (Bedingung) return;
  std::fprintf(stderr, "Verletzt: %s\n", Was);
  std::abort();
}

void Tabellen_pruefen() {
  // Both counts are checked first because they bound the indexes that the loops below read.
  Pruefen(Artikel_Zeilenzahl >= 0 && Artikel_Zeilenzahl <= Zeilen_Hoechstzahl - 1, "Zeilenzahl im Bereich");
  Pruefen(Link_Anzahl >= 0 && Link_Anzahl <= Link_Hoechstzahl, "Link_Anzahl im Bereich");
  const int Laenge = int(Seiten_Arbeitstext().size());
  // Line starts are positions counted from 1, and the entry after the last line is checked too. A
  // text of 10 characters allows 1 to 11, an empty one only 1.
  for (int n = 0; n <= int(Artikel_Zeilenzahl) + 1; ++n)
    Pruefen(Zeilen_Anfang[size_t(n)] >= 1 && Zeilen_Anfang[size_t(n)] <= Laenge + 1, "Zeilenanfang im Text");
  for (int i = 0; i < Link_Anzahl; ++i)
    Pruefen(Link_Bereiche[size_t(i)].x1 <= Link_Bereiche[size_t(i)].x2, "Bereich");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Qt reads this variable while QApplication is constructed, so it must be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  plat::initApplicationEnvironment();
  new QApplication(*argc, *argv);
  plat::TextMetrics::useTestFont(true);
  U = new Umgebung;
  QDir(U->Ordner.path()).mkpath(QStringLiteral("MM_Medien/Bilder"));
  QImage Bild(40, 30, QImage::Format_RGB32);
  Bild.fill(Qt::darkGreen);
  Bild.save(U->Ordner.path() + QStringLiteral("/MM_Medien/Bilder/A.PNG"));
  App_Pfad = U->Ordner.path();
  Ordner_Bilder = QStringLiteral("\\MM_Medien\\Bilder\\");
  Linienfarbe = plat::rgb(205, 205, 205);
  Suchbegriff1 = QStringLiteral("ab");
  Suchbegriff2 = QStringLiteral("ü");
  U->Box.resize(300, 200);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
  const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Groesse));
  QString Markup = QString::fromUtf8(Bytes);
  // One invalid sequence makes the whole input Latin-1, one character per byte: a lone byte FC
  // becomes "ü". Input that validly encodes U+FFFD takes this way too.
  if (Markup.contains(QChar::ReplacementCharacter)) Markup = QString::fromLatin1(Bytes);
  const Seiten_Steuerelemente Host = U->Fenster.Host();

  // Depends on the length alone (3, 10, 17 bytes and so on), so a saved input replays with the
  // same setting.
  Links_Gesperrt = Groesse % 7 == 3;
  // The redraw loop of the previous input left this at 1; the new markup needs a full layout
  // first.
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(U->Fenster.Seite, Markup, QStringLiteral("Kopf"), Host, true, true, -1);
  Tabellen_pruefen();
  // The list is evaluated once, from the line count of the full layout. With 9 lines it gives 1,
  // 4.5, 9, 12 and -2, so fractional, too large and negative starts are tried.
  for (float Start : {1.f, Artikel_Zeilenzahl / 2, Artikel_Zeilenzahl, Artikel_Zeilenzahl + 3, -2.f}) {
    Nur_Neuzeichnen = 1;
    Artikel_Startzeile = Start;
    Seite_Darstellen(U->Fenster.Seite, Markup, QString(), Host, true, true, -1);
    Tabellen_pruefen();
  }
  for (int i = 0; i < Link_Anzahl; ++i) {
    const Link_Bereich& b = Link_Bereiche[size_t(i)];
    Link_Treffer((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
  }
  Link_Treffer(-1, -1);
  Tags_Entfernen(Markup);
  // From 4096 bytes on the RTF conversion is left out, so only shorter inputs reach it.
  if (Groesse < 4096) RTF_Konvertierung(U->Box, Markup, QStringLiteral("Titel"));
  return 0;
}
