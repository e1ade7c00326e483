// The start page's layout by edition: which groups each edition shows, where
// the section buttons and the search group stand, the page colours, the
// window's size on both designs, and the topic rows filled from the menu.
#include "StartseiteTestSupport.h"
#include "shell/Dialograhmen.h"

namespace startseite {
namespace {

using plat::rgb;

// Loads the start page under different editions and screen sizes and reads places, visibility and
// colours from its controls. The layout is made during loading, so a test sets Programm_Version
// first, loads, checks and unloads before the next edition. Expected places are pixels of the 800
// x 600 design times 15 twips, and times 1.28 on the large design. The topic rows are filled from
// the menu in the same load and then shown or hidden by edition.
class LayoutTest : public StartseiteTest {};

// Joins the indices of the visible buttons, one digit each, so that one comparison covers shown
// and hidden ones: 0358 means that the other six are hidden.
QString Gezeigte_Lexika() {
  QString s;
  for (int i = 0; i <= 9; ++i)
    if (S().btn_Lexikon(i)->Visible()) s += QString::number(i);
  return s;
}

TEST_F(LayoutTest, EachEditionShowsItsGroups) {
  // The editions form three pairs: 3 and 4 with today's page and quiz, 1 and 5 with the graphic
  // but no topics, 2 and 6 on white without section buttons. Within a pair the buttons may differ,
  // and edition 2 alone has its own first colour.
  const struct {
    const char* Ausgabe;
    const char* Lexika;
    long Hintergrund;
    bool Themen, Grafik, Heute, Quiz, Kalender;
    double Such_x;
    long Farbe1;
  } Faelle[] = {
      {"3", "0123456789", rgb(23, 65, 139), true, false, true, true, true, 343.75, rgb(171, 207, 247)},
      {"4", "01234", rgb(23, 65, 139), true, false, true, true, true, 343.75, rgb(171, 207, 247)},
      {"1", "023458", rgb(229, 157, 36), false, true, false, false, false, 546.87, rgb(171, 207, 247)},
      {"5", "0358", rgb(229, 157, 36), false, true, false, false, false, 546.87, rgb(171, 207, 247)},
      {"2", "", rgb(255, 255, 255), true, true, false, false, true, 546.87, rgb(165, 183, 219)},
      {"6", "", rgb(255, 255, 255), true, true, false, false, true, 546.87, rgb(171, 207, 247)},
  };
  // With a topic page and a quiz question at hand, a hidden group is due to the edition and not to
  // a lack of data.
  b.addTopicPage({.id = 4, .titel = "Vulkane", .seitenname = "TS_Vulkane", .lexikon = "kernbuch", .sort = 1});
  b.addQuizQuestion({.frage = "Wie viele Beine hat eine Spinne?", .richtig = "acht"});
  Starten();
  K().Unload();
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Ausgabe);
    Programm_Version = QString::fromLatin1(f.Ausgabe);
    S().Load();
    EXPECT_EQ(Gezeigte_Lexika(), QString::fromLatin1(f.Lexika));
    EXPECT_EQ(S().BackColor(), f.Hintergrund);
    EXPECT_EQ(S().pic_Themenseiten(0)->Visible(), f.Themen);
    EXPECT_EQ(S().pic_Valdora_BG->Visible(), f.Grafik);
    EXPECT_EQ(S().Lexikon_Seite->Visible(), f.Heute);
    EXPECT_EQ(S().lbl_Quizfrage->Visible(), f.Quiz);
    EXPECT_EQ(S().pic_Go_Quiz->Visible(), f.Quiz);
    EXPECT_EQ(S().pic_Kalender->Visible(), f.Kalender);
    EXPECT_DOUBLE_EQ(S().Eingabefeld->Left(), f.Such_x * 15);
    EXPECT_EQ(Lexikon_Farbe1, f.Farbe1);
    EXPECT_EQ(Lexikon_Farbe2, rgb(102, 153, 217));
    EXPECT_EQ(Lexikon_Farbe3, rgb(0, 55, 165));
    EXPECT_EQ(S().Caption(), Programm_Titel);
    S().Unload();
  }
}

