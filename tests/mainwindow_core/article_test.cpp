// The article page: the heading, presses on article links inside and outside
// the selection (the question answered yes and no), the history entries they
// add, anchor jumps, media links, the pointer over links and the opening of a
// history entry.
#include "KernbuchTestSupport.h"
#include "shell/frm_Info.h"

namespace kb {
namespace {

// Presses on the link regions of the article page are fired at the main window, and the page,
// list, heading and history globals are compared afterwards. A link target is XXX with an entry's
// ID, REF with an anchor number, or PIC with a medium. Entries are added before Starten(); later
// changes go by SQL to the open database and show only after Artikel_Anzeigen(). A link that
// leaves the selection asks through a modal form, so an Antworten object has to live during such a
// press.
const QString Frage = QString::fromUtf8(
    "Der von Ihnen gewählte  Begriff ist in der aktuellen Auswahl nicht vorhanden. Soll die aktuelle Auswahl "
    "verlassen und der Begriff im kompletten  Lexikon nachgeschlagen werden ?");

// Answers every modal request: frm_Info by its yes or no button, message boxes with OK.
class Antworten {
 public:
  // The answer is given by firing a press on the form's own button while the request is being
  // handled, so the form's handler runs as it would for a user. The same answer serves every
  // question during the object's life.
  explicit Antworten(bool ja)
      : hook_([this, ja](plat::ModalRequest& r) {
          // Only this one form is answered by a button; another modal form would get vbOK without
          // being recorded.
          if (r.kind == plat::ModalRequest::Kind::Form && r.form == &frm_Info_()) {
            fragen << frm_Info_().Info_Label->Caption();
            (ja ? frm_Info_().Btn_Ja : frm_Info_().Btn_Nein)->fireMouseDown(1, 0, 1, 1);
          } else if (r.kind == plat::ModalRequest::Kind::MessageBox) {
            // Title and text are joined by a bar, so a test can check the title alone with
            // startsWith("Hinweis|").
            meldungen << r.title + "|" + r.text;
          }
          return plat::vbOK;
        }) {}
  QStringList fragen;
  QStringList meldungen;

 private:
  // Declared last, so it is destroyed first: the hook is gone before the lists it writes to.
  plat::ModalHook hook_;
};

class ArtikelTest : public KernbuchTest {
 protected:
  // The IDs that the articles link to are fixed so that texts can name them.
  static constexpr qint64 Start = 1, Igel = 2, Person = 3, Aussen = 4, Nirgends = 99, Medizin = 5, Lang = 6;

  // The article texts repeat the IDs as literals, so a changed constant needs the same change in
  // the texts and SQL below. Nirgends gets no headword, which makes <L_99> a link to nothing.
  void SetUp() override {
    KernbuchTest::SetUp();
    // Tests that open nothing themselves rely on this entry being on the page after Starten().
    b.setProgramm("Starteintrag", "anfang");
    b.addHeadword({.id = Start,
                   .druckwort = "Anfang",
                   .artikel = "Zum <L_2>Igel<END>, zur <L_3>Person<END>, nach <L_4>draußen<END>, ins "
                              "<L_99>Nichts<END> und ein <PIC \"HDD:bild.bmp\", \"Ein Bild\">."});
    b.addHeadword(
        {.id = Igel, .druckwort = "Igel", .sections = {"kernbuch", "Tierlex"}, .artikel = "Stachelig."});
    b.addHeadword({.id = Person,
                   .druckwort = "Mustermann",
                   .vorname = "Erika",
                   .sections = {"kernbuch", "Personenlex"},
                   .artikel = "Eine Person. Zurück zum <L_1>Anfang<END>."});
    b.addHeadword({.id = Aussen, .druckwort = "Draußen", .sections = {"kernbuch"}, .artikel = "Nur hier."});
    // Belongs to Medizinlex alone while its link leads to Igel, which is not in that section, so
    // the press has to ask.
    b.addHeadword({.id = Medizin,
                   .druckwort = "Herz",
                   .sections = {"Medizinlex"},
                   .artikel = "Das Herz, zum <L_2>Igel<END>."});
    // <REF_0> stands behind the first <NZ>, so its line is greater than 0 and a jump to it differs
    // from the top. The eighty rows put <REF_7> near the end, and <GO_250> has no anchor at all.
    QString lang = "<GO_7>Zum Ende<END> <GO_0>Zum Anfang<END> <GO_250>Weit<END><NZ><REF_0>";
    for (int i = 1; i <= 80; ++i) lang += QStringLiteral("Zeile %1<NZ>").arg(i);
    lang += "<REF_7>Das Ende. <GO_0>Nach oben<END>";
    b.addHeadword({.id = Lang, .druckwort = "Lang", .artikel = lang});
    b.addFile("MM_Medien/Bilder/bild.bmp", [](const QString& path) {
      QImage bild(20, 10, QImage::Format_RGB32);
      bild.fill(Qt::red);
      bild.save(path, "BMP");
    });
  }

