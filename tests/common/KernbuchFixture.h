// The shared set-up of the main window tests: an installation with exactly the
// rows a test adds, started as the encyclopedia starts (folders, screen,
// constants, databases, history) on a screen of a chosen size, the
// fixed-width test font, calls into other windows recorded, and every
// window and shared global back to its start value after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include "common/Aufrufe_Aufzeichnen.h"
#include "mainwindow/core/Kernbuch_Zugang.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Installation.h"

// Every window discarded and every shared global, the program's folder, the
// screen and the font back to their start values.
inline void Testumgebung_Zuruecksetzen() {
  plat::ReleaseCapture();
  plat::Form::discardAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  plat::resetEndForTests();
  plat::Screen::setMousePointer(plat::vbDefault);
  Variablen_Zuruecksetzen();
  plat::setAppPath(QString());
  plat::Screen::setSizeForTests(0, 0);
  plat::Screen::setDpiForTests(0);
  plat::TextMetrics::useTestFont(false);
}

class KernbuchFixture : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString folder = temp.filePath(QStringLiteral("inst"));
  tools::InstallationBuilder b{folder, tools::Content::SettingsOnly};
  Aufrufe_Aufzeichnen aufrufe;  // calls into other windows, for the test's lifetime
  QList<Fensteranfrage>& fenster = aufrufe.fenster;
  bool& fenster_da = aufrufe.fenster_da;  // what entries with a result answer
  int breite = 800, hoehe = 600;          // the screen for Starten()

  void SetUp() override {
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setDpiForTests(96);
  }

  void TearDown() override { Testumgebung_Zuruecksetzen(); }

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
    if (laden) Kernbuch_Inneres().Load();
  }

  // A screenshot of a widget in the test's folder; with LEXIKON_BILDER set to
  // a folder, a copy goes there to be looked at.
  void Bild_Ablegen(QWidget* w, const QString& name) {
    const QImage bild = w->grab().toImage();
    ASSERT_TRUE(bild.save(temp.filePath(name)));
    const QString ablage = qEnvironmentVariable("LEXIKON_BILDER");
    if (!ablage.isEmpty()) bild.save(ablage + u'/' + name);
  }

  // Opens a section as the menus do.
  void Bereich(const QString& schluessel) {
    Kernbuch_Inneres().setTag(schluessel);
    Kernbuch_Inneres().Neues_Buch();
  }
};
