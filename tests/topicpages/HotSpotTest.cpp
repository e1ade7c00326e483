// The topic page on the sample installation: opening a START page and the
// STRIPE panorama, hits, hover pictures, the click tags, panorama steps and
// limits, history, back, and the page's failures; on pages built for the
// case, article links outside the section and the history menu's rows.
#include <functional>
#include <memory>

#include <QImage>
#include <QTest>

#include "Themenseiten_Fixture.h"
#include "markup/Seite_Darstellen.h"
#include "platform/forms/MessageBox.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/frm_Info.h"
#include "shell/mod_Variablen.h"
#include "tools/media/Pictures.h"

namespace {

class HotSpotTest : public Themenseiten_Test {};

// The sample page "Die Alpen entdecken": eight hotspots, two rows of four.
constexpr int Zugspitze_X = 100, Oben_Y = 100, Unten_Y = 300;

TEST_F(HotSpotTest, StartPageOpensFromTheMenuAndReplacesTheMainWindow) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  ASSERT_TRUE(s.isLoaded());
  EXPECT_TRUE(s.Visible());
  EXPECT_FALSE(Kernbuch_Inneres().isLoaded());
  // Hover and click entries: five rows with both, three with clicks only.
  EXPECT_EQ(s.Hotspot_Anzahl, 13 - 1);
  EXPECT_FALSE(s.pic_Scroll_Container->Visible());
  EXPECT_EQ(s.HotSpot_Pic->picture().image().width(), 800);
  // At 1024 x 768 the picture stands centred, 1400 twips lower than designed.
  EXPECT_DOUBLE_EQ(s.HotSpot_Pic->Left(), 112 * 15);
  EXPECT_DOUBLE_EQ(s.HotSpot_Pic->Top(), 112 * 15 + 1400);
  EXPECT_EQ(Verlauf_Liste[size_t(Verlauf_Anzahl - 1)].Lexikon, 8);
  EXPECT_EQ(Verlauf_Liste[size_t(Verlauf_Anzahl - 1)].Text, QStringLiteral("Die Alpen entdecken"));
  s.window()->grab().save(Bildpfad(QStringLiteral("themenseite.png")));
}

TEST_F(HotSpotTest, HitTestUsesStrictEdgesAndTheEarliestEntry) {
  frm_HotSpot& s = Seite();
  s.Hotspot_Anzahl = 3;
  s.Hotspots[0] = {10, 20, 10, 20, 0};
  s.Hotspots[1] = {15, 40, 15, 40, 1};  // overlaps the first
  s.Hotspots[2] = {50, 50, 0, 100, 2};  // X1 = X2: never hit
  struct Fall {
    int x, y, treffer;
  } Faelle[] = {{10, 15, -1}, {11, 15, 0}, {19, 19, 0},  {20, 15, -1}, {16, 16, 0},
                {20, 16, 1},  {39, 39, 1}, {40, 39, -1}, {50, 50, -1}, {0, 0, -1}};
  for (const Fall& f : Faelle) EXPECT_EQ(s.Hotspot_Treffer(f.x, f.y), f.treffer) << f.x << "," << f.y;
  s.Hotspot_Anzahl = 1;
  EXPECT_EQ(s.Hotspot_Treffer(39, 39), -1) << "entries past the count are not looked at";
}

TEST_F(HotSpotTest, HoverShowsPicturesAtTheirPlacesAndSetsThePointer) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  Zeigen(500, Oben_Y);  // Steinadler: two pictures
  EXPECT_EQ(s.MM_Pic_Anzahl, 2);
  plat::PictureBox* a = s.HotSpot_MM_Pic(0);
  plat::PictureBox* b = s.HotSpot_MM_Pic(1);
  EXPECT_TRUE(a->Visible());
  EXPECT_DOUBLE_EQ(a->Left(), 421);
  EXPECT_DOUBLE_EQ(a->Top(), 191);
  EXPECT_DOUBLE_EQ(b->Left(), 581);
  EXPECT_DOUBLE_EQ(a->Height(), a->picture().image().height() - 2) << "the bottom two rows are cut";
  EXPECT_EQ(s.HotSpot_Pic->MousePointer(), plat::vbArrowQuestion);
  s.window()->grab().save(Bildpfad(QStringLiteral("hover.png")));
  // Straight to a hotspot without hover pictures: the others go in the same tick.
  Zeigen(700, Oben_Y);
  EXPECT_FALSE(a->Visible());
  EXPECT_FALSE(b->Visible());
  EXPECT_EQ(s.MM_Pic_Anzahl, 0);
  EXPECT_EQ(s.HotSpot_Pic->MousePointer(), plat::vbArrowQuestion);
  Zeigen(5, 5);
  EXPECT_EQ(s.HotSpot_Pic->MousePointer(), plat::vbArrow);
  EXPECT_EQ(a->Tag(), QStringLiteral("-999"));
}

