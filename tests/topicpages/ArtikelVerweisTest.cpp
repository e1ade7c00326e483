// An article link on a topic page opened from the start page: the main
// window, loaded anew, shows the general encyclopedia, which lacks the
// animal; after Yes the link reaches its article in the section that holds it.
#include "Themenseiten_Fixture.h"
#include "platform/forms/MessageBox.h"
#include "shell/frm_Info.h"
#include "shell/mod_Variablen.h"
#include "startpage/frm_Startseite.h"
#include "tools/media/Pictures.h"

namespace {

class ArtikelVerweisTest : public Themenseiten_Test {
 protected:
  int Fragen = 0;
  // Yes to the first two questions, then No: a link that asked for ever ends.
  plat::ModalHook Antworten{[this](plat::ModalRequest& r) {
    if (r.form == &frm_Info_()) {
      ++Fragen;
      (Fragen <= 2 ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(1, 0, 1, 1);
    }
    return plat::vbOK;
  }};
  qint64 Loewe = 0;

  void SetUp() override {
    Themenseiten_Test::SetUp();
    b.addHeadword({.druckwort = QStringLiteral("Anfang")});
    Loewe = b.addHeadword({.druckwort = QStringLiteral("Löwe"),
                           .sections = {QStringLiteral("Tierlex")},
                           .artikel = QStringLiteral("Ein Raubtier.")});
    b.addTopicPage(
        {.id = 50,
         .titel = QStringLiteral("Tiere der Savanne"),
         .seitenname = QStringLiteral("TS_Savanne"),
         .lexikon = QStringLiteral("Tierlex"),
         .sort = 1,
         .rows = {
             {.zusatz = QStringLiteral("<START HDD:savanne.jpg>")},
             {.x1 = 10, .x2 = 200, .y1 = 10, .y2 = 200, .mouseClk = QStringLiteral("<L_%1>").arg(Loewe)}}});
    b.addFile(QStringLiteral("MM_Medien/Hotspot/savanne.jpg"),
              [](const QString& p) { tools::writeHotspotPicture(p, QStringLiteral("Savanne"), {}); });
  }
};

TEST_F(ArtikelVerweisTest, YesOpensTheLinkedArticleInItsOwnSection) {
  Starten();
  Kernbuch_Inneres().Unload();
  frm_Startseite_().Load();
  frm_Startseite_().Themenseite_anzeigen(QStringLiteral("Tiere der Savanne"), true);
  ASSERT_TRUE(Seite().Visible());
  ASSERT_FALSE(Kernbuch_Inneres().isLoaded());
  const int vorher = Verlauf_Anzahl;
  Klick(100, 100);
  EXPECT_EQ(Fragen, 1);
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  EXPECT_TRUE(k.Visible());
  EXPECT_EQ(k.Tag(), QStringLiteral("Tierlex"));
  EXPECT_EQ(k.Seite->Tag(), QString::number(Loewe));
  EXPECT_EQ(k.Headline->Caption(), QStringLiteral("Löwe"));
  EXPECT_FALSE(Seite().isLoaded());
  ASSERT_EQ(Verlauf_Anzahl, vorher + 1);
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Eintrag, double(Loewe));
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Lexikon, 6);
}

}  // namespace
