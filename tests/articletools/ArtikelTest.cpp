// The separate article window: its layout, entry and text mode, scrolling
// with its arrows and repeat, anchor jumps, and article links that open the
// entry in the main window (inside and outside the selection, with the
// question answered yes and no), media links and locked links.
#include <QTemporaryDir>

#include "WerkzeugFixture.h"
#include "articletools/frm_Artikel.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Variant.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Info.h"

namespace {

// The tests fill a small dictionary whose articles link to one another, show an entry in the
// article window and click the middle of a drawn link. They then compare the article window, the
// main window behind it and the history list with their state before the click. Questions to the
// user are answered by a modal hook, which reads Ja and notes the question in Fragen, so a test
// sets Ja before it clicks. The link regions and the scroll position are globals filled by
// drawing, so an entry must be shown before a link can be found. These numbers are the entry IDs
// used in the link tags.
constexpr qint64 Start = 1, Igel = 2, Person = 3, Herz = 5, Lang = 6;

// The sections given to the entries decide which links lead outside the selection. Person is in
// the main section and the persons' one, Igel in the main section and the animals' one, Herz in
// the medicine section alone.
class ArtikelFensterTest : public WerkzeugFixture {
 protected:
  QTemporaryDir ablage;
  QStringList Fragen;
  // Read when the question comes up, not when the hook is built, so a test can set it at any time
  // before the click.
  bool Ja = false;
  std::unique_ptr<plat::ModalHook> hook;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    b.setProgramm("Starteintrag", "anfang");
    // One article carries both kinds of link: a tag such as <L_3> is found after drawing under the
    // target XXX3, the picture under a target that begins with PIC.
    b.addHeadword({.id = Start,
                   .druckwort = "Anfang",
                   .artikel = "Zum <L_2>Igel<END>, zur <L_3>Person<END>, zum <L_5>Herz<END> und ein "
                              "<PIC \"HDD:bild.bmp\", \"Ein Bild\">."});
    b.addHeadword(
        {.id = Igel, .druckwort = "Igel", .sections = {"kernbuch", "Tierlex"}, .artikel = "Stachelig."});
    b.addHeadword({.id = Person,
                   .druckwort = "Mustermann",
                   .vorname = "Erika",
                   .sections = {"kernbuch", "Personenlex"},
                   .artikel = "Eine Person."});
    b.addHeadword({.id = Herz, .druckwort = "Herz", .sections = {"Medizinlex"}, .artikel = "Ein Organ."});
    // The link in the first line jumps to anchor 7 behind 80 numbered lines. That makes the
    // article longer than the page, which the scrolling tests need.
    QString lang = "<GO_7>Zum Ende<END><NZ>";
    for (int i = 1; i <= 80; ++i) lang += QStringLiteral("Zeile %1<NZ>").arg(i);
    lang += "<REF_7>Das Ende.";
    b.addHeadword({.id = Lang, .druckwort = "Lang", .artikel = lang});
    // The question is a form of its own and not a message box, so it is recognised by its address.
    // Its caption is noted before a button is pressed, as the press may change the form. Other
    // modal requests just get vbOK.
    hook = std::make_unique<plat::ModalHook>([this](plat::ModalRequest& r) {
      if (r.kind == plat::ModalRequest::Kind::Form && r.form == &frm_Info_()) {
        Fragen << frm_Info_().Info_Label->Caption();
        (Ja ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(1, 0, 1, 1);
      }
      return plat::vbOK;
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it goes before the base class tears the windows down.
    hook.reset();
    WerkzeugFixture::TearDown();
  }
  static frm_Artikel& A() { return frm_Artikel_(); }
  static frm_Kernbuch_Inneres& K() { return Kernbuch_Inneres(); }
  // Opens the entry in the article window (loaded, not shown).
  static void Zeigen(qint64 id) { Aufrufe.Artikel_Anzeigen(long(id)); }
  // Takes the middle of the first region whose target matches: x1 = 100 and x2 = 160 give x = 130.
  // Only the first Link_Anzahl entries of Link_Bereiche count. A missing target marks the test as
  // failed but does not stop it; the point (0, 0) is returned then.
  static QPointF Linkpunkt(const QString& ziel) {
    for (int i = 0; i < Link_Anzahl; ++i)
      if (Link_Bereiche[size_t(i)].Ziel == ziel) {
        const Link_Bereich& l = Link_Bereiche[size_t(i)];
        return {(l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2};
      }
    ADD_FAILURE() << "no link " << ziel.toStdString();
    return {};
  }
  static void Klick(const QString& ziel) {
    const QPointF p = Linkpunkt(ziel);
    A().Seite->fireMouseDown(1, 0, p.x(), p.y());
  }
};

TEST_F(ArtikelFensterTest, LayoutAtBothScales) {
  // The second scale is 1024 / 800 = 768 / 600 = 1.28, so the expected width grows from 5010 to
  // 6412.8. The wider tolerance of 15 allows for rounding to whole pixels.
  for (const auto& [w, h, s] : {std::tuple{800, 600, 1.0}, std::tuple{1024, 768, 1.28}}) {
    breite = w;
    hoehe = h;
    Starten();
    Zeigen(Lang);
    EXPECT_NEAR(A().Width(), 5010 * s, 15);
    EXPECT_NEAR(A().Height(), 5610 * s, 15);
    EXPECT_NEAR(A().Left(), 726 * s, 15);
    EXPECT_NEAR(A().Top(), 1769 * s, 15);
    EXPECT_NEAR(A().Lexikon_Seite->Left(), 150 * s, 1);
    EXPECT_NEAR(A().Lexikon_Seite->Top(), A().Titel->Height() + 150 * s, 1);
    EXPECT_NEAR(A().Seite->Width(), A().Width() - 400 * s - A().Lexikon_Seite->Left(), 15);
    EXPECT_NEAR(A().btn_Artikel_Oben->Left(), A().Seite->Left() + A().Seite->Width() + 45 * s, 15);
    EXPECT_NEAR(A().btn_Artikel_Unten(1)->Top(), A().S_HG1->Top() + A().S_HG1->Height(), 1);
    EXPECT_NEAR(A().Btn_Schliessen->Left() + A().Btn_Schliessen->Width(), A().Width() - Twips_pro_Pixel, 1);
    EXPECT_FALSE(A().S_HG1->isHidden());  // the text is longer than the page
    EXPECT_EQ(A().Headline->Caption(), QStringLiteral("Lang"));
    A().window()->grab().save(ablage.filePath(QStringLiteral("artikel_%1.png").arg(w)));
    // The second pass needs new windows and fresh globals, or it would measure the layout of the
    // first scale.
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

TEST_F(ArtikelFensterTest, EntryModeHeadsPersonsWithTheirFirstName) {
  Starten();
  Zeigen(Person);
  EXPECT_EQ(A().Seite->Tag(), QStringLiteral("3"));
  EXPECT_EQ(A().Headline->Caption(), QStringLiteral("Erika Mustermann"));
  EXPECT_EQ(plat::asLong(RS_Artikel->Field(QStringLiteral("ID"))), Person);
  // The article is two words long and fits the page, so the scroll track stays hidden.
  EXPECT_TRUE(A().S_HG1->isHidden());
}

TEST_F(ArtikelFensterTest, TextModeScrollsWithoutReadingTheDatabase) {
  Starten();
  QString text;
  for (int i = 1; i <= 60; ++i) text += QStringLiteral("Meldung %1<NZ>").arg(i);
  Aufrufe.Artikel_Text_Anzeigen(text, QStringLiteral("Aktuelles"));
  EXPECT_TRUE(A().Seite->Tag().isEmpty());
  EXPECT_EQ(A().Headline->Caption(), QStringLiteral("Aktuelles"));
  // With the recordset gone, scrolling can only draw from the text it was given. The last check
  // shows that the arrows have not opened a new one.
  RS_Artikel.reset();
  A().btn_Artikel_Unten(0)->fireClick();
  A().btn_Artikel_Unten(1)->fireClick();
  // Both down arrows move one line each, from 0 to 2, and the up arrow takes one back.
  EXPECT_EQ(Artikel_Startzeile, 2);
  A().btn_Artikel_Oben->fireClick();
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_FALSE(RS_Artikel);
}

TEST_F(ArtikelFensterTest, AHeldArrowRepeatsEvery10msUntilTheRelease) {
  Starten();
  Zeigen(Lang);
  EXPECT_TRUE(A().Timer1->Enabled());
  EXPECT_EQ(A().Timer1->Interval(), 300);
  EXPECT_EQ(A().Timer2->Interval(), 50);
  A().Timer1->fireTimer();  // the first tick after the load finds no arrow held
  EXPECT_FALSE(A().Timer1->Enabled());
  A().btn_Artikel_Unten(0)->fireMouseDown(1, 0, 1, 1);
  EXPECT_TRUE(A().Timer1->Enabled());
  // The press and five ticks together move the text five lines. The interval falls from the first
  // wait of 300 ms to 10 ms while the arrow is held, and the release restores 300 for the next
  // press.
  for (int i = 0; i < 5; ++i) A().Timer1->fireTimer();
  EXPECT_EQ(Artikel_Startzeile, 5);
  EXPECT_EQ(A().Timer1->Interval(), 10);
  A().btn_Artikel_Unten(0)->fireMouseUp(1, 0, 1, 1);
  EXPECT_FALSE(A().Timer1->Enabled());
  EXPECT_EQ(A().Timer1->Interval(), 300);
  // A press at the bottom of the track shows the last page.
  A().S_HG1->fireMouseDown(1, 0, 10, A().S_HG1->Height());
  // The last page starts where the remaining lines just fill it: 82 lines with 20 visible would
  // start at 62.
  EXPECT_EQ(Artikel_Startzeile, Artikel_Zeilenzahl - Artikel_Sichtzeilen);
  A().S_HG1->fireMouseUp(1, 0, 10, 0);
}

TEST_F(ArtikelFensterTest, AnAnchorJumpShowsTheAnchorsPage) {
  Starten();
  Zeigen(Lang);
  // No timer has been fired at this point, so the test sets the flag itself before the jump.
  Darstellung_Bereit = true;
  Klick(QStringLiteral("REF7"));
  // Anchor 7 stands in the last line: the jump shows the last page.
  EXPECT_EQ(Artikel_Startzeile, Artikel_Zeilenzahl - Artikel_Sichtzeilen);
  EXPECT_TRUE(A().isLoaded());
}

TEST_F(ArtikelFensterTest, ALinkInTheSelectionOpensTheEntryInTheMainWindow) {
  Starten();
  K().Show();
  Zeigen(Start);
  const int vorher = Verlauf_Anzahl;
  bool geschlossen = false;
  // The replacement shows the window modally and looks at it as soon as ShowModal returns, which
  // proves that the click itself closed it.
  auto g = Aufrufe.Artikel_Zeigen.Ersetzen([&](plat::Form*) {
    A().ShowModal(&K());
    geschlossen = !A().isLoaded();
  });
  // The click has to come from inside the modal call, since the test's own next line runs only
  // after the window has closed.
  plat::ModalHook klick([&](plat::ModalRequest& r) {
    if (r.form == &A()) Klick(QStringLiteral("XXX3"));
    return plat::vbOK;
  });
  Aufrufe.Artikel_Zeigen(&K());
  EXPECT_TRUE(geschlossen);
  EXPECT_TRUE(Fragen.isEmpty());
  EXPECT_EQ(K().Seite->Tag(), QStringLiteral("3"));
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Erika Mustermann"));
  // An ASSERT, because the lines below read the list at the old count, which is a valid new entry
  // only if one was added.
  ASSERT_EQ(Verlauf_Anzahl, vorher + 1);
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Eintrag, Person);
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Lexikon, 0);
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Text, QStringLiteral("Mustermann"));
}

// Person is not in the animals' section, so the link asks first. After No, the section, the page
// and the list must still carry the tags they had before.
TEST_F(ArtikelFensterTest, OutsideTheSelectionNoKeepsTheWindowAndTheMainWindowsTags) {
  Starten();
  Bereich(QStringLiteral("Tierlex"));
  const QString Seite_vorher = K().Seite->Tag();
  Zeigen(Start);
  Ja = false;
  Klick(QStringLiteral("XXX3"));
  EXPECT_EQ(Fragen.size(), 1);
  EXPECT_TRUE(A().isLoaded());
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_EQ(K().Seite->Tag(), Seite_vorher);
  EXPECT_EQ(K().Listen_Container->Tag(), Seite_vorher);
}

// Person is held by two sections, the main one and the persons' one; Yes must choose the main one.
TEST_F(ArtikelFensterTest, OutsideTheSelectionYesOpensTheMainSection) {
  Starten();
  Bereich(QStringLiteral("Tierlex"));
  Zeigen(Start);
  Ja = true;
  const int vorher = Verlauf_Anzahl;
  Klick(QStringLiteral("XXX3"));
  EXPECT_EQ(Fragen.size(), 1);
  EXPECT_FALSE(A().isLoaded());
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_EQ(K().Seite->Tag(), QStringLiteral("3"));
  ASSERT_EQ(Verlauf_Anzahl, vorher + 1);
  // The entry belongs to the section the link switched to, not to the animals' one.
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Lexikon, 0);
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Eintrag, Person);
  EXPECT_FALSE(Listenposition_halten);
}

// Outside the dictionaries the extra column shows the linked entry; in them
// it is not rebuilt and keeps what it showed.
TEST_F(ArtikelFensterTest, TheExtraColumnFollowsTheLinkOutsideTheDictionaries) {
  // The row counts are chosen to tell a rebuilt column from a kept one. Igel has two rows, 2 * 12
  // = 24 pixels. Entry 31 has three and would give 36, but the column must stay at the 12 of entry
  // 30.
  b.addOutline(Igel, {"Stacheln", "Nahrung"});
  b.addEnglish("gold", 'E', "Das <L_31>Gold<END>.", 30);
  b.addEnglish("gold rush", 'E', "Goldrausch.", 31);
  b.addOutline(30, {"Eins"});
  b.addOutline(31, {"Eins", "Zwei", "Drei"});
  Starten();
  Englisch_Richtung = QStringLiteral("Englisch");
  const struct {
    const char* bereich;
    qint64 von, nach;
    bool gliederung_vorher;
    double gliederung_nachher;  // pixels: 12 a row
  } Faelle[] = {{"Kernbuch", Start, Igel, false, 24}, {"Englischlex", 30, 31, true, 12}};
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.bereich);
    Bereich(QString::fromLatin1(f.bereich));
    K().Eintrag_Oeffnen(long(f.von), false);
    // Start has no outline, so its button is hidden before the click and must appear for Igel;
    // entry 30 has one from the beginning.
    ASSERT_EQ(K().btn_Gliederung->Visible(), f.gliederung_vorher);
    Zeigen(f.von);
    Klick(QStringLiteral("XXX%1").arg(f.nach));
    EXPECT_FALSE(A().isLoaded());
    EXPECT_EQ(K().Seite->Tag(), QString::number(f.nach));
    EXPECT_EQ(K().Liste(0)->Tag(), QString::number(f.nach));
    EXPECT_TRUE(K().btn_Gliederung->Visible());
    EXPECT_DOUBLE_EQ(K().Gliederung_Container->Height(), f.gliederung_nachher);
  }
}

