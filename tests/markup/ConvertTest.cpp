// Markup to plain text (Tags_Entfernen) and to rich text (RTF_Konvertierung),
// the rich text also read back from its RTF.
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <map>
#include <set>

#include "MarkupTestSupport.h"
#include "markup/Artikel_Markup.h"
#include "markup/mod_Funktionen.h"
#include "platform/richtext/RichTextBox.h"

using namespace markuptest;

namespace {

// Converts markup to plain text and to rich text and compares text and character formats with what
// is expected. The rich text is checked in three ways: against tables, against a second box that
// Schritt_fuer_Schritt fills one selection at a time, and after reading the box's RTF into a fresh
// box. Format_bei reads the format of one character by moving the box's selection, so the
// selection has to be checked before it is called.
TEST(ConvertTest, PlainText) {
  // PIC, SND, TXT, AVI and MP3 leave their titles behind, LNK and DIA leave nothing. Only the
  // capital NZ gives a line break here; the lower-case one just disappears. A tag without its end
  // is cut off with the rest of the text, while a lone closing bracket stays.
  const struct {
    const char* Markup;
    const char* Text;
  } Faelle[] = {
      {"", ""},
      {"Ein Haus", "Ein Haus"},
      {"Ein <B_F>Haus<D> steht.", "Ein Haus steht."},
      {"a<NZ>b<_>c", "a\r\nb c"},
      {"a<nz>b", "ab"},
      {"Ein <PIC \"HDD:bild.jpg\", \"schönes Bild\"> hier", "Ein schönes Bild hier"},
      {"<SND \"CD1:a.wav\", \"Ton\"><TXT \"HDD:t.rtf\", \"Text\"><AVI \"HDD:v.mpg\", \"Film\"><MP3 "
       "\"HDD:m.mp3\", \"Lied\">",
       "TonTextFilmLied"},
      {"<LNK \"http://x.de\", \"Web\"><DIA \"Zoo\", "
       "\"Zoo\"><B_L><PM_1\"HDD:a.jpg\"><L_3>x<END><REF_2><GO_2>y",
       "xy"},
      {"<PIC>", ""},
      {"abc<B_F", "abc"},
      {"a > b", "a > b"},
  };
  for (const auto& f : Faelle)
    EXPECT_EQ(Tags_Entfernen(QString::fromUtf8(f.Markup)), QString::fromUtf8(f.Text)) << f.Markup;
}

class RtfTest : public MarkupTest {
 protected:
  plat::RichTextBox Box;
  void SetUp() override {
    MarkupTest::SetUp();
    // The expected sizes rest on these values: 8.5 points for text, half of that, 4.25, for raised
    // and lowered text, and 12 for the title.
    Grundschrift = 8.5;
    Titelschrift = 12;
    Box.resize(400, 300);  // 6000 twips: indent steps of 300 twips
  }
  void Konvertieren(const QString& Markup, const QString& Titel = QStringLiteral("T")) {
    RTF_Konvertierung(Box, Markup, Titel);
  }
};

// The format of one character of a box.
struct Zeichenformat {
  bool Fett, Kursiv, Unterstrichen;
  double Groesse;
  // The height above the base line, in twips; lowered text keeps 0 in the box.
  int Versatz;
  quint32 Farbe;
  int Einzug;
  bool operator==(const Zeichenformat&) const = default;
};

// Leaves the one character at pos selected. Positions count a line break as two characters, CR and
// LF.
Zeichenformat Format_bei(plat::RichTextBox& b, int pos) {
  b.setSelStart(pos);
  b.setSelLength(1);
  return {b.selBold(),       b.selItalic(), b.selUnderline(), b.selFontSize(),
          b.selCharOffset(), b.selColor(),  b.selIndent()};
}

TEST_F(RtfTest, TextAndFormats) {
  const quint32 Link = quint32(Lexikon_Farbe3);
  const Zeichenformat Grund{false, false, false, 8.5, 0, 0, 0};
  // Copies the base format and lets the case change only the fields in which it differs.
  auto mit = [&](std::function<void(Zeichenformat&)> f) {
    Zeichenformat z = Grund;
    f(z);
    return z;
  };
  // D ends bold, italic, underlined, raised and lowered text but not a link, so "us" in the link
  // "Haus" keeps the link colour. Raised and lowered together stay raised. A tab tag at the start
  // of a line sets an indent that lasts over line breaks until the next tab tag; after text it
  // gives a tab character, and T_0 gives none.
  const struct {
    const char* Markup;
    const char* Text;  // after the title "T" and two line breaks
    int Stelle;        // a position in that text
    Zeichenformat Format;
  } Faelle[] = {
      {"Ein Haus", "Ein Haus", 4, Grund},
      {"a<B_F>fett<D>normal", "afettnormal", 1, mit([](auto& z) { z.Fett = true; })},
      {"a<B_F>fett<D>normal", "afettnormal", 5, Grund},
      {"a<b_f>fett<nz>b", "afett\r\nb", 1, mit([](auto& z) { z.Fett = true; })},
      {"<B_K><B_U>ku", "ku", 0, mit([](auto& z) { z.Kursiv = z.Unterstrichen = true; })},
      {"<L_5>Haus<END> und", "Haus und", 0, mit([&](auto& z) { z.Farbe = Link; })},
      {"<L_5>Haus<END> und", "Haus und", 5, Grund},
      {"<L_5>Ha<D>us<END>", "Haus", 3, mit([&](auto& z) { z.Farbe = Link; })},
      {"<GO_2>oben<END>", "oben", 1, mit([&](auto& z) { z.Farbe = Link; })},
      {"Bild: <PIC \"HDD:a.jpg\", \"Ein Bild\"> ok", "Bild: Ein Bild ok", 6,
       mit([&](auto& z) { z.Farbe = Link; })},
      {"Bild: <PIC \"HDD:a.jpg\", \"Ein Bild\"> ok", "Bild: Ein Bild ok", 15, Grund},
      {"<DIA \"Zoo\", \"Zoo-Schau\">", "Zoo-Schau", 0, mit([&](auto& z) { z.Farbe = Link; })},
      {"<LNK \"http://x.de\", \"W<eb\">", "Web", 0, mit([&](auto& z) { z.Farbe = Link; })},
      {"x<B_H>2<D>y", "x2y", 1, mit([](auto& z) { z.Groesse = 4.25, z.Versatz = 64; })},
      {"x<B_T>3<D>y", "x3y", 1, mit([](auto& z) { z.Groesse = 4.25; })},
      {"x<B_H><B_T>3", "x3", 1, mit([](auto& z) { z.Groesse = 4.25, z.Versatz = 64; })},
      {"a<NZ>b<B_L>c<_>d", "a\r\nb\r\nc d", 8, Grund},
      {"<T_1>eins<NZ>zwei<NZ><T_0>drei", "eins\r\nzwei\r\ndrei", 7, mit([](auto& z) { z.Einzug = 300; })},
      {"<T_1>eins<NZ>zwei<NZ><T_0>drei", "eins\r\nzwei\r\ndrei", 12, Grund},
      {"<T_2>eins<NZ>zwei", "eins\r\nzwei", 5, mit([](auto& z) { z.Einzug = 600; })},
      {"a<T_2>b<NZ>c", "a\tb\r\nc", 4, Grund},
      {"a<T_0>b", "ab", 1, Grund},
      {"ab<B_F", "ab", 1, Grund},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Markup);
    Konvertieren(QString::fromUtf8(f.Markup));
    EXPECT_EQ(Box.text(), "T\r\n\r\n" + QString::fromUtf8(f.Text));
    // The 5 skips the title "T" and two line breaks of two characters each.
    EXPECT_EQ(Format_bei(Box, 5 + f.Stelle), f.Format) << "at " << f.Stelle;
    // The same formats after a round trip through RTF.
    plat::RichTextBox Gelesen;
    Gelesen.setTextRtf(Box.textRtf());
    EXPECT_EQ(Gelesen.text(), Box.text());
    // RTF keeps sizes in half points and offsets in half points.
    Zeichenformat z = Format_bei(Gelesen, 5 + f.Stelle);
    // 4.25 points lies between the half points 4 and 4.5, so up to 0.25 may be lost.
    EXPECT_NEAR(z.Groesse, f.Format.Groesse, 0.25) << "read back, at " << f.Stelle;
    // A half point is 10 twips, so an offset of 64 can come back as 60 or 70.
    EXPECT_NEAR(z.Versatz, f.Format.Versatz, 10) << "read back, at " << f.Stelle;
    // With size and offset already checked, the exact values are put back so that one comparison
    // covers the remaining fields.
    z.Groesse = f.Format.Groesse;
    z.Versatz = f.Format.Versatz;
    EXPECT_EQ(z, f.Format) << "read back, at " << f.Stelle;
  }
}