TEST_F(HotSpotTest, ArticleLinkOpensTheEntryInTheMainWindowWithAHistoryEntry) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  const int vorher = Verlauf_Anzahl;
  Klick(Zugspitze_X, Oben_Y);
  EXPECT_FALSE(Seite().isLoaded());
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  ASSERT_TRUE(k.isLoaded());
  EXPECT_TRUE(k.Visible());
  EXPECT_EQ(k.Seite->Tag(), QString::number(Id_von(QStringLiteral("Zugspitze"))));
  EXPECT_EQ(Verlauf_Anzahl, vorher + 1);
}

TEST_F(HotSpotTest, PopUpAndSoundOfOneClickBothActAndThePopUpGoesOnTheSecondMove) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  Klick(500, Oben_Y);  // <POP (Steinadler im Flug),430,190><SND "HDD:adler.wav" ...>
  ASSERT_TRUE(s.PopUp_Container->Visible());
  EXPECT_DOUBLE_EQ(s.PopUp_Container->Left(), 430 * 15 + s.HotSpot_Pic->Left());
  EXPECT_DOUBLE_EQ(s.PopUp_Container->Top(), 190 * 15 + s.HotSpot_Pic->Top());
  EXPECT_TRUE(s.PopUp_Label->Caption().startsWith(QStringLiteral("Der Steinadler segelt")));
  EXPECT_FALSE(s.PopUp_Label->Caption().contains(u'<')) << "a plain text, no markup";
  s.window()->grab().save(Bildpfad(QStringLiteral("popup.png")));
  EXPECT_TRUE(Mm->log().join(QLatin1Char('\n')).contains(QStringLiteral("adler.wav")));
  EXPECT_TRUE(s.Bild(1)->Visible()) << "the sound's floating window";
  s.HotSpot_Pic_MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(s.PopUp_Container->Visible());
  s.HotSpot_Pic_MouseMove(1, 0, 11, 10);
  EXPECT_TRUE(s.PopUp_Container->Visible()) << "a move with a button held keeps it";
  s.HotSpot_Pic_MouseMove(0, 0, 12, 10);
  EXPECT_FALSE(s.PopUp_Container->Visible());
  // A click elsewhere leaves the media window; a hit on a hotspot closes it.
  Klick(5, 5);
  EXPECT_TRUE(s.Bild.exists(1));
  Klick(500, Unten_Y);  // Bild und Klang: a picture and an MP3 window
  EXPECT_TRUE(Mm->log().join(QLatin1Char('\n')).contains(QStringLiteral("alphorn.mp3")));
}

TEST_F(HotSpotTest, TypingIntoTheFixedTextHidesIt) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  Klick(300, Oben_Y);  // <FST "HDD:ts_gletscher.rtf">
  ASSERT_TRUE(s.Feste_RTFBox->isVisibleTo(s.HotSpot_Pic));
  QTest::keyClicks(s.Feste_RTFBox->focusProxy(), "x");
  EXPECT_FALSE(s.Feste_RTFBox->isVisibleTo(s.HotSpot_Pic));
}

TEST_F(HotSpotTest, FixedTextAndArticlePanelAppearAndTheNextClickHidesThem) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  Klick(300, Oben_Y);  // <FST "HDD:ts_gletscher.rtf">
  ASSERT_TRUE(s.Feste_RTFBox->isVisible() || s.Feste_RTFBox->isVisibleTo(s.HotSpot_Pic));
  EXPECT_TRUE(s.Feste_RTFBox->text().contains(QStringLiteral("Aletschgletscher")));
  Klick(700, Oben_Y);  // <FIX Alpen,380,40,400,380>
  EXPECT_FALSE(s.Feste_RTFBox->isVisibleTo(s.HotSpot_Pic));
  ASSERT_TRUE(s.Lexikon_Seite->Visible());
  EXPECT_DOUBLE_EQ(s.Lexikon_Seite->Left(), 380);
  EXPECT_DOUBLE_EQ(s.Lexikon_Seite->Top(), 40);
  EXPECT_DOUBLE_EQ(s.Lexikon_Seite->Width(), 400);
  EXPECT_EQ(s.Seite->Tag(), QString::number(Id_von(QStringLiteral("Alpen"))));
  EXPECT_EQ(s.Headline->Caption(), QStringLiteral("Alpen Gebirge")) << "headword, blank, appendix";
  EXPECT_EQ(s.S_VG1->BackColor(), Lexikon_Farbe1) << "the thumb takes the section's first colour";
  s.window()->grab().save(Bildpfad(QStringLiteral("panel.png")));
  Klick(5, 5);
  EXPECT_FALSE(s.Lexikon_Seite->Visible());
}

