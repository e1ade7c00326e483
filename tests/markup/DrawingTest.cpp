// The drawing of Seite_Darstellen: link regions and Link_Treffer, search-word
// boxes, Links_Gesperrt, rules, the scroll bar and the headline. Page 400 x 300
// px; one character of the base size is 75 twips (5 px), text is 195 twips
// (13 px) high, lines are 255 twips apart.
#include <cmath>

#include "MarkupTestSupport.h"
#include "markup/mod_Funktionen2.h"

using namespace markuptest;

namespace {

// Draws pages into a test window and checks three things: the pixels, the global link regions and
// line counts, and the controls around the page. A test sets the globals it needs, then draws
// through Darstellen, Neu_zeichnen or Seite_Darstellen itself. Regions and counts describe the
// page drawn last, so they must be checked before the next drawing. Anzahl counts exact matches
// and suits flat areas such as boxes and rules, while Tinte also finds the blended edges of
// glyphs.
QRgb Farbe(long c) { return plat::toQRgb(c) | 0xFF000000u; }

// Pixels of the colour inside the rectangle (pixels, both corners included).
int Anzahl(const QImage& Bild, QRect r, long c) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((Bild.pixel(x, y) | 0xFF000000u) == Farbe(c)) ++n;
  return n;
}

// Pixels of glyphs drawn in the colour: their difference from the page's
// background points the way of the colour's (anti-aliased edges included).
int Tinte(const QImage& Bild, QRect r, long c) {
  // The page's background colour. The colour looked for must differ from it, since otherwise zl is
  // 0 and no direction exists.
  const QColor Grund(255, 255, 247);
  const QColor Ziel = plat::toQColor(c);
  const double zr = Ziel.red() - Grund.red(), zg = Ziel.green() - Grund.green(),
               zb = Ziel.blue() - Grund.blue();
  const double zl = std::sqrt(zr * zr + zg * zg + zb * zb);
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = Bild.pixelColor(x, y);
      const double pr = p.red() - Grund.red(), pg = p.green() - Grund.green(), pb = p.blue() - Grund.blue();
      const double pl = std::sqrt(pr * pr + pg * pg + pb * pb);
      // The quotient is the cosine of the angle between the two differences. For black, a
      // half-blended edge pixel points the same way and counts, while a pixel of another hue falls
      // below 0.97. The test for 40 comes first: it drops faint traces and keeps a background
      // pixel, whose length is 0, from being divided by.
      if (pl > 40 && (pr * zr + pg * zg + pb * zb) / (pl * zl) > 0.97) ++n;
    }
  return n;
}

// n lines need n - 1 breaks, so Zeilen(3) has two and none at the end; n must be at least 1.
QString Zeilen(int n) { return QStringLiteral("z<NZ>").repeated(n - 1) + QStringLiteral("z"); }

class DrawingTest : public MarkupTest {
 protected:
  frm_Testseite Fenster;
};

TEST_F(DrawingTest, VariablenZuruecksetzenForgetsThePageDrawnLast) {
  // Two links and a second line fill each of the stores, and the asserts before the reset prove
  // that there is something to forget.
  Fenster.Darstellen("Ein <L_12>Haus<END> steht<NZ>und <L_13>noch<END> eins");
  ASSERT_EQ(Link_Anzahl, 2);
  ASSERT_FALSE(Seiten_Arbeitstext().isEmpty());
  ASSERT_NE(Zeilen_Anfang[1], 0);
  Medienfenster_Anzahl = 2;
  Variablen_Zuruecksetzen();
  EXPECT_EQ(Link_Anzahl, 0);
  EXPECT_EQ(Link_Treffer(600, 100), QString());
  EXPECT_TRUE(Link_Bereiche[0].Ziel.isEmpty());
  EXPECT_TRUE(Seiten_Arbeitstext().isEmpty());
  EXPECT_EQ(Zeilen_Anfang[1], 0);
  EXPECT_EQ(Zeilen_Einzug[1], 0);
  EXPECT_TRUE(Zeilen_Link[1].isEmpty());
  EXPECT_EQ(Medienfenster_Anzahl, 0);
}