TEST_F(LayoutTest, SectionButtonsStandInTheirColumnWithoutGaps) {
  Starten();
  K().Unload();
  Programm_Version = "4";
  S().Load();
  for (int i = 0; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(S().btn_Lexikon(i)->Left(), 7.81 * 15);
    // Fixed steps of 40.62 pixels here: button 2 stands at 172.65 + 81.24 = 253.89.
    EXPECT_DOUBLE_EQ(S().btn_Lexikon(i)->Top(), (172.65 + 40.62 * i) * 15) << i;
  }
  S().Unload();
  Programm_Version = "5";
  S().Load();
  const double h = S().btn_Lexikon(0)->Height();
  ASSERT_GT(h, 0);
  int k = 0;
  // Here the buttons stack by their own height. The counter k advances per shown button, not per
  // index, so button 8 stands three heights below button 0 and the hidden ones leave no gap.
  for (int i : {0, 3, 5, 8}) {
    EXPECT_DOUBLE_EQ(S().btn_Lexikon(i)->Left(), 546.87 * 15);
    EXPECT_DOUBLE_EQ(S().btn_Lexikon(i)->Top(), 253.9 * 15 + k++ * h) << i;
  }
  EXPECT_TRUE(S().pic_Lexika_Ueberschrift->Visible());
}

TEST_F(LayoutTest, UpdateButtonFollowsTheSetting) {
  Starten();
  K().Unload();
  for (bool an : {true, false}) {
    // Read on each load, so the same edition must show the button in the first round and hide it
    // in the second.
    Update_anzeigen = an;
    for (const char* v : {"1", "2", "3"}) {
      Programm_Version = v;
      S().Load();
      EXPECT_EQ(S().btn_Update->Visible(), an) << v;
      S().Unload();
    }
  }
}

TEST_F(LayoutTest, TheLargeDesignScalesEveryPlaceAndTheWindow) {
  // The screen is larger than the large design. The window stays at 1024 x 768 and the scale at
  // 1.28, where the screen's own width would give 1.6.
  breite = 1280;
  hoehe = 1024;
  b.setEdition("3");
  Starten();
  K().Unload();
  S().Load();
  EXPECT_NEAR(S().Width(), 1024 * Twips_pro_Pixel, 1);
  EXPECT_NEAR(S().Height(), 768 * Twips_pro_Pixel, 1);
  EXPECT_NEAR(S().btn_Ende->Left(), 782.81 * 1.28 * 15, 1);
  EXPECT_NEAR(S().btn_Lexikon(2)->Top(), (172.65 + 40.62 * 2) * 1.28 * 15, 1);
  EXPECT_NEAR(S().Lexikon_Seite->Top(), 157.81 * 1.28 * 15, 1);
  // The right edge is checked through left plus width: it keeps 20 design pixels to the window's
  // edge.
  EXPECT_NEAR(S().Lexikon_Seite->Left() + S().Lexikon_Seite->Width(), S().Width() - 20 * 1.28 * 15, 1);
  // The type size grows with the scale, 8.5 to 10.88, but the number of characters allowed does
  // not.
  EXPECT_DOUBLE_EQ(S().Suchwort->FontSize(), 8.5 * 1.28);
  EXPECT_EQ(S().Suchwort->MaxLength(), 15);
}

TEST_F(LayoutTest, TopicRowsFollowTheMenuOrderWithTheirIds) {
  // Added in the order 30, 10, 20, so the rows can follow the sort value and not the order of
  // entry.
  b.addTopicPage({.id = 30, .titel = "Dritte", .seitenname = "TS_C", .lexikon = "kernbuch", .sort = 30});
  b.addTopicPage({.id = 10, .titel = "Erste", .seitenname = "TS_A", .lexikon = "Tierlex", .sort = 10});
  // A page without a title still takes its row and keeps its number in the Tag, so the rows below
  // do not move up.
  b.addTopicPage({.id = 20, .seitenname = "TS_B", .lexikon = "kernbuch", .sort = 20});
  Starten_auf_Startseite("3");
  // Index of the last filled row, counted from 0: three pages give 2.
  EXPECT_EQ(S().Letzte_Themenzeile, 2);
  EXPECT_EQ(S().Themen_Titel[0], "Erste");
  EXPECT_EQ(S().Themen_Titel[1], "");
  EXPECT_EQ(S().Themen_Titel[2], "Dritte");
  EXPECT_EQ(S().pic_Themenseiten(0)->Tag(), "10");
  EXPECT_EQ(S().pic_Themenseiten(1)->Tag(), "20");
  EXPECT_EQ(S().pic_Themenseiten(2)->Tag(), "30");
  const double h = S().pic_Themenseiten(0)->Height();
  EXPECT_DOUBLE_EQ(S().pic_Themenseiten(0)->Top(), 256.56 * 15);
  EXPECT_DOUBLE_EQ(S().pic_Themenseiten(2)->Top(), 256.56 * 15 + 2 * h);
  EXPECT_EQ(S().pic_Themenseiten(1)->ForeColor(), rgb(165, 165, 165));
  EXPECT_EQ(RS_Themenseiten_Menu->RecordCount(), 3);
}