// The number of a tab tag ("T_0" to "T_20"), else -1.
int Tab(const QString& Tag) {
  const Markup_Tag t = Tag_Lesen(Tag);
  return t.Art == Tag_Art::Tab ? t.Zahl : -1;
}

// The second pass as the conversion runs it, one selection after the
// other in the box, for markup without media tags (the first pass then only
// collects the text).
void Schritt_fuer_Schritt(plat::RichTextBox& Box, const QString& Markup, const QString& Titel) {
  Box.setHideSelection(true);
  // The box is emptied and the defaults are set before the text goes in, so nothing from an
  // earlier text carries over.
  Box.setTextRtf(QString());
  Box.setRightMargin(5700);
  Box.setSelIndent(0);
  Box.setSelFontName("Arial");
  Box.setSelBold(false);
  Box.setSelItalic(false);
  Box.setSelUnderline(false);
  Box.setSelFontSize(Grundschrift);
  Box.setSelCharOffset(0);
  Box.setSelColor(0);
  QString Text = Titel + "\r\n\r\n";
  for (qsizetype p = 0;;) {
    const qsizetype lt = Markup.indexOf('<', p);
    Text += Markup.mid(p, lt < 0 ? -1 : lt - p);
    if (lt < 0) break;
    const qsizetype gt = Markup.indexOf('>', lt);
    const QString Tag = Markup.mid(lt + 1, gt - lt - 1).toUpper();
    if (Tag == "_") Text += ' ';
    if (Tag == "NZ" || Tag == "B_L") Text += "\r\n";
    // At the start of a line the tag becomes an indent and adds no character. The text begins with
    // the title and two line breaks, so a tab tag at the very start of the markup counts as one at
    // a line start.
    if (Tab(Tag) > 0 && !Text.endsWith('\n')) Text += '\t';
    p = gt + 1;
  }
  Box.setText(Text);
  Box.setSelStart(0);
  Box.setSelLength(int(Titel.size()));
  Box.setSelFontSize(Skalierung * Titelschrift);
  // Letters with descenders aren't underlined, except as the first character of the title.
  for (int i = 0; i < Titel.size(); ++i)
    if (i == 0 || !QStringLiteral("qpjyg").contains(Titel[i])) {
      Box.setSelStart(i);
      Box.setSelLength(1);
      Box.setSelUnderline(true);
    }
  bool Fett = false, Kursiv = false, Unter = false, Hoch = false, Tief = false, Link = false;
  int Einzug = 0;
  // The set sorts the stops and drops duplicates, so a mark used twice in a paragraph gives one
  // stop.
  std::map<qsizetype, std::set<int>> Marken;  // the tab stops by paragraph start
  // The position in Text, starting behind the title and its two line breaks. It must advance by
  // exactly the characters the first loop added, or the formats land on the wrong characters.
  int pos = int(Titel.size()) + 4;
  for (qsizetype s = 0, p = 0;;) {
    const qsizetype lt = Markup.indexOf('<', p);
    if (lt < 0) break;
    const qsizetype g = Markup.indexOf('>', lt);
    // s stands just behind the previous tag, so this adds the text between the two tags.
    pos += int(lt - s);
    qsizetype n = Markup.indexOf('<', g);
    // With no further tag, n is the last index of the markup, which makes n - g the exact length
    // of the last run. For a tag at the very end it is 0.
    if (n < 0) n = Markup.size() - 1;
    const QString Tag = Markup.mid(lt + 1, g - lt - 1).toUpper();
    if (Tag == "D") Fett = Kursiv = Unter = Hoch = Tief = false;
    if (Tag == "_") pos += 1;
    if (Tag == "NZ" || Tag == "B_L") pos += 2;
    if (const int t = Tab(Tag); t >= 0 && Text.at(pos - 1) == '\n') {
      Einzug = t;  // at a paragraph's start: the indent
    } else if (t > 0) {
      // Mark 5 becomes 5 * 300 = 1500 twips. The key is the position behind the last line feed, so
      // all marks of a paragraph meet in one entry.
      Marken[Text.lastIndexOf('\n', pos - 1) + 1].insert(t * 300);  // after text: a tab to its mark
      pos += 1;
    } else if (t == 0) {
      // T_0 after text adds no character but still ends the indent.
      Einzug = 0;
    }
    if (Tag == "END") Link = false;
    if (Tag == "B_F") Fett = true;
    if (Tag == "B_K") Kursiv = true;
    if (Tag == "B_U") Unter = true;
    if (Tag == "B_H") Hoch = true;
    if (Tag == "B_T") Tief = true;
    if (Tag.startsWith("L_") || Tag.startsWith("GO")) Link = true;
    Box.setSelStart(pos);
    // When another tag follows, n - g is one more than the run. For a bold "Haus" followed by D
    // and " steht" it is 5, so the blank becomes bold too, and the pass for D then sets it back.
    Box.setSelLength(int(n - g));
    Box.setSelIndent(Einzug * 300);
    Box.setSelCharOffset(Hoch ? 64 : 0);
    // Raised and lowered text share the small size; only raising moves the text.
    Box.setSelFontSize(Hoch || Tief ? 4.25 : 8.5);
    Box.setSelBold(Fett);
    Box.setSelItalic(Kursiv);
    Box.setSelUnderline(Unter);
    Box.setSelColor(Link ? quint32(Lexikon_Farbe3) : 0);
    s = g + 1;
    // The search goes on from the closing bracket, while s already points to the text behind it.
    p = g;
  }
  // The stops are set only after the runs, with an empty selection at the start of each paragraph.
  for (const auto& [Anfang, Stopps] : Marken) {
    Box.setSelStart(int(Anfang));
    Box.setSelLength(0);
    Box.setSelTabs(QList<int>(Stopps.begin(), Stopps.end()));
  }
  Box.setHideSelection(false);
  Box.setSelStart(0);
  Box.setSelLength(0);
}