// Yes to the question opens the section that holds the entry; the page, the
// list and the headline then agree, so that a memo made next, saving and
// printing all take the entry shown.
TEST_F(ArtikelFensterTest, YesOpensTheEntryInTheSectionThatHoldsIt) {
  Starten();
  Bereich(QStringLiteral("Tierlex"));
  Zeigen(Start);
  Ja = true;
  const int vorher = Verlauf_Anzahl;
  Klick(QStringLiteral("XXX5"));  // only in the medicine section
  EXPECT_EQ(Fragen.size(), 1);
  EXPECT_FALSE(A().isLoaded());
  EXPECT_EQ(K().Tag(), QStringLiteral("Medizinlex"));
  EXPECT_EQ(K().Seite->Tag(), QStringLiteral("5"));
  EXPECT_EQ(K().Listen_Container->Tag(), QStringLiteral("5"));
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Herz"));
  EXPECT_EQ(K().Liste(0)->Tag(), QStringLiteral("5"));
  ASSERT_EQ(Verlauf_Anzahl, vorher + 1);
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Eintrag, Herz);
  // The history stores a number for the section: 11 for the medicine section here, where the main
  // section gives 0 in the tests above.
  EXPECT_EQ(Verlauf_Liste[size_t(vorher)].Lexikon, 11);
  EXPECT_FALSE(Listenposition_halten);
}