TEST_F(DrawingTest, LinkRegionsAndHitTest) {
  Fenster.Darstellen("Ein <L_12>Haus<END> steht");
  ASSERT_EQ(Link_Anzahl, 1);
  // The margin of 150 plus the 4 characters of "Ein " at 75 twips gives 450, and 4 more for "Haus"
  // give 750.
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].x1, 450);
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].x2, 750);
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].y1, 0);
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].y2, 195);
  const struct {
    // The edges themselves are no hit: 451,1 lies inside, while x 450 or 750 and y 0 or 195 lie
    // outside.
    double x, y;
    const char* Ziel;
  } Punkte[] = {{600, 100, "XXX12"}, {451, 1, "XXX12"}, {450, 100, ""}, {750, 100, ""},
                {600, 0, ""},        {600, 195, ""},    {300, 100, ""}, {600, 300, ""}};
  for (const auto& p : Punkte)
    EXPECT_EQ(Link_Treffer(p.x, p.y), QString::fromUtf8(p.Ziel)) << p.x << "," << p.y;
  EXPECT_DOUBLE_EQ(Link_Bereiche[1].x2, 0) << "the entry after the last is zero";
}

TEST_F(DrawingTest, LinkThatWrapsGivesTwoRegionsWithOneTarget) {
  QString Text;
  // 65 characters take the pen to 150 + 65 * 75 = 5025. "eins zwei " ends at 5775, and "drei"
  // would reach 6075, beyond the page's 6000, so it wraps. The blank before the wrap belongs to
  // the first region.
  for (int i = 0; i < 13; ++i) Text += "wort ";
  Fenster.Darstellen(Text + "<L_7>eins zwei drei<END> danach");
  ASSERT_EQ(Link_Anzahl, 2);
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].x1, 5025);
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].x2, 5775);
  EXPECT_DOUBLE_EQ(Link_Bereiche[1].x1, Rand);
  EXPECT_DOUBLE_EQ(Link_Bereiche[1].y1, Zeilenhoehe);
  EXPECT_EQ(Link_Treffer(5100, 100), "XXX7");
  EXPECT_EQ(Link_Treffer(300, 300), "XXX7");
  // Text is 195 high and the next line starts at 255, so 220 falls between them.
  EXPECT_EQ(Link_Treffer(300, 220), "") << "the gap between the lines is no hit";
}

TEST_F(DrawingTest, KindsOfLinks) {
  // The left edge is 150 plus 75 for each character before the link: "Siehe " gives 600 and
  // "unten" ends at 975. Media tags use their title as the link's text. A link without target or
  // text still takes an entry, with no width.
  const struct {
    const char* Markup;
    const char* Ziel;
    double x1, x2;
  } Faelle[] = {
      {"Bild: <PIC \"HDD:a.jpg\", \"Ein Bild\">", "PIC \"HDD:a.jpg\",\"Ein Bild\"", 600, 1200},
      {"<LNK \"http://example.org/\", \"Web\">", "LNK \"http://example.org/\",\"Web\"", 150, 375},
      {"Siehe <GO_4>unten<END>", "REF4", 600, 975},
      {"<B_H><L_1>abc<END>", "XXX1", 150, 150 + 3 * 45},  // raised text is measured small
      {"<L_><END>x", "", 150, 150},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Markup);
    Fenster.Darstellen(QString::fromUtf8(f.Markup));
    ASSERT_GE(Link_Anzahl, 1);
    EXPECT_EQ(Link_Bereiche[0].Ziel, QString::fromUtf8(f.Ziel));
    EXPECT_DOUBLE_EQ(Link_Bereiche[0].x1, f.x1);
    EXPECT_DOUBLE_EQ(Link_Bereiche[0].x2, f.x2);
  }
}

TEST_F(DrawingTest, LowerCaseMediaTagDrawsNothing) {
  Fenster.Darstellen("<pic \"HDD:a.jpg\", \"Ein Bild\">");
  EXPECT_EQ(Link_Anzahl, 0);
  // The whole page has the background colour, so neither the title nor the tag itself was drawn.
  EXPECT_EQ(Anzahl(Fenster.Bild(), Fenster.Bild().rect(), plat::rgb(255, 255, 247)), 400 * 300);
}