TEST_F(RtfTest, SameTextAsSelectionBySelection) {
  // The cases mix what is easy to get wrong: formats running over line breaks, D inside a link, a
  // tag at the very end, and two tab tags in a row at a line start, where the later one counts.
  const char* Faelle[] = {
      "Ein <B_F>Haus<D> steht <B_K>im<D> Tal.",
      "<T_1>eins<NZ>zwei <B_U>drei<NZ><T_0>vier<NZ><T_1>fünf",
      "x<B_H>2<D>y<B_T>3<NZ><B_H><B_T>z<D> und <L_4>ein Link <D>mit Rest<END>.",
      "<B_F>a<NZ><NZ>b<B_L>c<_>d<T_1><NZ>e<D>",
      "Text am Ende<B_F>",
      "<GO_1>Sprung<END><NZ><REF_1>Anker <b_k>klein<d>",
      "<T_0><B_F>Wort<T_5>Wortart<T_10>Bedeutung<D><NZ><T_0>Haus<T_5>Substantiv<NZ><T_2>Einzug<NZ>bleibt",
      "0<T_1>1<T_2>2<T_0>x<NZ><T_3><T_0>links",
  };
  for (const char* f : Faelle) {
    SCOPED_TRACE(f);
    Konvertieren(QString::fromUtf8(f), "Titel mit g");
    plat::RichTextBox Einzeln;
    // Both boxes need the same width, since indents and stops are fractions of it.
    Einzeln.resize(400, 300);
    Schritt_fuer_Schritt(Einzeln, QString::fromUtf8(f), "Titel mit g");
    ASSERT_EQ(Box.text(), Einzeln.text());
    // Goes over every position, the characters of line breaks included, where a format set one
    // character too far would show.
    for (int i = 0; i < Box.text().size(); ++i)
      ASSERT_EQ(Format_bei(Box, i), Format_bei(Einzeln, i)) << "at " << i;
    // The RTF also covers what Format_bei doesn't read, such as tab stops.
    EXPECT_EQ(Box.textRtf(), Einzeln.textRtf());
  }
}

