// The markup format: what each tag means, the link targets, and the rewriting
// of media and picture tags before a layout.
#include "MarkupTestSupport.h"
#include "markup/Artikel_Markup.h"

namespace {

// Runs the markup functions over tables of input and expected result, from the single tag up to
// the whole text. Tag_Lesen and Link_Ziel take the contents of a tag without its angle brackets,
// while the rewriting functions take running text. Arbeitstext_Vorbereiten comes last because its
// result shows both rewritings, of media tags and of picture tags, together with the cleaning of
// control characters.
TEST(ArtikelMarkupTest, TagContents) {
  const struct {
    const char* Inhalt;
    Tag_Art Art;
    // The number carried by tabs and anchors. Tabs go from 0 to 20 in plain digits, so T_21, T_05
    // and a trailing blank make the tag unknown. Anchors go to 200; REF_201 stays an anchor but
    // gets -1, and REF_ without digits gets 0.
    int Zahl;
  } Faelle[] = {
      {"B_F", Tag_Art::Fett, 0},
      {"b_f", Tag_Art::Fett, 0},
      {"B_K", Tag_Art::Kursiv, 0},
      {"B_U", Tag_Art::Unterstrichen, 0},
      {"B_G", Tag_Art::Gross, 0},
      {"B_GG", Tag_Art::Groesser, 0},
      {"B_GGG", Tag_Art::Am_Groessten, 0},
      {"B_H", Tag_Art::Hoch, 0},
      {"B_T", Tag_Art::Tief, 0},
      {"D", Tag_Art::Normal, 0},
      {"d", Tag_Art::Normal, 0},
      {"NZ", Tag_Art::Neue_Zeile, 0},
      {"B_L", Tag_Art::Linie, 0},
      {"_", Tag_Art::Festes_Leerzeichen, 0},
      {"END", Tag_Art::Link_Ende, 0},
      {"T_0", Tag_Art::Tab, 0},
      {"T_20", Tag_Art::Tab, 20},
      {"t_7", Tag_Art::Tab, 7},
      {"T_21", Tag_Art::Unbekannt, 0},
      {"T_5 ", Tag_Art::Unbekannt, 0},
      {"T_05", Tag_Art::Unbekannt, 0},
      {"L_12", Tag_Art::Link_Start, 0},
      {"GO_3", Tag_Art::Link_Start, 0},
      {"go_3", Tag_Art::Link_Start, 0},
      {"REF_7", Tag_Art::Anker, 7},
      {"REF_200", Tag_Art::Anker, 200},
      {"REF_201", Tag_Art::Anker, -1},
      {"REF_", Tag_Art::Anker, 0},
      {"REF_9e999", Tag_Art::Anker, -1},
      {"PM_1\"HDD:a.jpg\"", Tag_Art::Bild, 0},
      {"PL_2\"HDD:a.jpg\"", Tag_Art::Bild, 0},
      {"", Tag_Art::Unbekannt, 0},
      {"B_X", Tag_Art::Unbekannt, 0},
      {"DIA \"Zoo\", \"Zoo\"", Tag_Art::Unbekannt, 0},
  };
  for (const auto& f : Faelle) {
    const Markup_Tag t = Tag_Lesen(QString::fromUtf8(f.Inhalt));
    EXPECT_EQ(t.Art, f.Art) << f.Inhalt;
    EXPECT_EQ(t.Zahl, f.Zahl) << f.Inhalt;
  }
}

TEST(ArtikelMarkupTest, LinkTargets) {
  const struct {
    const char* Inhalt;
    // L_ gives XXX and the trimmed number, GO_ gives REF and the number. For a media link the kind
    // is put in capitals and its underscore becomes a blank. An empty target means there is
    // nothing to jump to.
    const char* Ziel;
  } Faelle[] = {
      {"L_123", "XXX123"},
      {"L_ 42 ", "XXX42"},
      {"l_7", "XXX7"},
      {"GO_5", "REF5"},
      {"GO_ 12", "REF12"},
      {"L_PIC_\"HDD:bild.jpg\",\"Ein Bild\"", "PIC \"HDD:bild.jpg\",\"Ein Bild\""},
      {"L_snd_\"CD1:Ton.wav\",\"Ton\"", "SND \"CD1:Ton.wav\",\"Ton\""},
      {"L_", ""},
      {"GO", ""},
  };
  for (const auto& f : Faelle)
    EXPECT_EQ(Link_Ziel(QString::fromUtf8(f.Inhalt)), QString::fromUtf8(f.Ziel)) << f.Inhalt;
}

TEST(ArtikelMarkupTest, MediaTagsBecomeLinks) {
  // A tag is rewritten only if a quote, comma, blank and quote part its two values; the result
  // drops that blank and repeats the title as the link's text. An empty title leaves an empty
  // link. In the fifth unchanged case the first tag closes before such a separator, so the one in
  // the next tag doesn't count.
  const struct {
    const char* Markup;
    const char* Ergebnis;
  } Faelle[] = {
      {"Ein <PIC \"HDD:bild.jpg\", \"Ein Bild\"> hier",
       "Ein <L_PIC_\"HDD:bild.jpg\",\"Ein Bild\">Ein Bild<END> hier"},
      {"<LNK \"http://www.example.org/a b\", \"Seite\">",
       "<L_LNK_\"http://www.example.org/a b\",\"Seite\">Seite<END>"},
      {"<SND \"CD1:a.wav\", \"A\"><MP3 \"HDD:b.mp3\", \"B\">",
       "<L_SND_\"CD1:a.wav\",\"A\">A<END><L_MP3_\"HDD:b.mp3\",\"B\">B<END>"},
      {"<TXT \"HDD:t.rtf\", \"\">", "<L_TXT_\"HDD:t.rtf\",\"\"><END>"},
      // Lower case, slide shows and malformed tags stay as they are.
      {"<pic \"HDD:a.jpg\", \"A\">", "<pic \"HDD:a.jpg\", \"A\">"},
      {"<DIA \"Zoo\", \"Zoo\">", "<DIA \"Zoo\", \"Zoo\">"},
      {"<PIC \"HDD:a.jpg\",\"A\">", "<PIC \"HDD:a.jpg\",\"A\">"},
      {"<PIC \"HDD:a.jpg\", \"A\"", "<PIC \"HDD:a.jpg\", \"A\""},
      {"<PIC \"x\"> <B_F \", \"y\">", "<PIC \"x\"> <B_F \", \"y\">"},
      {"<PIC <PIC \"HDD:a\", \"b\">", "<PIC <L_PIC_\"HDD:a\",\"b\">b<END>"},
  };
  for (const auto& f : Faelle)
    EXPECT_EQ(Medien_Tags_Umschreiben(QString::fromUtf8(f.Markup)), QString::fromUtf8(f.Ergebnis))
        << f.Markup;
}

TEST(ArtikelMarkupTest, PictureTagsLoseTheirBlanksBeforeTheQuote) {
  // Only blanks before the quote go; the one inside the file name x y.jpg stays.
  EXPECT_EQ(Bild_Tags_Bereinigen("a <PM_ 1 \"HDD:x y.jpg\"> b <PL 2 \"HDD:z.jpg\">"),
            "a <PM_1\"HDD:x y.jpg\"> b <PL2\"HDD:z.jpg\">");
  EXPECT_EQ(Bild_Tags_Bereinigen("<pm_ 1 \"HDD:x.jpg\">"), "<pm_ 1 \"HDD:x.jpg\">") << "lower case stays";
  EXPECT_EQ(Bild_Tags_Bereinigen("<PM 1> und \"zitiert\""), "<PM 1> und \"zitiert\"")
      << "no quote in the tag";
  // An unfinished start doesn't keep the tag after it from being cleaned.
  EXPECT_EQ(Bild_Tags_Bereinigen("<PM<PM 1 \"a\">"), "<PM<PM1\"a\">");
}

TEST(ArtikelMarkupTest, WorkingText) {
  EXPECT_EQ(Arbeitstext_Vorbereiten(""), " ");
  // A pair of CR and LF stays, a lone CR or LF becomes a blank. The final LF and CR stand in the
  // wrong order for a pair and give two blanks, and the blank added to every one of these results
  // makes three.
  EXPECT_EQ(Arbeitstext_Vorbereiten("a\r\nb\rc\nd\n\r"), QStringLiteral("a\r\nb c d   "));
  // The literal is split after \x02 because the hex escape would otherwise take the letter a as
  // another digit. The control characters vanish without a blank, the tab stays.
  EXPECT_EQ(Arbeitstext_Vorbereiten(QStringLiteral("\x02"
                                                   "a\tb\x1b\x7f")),
            QStringLiteral("a\tb "));
  EXPECT_EQ(Arbeitstext_Vorbereiten("<PIC \"HDD:a.jpg\", \"A\"><PM_ 1 \"HDD:b.jpg\">"),
            "<L_PIC_\"HDD:a.jpg\",\"A\">A<END><PM_1\"HDD:b.jpg\"> ");
}

}  // namespace
