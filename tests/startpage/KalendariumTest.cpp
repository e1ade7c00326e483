// The calendar sheet: its markup for chosen days, the day and month lists,
// the window's size, the jump labels, its links (opened in the article
// window without links), its printout and its close.
#include "StartseiteTestSupport.h"

namespace startseite {
namespace {

// Checks the calendar sheet as a string from Kalenderblatt_Markup and as a loaded form driven
// through its lists, labels and buttons. The form takes its first day from heute, and a change in
// the month or day list builds Kalenderblatt_Text anew. List indices count from 0, whereas the
// markup function takes two-digit texts that count from 1. Scroll position, jump targets and links
// are read from globals that the main window's article uses as well.
class KalendariumTest : public StartseiteTest {
 protected:
  qint64 artikel = 0;
  void SetUp() override {
    StartseiteTest::SetUp();
    artikel = b.addHeadword({.druckwort = "Valentin"});
  }
  // The calendar loaded over the main window, its modal showing answered.
  void Oeffnen() {
    Starten();
    Kal().Load();
  }
};

TEST_F(KalendariumTest, TheSheetHoldsFourSectionsInTheirOrder) {
  b.addEvent(29, 2, 1960, "Erdbeben.");
  b.addEvent(29, 2, 2000, "Schalttag.");
  b.addNameDay(29, 2, "Roman", "Der <B_K>Abt<D>.");
  // The optional last argument names an article. This name therefore becomes a link in the sheet,
  // while Roman stays plain text. August is added second but stands first, so the names are
  // sorted.
  b.addNameDay(29, 2, "August", "Ein Name.", artikel);
  b.addMemorial(29, 2, 1792, 13, 11, 1868, "Gioachino Rossini");
  // Birth day, month and year come first, then those of the death. Both dates fall on 29 February,
  // so this person appears under births and deaths; the death year 0 gives no year behind the
  // name.
  b.addMemorial(29, 2, -63, 29, 2, 0, "Ein Römer");
  b.addMemorial(1, 1, 1900, 29, 2, 1944, "Jemand");
  Starten(false);
  EXPECT_EQ(Kalenderblatt_Markup("29", "02"),
            QString("<REF_1><NZ><B_G><B_F>Was geschah am 29. Februar ? <D><B_L><NZ>"
                    "<B_F>2000<D><NZ>Schalttag.<NZ><NZ><B_F>1960<D><NZ>Erdbeben.<NZ><NZ>"
                    "<REF_2><NZ><B_G><B_F>Namenstage<D><B_L><NZ>"
                    "<B_F><L_%1>August<END><D><NZ>Ein Name.<NZ><NZ>"
                    "<B_F>Roman<D><NZ>Der <B_K>Abt<D>.<NZ><NZ>"
                    "<REF_3><NZ><B_G><B_F>Geburtstage<D><B_L>"
                    "<NZ>Gioachino Rossini (1792)<NZ>Ein Römer (63 v. Chr.)<NZ><NZ>"
                    "<REF_4><NZ><B_G><B_F>Todestage<D><B_L>"
                    "<NZ>Jemand (1944)<NZ>Ein Römer<NZ><NZ>")
                .arg(artikel));
}

TEST_F(KalendariumTest, ADayWithoutRowsShowsTheFourHeadings) {
  Starten(false);
  for (auto [t, m, name] : {std::tuple{"01", "01", "1. Januar"}, std::tuple{"31", "12", "31. Dezember"}}) {
    // The four REF marks stand even on a day without rows, so each jump label keeps a target.
    EXPECT_EQ(Kalenderblatt_Markup(t, m), QString("<REF_1><NZ><B_G><B_F>Was geschah am %1 ? <D><B_L><NZ>"
                                                  "<REF_2><NZ><B_G><B_F>Namenstage<D><B_L><NZ>"
                                                  "<REF_3><NZ><B_G><B_F>Geburtstage<D><B_L><NZ><NZ>"
                                                  "<REF_4><NZ><B_G><B_F>Todestage<D><B_L><NZ><NZ>")
                                              .arg(name));
  }
}

TEST_F(KalendariumTest, YearsAfterAPerson) {
  EXPECT_EQ(Jahreszusatz(QVariant(1879)), " (1879)");
  // A negative year is a year before Christ and is written without its sign. Null and 0 both count
  // as unknown and give an empty text, so the result can always be appended to the name; the
  // leading space is part of it.
  EXPECT_EQ(Jahreszusatz(QVariant(-44)), " (44 v. Chr.)");
  EXPECT_EQ(Jahreszusatz(QVariant(0)), "");
  EXPECT_EQ(Jahreszusatz(QVariant()), "");
}

TEST_F(KalendariumTest, OpensOnTodayAndTheMonthListKeepsOrMovesTheDay) {
  heute = QDate(2026, 3, 31);
  Oeffnen();
  EXPECT_EQ(Kal().cmb_Monat->ListIndex(), 2);
  EXPECT_EQ(Kal().cmb_Tag->ListIndex(), 30);
  EXPECT_TRUE(Kal().Kalenderblatt_Text.contains("Was geschah am 31. März ?"));
  // Indices from 0. The 31st of March has no counterpart in April, so the day goes to the first,
  // not to the 30th; likewise 30 January to February. From 15 May to June, and from 31 January to
  // March, the day exists and is kept.
  const struct {
    int Monat_vorher, Tag_vorher, Monat, Tag_nachher, Tage;
  } Faelle[] = {
      {2, 30, 3, 0, 30}, {0, 29, 1, 0, 29}, {4, 14, 5, 14, 30}, {0, 30, 2, 30, 31}, {3, 0, 1, 0, 29}};
  for (const auto& f : Faelle) {
    // The month is set before the day, because the length of the day list depends on it.
    Kal().cmb_Monat->setListIndex(f.Monat_vorher);
    Kal().cmb_Tag->setListIndex(f.Tag_vorher);
    Kal().cmb_Monat->setListIndex(f.Monat);
    EXPECT_EQ(Kal().cmb_Tag->ListCount(), f.Tage) << f.Monat;
    EXPECT_EQ(Kal().cmb_Tag->ListIndex(), f.Tag_nachher) << f.Monat;
    EXPECT_TRUE(Kal().Kalenderblatt_Text.contains(
        QString("am %1. %2 ?").arg(f.Tag_nachher + 1).arg(Monatsname(f.Monat + 1))));
  }
  // February offers 29 days whatever the year, since the sheet belongs to a day and not to a date.
  Kal().cmb_Monat->setListIndex(1);
  Kal().cmb_Tag->setListIndex(28);
  EXPECT_TRUE(Kal().Kalenderblatt_Text.contains("am 29. Februar ?"));
}

TEST_F(KalendariumTest, TheWindowTakesItsDesignSizeOnBothScreens) {
  Oeffnen();
  // Windows measure whole pixels: within one of the design size.
  EXPECT_NEAR(Kal().Width() / 15, 546.88, 1);
  EXPECT_NEAR(Kal().Height() / 15, 460, 1);
  Kal().Unload();
  // Puts the globals of the first start back, among them the scale, before the program starts on
  // the larger screen.
  Variablen_Zuruecksetzen();
  breite = 1024;
  hoehe = 768;
  Oeffnen();
  // Scale 1024 / 800 = 1.28: 546.88 becomes 700.0064 and 460 becomes 588.8.
  EXPECT_NEAR(Kal().Width() / 15, 700.0064, 1);
  EXPECT_NEAR(Kal().Height() / 15, 588.8, 1);
  EXPECT_EQ(Kal().lbl_Referenz(2)->Caption(), "Geburtstage");
  EXPECT_EQ(Kal().lbl_Referenz(0)->ForeColor(), Lexikon_Farbe3);
}

// Measured in the real font: the longest month name stands whole in the
// closed month list, and the day list ends above the month list.
TEST_F(KalendariumTest, TheListsShowTheLongestMonthWholeOnBothScreens) {
  plat::TextMetrics::useTestFont(false);
  for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
    breite = w;
    hoehe = h;
    Oeffnen();
    plat::ComboBox* monat = Kal().cmb_Monat;
    const plat::TextMetrics schrift(monat->textFont(), 96);
    ASSERT_EQ(monat->ListCount(), 12);
    for (int i = 0; i < 12; ++i)
      EXPECT_LE(schrift.width(monat->List(i)), monat->TextFieldWidth())
          << monat->List(i).toStdString() << " " << w;
    EXPECT_LE(Kal().cmb_Tag->Top() + Kal().cmb_Tag->Height(), monat->Top()) << w;
    // Index 8 is September, so the saved picture shows a long name in the closed list.
    monat->setListIndex(8);
    ASSERT_TRUE(Kal().window()->grab().save(temp.filePath(QString("kalendarium_%1.png").arg(w))));
    Kal().Unload();
    Variablen_Zuruecksetzen();
  }
}

TEST_F(KalendariumTest, JumpLabelsScrollToTheirSectionsWithinTheSheet) {
  // Forty events and forty name days make the sheet longer than the page, which the assertion
  // below confirms before any jump.
  for (int i = 0; i < 40; ++i) b.addEvent(5, 3, 1000 + i, "Ereignis.");
  for (int i = 0; i < 40; ++i) b.addNameDay(5, 3, QString("Name %1").arg(i, 2, 10, QChar('0')), "Heilig.");
  Oeffnen();
  ASSERT_GT(Artikel_Zeilenzahl, Artikel_Sichtzeilen);
  // The permit is set again before each jump, so that the result does not depend on what the
  // previous drawing left in it.
  Darstellung_Bereit = true;
  Kal().lbl_Referenz_Click(1);
  // Labels count from 0, the jump targets from 1 like the REF marks: label 1 goes to target 2, the
  // name days.
  EXPECT_FLOAT_EQ(Artikel_Startzeile, Sprungziele[2]);
  Darstellung_Bereit = true;
  Kal().lbl_Referenz_Click(3);  // near the end: the last lines fill the page
  EXPECT_FLOAT_EQ(Artikel_Startzeile, Artikel_Zeilenzahl - Artikel_Sichtzeilen);
  Darstellung_Bereit = false;
  Kal().lbl_Referenz_Click(0);  // without the permit the line is only stored
  EXPECT_FLOAT_EQ(Artikel_Startzeile, Sprungziele[1]);
}

TEST_F(KalendariumTest, AnArticleLinkOpensTheArticleWindowWithoutLinks) {
  b.addNameDay(5, 3, "Valentin", "Ein Heiliger.", artikel);
  b.addEvent(5, 3, 1990, "Ein <PIC \"HDD:bild.jpg\", \"Bild\">.");
  Oeffnen();
  bool gesperrt = false;
  // The lock has to be read during the call: it holds while the article window is in use and is
  // lifted again once the click is done.
  aufrufe.beim_Aufruf = [&](const Fensteranfrage& r) {
    if (r.procedure == "Artikel_Anzeigen") gesperrt = Links_Gesperrt;
  };
  plat::ModalHook hook([](plat::ModalRequest&) { return 0; });
  QPointF p = Link_Mitte("XXX");
  Kal().Seite_MouseDown(p.x(), p.y());
  // The order counts: the article is put in and the window placed before the modal showing, which
  // does not return until the window closes.
  EXPECT_EQ(Fensternamen(),
            (QStringList{"frm_Artikel.Artikel_Anzeigen", "frm_Artikel.Move", "frm_Artikel.ShowModal"}));
  EXPECT_EQ(fenster[0].argument, QString::number(artikel));
  // The owner is the main window, not the calendar from which the link was clicked.
  EXPECT_EQ(fenster[2].owner, &K());
  EXPECT_TRUE(gesperrt);
  EXPECT_FALSE(Links_Gesperrt);
  ASSERT_EQ(hook.requests().size(), 1);  // the calendar shown again
  EXPECT_EQ(hook.requests()[0].form, &Kal());
  fenster.clear();
  p = Link_Mitte("PIC");
  Kal().Seite_MouseDown(p.x(), p.y());
  EXPECT_TRUE(fenster.isEmpty());
}

TEST_F(KalendariumTest, PrintHandsTheSheetToThePreviewAndComesBack) {
  b.addEvent(5, 3, 1990, "Druckbar.");
  Oeffnen();
  plat::ModalHook hook([](plat::ModalRequest&) { return 0; });
  Kal().btn_Drucken_MouseDown();
  ASSERT_EQ(Fensternamen(), QStringList{"frm_Drucken.Kalenderblatt_Drucken"});
  EXPECT_EQ(fenster[0].owner, &K());
  // The preview receives the complete markup of the sheet, not the lines currently in view.
  EXPECT_EQ(fenster[0].argument, Kal().Kalenderblatt_Text);
  EXPECT_TRUE(Kal().isLoaded());
  // Index 4 is the 5th: the chosen day survives the printing.
  EXPECT_EQ(Kal().cmb_Tag->ListIndex(), 4);
  // The calendar is shown again, modal over the main window.
  ASSERT_EQ(hook.requests().size(), 1);
  EXPECT_EQ(hook.requests()[0].form, &Kal());
  EXPECT_EQ(hook.requests()[0].owner, &K());
}

// The renderer's shared lines and links hold the sheet while the calendar is
// open; after the close they are the main window's article again.
TEST_F(KalendariumTest, CloseRedrawsTheMainWindowsArticle) {
  const qint64 mit_Links =
      b.addHeadword({.druckwort = "Aachen",
                     .artikel = QString("Nach <L_%1>Valentin<END> und <L_%1>wieder<END>.").arg(artikel)});
  // The sheet of this day has no link, so a count of 0 while it is open and 2 after the close
  // tells whose links are in the globals.
  b.addEvent(5, 3, 1990, "Ein Tag ohne Verweis.");
  Oeffnen();
  ASSERT_EQ(K().Seite->Tag(), QString::number(mit_Links));
  ASSERT_TRUE(Seiten_Arbeitstext().contains("Ein Tag ohne Verweis."));
  ASSERT_EQ(Link_Anzahl, 0);
  Kal().btn_Schliessen_MouseDown();
  EXPECT_FALSE(Kal().isLoaded());
  EXPECT_TRUE(Seiten_Arbeitstext().startsWith("Nach ")) << Seiten_Arbeitstext().toStdString();
  // Two links to the same article count separately.
  EXPECT_EQ(Link_Anzahl, 2);
  EXPECT_EQ(Link_Bereiche[0].Ziel, "XXX" + QString::number(artikel));
}

}  // namespace
}  // namespace startseite