// A tab tag after text on its line is a tab character to a stop at its mark
// (n twentieths of the box's width), in the box and read back from its RTF.
TEST_F(RtfTest, TabTagsAfterTextAreTabsToTheirMarks) {
  Konvertieren("<T_0>Wort<T_5>Wortart<T_10>Bedeutung<NZ><T_0>Haus<T_5>Substantiv");
  const QString Text = "T\r\n\r\nWort\tWortart\tBedeutung\r\nHaus\tSubstantiv";
  plat::RichTextBox Gelesen;
  Gelesen.resize(400, 300);
  Gelesen.setTextRtf(Box.textRtf());
  // The same checks run on the converted box and on the one read back, so stops lost in the RTF
  // would show in the second round.
  for (plat::RichTextBox* b : {&Box, &Gelesen}) {
    ASSERT_EQ(b->text(), Text);
    b->setSelStart(5);
    // Marks 5 and 10 at 300 twips each. The next line uses only mark 5 and has only that stop, so
    // stops belong to their own paragraph.
    EXPECT_EQ(b->selTabs(), (QList<int>{1500, 3000}));
    b->setSelStart(int(Text.indexOf("Haus")));
    EXPECT_EQ(b->selTabs(), QList<int>{1500});
    // "Wortart" starts at mark 5: 1500 twips, 100 pixels.
    const QTextBlock Zeile = b->document()->findBlockByNumber(2);
    b->show();  // the box lays its document out when it shows
    QCoreApplication::processEvents();
    ASSERT_GT(Zeile.layout()->lineCount(), 0);
    EXPECT_NEAR(Zeile.layout()->lineAt(0).cursorToX(5), 100, 1);
    // "Bedeutung" is at index 13, behind 4 + 1 + 7 + 1 characters, and mark 10 is 3000 twips or
    // 200 pixels.
    EXPECT_NEAR(Zeile.layout()->lineAt(0).cursorToX(13), 200, 1);
  }
}

