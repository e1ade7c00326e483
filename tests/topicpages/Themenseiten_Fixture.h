// The shared set-up of the topic-page, slide-show and video tests: the sample
// installation (written once per test program) or one with exactly the rows a
// test adds, started as the encyclopedia starts on a screen of a chosen size,
// with the fixed-width test font, a multimedia backend that records every
// command, and every window and shared global back to its start after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "common/KernbuchFixture.h"
#include "mainwindow/core/Kernbuch_Zugang.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/mm/Mci.h"
#include "platform/mm/RecordingBackend.h"
#include "tools/builder/Installation.h"
#include "topicpages/Anmelden.h"
#include "topicpages/frm_HotSpot.h"

class Themenseiten_Test : public KernbuchFixture {
 protected:
  static inline QTemporaryDir* Beispiel = nullptr;
  plat::mm::RecordingBackend* Mm = nullptr;

  static QString Beispielordner() { return Beispiel->filePath(QStringLiteral("inst")); }

  static void SetUpTestSuite() {
    Beispiel = new QTemporaryDir;
    tools::InstallationBuilder sample(Beispielordner());
    sample.build();
  }
  static void TearDownTestSuite() {
    delete Beispiel;
    Beispiel = nullptr;
  }

  void SetUp() override {
    KernbuchFixture::SetUp();
    breite = 1024;
    hoehe = 768;
    Themenseiten_Anmelden();
    auto Aufnahme = std::make_unique<plat::mm::RecordingBackend>();
    Mm = Aufnahme.get();
    plat::mm::setBackend(std::move(Aufnahme));
  }

  // The folder for a test's screenshots: its own temporary folder, or the
  // folder named by LEXIKON_SCREENSHOTS to look at them afterwards.
  QString Bildpfad(const QString& Name) {
    const QString Ziel = qEnvironmentVariable("LEXIKON_SCREENSHOTS");
    return (Ziel.isEmpty() ? temp.path() : Ziel) + QLatin1Char('/') + Name;
  }

  void TearDown() override {
    plat::mciSendString(QStringLiteral("close all"));
    plat::mm::setBackend(nullptr);
    RS_Dia_Ablauf.reset();
    KernbuchFixture::TearDown();
  }

  // Runs the program's start steps on the sample installation and loads the main window.
  void Beispiel_Starten() {
    plat::Screen::setSizeForTests(breite, hoehe);
    plat::setAppPath(Beispielordner());
    Pfade_Setzen();
    ASSERT_TRUE(Aufloesung_Pruefen());
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    Kernbuch_Inneres().Load();
  }

  // Opens a topic page from the main window's menu by its title, as the user does.
  void Seite_Oeffnen(const QString& Titel) { Kernbuch_Inneres().Themenseite_anzeigen(Titel, true); }

  static frm_HotSpot& Seite() { return frm_HotSpot_(); }

  // The ID of a headword of the installation.
  static qint64 Id_von(const QString& Druckwort) {
    auto rs =
        DB_Lexikon->OpenRecordset(QStringLiteral("SELECT ID FROM Lexikon_Druckwort WHERE Druckwort = ?"),
                                  plat::dbOpenSnapshot, {Druckwort});
    return rs->Eof() ? -1 : qint64(plat::asDouble(rs->Field(QStringLiteral("ID"))));
  }

  // A press at a point of the page picture (pixels of the view).
  static void Klick(double x, double y) { Seite().HotSpot_Pic_MouseDown(1, 0, x, y); }
  // The pointer rests at a point of the view for one tick of the hover check.
  static void Zeigen(double x, double y) {
    Seite().HotSpot_Pic_MouseMove(0, 0, x, y);
    Seite().Hover_Pruefen();
  }
};
