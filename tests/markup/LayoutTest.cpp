// The layout of Seite_Darstellen: lines, their starts, indents, format codes
// and link targets, anchors and the table limit, measured with the test font
// on a page 400 px (6000 twips) wide: a line ends once x reaches 5940 twips,
// so from the margin at 150 twips 77 characters of the base size fit.
#include <QStringList>

#include "MarkupTestSupport.h"

using namespace markuptest;

namespace {

QString Woerter(int n, const QString& Wort = QStringLiteral("wort")) {
  QStringList w;
  for (int i = 0; i < n; ++i) w << Wort;
  return w.join(QLatin1Char(' '));
}

struct Fall {
  const char* Name;
  QString Markup;
  QStringList Zeilen;  // the text of every laid-out line
};

class LayoutTest : public MarkupTest {
 protected:
  frm_Testseite Fenster;

  QStringList Alle_Zeilen() const {
    QStringList z;
    for (int n = 0; n <= int(Artikel_Zeilenzahl); ++n) z << Zeile(n);
    return z;
  }
};

TEST_F(LayoutTest, LinesOfSnippets) {
  const QString Langes_Wort = QString(100, QLatin1Char('a'));
  const std::vector<Fall> Faelle = {
      {"empty text: one empty line", "", {""}},
      {"one short line", "Ein Haus", {"Ein Haus"}},
      {"raw line break", "abc\r\ndef", {"abc<>", "def"}},
      {"text ending in a line break gets an empty last line", "abc\r\n", {"abc<>", ""}},
      {"two breaks give one empty line", "a\r\n\r\nb", {"a<>", "<>", "b"}},
      {"lone CR and LF are blanks", "a\rb\nc", {"a b c"}},
      {"control characters take no room", QStringLiteral("Ha\x01u\x1fs\x7f am\x0bSee"), {"Haus amSee"}},
      {"NZ breaks after the tag", "eins<NZ>zwei", {"eins<NZ>", "zwei"}},
      {"lower-case nz is NZ", "eins<nz>zwei", {"eins<nz>", "zwei"}},
      {"B_L breaks after the tag", "Titel<B_L>Text", {"Titel<B_L>", "Text"}},
      {"15 words fit, the 16th wraps", Woerter(20), {Woerter(15) + " ", Woerter(5)}},
      {"a word too wide leaves the line before it empty", Langes_Wort, {"", Langes_Wort}},
      {"a wide word after a short one",
       "kurz " + Langes_Wort + " ende",
       {"kurz ", Langes_Wort + " ", "ende"}},
      {"the blank tag joins two words", Woerter(14) + " abcd<_>efgh", {Woerter(14) + " ", "abcd<_>efgh"}},
      {"a blank inside a tag holds the tag together",
       Woerter(15) + " <L_PIC_\"HDD:a b.jpg\",\"x y\">zzzz",
       {Woerter(15) + " ", "<L_PIC_\"HDD:a b.jpg\",\"x y\">zzzz"}},
      {"a break inside a word does not repeat its start",
       "abc<NZ>" + Langes_Wort,
       {"abc<NZ>", "", Langes_Wort}},
      {"a wide word with many tags gets one line of its own",
       QString("<B_F>aa").repeated(50),
       {"", QString("<B_F>aa").repeated(50)}},
      {"unknown and cut-off tags take no room", "a<xyz>b <B_F", {"a<xyz>b <B_F"}},
  };
  for (const Fall& f : Faelle) {
    SCOPED_TRACE(f.Name);
    Fenster.Darstellen(f.Markup);
    EXPECT_EQ(Alle_Zeilen(), f.Zeilen);
    EXPECT_EQ(Artikel_Zeilenzahl, float(f.Zeilen.size() - 1));
    EXPECT_EQ(Artikel_Startzeile, 0.f);
  }
}

TEST_F(LayoutTest, TabsSetTheIndentOfTheLinesThatFollow) {
  const double Tab5 = Rand + (6000 - Rand) / 20 * 5;  // 1612.5 twips
  // After the tab 11 words fit: 1612.5 + 12 x 375 reaches the line end.
  Fenster.Darstellen("<T_5>" + Woerter(20));
  ASSERT_EQ(Artikel_Zeilenzahl, 1.f);
  EXPECT_EQ(Zeile(0), "<T_5>" + Woerter(11) + " ");
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[0], Rand);
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[1], Tab5);

  // NZ keeps the indent, D keeps it too, T_0 returns to the margin.
  Fenster.Darstellen("<T_5>a<NZ>b<D><NZ>c<T_0>d<NZ>e");
  ASSERT_EQ(Artikel_Zeilenzahl, 3.f);
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[1], Tab5);
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[2], Tab5);
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[3], Rand);

  // A tab behind text that already passed it moves x back; T_21 and "T_5 " are no tabs.
  Fenster.Darstellen(QString(40, QLatin1Char('x')) + "<T_5>y<NZ>z");
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[1], Tab5);
  for (const QString& Kein_Tab :
       {QStringLiteral("<T_21>"), QStringLiteral("<T_5 >"), QStringLiteral("<T_05>")}) {
    Fenster.Darstellen("a" + Kein_Tab + "b<NZ>c");
    EXPECT_DOUBLE_EQ(Zeilen_Einzug[1], Rand) << Kein_Tab.toStdString();
  }
}