// An entry that no section holds: after Yes the user is told so, and the
// main window stays as it was, in its section and on its article.
TEST_F(ArtikelFensterTest, YesForAnEntryOfNoSectionSaysSoAndChangesNothing) {
  b.addHeadword({.id = 7, .druckwort = "Waise", .sections = {}, .artikel = "Nirgends."});
  Starten();
  // Runs after Starten, through the database the program has open, and before the article is
  // shown, so that the drawn link leads to entry 7.
  DB_Lexikon->Execute("UPDATE Lexikon_Artikel SET Artikel = 'Zur <L_7>Waise<END>.' WHERE ID = 1");
  Bereich(QStringLiteral("Tierlex"));
  const QString Seite_vorher = K().Seite->Tag();
  const QString Kopf_vorher = K().Headline->Caption();
  Zeigen(Start);
  Ja = true;
  const int vorher = Verlauf_Anzahl;
  Klick(QStringLiteral("XXX7"));
  EXPECT_EQ(Fragen.size(), 1);
  // The question was a form and is counted in Fragen, so this list holds just the notice that
  // follows the Yes.
  const QList<plat::ModalRequest> Meldungen = hook->messageBoxes();
  ASSERT_EQ(Meldungen.size(), 1);
  EXPECT_EQ(Meldungen[0].title, QStringLiteral("Hinweis"));
  EXPECT_TRUE(Meldungen[0].text.contains("nicht vorhanden")) << Meldungen[0].text.toStdString();
  EXPECT_TRUE(A().isLoaded());
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_EQ(K().Seite->Tag(), Seite_vorher);
  EXPECT_EQ(K().Listen_Container->Tag(), Seite_vorher);
  EXPECT_EQ(K().Headline->Caption(), Kopf_vorher);
  EXPECT_EQ(Verlauf_Anzahl, vorher);
}

