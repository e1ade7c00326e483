// Shared set-up of the main window tests: an installation with exactly the
// rows a test adds, started as the encyclopedia starts (folders, screen,
// constants, databases, history) on a screen of a chosen size, the
// fixed-width test font, requests for later windows recorded, and every
// window and shared global back to its start value after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "mainwindow/core/LaterWindows.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Installation.h"

namespace kb {

inline frm_Kernbuch& K() { return frm_Kernbuch_(); }

// A widget's top-left corner in pixels of the main window.
inline QPoint Platz(QWidget* w) { return w->mapTo(K().window(), QPoint(0, 0)); }

class KernbuchTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString folder = temp.filePath(QStringLiteral("inst"));
  tools::InstallationBuilder b{folder, tools::Content::SettingsOnly};
  QList<mainwindow::WindowRequest> fenster;  // requests for later windows, in order
  int breite = 800, hoehe = 600;             // the screen for Starten()

  void SetUp() override {
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setDpiForTests(96);
    mainwindow::laterWindowHook = [this](const mainwindow::WindowRequest& r) {
      fenster.append(r);
      return true;
    };
  }

  void TearDown() override {
    plat::ReleaseCapture();
    plat::Form::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::resetEndForTests();
    plat::Screen::setMousePointer(plat::vbDefault);
    mainwindow::laterWindowHook = nullptr;
    Globale_Zuruecksetzen();
    plat::setAppPath(QString());
    plat::Screen::setSizeForTests(0, 0);
    plat::Screen::setDpiForTests(0);
    plat::TextMetrics::useTestFont(false);
  }

  // Writes the installation and runs the program's start steps; loads the
  // main window (its load opens the general encyclopedia) unless told not to.
  void Starten(bool laden = true) {
    plat::Screen::setSizeForTests(breite, hoehe);
    b.build();
    plat::setAppPath(folder);
    Pfade_Setzen();
    ASSERT_TRUE(Aufloesung_Pruefen());
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    if (laden) {
      K().Load();
      K().Timer1->setEnabled(false);
      K().Timer2->setEnabled(false);
    }
  }

  // n headwords "Wort 01" ... in the section column; returns their IDs in list order.
  std::vector<qint64> Woerter(int n, const QString& spalte = QStringLiteral("kernbuch"),
                              const QString& stamm = QStringLiteral("Wort")) {
    std::vector<qint64> ids;
    for (int i = 1; i <= n; ++i) {
      tools::Headword h;
      h.druckwort = QStringLiteral("%1 %2").arg(stamm).arg(i, 2, 10, QLatin1Char('0'));
      h.sections = {spalte};
      h.artikel = QStringLiteral("Artikel über %1.").arg(h.druckwort);
      ids.push_back(b.addHeadword(h));
    }
    return ids;
  }

  void Bereich(const QString& schluessel) {
    K().setTag(schluessel);
    K().Neues_Buch();
  }

  QStringList Zeilentags() {
    QStringList t;
    for (int i = 0; i <= K().Listen_Items; ++i) t << K().Liste(i)->Tag();
    return t;
  }

  static QString Id(qint64 id) { return QString::number(id); }

  static void Globale_Zuruecksetzen() {
    RS_Auswahl.reset();
    RS_Artikel.reset();
    RS_Themenseiten_Menu.reset();
    RS_Hotspot_Seite.reset();
    RS_Memos.reset();
    RS_Referate.reset();
    RS_Verlauf.reset();
    RS_Gliederung.reset();
    RS_Programm.reset();
    DB_Lexikon.reset();
    DB_Hotspot.reset();
    DB_Support.reset();
    Verlauf_Liste.fill(Verlauf_Eintrag{});
    Verlauf_Anzahl = 0;
    Verlauf_Position = 0;
    Nicht_Verlauf = false;
    Listenposition_halten = false;
    Naechstes_Lexikon.clear();
    Englisch_Richtung = QStringLiteral("Englisch");
    Keine_Vorschaubilder = false;
    CD_Suche_abgebrochen = false;
    Listen_Scrollrichtung = 0;
    Artikel_Scrollrichtung = 0;
    Darstellung_Bereit = true;
    Nur_Neuzeichnen = 0;
    Artikel_Startzeile = 0;
    Beenden_offen = false;
    Aktive_Seite.clear();
    Minimieren_laeuft = false;
    Suchbegriff1 = QStringLiteral("xxyxx");
    Suchbegriff2 = QStringLiteral("xxyxx");
    Antwort_Ja = false;
  }
};

}  // namespace kb