TEST_F(HotSpotTest, ArticleWindowTagPassesTheIdAndTheWalkGoesOn) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  QList<long> Ids;
  auto g = Aufrufe.Artikel_Anzeigen.Ersetzen([&](long id) { Ids << id; });
  auto z = Aufrufe.Artikel_Zeigen.Ersetzen([&](plat::Form* Besitzer) { EXPECT_EQ(Besitzer, &Seite()); });
  Klick(100, Unten_Y);  // <TXT Mont Blanc>
  ASSERT_EQ(Ids.size(), 1);
  EXPECT_EQ(Ids[0], Id_von(QStringLiteral("Mont Blanc")));
  EXPECT_TRUE(Seite().Visible());
}

TEST_F(HotSpotTest, TagsAfterOneThatUnloadedThePageDoNotRun) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  // The article window's own link leaves for the main window and unloads the page.
  int Fenster = 0;
  auto g = Aufrufe.Artikel_Anzeigen.Ersetzen([](long) {});
  auto z = Aufrufe.Artikel_Zeigen.Ersetzen([&](plat::Form*) {
    ++Fenster;
    s.Unload();
  });
  // Mont Blanc's row gets a second tag after its article window; the suite's
  // other tests share the installation, so the row gets its tag back.
  const std::shared_ptr<plat::Recordset> Zeilen = RS_Hotspot_Seite;
  const int Satz = int(s.Hotspots[7].Satzposition);
  const auto Setzen = [&](const QVariant& Wert) {
    Zeilen->setAbsolutePosition(Satz);
    Zeilen->Edit();
    Zeilen->setField(QStringLiteral("MouseClk"), Wert);
    Zeilen->Update();
  };
  Zeilen->setAbsolutePosition(Satz);
  const QVariant Vorher = Zeilen->Field(QStringLiteral("MouseClk"));
  const std::unique_ptr<const QVariant, std::function<void(const QVariant*)>> Zurueck(
      &Vorher, [&](const QVariant* v) { Setzen(*v); });
  Setzen(QStringLiteral("<TXT %1><FIX %1,10,10,300,300>").arg(Id_von(QStringLiteral("Alpen"))));
  Klick(100, Unten_Y);
  EXPECT_EQ(Fenster, 1);
  EXPECT_FALSE(s.isLoaded()) << "the panel tag must not load the page again";
}

TEST_F(HotSpotTest, BackReturnsToTheMainWindowWithoutAHistoryEntryAndClosesMedia) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  Klick(500, Unten_Y);  // two media windows
  const int vorher = Verlauf_Anzahl;
  Seite().btn_Zurueck_MouseDown();
  EXPECT_FALSE(Seite().isLoaded());
  EXPECT_TRUE(Kernbuch_Inneres().Visible());
  EXPECT_EQ(Verlauf_Anzahl, vorher);
  EXPECT_EQ(Mm->openDevices(), 0) << "the sound stopped and closed";
}

TEST_F(HotSpotTest, FloatingWindowsCloseTheirDeviceAndDragWithoutStoppingASound) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  Klick(500, Unten_Y);  // a picture window (1) and an MP3 window (2)
  ASSERT_TRUE(s.Bild.exists(2));
  ASSERT_EQ(Mm->openDevices(), 1);
  Mm->clearLog();
  s.Media_Titel_MouseDown(2, 1, 10, 10);
  EXPECT_FALSE(s.Bild(2)->Visible());
  EXPECT_FALSE(s.btn_Media_Play(2)->Visible());
  s.Media_Titel_MouseMove(2, 210, 110);
  s.Media_Titel_MouseUp(2, 1);
  EXPECT_TRUE(s.Bild(2)->Visible());
  EXPECT_DOUBLE_EQ(s.btn_Media_Play(2)->Top(), s.Bild(2)->Top() + s.Bild(2)->Height());
  EXPECT_FALSE(Mm->log().join('\n').contains(QStringLiteral("stop"))) << "a sound plays on while dragged";
  s.Media_Titel_MouseDown(1, 1, 10, 10);
  s.Media_Titel_MouseUp(1, 1);
  EXPECT_TRUE(s.Bild(1)->Visible());
  s.btn_Medium_schliessen_MouseDown(2);
  EXPECT_FALSE(s.Media_Titel(2)->Visible());
  EXPECT_EQ(Mm->openDevices(), 0) << "closing the window closes its device";
  EXPECT_EQ(s.btn_Media_Stop(2)->Tag(), QStringLiteral("STOP"));
}