TEST_F(RtfTest, BoxIsResetAndLeftWithoutSelection) {
  // Bold text goes in first, so that a format left over from it would show in the second
  // conversion.
  Konvertieren("<B_F>alt");
  Konvertieren("neu", "Titel");
  EXPECT_EQ(Box.text(), "Titel\r\n\r\nneu");
  EXPECT_EQ(Box.selStart(), 0);
  EXPECT_EQ(Box.selLength(), 0);
  EXPECT_FALSE(Box.hideSelection());
  // The box's 6000 twips less one indent step of 300.
  EXPECT_EQ(Box.rightMargin(), 5700);
  EXPECT_FALSE(Format_bei(Box, 9).Fett);
  // Position 9 is the first character behind "Titel" and two line breaks.
  Box.setSelStart(9);
  Box.setSelLength(1);
  EXPECT_EQ(Box.selFontName(), "Arial");
  Konvertieren("", "T");
  EXPECT_EQ(Box.text(), "T\r\n\r\n");
}

TEST_F(RtfTest, TitleIsLargeAndUnderlinedButForDescenders) {
  const QString Titel = QStringLiteral("gepäck Jagd");
  Konvertieren("x", Titel);
  // The g at index 0 is underlined because it comes first; the p at 2 and the g at 9 are left out.
  const QString Unterstrichen =
      "1101111110"
      "1";  // g e p ä c k _ J a g d
  for (int i = 0; i < Titel.size(); ++i) {
    const Zeichenformat z = Format_bei(Box, i);
    EXPECT_EQ(z.Unterstrichen, Unterstrichen[i] == '1') << "character " << i;
    EXPECT_DOUBLE_EQ(z.Groesse, 12);
    EXPECT_FALSE(z.Fett);
  }
  Skalierung = 1.28;
  // Titelschrift already holds the scaled size, 14.08, and the conversion multiplies it by
  // Skalierung once more, which gives about 18.02 points.
  Titelschrift = 11 * 1.28;
  Konvertieren("x", Titel);
  EXPECT_NEAR(Format_bei(Box, 0).Groesse, 1.28 * 11 * 1.28, 0.01);
}

}  // namespace