TEST_F(LayoutTest, FormatCodesAndLinkTargetsOfLines) {
  Fenster.Darstellen(
      "<B_F>fett<NZ>weiter<D><NZ>normal<L_12>link<NZ>mehr<END><NZ><B_H>hoch<NZ>x<D><B_T>tief<NZ>"
      "<D><B_K><B_U>ku<NZ><D><GO_ 7 >sprung<NZ>ende");
  const QStringList Erwartet = {"------ ", "F----- ", "------ ", "-----L ", "------ ",
                                "---H-- ", "----T- ", "-KU--- ", "-----L "};
  ASSERT_EQ(Artikel_Zeilenzahl, float(Erwartet.size() - 1));
  for (int n = 0; n < Erwartet.size(); ++n) EXPECT_EQ(Zeilen_Format(n), Erwartet[n]) << "line " << n;
  EXPECT_EQ(Zeilen_Link[3], "XXX12");
  EXPECT_EQ(Zeilen_Link[8], "REF7");
  EXPECT_EQ(Format_Kennung(true, false, true, false, true, false), "F-U-T-");
}

TEST_F(LayoutTest, LineBrokenBeforeAWordStartsWithTheStateBeforeIt) {
  // "Fett<D> " wraps: its line must start bold, as the word is bold up to its D.
  Fenster.Darstellen(Woerter(15) + " <B_F>Fett<D> x");
  ASSERT_EQ(Artikel_Zeilenzahl, 1.f);
  EXPECT_EQ(Zeile(1), "<B_F>Fett<D> x");
  EXPECT_EQ(Zeilen_Format(1), "------ ");
  Fenster.Darstellen("<B_F>" + Woerter(15) + " Fett<D> x");
  EXPECT_EQ(Zeilen_Format(1), "F----- ");
}

TEST_F(LayoutTest, AnchorsStoreTheirLine) {
  Sprungziele[5] = 7;
  Fenster.Darstellen("a<NZ>b<REF_3><NZ>c<ref_200><REF_201><REF_1e99><REF_-1><REF_x>");
  EXPECT_EQ(Sprungziele[3], 1.f);
  EXPECT_EQ(Sprungziele[200], 2.f);
  EXPECT_EQ(Sprungziele[0], 2.f) << "a non-number is anchor 0";
  EXPECT_EQ(Sprungziele[5], 7.f) << "an anchor the text does not define keeps its value";
}

TEST_F(LayoutTest, TextBeyondTheLineTableIsCutCleanly) {
  Fenster.Darstellen(QStringLiteral("z<NZ>").repeated(6000));
  EXPECT_EQ(Artikel_Zeilenzahl, float(Zeilen_Hoechstzahl - 1));
  EXPECT_EQ(Zeile(Zeilen_Hoechstzahl - 1), "z<NZ>");
  QString Absaetze;
  for (int i = 0; i < 6000; ++i) Absaetze += "p\r\n";
  Fenster.Darstellen(Absaetze);
  EXPECT_EQ(Artikel_Zeilenzahl, float(Zeilen_Hoechstzahl - 1));
  EXPECT_EQ(Zeile(Zeilen_Hoechstzahl - 1), "p<>");
}

TEST_F(LayoutTest, RedrawDoesNotLayOutAgain) {
  Fenster.Darstellen(Woerter(200));
  const float Zeilen = Artikel_Zeilenzahl;
  const int Anfang5 = Zeilen_Anfang[5];
  Artikel_Startzeile = 4.7f;
  Fenster.Neu_zeichnen(Woerter(200));
  EXPECT_EQ(Artikel_Startzeile, 4.f) << "the start line is truncated and kept";
  EXPECT_EQ(Artikel_Zeilenzahl, Zeilen);
  EXPECT_EQ(Zeilen_Anfang[5], Anfang5);
  // Out-of-range start lines draw nothing outside the table.
  for (float Start : {-3.f, 1e9f}) {
    Artikel_Startzeile = Start;
    Fenster.Neu_zeichnen(Woerter(200));
    EXPECT_GE(Artikel_Startzeile, 0.f);
    EXPECT_LE(Artikel_Startzeile, Zeilen + 1);
  }
}

}  // namespace