TEST_F(HotSpotTest, CloseButtonAsksOnlyOnce) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  int Fragen = 0;
  plat::ModalHook Hook([&](plat::ModalRequest& r) {
    if (r.form && r.form->Name() == QLatin1String("frm_Beenden")) ++Fragen;
    return 0;
  });
  Beenden_offen = true;
  Seite().btn_Ende_MouseDown();
  EXPECT_EQ(Fragen, 0);
  Beenden_offen = false;
  Seite().btn_Ende_MouseDown();
  EXPECT_EQ(Fragen, 1);
}

}  // namespace

namespace {

class HotSpotPanelTest : public Themenseiten_Test {};

TEST_F(HotSpotPanelTest, PanelScrollsItsOwnArticleAndItsLinksOpenTheMainWindow) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  frm_HotSpot& s = Seite();
  s.Timer2_Timer();
  EXPECT_FALSE(s.Timer2->Enabled()) << "the first tick finds no arrow held";
  Klick(700, 100);  // <FIX Alpen,...>
  ASSERT_TRUE(s.Lexikon_Seite->Visible());
  EXPECT_EQ(Artikel_Startzeile, 0);
  const qint64 Alpen = Id_von(QStringLiteral("Alpen"));
  // An article window of a later tag left its own entry in RS_Artikel.
  RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID = ?"),
                                         plat::dbOpenDynaset, {Id_von(QStringLiteral("Zugspitze"))});
  EXPECT_TRUE(s.Scrollen().btn_Artikel_Unten_Click());
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_EQ(qint64(plat::asDouble(RS_Artikel->Field(QStringLiteral("ID")))), Alpen)
      << "each step draws the panel's own article";
  // The first article link drawn in the panel.
  int Link = -1;
  for (int i = 0; i < Link_Anzahl && Link < 0; ++i)
    if (Link_Bereiche[size_t(i)].Ziel.startsWith(QLatin1String("XXX"))) Link = i;
  ASSERT_GE(Link, 0);
  const Link_Bereich r = Link_Bereiche[size_t(Link)];
  const int vorher = Verlauf_Anzahl;
  s.Seite_MouseDown(1, 0, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  EXPECT_FALSE(s.isLoaded());
  ASSERT_TRUE(Kernbuch_Inneres().Visible());
  EXPECT_EQ(Kernbuch_Inneres().Seite->Tag(), r.Ziel.mid(3));
  EXPECT_EQ(Verlauf_Anzahl, vorher + 1);
}

}  // namespace