TEST_F(DrawingTest, ResetInsideALinkKeepsItClickable) {
  // D puts the text colour back but leaves the target, so "cd" stays clickable though it looks
  // like ordinary text. The next line starts in the link colour again. The rich text conversion
  // differs here: there the text behind D keeps the link colour.
  Fenster.Darstellen("<L_5>ab<D>cd<NZ>ef<END>");
  ASSERT_EQ(Link_Anzahl, 4) << "ab, cd, the empty piece after NZ, ef";
  EXPECT_EQ(Link_Treffer(375, 100), "XXX5") << "cd";
  EXPECT_EQ(Link_Treffer(225, 355), "XXX5") << "ef on the next line";
  const QImage Bild = Fenster.Bild();
  EXPECT_GT(Tinte(Bild, QRect(10, 0, 10, 13), Lexikon_Farbe3), 5) << "ab in the link colour";
  EXPECT_EQ(Tinte(Bild, QRect(20, 0, 10, 13), Lexikon_Farbe3), 0) << "cd in the text colour";
  EXPECT_GT(Tinte(Bild, QRect(10, 17, 10, 13), Lexikon_Farbe3), 5) << "ef in the link colour again";
}

TEST_F(DrawingTest, BlockedLinksAreOrdinaryText) {
  // Must be set before the drawing, because the regions arise while the page is drawn. It holds
  // for link tags and media tags alike.
  Links_Gesperrt = true;
  Fenster.Darstellen("Ein <L_12>Haus<END> und <PIC \"HDD:a.jpg\", \"Bild\">");
  EXPECT_EQ(Link_Anzahl, 0);
  EXPECT_EQ(Link_Treffer(600, 100), "");
  EXPECT_EQ(Tinte(Fenster.Bild(), Fenster.Bild().rect(), Lexikon_Farbe3), 0);
  EXPECT_GT(Tinte(Fenster.Bild(), QRect(30, 0, 20, 13), 0), 5) << "Haus in black";
}

TEST_F(DrawingTest, MoreThan500LinkPiecesAreNotRecorded) {
  // 25 words of two links on each of the 17 lines drawn.
  Fenster.Darstellen(QStringLiteral("<L_1>a<END><L_2>b<END> ").repeated(500));
  // 17 lines of 25 words with two links each would give 850 regions, so the limit is reached long
  // before the page is full.
  EXPECT_EQ(Link_Anzahl, Link_Hoechstzahl);
  // The array has one entry beyond the limit, which stays zero and so still marks the end.
  EXPECT_DOUBLE_EQ(Link_Bereiche[Link_Hoechstzahl].x2, 0);
  EXPECT_EQ(Link_Bereiche[1].Ziel, "XXX2");
}

TEST_F(DrawingTest, TextBeyondTheRightEdgeIsNotDrawn) {
  // A word of 2000 characters on its own line: what can be seen is drawn, a
  // link behind it lies outside the page and is no region.
  Fenster.Darstellen(QString(2000, QLatin1Char('w')) + "<L_3>weg<END>");
  // Counted from 0, so 1 means a second line: the long word leaves the first line empty and stands
  // at 255 twips, 17 pixels down.
  ASSERT_EQ(Artikel_Zeilenzahl, 1.f);
  EXPECT_EQ(Link_Anzahl, 0);
  EXPECT_GT(Tinte(Fenster.Bild(), QRect(380, 17, 20, 13), 0), 5) << "the word runs to the edge";
  Fenster.Darstellen("<L_4>" + QString(2000, QLatin1Char('v')) + "<END>");
  ASSERT_EQ(Link_Anzahl, 1);
  // A region isn't cut at the page's edge, so a click just inside the edge still hits the link.
  EXPECT_GE(Link_Bereiche[0].x2, 6000);
  EXPECT_EQ(Link_Treffer(5990, 300), "XXX4");
}

