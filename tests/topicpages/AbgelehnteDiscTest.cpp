// A topic page whose start picture lies on a disc, with the disc prompt
// cancelled, opened each way a user opens a page: from the main window's
// menu, from the start page, and from the topic page's history. The user ends
// in the main window; the page does not show and gets no history entry,
// although going back draws an article whose picture looks for its medium.
#include <functional>

#include "Themenseiten_Fixture.h"
#include "platform/forms/MessageBox.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "startpage/frm_Startseite.h"
#include "tools/media/Pictures.h"

namespace {

// Opens the declined page one way; returns the history's count just before.
struct Oeffner {
  const char* name;
  std::function<int()> oeffnen;
};

class AbgelehnteDiscTest : public Themenseiten_Test, public ::testing::WithParamInterface<Oeffner> {
 protected:
  int Disc_Fragen = 0;
  plat::ModalHook Antworten{[this](plat::ModalRequest& r) {
    if (auto* f = dynamic_cast<frm_CD_Suchen*>(r.form)) {
      ++Disc_Fragen;
      f->btn_Abbrechen->fireClick();
    }
    return plat::vbOK;
  }};

  void SetUp() override {
    Themenseiten_Test::SetUp();
    b.setProgramm(QStringLiteral("Starteintrag"), QStringLiteral("anfang"));
    // The start article's picture lies on the hard disc: drawing it asks for
    // its medium, which clears the flag of a cancelled prompt.
    b.addHeadword({.druckwort = QStringLiteral("Anfang"),
                   .artikel = QStringLiteral("Mit Bild <PM_1 \"HDD:bild.jpg\"> im Text.")});
    b.addFile(QStringLiteral("MM_Medien/Bilder/bild.jpg"),
              [](const QString& p) { tools::writeHotspotPicture(p, QStringLiteral("Bild"), {}); });
    b.addTopicPage({.id = 40,
                    .titel = QStringLiteral("Alpen"),
                    .seitenname = QStringLiteral("TS_Alpen"),
                    .lexikon = QStringLiteral("kernbuch"),
                    .sort = 1,
                    .rows = {{.zusatz = QStringLiteral("<START CD3:ts_alpen.jpg>")}}});
    b.addTopicPage({.id = 41,
                    .titel = QStringLiteral("Wald"),
                    .seitenname = QStringLiteral("TS_Wald"),
                    .lexikon = QStringLiteral("kernbuch"),
                    .sort = 2,
                    .rows = {{.zusatz = QStringLiteral("<START HDD:wald.jpg>")}}});
    b.addTopicPage({.id = 42,
                    .titel = QStringLiteral("Savanne"),
                    .seitenname = QStringLiteral("TS_Savanne"),
                    .lexikon = QStringLiteral("Tierlex"),
                    .sort = 1,
                    .rows = {{.zusatz = QStringLiteral("<START HDD:wald.jpg>")}}});
    b.addFile(QStringLiteral("MM_Medien/Hotspot/wald.jpg"),
              [](const QString& p) { tools::writeHotspotPicture(p, QStringLiteral("Wald"), {}); });
  }
};

TEST_P(AbgelehnteDiscTest, TheUserEndsInTheMainWindowWithoutAHistoryEntry) {
  Starten();
  const int vorher = GetParam().oeffnen();
  EXPECT_EQ(Disc_Fragen, 1);
  ASSERT_TRUE(Kernbuch_Inneres().isLoaded());
  EXPECT_TRUE(Kernbuch_Inneres().Visible());
  EXPECT_FALSE(Seite().isLoaded() && Seite().Visible()) << "no empty topic page";
  EXPECT_FALSE(frm_Startseite_().isLoaded());
  EXPECT_EQ(Verlauf_Anzahl, vorher);
  EXPECT_FALSE(CD_Suche_abgebrochen);
  EXPECT_EQ(Kernbuch_Inneres().Headline->Caption(), QStringLiteral("Anfang"));
  Kernbuch_Inneres().window()->grab().save(
      Bildpfad(QStringLiteral("abgelehnt_%1.png").arg(QString::fromLatin1(GetParam().name))));
  // The topic-page menu holds the main window's section's rows again.
  QStringList Titel;
  for (RS_Themenseiten_Menu->MoveFirst(); !RS_Themenseiten_Menu->Eof(); RS_Themenseiten_Menu->MoveNext())
    Titel << plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Titel")));
  EXPECT_EQ(Titel, (QStringList{QStringLiteral("Alpen"), QStringLiteral("Wald")}));
}

INSTANTIATE_TEST_SUITE_P(
    Oeffner, AbgelehnteDiscTest,
    ::testing::Values(Oeffner{"Hauptfenster",
                              [] {
                                // A history jump left the menu holding every section's rows.
                                RS_Themenseiten_Menu = DB_Hotspot->OpenRecordset(
                                    QStringLiteral("SELECT * FROM Themenseiten_Menu"));
                                const int vorher = Verlauf_Anzahl;
                                Kernbuch_Inneres().Themenseite_anzeigen(QStringLiteral("Alpen"), true);
                                return vorher;
                              }},
                      Oeffner{"Startseite",
                              [] {
                                Kernbuch_Inneres().Unload();
                                frm_Startseite_().Load();
                                const int vorher = Verlauf_Anzahl;
                                frm_Startseite_().Themenseite_anzeigen(QStringLiteral("Alpen"), true);
                                return vorher;
                              }},
                      Oeffner{"Themenverlauf",
                              [] {
                                // From a page that stands, back to the declined one in the page's history.
                                Verlauf_Hinzufuegen(40, QStringLiteral("Alpen"), 8,
                                                    QStringLiteral("Kernbuch"));
                                Kernbuch_Inneres().Themenseite_anzeigen(QStringLiteral("Wald"), true);
                                EXPECT_TRUE(frm_HotSpot_().Visible());
                                const int vorher = Verlauf_Anzahl;
                                frm_HotSpot_().btn_Navigation_MouseDown(0);
                                return vorher;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