namespace {

// Pages of the animals' menu built for the case: links to an entry inside and
// outside the section, and pages that lead to one another.
class HotSpotVerweisTest : public Themenseiten_Test {
 protected:
  qint64 Igel = 0, Berg = 0;
  QStringList Fragen;
  bool Ja = false;  // the answer to the question
  plat::ModalHook Antworten{[this](plat::ModalRequest& r) {
    if (r.kind == plat::ModalRequest::Kind::Form && r.form == &frm_Info_()) {
      Fragen << frm_Info_().Info_Label->Caption();
      (Ja ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(1, 0, 1, 1);
    }
    return plat::vbOK;
  }};

  void SetUp() override {
    Themenseiten_Test::SetUp();
    Igel = b.addHeadword({.druckwort = "Igel", .sections = {"kernbuch", "Tierlex"}, .artikel = "Stachelig."});
    Berg = b.addHeadword({.druckwort = "Berg", .artikel = "Hoch."});
    b.addFile(QStringLiteral("MM_Medien/Hotspot/bild.jpg"),
              [](const QString& p) { tools::writeHotspotPicture(p, QStringLiteral("Probe"), {}); });
    Seite_Anlegen(QStringLiteral("Wald"), QStringLiteral("TS_Wald"), 1, QStringLiteral("TS_See"));
    Seite_Anlegen(QStringLiteral("See"), QStringLiteral("TS_See"), 2, QStringLiteral("TS_Wiese"));
    Seite_Anlegen(QStringLiteral("Wiese"), QStringLiteral("TS_Wiese"), 3, QStringLiteral("TS_Wald"));
  }
  // A page whose regions link to Igel, to Berg and to the page `Weiter`.
  void Seite_Anlegen(const QString& Titel, const QString& Tabelle, int sort, const QString& Weiter) {
    tools::TopicPage p{
        .titel = Titel, .seitenname = Tabelle, .lexikon = QStringLiteral("Tierlex"), .sort = sort};
    p.rows.push_back({.zusatz = QStringLiteral("<START HDD:bild.jpg>")});
    p.rows.push_back(
        {.x1 = 0, .x2 = 100, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<L_%1>").arg(Igel)});
    p.rows.push_back(
        {.x1 = 100, .x2 = 200, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<L_%1>").arg(Berg)});
    p.rows.push_back({.x1 = 200, .x2 = 300, .y1 = 0, .y2 = 100, .mouseClk = "<THE " + Weiter + ">"});
    b.addTopicPage(p);
  }
  // The program on the animals' section, its first page opened from the
  // section's topic-page menu.
  void Oeffnen() {
    Starten();
    Bereich(QStringLiteral("Tierlex"));
    Kernbuch_Inneres().btn_Menu_MouseDown(3);
    Kernbuch_Inneres().Submenu->fireMouseDown(1, 0, 5, Submenu_Zeilenhoehe / 2);
    ASSERT_TRUE(Seite().Visible());
    ASSERT_EQ(RS_Hotspot_Seite->source(), QStringLiteral("TS_Wald"));
  }
};

// A link to an entry of the section opens it without a question; outside the
// section the question decides: yes opens it in the main section and leaves
// the page, no stays on the page.
TEST_F(HotSpotVerweisTest, ArticleLinksOutsideTheSectionAskAndOnlyYesLeavesThePage) {
  const struct {
    int x;
    bool ja;
    int fragen;
    bool verlassen;
    const char* bereich;
  } Faelle[] = {
      {50, false, 0, true, "Tierlex"}, {150, true, 1, true, "Kernbuch"}, {150, false, 1, false, ""}};
  for (const auto& f : Faelle) {
    SCOPED_TRACE(testing::Message() << f.x << " " << f.ja);
    Oeffnen();
    Ja = f.ja;
    Fragen.clear();
    const int vorher = Verlauf_Anzahl;
    Klick(f.x, 50);
    EXPECT_EQ(Fragen.size(), f.fragen);
    EXPECT_EQ(Seite().isLoaded(), !f.verlassen);
    frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
    EXPECT_EQ(k.isLoaded() && k.Visible(), f.verlassen);
    EXPECT_EQ(Verlauf_Anzahl, vorher + (f.verlassen ? 1 : 0));
    if (f.verlassen) {
      EXPECT_EQ(k.Tag(), QString::fromLatin1(f.bereich));
      EXPECT_EQ(k.Seite->Tag(), QString::number(f.x < 100 ? Igel : Berg));
    } else {
      EXPECT_TRUE(Seite().Visible());
      EXPECT_EQ(RS_Hotspot_Seite->source(), QStringLiteral("TS_Wald"));
    }
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

// The history menu lists the newest entry first; a row opens its own entry.
TEST_F(HotSpotVerweisTest, AHistoryRowOpensItsOwnPage) {
  const struct {
    int zeile;
    const char* tabelle;
  } Faelle[] = {{0, "TS_Wiese"}, {1, "TS_See"}, {2, "TS_Wald"}};
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.zeile);
    Oeffnen();
    frm_HotSpot& s = Seite();
    Klick(250, 50);  // to the lake
    Klick(250, 50);  // to the meadow
    ASSERT_EQ(RS_Hotspot_Seite->source(), QStringLiteral("TS_Wiese"));
    ASSERT_EQ(Verlauf_Anzahl, 3);
    s.btn_Navigation_MouseDown(2);
    ASSERT_TRUE(s.Submenu->Visible());
    s.Submenu_MouseDown(1, 0, 5, (f.zeile + 0.5) * Submenu_Zeilenhoehe);
    EXPECT_EQ(RS_Hotspot_Seite->source(), QString::fromLatin1(f.tabelle));
    EXPECT_EQ(Verlauf_Position, 2 - f.zeile);
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

}  // namespace
