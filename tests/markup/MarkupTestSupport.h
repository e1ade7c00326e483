// Shared set-up of the markup tests: the fixed-width test font, the renderer's
// globals at their start values for an 800 x 600 screen, and a host window
// with every control a rendered page can use.
//
// Measures with the test font at 96 dpi: the base size 8.5 pt is 5 px (75
// twips) per character and 13 px per line; B_G (10.5 pt) 6 px, B_GG (12 pt)
// 7 px, B_GGG (13.5 pt) 8 px; raised and lowered text (5 pt) 3 px.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <ostream>

#include "markup/Seite_Darstellen.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "shell/mod_Variablen.h"
#include "tests/common/Seitenfenster.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace markuptest {

inline constexpr double Tpp = 15;           // twips per pixel
inline constexpr double Zeichen = 5 * Tpp;  // one character of the base size
inline constexpr double Rand = 10 * Tpp;    // left margin
inline constexpr double Zeilenhoehe = 255;  // Fix(17 x 15 x 1)

// The tests' page host, with a page size of their choosing.
class frm_Testseite : public Seitenfenster {
 public:
  frm_Testseite() : Seitenfenster(QStringLiteral("frm_Testseite")) {}

  // Page width and height in pixels (set before the first use).
  int Breite_px = 400;
  int Hoehe_px = 300;

  Seiten_Steuerelemente Host(bool mit_Bildern = true) {
    Seiten_Steuerelemente h = Seiten_Steuerelemente_von(*this);
    if (!mit_Bildern) h.In_Text_Pic = {};
    return h;
  }

  // Lays the markup out and draws it (Nur_Neuzeichnen 0), without headline.
  void Darstellen(const QString& Markup, bool Rollbalken = true) {
    Nur_Neuzeichnen = 0;
    Seite_Darstellen(Seite, Markup, QString(), Host(), false, Rollbalken, -1);
  }
  // Draws the stored lines again from Artikel_Startzeile.
  void Neu_zeichnen(const QString& Markup) {
    Nur_Neuzeichnen = 1;
    Seite_Darstellen(Seite, Markup, QString(), Host(), false, true, -1);
  }
  QImage Bild() { return Seite->canvas().composited(); }

 protected:
  void Design() override {
    Move(0, 0, (Breite_px + 40) * Tpp, (Hoehe_px + 120) * Tpp);
    Lexikon_Seite->Move(0, 0, (Breite_px + 30) * Tpp, (Hoehe_px + 100) * Tpp);
    Lexikon_Seite->setBackColor(plat::rgb(255, 255, 247));
    Seite->Move(0, 40 * Tpp, Breite_px * Tpp, Hoehe_px * Tpp);
    Seite->setFontName(QStringLiteral("Arial"));
    Seite->setBackColor(plat::rgb(255, 255, 247));
    Headline->setFontName(QStringLiteral("Arial"));
    Headline->setWordWrap(true);
    Headline->setBackStyle(0);
    S_HG1->Move((Breite_px + 5) * Tpp, 60 * Tpp, 10 * Tpp, 200 * Tpp);
    S_VG1->Move(0, 0, 10 * Tpp, 50 * Tpp);
    for (int i = 0; i < 10; ++i) {
      In_Text_Pic(i)->setAutoSize(true);
      In_Text_Pic(i)->setVisible(false);
    }
  }
};

class MarkupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setSizeForTests(0, 0);
    plat::Screen::setDpiForTests(0);
    Twips_pro_Pixel = Tpp;
    Design_Breite = 800;
    Skalierung = 1.0;
    Linienfarbe = plat::rgb(205, 205, 205);
    Seiten_Textfarbe = 0;
    Lexikon_Farbe1 = plat::rgb(255, 230, 120);
    Lexikon_Farbe2 = plat::rgb(90, 90, 160);
    Lexikon_Farbe3 = plat::rgb(0, 0, 200);
    Suchbegriff1 = Suchbegriff2 = QStringLiteral("xxyxx");
    Links_Gesperrt = false;
    Hauptfenster_Handle = 0;
    Artikel_Startzeile = 0;
    Sprungziele.fill(0);
  }
  void TearDown() override {
    plat::Form::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Variablen_Zuruecksetzen();
    plat::TextMetrics::useTestFont(false);
  }

  // The text of line n of the last layout, as the table stores it.
  static QString Zeile(int n) {
    const QString& T = Seiten_Arbeitstext();
    return T.mid(Zeilen_Anfang[size_t(n)] - 1, Zeilen_Anfang[size_t(n + 1)] - Zeilen_Anfang[size_t(n)]);
  }
};

}  // namespace markuptest