TEST_F(DrawingTest, SearchWordsOnABox) {
  const struct {
    const char* Such1;
    const char* Such2;
    const char* Markup;
    std::vector<int> Markiert;  // left pixel of each character column that must carry a box
    std::vector<int> Frei;      // ... that must not
  } Faelle[] = {
      {"haus", "xxyxx", "Das Haus und das HAUS", {30, 45}, {10, 95, 110}},
      {"ärzte", "xxyxx", "Die ÄRZTE kommen", {30, 50}, {10, 60}},
      {"haus", "xxyxx", "Hochhaus", {30, 45}, {10, 25}},
      {"und", "das", "das Haus und", {55, 65}, {10, 20}},
      {"xxyxx", "das", "das Haus", {10, 20}, {30, 45}},
      {"haus", "xxyxx", "Haus <B_F>Haus", {10, 25, 40, 50}, {}},
      {"xxyxx", "xxyxx", "Das Haus", {}, {10, 30}},
      {"", "", "Das Haus", {}, {10, 30}},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Markup);
    Suchbegriff1 = QString::fromUtf8(f.Such1);
    Suchbegriff2 = QString::fromUtf8(f.Such2);
    Fenster.Darstellen(QString::fromUtf8(f.Markup));
    const QImage Bild = Fenster.Bild();
    // More than 10 of the column's 65 pixels are enough, because the glyph covers part of the box.
    for (int x : f.Markiert) EXPECT_GT(Anzahl(Bild, QRect(x, 0, 5, 13), Lexikon_Farbe1), 10) << "at " << x;
    for (int x : f.Frei) EXPECT_EQ(Anzahl(Bild, QRect(x, 0, 5, 13), Lexikon_Farbe1), 0) << "at " << x;
  }
}

TEST_F(DrawingTest, RuleLiesUnderTheLineInItsBiggestFont) {
  Fenster.Darstellen("Titel<B_L>Text");
  QImage Bild = Fenster.Bild();
  // The text is 195 twips or 13 pixels high, so row 13 is the first one below it.
  EXPECT_EQ(Bild.pixel(200, 13) | 0xFF000000u, Farbe(Linienfarbe));
  EXPECT_EQ(Bild.pixel(399, 13) | 0xFF000000u, Farbe(Linienfarbe));
  // Pixel 5 lies left of the margin, which ends at pixel 10.
  EXPECT_NE(Bild.pixel(5, 13) | 0xFF000000u, Farbe(Linienfarbe)) << "from the margin on";
  Fenster.Darstellen("<B_G>Titel<B_L>Text");
  Bild = Fenster.Bild();
  EXPECT_EQ(Anzahl(Bild, QRect(200, 13, 1, 1), Linienfarbe), 0);
  EXPECT_EQ(Bild.pixel(200, 16) | 0xFF000000u, Farbe(Linienfarbe)) << "B_G text is 16 px high";
}

TEST_F(DrawingTest, ScrollBar) {
  // 300 px page: after line 16 the pen stands at 17 x 255 = 4335 twips, beyond 0.95 x 4500.
  const struct {
    int Zeilen;
    bool Sichtbar;
    // The thumb takes the visible lines' share of the last line's number, counted from 0: 16 / 39
    // of 3000 for 40 lines, about 1231, and 16 / 16, the whole track, for 17. With 16 lines there
    // is no bar, and the height set beforehand stays.
    double Daumenhoehe;
  } Faelle[] = {{16, false, 50 * Tpp}, {17, true, 3000}, {40, true, 3000.0 * 16 / 39}};
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Zeilen);
    // A known height before each drawing shows whether the layout touched the thumb.
    Fenster.S_VG1->setHeight(50 * Tpp);
    Fenster.Darstellen(Zeilen(f.Zeilen));
    EXPECT_EQ(Artikel_Sichtzeilen, 16);
    EXPECT_EQ(Fenster.S_HG1->Visible(), f.Sichtbar);
    EXPECT_EQ(Fenster.btn_Artikel_Oben->Visible(), f.Sichtbar);
    EXPECT_EQ(Fenster.btn_Artikel_Unten(1)->Visible(), f.Sichtbar);
    EXPECT_DOUBLE_EQ(Fenster.S_VG1->Height(), f.Daumenhoehe);
    EXPECT_DOUBLE_EQ(Fenster.S_VG1->Top(), 0);
  }
  // A redraw places the thumb and keeps its height.
  Artikel_Startzeile = 10;
  Fenster.Neu_zeichnen(Zeilen(40));
  EXPECT_DOUBLE_EQ(Fenster.S_VG1->Top(), 3000.0 * 10 / 39);
  EXPECT_DOUBLE_EQ(Fenster.S_VG1->Height(), 3000.0 * 16 / 39);
  EXPECT_EQ(Artikel_Sichtzeilen, 16);
  // The last page (start 39 - 16 = 23) ends with line 39, and the bar stays.
  Artikel_Startzeile = 23;
  Fenster.Neu_zeichnen(Zeilen(40));
  EXPECT_TRUE(Fenster.S_HG1->Visible());
  // Without Rollbalken_setzen the layout keeps 75 visible lines and the bar alone.
  Fenster.Darstellen(Zeilen(3), false);
  // Stays as it is because the lines are counted only when the bar is set up.
  EXPECT_EQ(Artikel_Sichtzeilen, 75);
  EXPECT_TRUE(Fenster.S_HG1->Visible());
}

