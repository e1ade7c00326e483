// The encyclopedia's start through Main with every window registered as the
// program registers them: how often the main window is laid out and opens
// its section, and which window the start leaves on the screen.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/Lexikon_Anmeldungen.h"
#include "common/KernbuchFixture.h"
#include "mainwindow/core/Kernbuch_Zugang.h"
#include "platform/db/Recordset.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "startpage/frm_Startseite.h"
#include "tools/builder/Installation.h"

namespace {

class StartablaufTest : public ::testing::TestWithParam<bool> {
 protected:
  QTemporaryDir temp;
  QString folder = temp.filePath(QStringLiteral("inst"));
  tools::InstallationBuilder b{folder, tools::Content::SettingsOnly};

  void SetUp() override {
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setDpiForTests(96);
    plat::Screen::setSizeForTests(800, 600);
  }

  void TearDown() override { Testumgebung_Zuruecksetzen(); }
};

TEST_P(StartablaufTest, MainLaysTheMainWindowOutAndOpensItsSectionOnce) {
  const bool startseite = GetParam();
  const qint64 apfel = b.addHeadword({.druckwort = "Apfel"});
  const qint64 haus = b.addHeadword({.druckwort = "Haus"});
  b.setProgramm("Startseite_anzeigen", startseite);
  b.build();
  plat::setAppPath(folder);
  Lexikon_Anmeldungen();
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  k.Layout_Anzahl = 0;
  k.Bereich_Oeffnungen = 0;
  plat::ModalHook boxen([](plat::ModalRequest&) { return plat::vbOK; });

  ASSERT_TRUE(Main());

  EXPECT_TRUE(boxen.requests().isEmpty());
  EXPECT_EQ(k.Layout_Anzahl, 1);
  EXPECT_EQ(k.Bereich_Oeffnungen, 1);
  if (startseite) {
    // The main window gave way to the start page and left it the general
    // encyclopedia's selection, with which the start page's search works.
    EXPECT_FALSE(k.isLoaded());
    EXPECT_TRUE(frm_Startseite_().Visible());
    ASSERT_TRUE(RS_Auswahl);
    EXPECT_EQ(RS_Auswahl->RecordCount(), 2);
    frm_Startseite_().Suchwort->setText("Ha");
    frm_Startseite_().btn_Finden_MouseDown();
    EXPECT_EQ(k.Seite->Tag(), QString::number(haus));
    EXPECT_FALSE(frm_Startseite_().isLoaded());
  } else {
    EXPECT_FALSE(frm_Startseite_().isLoaded());
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.Tag(), "Kernbuch");
    EXPECT_EQ(k.Seite->Tag(), QString::number(apfel));
  }
}

INSTANTIATE_TEST_SUITE_P(Startseite_anzeigen, StartablaufTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ja" : "Nein"; });

}  // namespace