// Rows at 1024 x 768 lie on fractional pixels; each shows the graphic under it
// to its last pixel line (rows without a title, so that the whole row is graphic).
TEST_F(LayoutTest, TopicRowsOverTheGraphicShowItWhole) {
  for (int i = 1; i <= 12; ++i)
    b.addTopicPage({.id = i, .seitenname = QString("TS_%1").arg(i), .lexikon = "kernbuch", .sort = i});
  breite = 1024;
  hoehe = 768;
  // The two editions that show topic rows and the graphic together.
  for (const char* ausgabe : {"2", "6"}) {
    Starten_auf_Startseite(ausgabe);
    S().Show();
    const QImage grafik = S().pic_Valdora_BG->grab().toImage();
    ASSERT_GT(grafik.height(), 0);
    int verschieden = 0;
    for (int r = 0; r <= S().Letzte_Themenzeile; ++r) {
      plat::PictureBox* zeile = S().pic_Themenseiten(r);
      const QImage bild = zeile->grab().toImage();
      const QPoint o = zeile->pos() - S().pic_Valdora_BG->pos();
      // Runs to the last line of the row, since a height rounded down or up would show there
      // first. Differences are counted, so a failure gives one message per edition instead of one
      // per pixel.
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
          if (bild.pixel(x, y) != grafik.pixel(o.x() + x, o.y() + y)) ++verschieden;
    }
    EXPECT_EQ(verschieden, 0) << "edition " << ausgabe;
    Bild_Ablegen(S().window(), QString("Startseite_%1.png").arg(ausgabe));
    S().Unload();
  }
}

TEST_F(LayoutTest, MoreTopicPagesThanRowsFillEveryRowAndStop) {
  for (int i = 1; i <= 55; ++i)
    b.addTopicPage({.id = i,
                    .titel = QString("Seite %1").arg(i),
                    .seitenname = QString("TS_%1").arg(i),
                    .lexikon = "kernbuch",
                    .sort = i});
  Starten_auf_Startseite("6");
  // There are 51 rows, 0 to 50. Row 50 holds page 51; pages 52 to 55 get no row and no further
  // control.
  EXPECT_EQ(S().Letzte_Themenzeile, 50);
  EXPECT_EQ(S().Themen_Titel[50], "Seite 51");
  EXPECT_EQ(S().pic_Themenseiten.Count(), 51);
}

TEST_F(LayoutTest, EditionsOneAndFiveHideTheLoadedRows) {
  b.addTopicPage({.id = 1, .titel = "A", .seitenname = "TS_A", .lexikon = "kernbuch", .sort = 1});
  b.addTopicPage({.id = 2, .titel = "B", .seitenname = "TS_B", .lexikon = "kernbuch", .sort = 2});
  Starten_auf_Startseite("1");
  // Both rows are filled although this edition hides them, so the row index says nothing about
  // visibility.
  EXPECT_EQ(S().Letzte_Themenzeile, 1);
  EXPECT_FALSE(S().pic_Themenseiten(0)->Visible());
  EXPECT_FALSE(S().pic_Themenseiten(1)->Visible());
  EXPECT_FALSE(S().Weisser_Block->Visible());
}

TEST_F(LayoutTest, BitmapsComeFromTheFolderOfTheScreenSize) {
  // The first two sizes differ in height alone and still lead to different folders: at a width of
  // 800, a height of 768 already selects the larger bitmaps.
  for (auto [w, h, ordner] :
       {std::tuple{800, 600, "Support_800x600"}, std::tuple{800, 768, "Support_1024x768"},
        std::tuple{1024, 768, "Support_1024x768"}}) {
    breite = w;
    hoehe = h;
    Starten(false);
    EXPECT_TRUE(Bitmap_Pfad("s_oben.bmp").contains(ordner)) << w << "x" << h;
    S().Load();
    EXPECT_GT(S().Hintergrund_oben->Height(), 0);
    S().Unload();
    // Clears the globals of this start so that the next size is worked out afresh.
    Variablen_Zuruecksetzen();
  }
}

}  // namespace
}  // namespace startseite