TEST_F(DrawingTest, PageLowerThanOneLineDoesNotDivideByZero) {
  // 10 pixels are 150 twips, less than the 195 of one line of text. Not even the first line counts
  // as visible, so both counts are 0 and no ratio exists; the thumb then fills the track.
  Fenster.Hoehe_px = 10;
  Fenster.Darstellen("Ein Haus");
  EXPECT_EQ(Artikel_Zeilenzahl, 0.f);
  EXPECT_EQ(Artikel_Sichtzeilen, 0);
  EXPECT_TRUE(Fenster.S_HG1->Visible());
  EXPECT_DOUBLE_EQ(Fenster.S_VG1->Height(), 3000);
  EXPECT_DOUBLE_EQ(Fenster.S_VG1->Top(), 0);
}

TEST_F(DrawingTest, HeadlineOnOtherHosts) {
  // Shown first, so that the layout has something to hide.
  Fenster.S_HG1->setVisible(true);
  // 0 asks for a full layout; with 1 the page is only redrawn.
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Fenster.Seite, "Text", "Haus", Fenster.Host(), true, false, -1);
  EXPECT_FALSE(Fenster.S_HG1->Visible()) << "hidden by the layout with the headline";
  EXPECT_FALSE(Fenster.btn_Artikel_Oben->Visible());
  plat::Label* Kopf = Fenster.Headline;
  EXPECT_EQ(Kopf->Caption(), "Haus");
  EXPECT_DOUBLE_EQ(Kopf->FontSize(), 12);
  EXPECT_DOUBLE_EQ(Kopf->Left(), Rand);
  // Nine tenths of the page's 6000 twips less the margin: 5250.
  EXPECT_DOUBLE_EQ(Kopf->Width(), 6000 * 0.9 - Rand);
  EXPECT_DOUBLE_EQ(Kopf->Top(), 45);
  EXPECT_DOUBLE_EQ(Kopf->Height(), 270);
  plat::LineControl* Linie = Fenster.Line1;
  // The parts are stacked from the top: 45 free, a headline of 270, another 45, then the line at
  // 360. The page starts 12.9 pixels below the line and ends 6.4 pixels above the window's lower
  // edge.
  EXPECT_DOUBLE_EQ(Linie->Y1(), 45 + 270 + 45);
  EXPECT_DOUBLE_EQ(Linie->Y2(), Linie->Y1());
  EXPECT_DOUBLE_EQ(Linie->X1(), Rand);
  EXPECT_DOUBLE_EQ(Linie->X2(), 430 * Tpp - 16 * Tpp);
  EXPECT_DOUBLE_EQ(Fenster.Seite->Top(), 360 + 12.9 * Tpp);
  EXPECT_DOUBLE_EQ(Fenster.Seite->Height(), 400 * Tpp - (360 + 12.9 * Tpp) - 6.4 * Tpp);
}