  // Puts the entry's ID on the page and on the list container, lets the list be rebuilt from that,
  // and clicks the first row, which then holds the entry.
  void Oeffnen(qint64 id) {
    K().Seite->setTag(QString::number(id));
    K().Listen_Container->setTag(QString::number(id));
    K().Liste_Refresh();
    Ohne_Verlauf_Oeffnen();
  }
  // The flag is global and is set around this one click only; left true, it would keep the link
  // presses that follow out of the history.
  void Ohne_Verlauf_Oeffnen() {
    Nicht_Verlauf = true;
    K().Liste_Click(0);
    Nicht_Verlauf = false;
  }
  // Needs at least one history entry: with a count of 0 the index would be -1, far out of range as
  // size_t.
  const Verlauf_Eintrag& Neuester() { return Verlauf_Liste[size_t(Verlauf_Anzahl - 1)]; }
};

TEST_F(ArtikelTest, HeadingOfPersonsHasTheFirstName) {
  Starten();
  Oeffnen(Person);
  EXPECT_EQ(K().Headline->Caption(), "Erika Mustermann");
  EXPECT_EQ(Artikel_Startzeile, 0);
  DB_Lexikon->Execute("UPDATE Lexikon_Druckwort SET vorname = '' WHERE ID = 3");
  // The update goes past the rows already read, so the selection is read again before the heading
  // is built from it.
  RS_Auswahl->Requery();
  K().Artikel_Anzeigen();
  EXPECT_EQ(K().Headline->Caption(), "Mustermann");
  // The first name counts only for entries of the persons' section.
  DB_Lexikon->Execute("UPDATE Lexikon_Druckwort SET vorname = 'Hans', Personenlex = False WHERE ID = 3");
  RS_Auswahl->Requery();
  K().Artikel_Anzeigen();
  EXPECT_EQ(K().Headline->Caption(), "Mustermann");
}

TEST_F(ArtikelTest, HeadingInTheDictionariesIsTheHeadword) {
  const qint64 en = b.addEnglish("house", 'E', "Das Haus.");
  Starten();
  Bereich("Englischlex");
  // Nothing was opened by hand: changing the section brings up its entry, here the only English
  // one.
  EXPECT_EQ(K().Seite->Tag(), QString::number(en));
  EXPECT_EQ(K().Headline->Caption(), "house");
}

TEST_F(ArtikelTest, PressOutsideAnyLinkChangesNothing) {
  Starten();
  // The revision shows whether anything was drawn, without comparing pictures.
  const quint64 bild = K().Seite->canvas().revision();
  K().Seite->fireMouseDown(1, 0, 5, K().Seite->ScaleHeight() - 5);
  EXPECT_EQ(K().Seite->Tag(), QString::number(Start));
  EXPECT_EQ(Verlauf_Anzahl, 0);
  EXPECT_EQ(K().Seite->canvas().revision(), bild);
  K().Seite->fireMouseMove(0, 0, 5, K().Seite->ScaleHeight() - 5);
  EXPECT_EQ(K().Seite->MousePointer(), plat::vbArrow);
  const QPointF p = Linkpunkt("XXX2");
  K().Seite->fireMouseMove(0, 0, p.x(), p.y());
  EXPECT_EQ(K().Seite->MousePointer(), plat::vbArrowQuestion);
}

TEST_F(ArtikelTest, LinkInsideTheSelectionOpensWithoutAQuestion) {
  Starten();
  for (int knopf : {plat::vbLeftButton, plat::vbRightButton, plat::vbMiddleButton}) {
    SCOPED_TRACE(knopf);
    // Each turn starts again from the first article, as the press of the turn before has left it.
    Oeffnen(Start);
    Antworten antworten(true);
    // The history grows by one in each turn, so the check is relative to this count.
    const int anzahl = Verlauf_Anzahl;
    Klick_auf_Link("XXX3", knopf);
    EXPECT_TRUE(antworten.fragen.isEmpty());
    EXPECT_EQ(K().Seite->Tag(), "3");
    EXPECT_EQ(K().Listen_Container->Tag(), "3");
    EXPECT_EQ(Zeilentag(0), "3");
    EXPECT_EQ(K().Headline->Caption(), "Erika Mustermann");
    ASSERT_EQ(Verlauf_Anzahl, anzahl + 1);
    // The headword alone, without the first name.
    EXPECT_EQ(Neuester().Text, "Mustermann");
    EXPECT_EQ(Neuester().Eintrag, 3);
    EXPECT_EQ(Neuester().Lexikon, 0);
    EXPECT_EQ(Neuester().Zusatz, "");
    EXPECT_EQ(Verlauf_Position, Verlauf_Anzahl - 1);
    EXPECT_EQ(Nur_Neuzeichnen, 0);
  }
}

TEST_F(ArtikelTest, LinkOutsideTheSelectionAnsweredNoKeepsEverything) {
  Starten();
  Bereich("Tierlex");
  Oeffnen(Igel);
  // An article of the selection that links outside it.
  DB_Lexikon->Execute("UPDATE Lexikon_Artikel SET Artikel = 'Zur <L_3>Person<END>.' WHERE ID = 2");
  K().Artikel_Anzeigen();
  K().Listen_Container->setTag("2");
  Antworten antworten(false);
  Klick_auf_Link("XXX3");
  EXPECT_EQ(antworten.fragen, QStringList{Frage});
  EXPECT_EQ(K().Tag(), "Tierlex");
  EXPECT_EQ(K().Seite->Tag(), "2");
  EXPECT_EQ(K().Listen_Container->Tag(), "2");
  EXPECT_EQ(K().Headline->Caption(), "Igel");
  EXPECT_EQ(Verlauf_Anzahl, 0);
  // The flag is global, so it is checked after yes, after no and after a failed lookup alike; left
  // true it would outlast the press.
  EXPECT_FALSE(Listenposition_halten);
}

TEST_F(ArtikelTest, LinkOutsideTheSelectionAnsweredYesOpensItInTheGeneralEncyclopedia) {
  Starten();
  Bereich("Medizinlex");
  Antworten antworten(true);
  Klick_auf_Link("XXX2");
  EXPECT_EQ(antworten.fragen, QStringList{Frage});
  // Yes leaves Medizinlex for the section that holds Igel, and the history entry gets that
  // section's code 0.
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_EQ(K().Seite->Tag(), "2");
  EXPECT_EQ(Zeilentag(0), "2");
  EXPECT_EQ(K().Headline->Caption(), "Igel");
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Neuester().Lexikon, 0);
  EXPECT_EQ(Neuester().Text, "Igel");
  EXPECT_FALSE(Listenposition_halten);
}

TEST_F(ArtikelTest, LinkToAnEntryOfNoSectionAsksOnce) {
  Starten();
  Bereich("Tierlex");
  DB_Lexikon->Execute("UPDATE Lexikon_Artikel SET Artikel = 'Ins <L_99>Nichts<END>.' WHERE ID = 2");
  K().Artikel_Anzeigen();
  Antworten antworten(true);
  Klick_auf_Link("XXX99");
  // After the yes the entry is looked up once more in the complete encyclopedia; that second
  // lookup must fail with a message, not with another question.
  EXPECT_EQ(antworten.fragen.size(), 1);
  ASSERT_EQ(antworten.meldungen.size(), 1);
  EXPECT_TRUE(antworten.meldungen[0].startsWith("Hinweis|")) << antworten.meldungen[0].toStdString();
  // No section holds the entry: the window stays in its section, on its article.
  EXPECT_EQ(K().Tag(), "Tierlex");
  EXPECT_EQ(K().Seite->Tag(), "2");
  EXPECT_EQ(K().Listen_Container->Tag(), "2");
  EXPECT_EQ(K().Headline->Caption(), "Igel");
  EXPECT_EQ(Verlauf_Anzahl, 0);
  EXPECT_FALSE(Listenposition_halten);
}

TEST_F(ArtikelTest, HistoryCodesOfTheSections) {
  b.addHeadword(
      {.id = 20, .druckwort = "Kurs", .sections = {"Boersenlex"}, .artikel = "Zum <L_21>Gold<END>."});
  b.addHeadword({.id = 21,
                 .druckwort = "Gold",
                 .sections = {"Boersenlex", "olympialex", "Medizinlex"},
                 .artikel = "Gold <L_22>Lauf<END>."});
  b.addHeadword({.id = 22,
                 .druckwort = "Lauf",
                 .sections = {"olympialex", "Medizinlex"},
                 .artikel = "<L_21>Gold<END>"});
  b.addEnglish("gold", 'E', "Das <L_31>Gold<END>.", 30);
  b.addEnglish("gold rush", 'E', "Goldrausch.", 31);
  Starten();
  // Each case names a section, the article opened in it, a link that stays inside the section, and
  // the code and suffix expected in the history.
  const struct {
    const char* bereich;
    qint64 artikel;
    const char* link;
    int code;
    const char* zusatz;
  } faelle[] = {{"Boersenlex", 20, "XXX21", 12, ""},
                {"Olympialex", 21, "XXX22", 13, ""},
                {"Medizinlex", 22, "XXX21", 11, ""},
                {"Englischlex", 30, "XXX31", 2, "Englisch"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bereich);
    Bereich(f.bereich);
    Oeffnen(f.artikel);
    Antworten antworten(false);
    Klick_auf_Link(f.link);
    EXPECT_TRUE(antworten.fragen.isEmpty());
    // mid(3) drops the prefix, so "XXX21" becomes the page tag "21".
    EXPECT_EQ(K().Seite->Tag(), QString(f.link).mid(3));
    EXPECT_EQ(Neuester().Lexikon, f.code);
    EXPECT_EQ(Neuester().Zusatz, f.zusatz);
  }
}

TEST_F(ArtikelTest, HistoryKeepsNineteenEntriesAndAppendsBehindTheNewest) {
  // The history is filled to its limit with E0 to E18; the IDs from 100 on have no headwords and
  // are never opened.
  for (int i = 0; i < 19; ++i) b.addHistory(0, 100 + i, QStringLiteral("E%1").arg(i));
  Starten();
  ASSERT_EQ(Verlauf_Anzahl, 19);
  Klick_auf_Link("XXX2");
  EXPECT_EQ(Verlauf_Anzahl, 19);
  EXPECT_EQ(Verlauf_Position, 18);
  // The twentieth entry pushes out the oldest: E0 is gone, E1 moves to index 0 and Igel takes
  // index 18.
  EXPECT_EQ(Verlauf_Liste[0].Text, "E1");
  EXPECT_EQ(Verlauf_Liste[18].Text, "Igel");
  // Back three entries, then a link: the later entries stay.
  Verlauf_Position = 15;
  Oeffnen(Start);
  Klick_auf_Link("XXX4");
  // The new entry goes to the end, not to position 16, and the position follows it; Igel only
  // moves from 18 to 17 because the list was full.
  EXPECT_EQ(Verlauf_Position, 18);
  EXPECT_EQ(Verlauf_Liste[17].Text, "Igel");
  EXPECT_EQ(Verlauf_Liste[18].Text, "Draußen");
}

TEST_F(ArtikelTest, AnchorJumpsWithinThePageLimits) {
  Starten();
  Oeffnen(Lang);
  // Only an article longer than the page can show that the jump stops at the last full page.
  ASSERT_GT(Artikel_Zeilenzahl, Artikel_Sichtzeilen);
  Darstellung_Bereit = true;
  Klick_auf_Link("REF7");
  // Anchor 7 lies near the end: the page shows the last lines.
  EXPECT_EQ(Artikel_Startzeile, Artikel_Zeilenzahl - Artikel_Sichtzeilen);
  EXPECT_EQ(Nur_Neuzeichnen, 1);
  EXPECT_FALSE(Darstellung_Bereit);
  EXPECT_NEAR(K().S_VG1->Top(), Artikel_Startzeile / Artikel_Zeilenzahl * K().S_HG1->ScaleHeight(), 1);
  EXPECT_EQ(K().Seite->Tag(), QString::number(Lang));
  EXPECT_EQ(Verlauf_Anzahl, 0);
  // Before the permit comes back a jump sets the line but does not draw.
  const float ende = Artikel_Startzeile;
  const quint64 bild = K().Seite->canvas().revision();
  Klick_auf_Link("REF0");
  EXPECT_EQ(Artikel_Startzeile, Sprungziele[0]);
  EXPECT_EQ(K().Seite->canvas().revision(), bild);
  // The timers are held, so the handler is called by hand to give back the drawing permit that the
  // first jump used up.
  K().Timer2_Timer();
  EXPECT_TRUE(Darstellung_Bereit);
  // The blocked jump has already moved the start line, so it is put back for the next one to have
  // a distance to cover.
  Artikel_Startzeile = ende;
  Klick_auf_Link("REF0");
  EXPECT_EQ(Artikel_Startzeile, Sprungziele[0]);
  EXPECT_GT(Sprungziele[0], 0);
  EXPECT_NE(K().Seite->canvas().revision(), bild);
}

TEST_F(ArtikelTest, AnchorBeyondTheTableAndInAShortArticle) {
  Starten();
  Oeffnen(Lang);
  const float start = Artikel_Startzeile;
  Klick_auf_Link("REF250");
  EXPECT_EQ(Artikel_Startzeile, start);
  // The permit is still there: a jump without a target ends before it uses it up.
  EXPECT_TRUE(Darstellung_Bereit);
  // A short article: the start line stays 0.
  DB_Lexikon->Execute("UPDATE Lexikon_Artikel SET Artikel = 'Kurz <GO_5>hin<END><REF_5>.' WHERE ID = 6");
  K().Artikel_Anzeigen();
  Darstellung_Bereit = true;
  Klick_auf_Link("REF5");
  // When all lines fit on the page there is nothing to scroll, so the limit is 0 even for an
  // existing anchor.
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(K().S_VG1->Top(), 0);
}

TEST_F(ArtikelTest, MediaLinkOpensTheMediumAndKeepsThePage) {
  Starten();
  const QString seite = K().Seite->Tag();
  Antworten antworten(true);
  // The region's target has no space behind the comma, unlike the tag in the article text, and
  // must be matched in this form.
  Klick_auf_Link("PIC \"HDD:bild.bmp\",\"Ein Bild\"");
  // The target is taken apart: the tag keeps the medium without quotes, and the second part
  // becomes the tooltip.
  EXPECT_EQ(K().Media_Item(5)->Tag(), "PIC HDD:bild.bmp");
  EXPECT_EQ(K().Media_Item(5)->ToolTipText(), "Ein Bild");
  EXPECT_TRUE(antworten.meldungen.isEmpty()) << antworten.meldungen.join("\n").toStdString();
  EXPECT_TRUE(K().Bild.exists(1));
  EXPECT_EQ(K().Seite->Tag(), seite);
  EXPECT_EQ(Verlauf_Anzahl, 0);
}

TEST_F(ArtikelTest, EintragOeffnenOpensTheEntryForAnotherWindowAndShowsTheMainWindow) {
  Starten();
  ASSERT_FALSE(K().Visible());
  K().Eintrag_Oeffnen(Person, true);
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Seite->Tag(), "3");
  EXPECT_EQ(K().Listen_Container->Tag(), "3");
  EXPECT_EQ(Zeilentag(0), "3");
  EXPECT_EQ(K().Headline->Caption(), "Erika Mustermann");
  EXPECT_EQ(plat::asLong(RS_Artikel->Field("ID")), Person);
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, Person);
  // Opened this way, the history keeps the full heading, whereas a link press stores the headword
  // alone.
  EXPECT_EQ(Verlauf_Liste[0].Text, "Erika Mustermann");
  // Without a history entry; the flag is cleared again afterwards.
  K().Eintrag_Oeffnen(Igel, false);
  EXPECT_EQ(K().Seite->Tag(), "2");
  EXPECT_EQ(Zeilentag(0), "2");
  EXPECT_EQ(K().Headline->Caption(), "Igel");
  EXPECT_EQ(Verlauf_Anzahl, 1);
  EXPECT_FALSE(Nicht_Verlauf);
}

TEST_F(ArtikelTest, HistoryEntryOpensWithoutANewEntry) {
  b.addHistory(6, Igel, "Igel");
  b.addHistory(0, Person, "Erika Mustermann");
  Starten();
  // Points at the older of the two entries, so Igel can only come from the history position and
  // not from the newest entry.
  Verlauf_Position = 0;
  K().Verlauf_anzeigen();
  EXPECT_EQ(K().Seite->Tag(), "2");
  EXPECT_EQ(Zeilentag(0), "2");
  // Showing an entry of the history must not add one, or every step back would lengthen the list.
  EXPECT_EQ(Verlauf_Anzahl, 2);
  EXPECT_FALSE(Nicht_Verlauf);
}

}  // namespace
}  // namespace kb