TEST_F(ArtikelFensterTest, AHiddenMainWindowIsShownAndThePagesBehindUnloaded) {
  Starten();
  K().Hide();
  QStringList Entladen;
  // The replacements note the unload calls in their order, which the test checks as well. The
  // returned handles are kept in locals until the test ends.
  auto h = Aufrufe.Hotspot_Entladen.Ersetzen([&] { Entladen << "HotSpot"; });
  auto s = Aufrufe.Startseite_Entladen.Ersetzen([&] { Entladen << "Startseite"; });
  auto q = Aufrufe.QuizFrage_Entladen.Ersetzen([&] { Entladen << "QuizFrage"; });
  Zeigen(Start);
  Klick(QStringLiteral("XXX2"));
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(Entladen, (QStringList{"HotSpot", "Startseite", "QuizFrage"}));
  EXPECT_FALSE(A().isLoaded());
}

TEST_F(ArtikelFensterTest, MediaLinksOpenNothingAndLockedLinksAreText) {
  Starten();
  Zeigen(Start);
  int Links = 0;
  for (int i = 0; i < Link_Anzahl; ++i)
    Links += Link_Bereiche[size_t(i)].Ziel.startsWith(QLatin1String("PIC"));
  // Without a picture link the loop below would click nothing and the checks after it would pass
  // for no reason.
  ASSERT_GT(Links, 0);
  const QString Seite_vorher = K().Seite->Tag();
  for (int i = 0; i < Link_Anzahl; ++i)
    if (Link_Bereiche[size_t(i)].Ziel.startsWith(QLatin1String("PIC"))) {
      const Link_Bereich& l = Link_Bereiche[size_t(i)];
      A().Seite->fireMouseDown(1, 0, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
      break;
    }
  EXPECT_TRUE(A().isLoaded());
  EXPECT_EQ(K().Seite->Tag(), Seite_vorher);
  A().Unload();
  // Set while the window is unloaded, so that the next showing draws the links as text. No region
  // is recorded then, and the pointer stays an arrow.
  Links_Gesperrt = true;
  Zeigen(Start);
  EXPECT_EQ(Link_Anzahl, 0);
  A().Seite->fireMouseMove(0, 0, 100, 100);
  EXPECT_EQ(A().Seite->MousePointer(), plat::vbArrow);
  // The flag is a global, so the test puts it back itself.
  Links_Gesperrt = false;
}

TEST_F(ArtikelFensterTest, PointerOverALinkAsksAndTheTitleBarDrags) {
  Starten();
  Zeigen(Start);
  const QPointF p = Linkpunkt(QStringLiteral("XXX2"));
  A().Seite->fireMouseMove(0, 0, p.x(), p.y());
  EXPECT_EQ(A().Seite->MousePointer(), plat::vbArrowQuestion);
  const double links = A().Left(), oben = A().Top();
  A().Titel->fireMouseDown(1, 0, 300, 60);
  A().Titel->fireMouseMove(1, 0, 450, 120);
  A().Titel->fireMouseUp(1, 0, 450, 120);
  // The pointer moves from (300, 60) to (450, 120) with the button down, so the window must follow
  // by 150 and 60.
  EXPECT_NEAR(A().Left(), links + 150, 15);
  EXPECT_NEAR(A().Top(), oben + 60, 15);
}

}  // namespace