TEST_F(DrawingTest, HeadlineOfTheMainWindowGrowsUpward) {
  // The host counts as the main window by this handle, which selects the other placement of the
  // headline.
  Hauptfenster_Handle = Fenster.hWnd();
  // The lower edge stays at 2437.5 twips whatever the length of the headline. One line of 270
  // starts at 2167.5, two lines of 540 at 1897.5, and the line below stays at 164 pixels.
  const double Unterkante = 162.5 * Tpp;
  for (const QString& Kopf : {QStringLiteral("Haus"), QString(60, QLatin1Char('k'))}) {
    Nur_Neuzeichnen = 0;
    Seite_Darstellen(Fenster.Seite, "Text", Kopf, Fenster.Host(), true, true, -1);
    EXPECT_DOUBLE_EQ(Fenster.Headline->Top() + Fenster.Headline->Height(), Unterkante);
    EXPECT_DOUBLE_EQ(Fenster.Line1->Y1(), 164 * Tpp);
  }
  EXPECT_DOUBLE_EQ(Fenster.Headline->Height(), 540) << "two lines";
  // A redraw leaves the headline alone.
  Nur_Neuzeichnen = 1;
  Seite_Darstellen(Fenster.Seite, "Text", "Anders", Fenster.Host(), true, true, -1);
  EXPECT_EQ(Fenster.Headline->Caption(), QString(60, QLatin1Char('k')));
}

TEST_F(DrawingTest, ScaledWindowAt1024) {
  // Width and scale are set before the full layout, which works out both font sizes from them.
  Design_Breite = 1024;
  Skalierung = 1.28;
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Fenster.Seite, "a<NZ><B_H><L_1>abc<END>", "Haus", Fenster.Host(), true, true, -1);
  EXPECT_DOUBLE_EQ(Grundschrift, 9.6);
  EXPECT_DOUBLE_EQ(Titelschrift, 11 * 1.28);
  // Titelschrift is 14.08 and is scaled once more for the headline: 14.08 * 1.28 = 18.0224.
  EXPECT_NEAR(Fenster.Headline->FontSize(), 18.0224, 1e-9);
  ASSERT_EQ(Link_Anzahl, 1);
  // Raised text is Int(9.6 / 1.5) = 6 pt, 4 px per character; lines are Fix(17 x 15 x 1.28) apart.
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].x2 - Link_Bereiche[0].x1, 3 * 4 * Tpp);
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].y1, 326);
}

TEST_F(DrawingTest, TextColourArgument) {
  Fenster.Darstellen("Haus");
  EXPECT_GT(Tinte(Fenster.Bild(), QRect(10, 0, 20, 13), 0), 5);
  EXPECT_EQ(Tinte(Fenster.Bild(), QRect(10, 0, 20, 13), plat::rgb(200, 0, 0)), 0);
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Fenster.Seite, "Haus", {}, Fenster.Host(), false, true, plat::rgb(200, 0, 0));
  // A colour given as argument is kept in Seiten_Textfarbe and holds for later pages drawn with
  // -1.
  EXPECT_EQ(Seiten_Textfarbe, plat::rgb(200, 0, 0));
  Fenster.Darstellen("Haus");
  EXPECT_GT(Tinte(Fenster.Bild(), QRect(10, 0, 20, 13), plat::rgb(200, 0, 0)), 5) << "-1 keeps the colour";
  EXPECT_EQ(Tinte(Fenster.Bild(), QRect(10, 0, 20, 13), 0), 0);
  // When no colour is stored either, the layout falls back to 0, black.
  Seiten_Textfarbe = -1;
  Fenster.Darstellen("Haus");
  EXPECT_EQ(Seiten_Textfarbe, 0);
}

TEST_F(DrawingTest, RedrawIsStableAndScrolls) {
  QString Text;
  for (int i = 0; i < 60; ++i) Text += QStringLiteral("Zeile <B_F>%1<D> mit <L_%1>Link<END><NZ>").arg(i);
  Fenster.Darstellen(Text);
  const QImage Erst = Fenster.Bild();
  Artikel_Startzeile = 0;
  Fenster.Neu_zeichnen(Text);
  EXPECT_EQ(Fenster.Bild(), Erst);
  Artikel_Startzeile = 5;
  Fenster.Neu_zeichnen(Text);
  EXPECT_NE(Fenster.Bild(), Erst);
  EXPECT_EQ(Link_Bereiche[0].Ziel, "XXX5") << "the regions describe the page drawn last";
  EXPECT_DOUBLE_EQ(Link_Bereiche[0].y1, 0);
}

}  // namespace
