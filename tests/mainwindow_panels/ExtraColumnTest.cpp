// The article's media and link lists and the extra column built from them:
// order and limits of the lists, the sections stacked one under another, the
// previews, picture boxes and "weitere...", the media rows with their kind
// symbols, the headings' Tags, the internet rows and the further actions.
#include "PanelsTestSupport.h"
#include "shell/frm_CD_Suchen.h"

namespace panels {
namespace {

// Adds nothing to the shared fixture; the name groups the tests of the column.
class ExtraColumnTest : public PanelsTest {};

TEST_F(ExtraColumnTest, ListsComeByKindAndSortAndLinksByTitle) {
  const qint64 a = Wort(QStringLiteral("Haus"));
  const qint64 leer = Wort(QStringLiteral("Leer"));
  // The media are entered out of order. Kind counts first and Sort second, so the sound with Sort
  // 9 still comes before the video with Sort 1, while the two pictures are ordered 2 before 5.
  Medium(a, 0, QStringLiteral("p5.bmp"), QStringLiteral("Bild fünf"), 5);
  Medium(a, 3, QStringLiteral("v.avi"), QStringLiteral("Video"), 1);
  Medium(a, 0, QStringLiteral("p2.bmp"), QStringLiteral("Bild zwei"), 2);
  Medium(a, 1, QStringLiteral("w.wav"), QStringLiteral("Klang"), 9);
  // Links have no sort number here; entering Zeppelin before Anker shows that the title decides
  // and not the order of entry.
  b.addLink(QStringLiteral("https://z.example"), QStringLiteral("Zeppelin"), QString(), {a});
  b.addLink(QStringLiteral("https://a.example"), QStringLiteral("Anker"), QString(), {a});
  Starten();
  Oeffnen(a);
  ASSERT_EQ(K().Medien_Anzahl, 4);
  QStringList reihe;
  for (int i = 0; i < 4; ++i) reihe << K().Medien_Liste[size_t(i)].Beschreibung;
  EXPECT_EQ(reihe, QStringList({"Bild zwei", "Bild fünf", "Klang", "Video"}));
  EXPECT_EQ(K().Medien_Liste[2].Medien_Art, 1);
  EXPECT_EQ(K().Medien_Liste[2].CD, "HDD:");
  EXPECT_EQ(K().Medien_Liste[2].Dateiname, "w.wav");
  EXPECT_EQ(K().Medien_Liste[2].Unterschrift, "Titel Klang");
  ASSERT_EQ(K().Links_Anzahl, 2);
  EXPECT_EQ(K().Links_Liste[0].Ueberschrift, "Anker");
  EXPECT_EQ(K().Links_Liste[1].URL, "https://z.example");
  // An article without media or links empties both lists; nothing stale is shown.
  Oeffnen(leer);
  EXPECT_EQ(K().Medien_Anzahl, 0);
  EXPECT_EQ(K().Links_Anzahl, 0);
  EXPECT_TRUE(K().btn_Medien->isHidden());
  // Rows 1 to 4 hold the links. Row 0 is the search row, which stays even without links, so it is
  // left out of the count.
  EXPECT_EQ(Sichtbar(K().Internet_Item, 1, 4), 0);
}

// Covers the upper limit of the list and a row of empty database values in the middle of it, which
// must neither end the reading nor shift the media behind it.
TEST_F(ExtraColumnTest, AtMost101MediaAndARowWithoutValuesStaysInTheList) {
  const qint64 a = Wort(QStringLiteral("Viel"));
  const qint64 b2 = Wort(QStringLiteral("Lücke"));
  for (int i = 0; i < 120; ++i)
    Medium(a, 1, QStringLiteral("s%1.wav").arg(i), QStringLiteral("S%1").arg(i), i);
  Medium(b2, 1, QStringLiteral("x.wav"), QStringLiteral("Erster"), 1);
  // A medium whose description, caption and location hold no value.
  b.addRow(tools::Db::Lexikon, QStringLiteral("Medien"),
           {{"ID", 9001},
            {"Medien_Art", 1},
            {"Dateiname", "y.wav"},
            {"CD", QVariant()},
            {"Beschreibung", QVariant()},
            {"Unterschrift", QVariant()},
            {"Sort", 2}});
  b.addRow(tools::Db::Lexikon, QStringLiteral("Artikel_Medien"), {{"Artikel_ID", b2}, {"Medien_ID", 9001}});
  Medium(b2, 1, QStringLiteral("z.wav"), QStringLiteral("Dritter"), 3);
  Starten();
  Oeffnen(a);
  // Of 120 media the first 101 by Sort are kept, at the indexes 0 to 100, so the last one is S100.
  EXPECT_EQ(K().Medien_Anzahl, 101);
  EXPECT_EQ(K().Medien_Liste[100].Beschreibung, "S100");
  EXPECT_EQ(K().btn_Medien->Tag(), "1");
  Oeffnen(b2);
  ASSERT_EQ(K().Medien_Anzahl, 3);
  // The row with null values keeps its place between Sort 1 and Sort 3, and its missing
  // description reads as an empty string.
  EXPECT_EQ(K().Medien_Liste[1].Dateiname, "y.wav");
  EXPECT_EQ(K().Medien_Liste[1].Beschreibung, "");
  EXPECT_EQ(K().Medien_Liste[2].Beschreibung, "Dritter");
  EXPECT_EQ(Sichtbar(K().Media_Item, 0, 4), 3);
}

// One article of the picture test: how many pictures it has and which of the other sections
// surround them.
struct Fall {
  int bilder;
  bool gliederung, links, aktuell, memo;
};

// The picture section for 0, 1, 3, 9, 10 and 25 pictures, with and without
// the other sections around it.
TEST_F(ExtraColumnTest, PictureSectionByNumberOfPictures) {
  // The counts lie around the limits of the section: none, previews only, the first small box, and
  // more pictures than the column can show.
  const Fall faelle[] = {{0, false, false, false, false}, {1, true, false, false, false},
                         {3, false, true, false, true},   {9, true, true, true, true},
                         {10, false, false, true, false}, {25, true, true, false, true}};
  std::vector<qint64> ids;
  for (const Fall& f : faelle) {
    const qint64 id = Wort(QStringLiteral("Bilder %1").arg(f.bilder, 2, 10, QLatin1Char('0')));
    ids.push_back(id);
    Bilder(id, f.bilder);
    if (f.gliederung) b.addOutline(id, {"Eins", "Zwei", "Drei"});
    if (f.links) Links(id, 2);
    if (f.aktuell)
      b.addAktuell(QStringLiteral("1. Mai"), QStringLiteral("Neu"), QStringLiteral("Text"), {id});
    if (f.memo) b.addMemo(QStringLiteral("Kernbuch"), id, QStringLiteral("x"), QStringLiteral("Notiz"));
  }
  Starten();
  // One window shows all the articles in turn, so controls left visible by the article before
  // would be noticed here.
  for (size_t n = 0; n < ids.size(); ++n) {
    const Fall& f = faelle[n];
    SCOPED_TRACE(f.bilder);
    Oeffnen(ids[n]);
    // The first two pictures become previews and the next five small boxes. With 9 pictures that
    // is 2 and 5, and "weitere..." stands for the rest. It appears from 8 on, since 2 + 5 = 7
    // still fit.
    EXPECT_EQ(Sichtbar(K().pic_Vorschaubild, 0, 1), std::min(f.bilder, 2));
    EXPECT_EQ(Sichtbar(K().Bilder_Kaestchen, 0, 4), std::clamp(f.bilder - 2, 0, 5));
    EXPECT_EQ(K().Mehr_Bilder->Visible(), f.bilder >= 8);
    EXPECT_EQ(K().btn_Medien->Visible(), f.bilder >= 1);
    // For an article with pictures only, the heading's Tag turns to "1" with the third picture,
    // earlier than "weitere...", which needs eight.
    EXPECT_EQ(K().btn_Medien->Tag(), f.bilder > 2 ? "1" : "0");
    EXPECT_EQ(K().Bilder_Container->Visible(), f.bilder >= 1);
    for (int k = 0; k < std::min(f.bilder, 2); ++k) {
      EXPECT_EQ(K().pic_Vorschaubild(k)->Tag(), QString::number(k));
      EXPECT_EQ(K().pic_Vorschaubild(k)->ToolTipText(), QStringLiteral("Bild %1").arg(k));
      EXPECT_EQ(Mitte(K().pic_Vorschaubild(k)), Farbe(k));
    }
    // A box carries the picture's index in the media list, not its own: box 0 stands for picture
    // 2, behind the two previews.
    for (int k = 0; k < std::clamp(f.bilder - 2, 0, 5); ++k)
      EXPECT_EQ(K().Bilder_Kaestchen(k)->Tag(), QString::number(k + 2));
    if (f.bilder >= 1) {
      // The container ends at its lowest row, which is the previews for one or two pictures and
      // the small boxes from three on.
      plat::PictureBox* unten = f.bilder <= 2 ? K().pic_Vorschaubild(0) : K().Bilder_Kaestchen(0);
      EXPECT_DOUBLE_EQ(K().Bilder_Container->Height(), unten->Top() + unten->Height());
      EXPECT_DOUBLE_EQ(K().Bilder_Container->Top(), K().btn_Medien->Top() + K().btn_Medien->Height() + 3);
    }
    if (f.bilder >= 8) {
      // "weitere..." is lined up with the boxes in height and with the second preview at the left,
      // so it has to be moved whenever these are.
      EXPECT_DOUBLE_EQ(K().Mehr_Bilder->Top(), K().Bilder_Kaestchen(0)->Top() - 1);
      EXPECT_DOUBLE_EQ(K().Mehr_Bilder->Left(), K().pic_Vorschaubild(1)->Left());
    }
    // The first heading stands 152 pixels below the window's top.
    plat::Control* erster = f.gliederung ? static_cast<plat::Control*>(K().btn_Gliederung.get())
                            : f.bilder   ? static_cast<plat::Control*>(K().btn_Medien.get())
                                         : static_cast<plat::Control*>(K().btn_Internetlinks.get());
    EXPECT_EQ(Platz(erster).y(), 152);
    EXPECT_EQ(K().btn_Gliederung->Visible(), f.gliederung);
    if (f.gliederung) {
      EXPECT_DOUBLE_EQ(K().Gliederung_Container->Height(), 36);  // three rows of 12
      if (f.bilder) {
        // The next heading follows 15 below the outline's container, so a wrong outline height
        // would push every section under it.
        EXPECT_DOUBLE_EQ(K().btn_Medien->Top(), K().Gliederung_Container->Top() + 36 + 15);
      }
    }
    EXPECT_EQ(Sichtbar(K().Internet_Item, 1, 4), f.links ? 2 : 0);
    // Marking and sending are offered for every article here. The note comes before them and the
    // memos after them, each only if the article has one.
    QStringList erwartet;
    if (f.aktuell) erwartet << "Aktuelles";
    erwartet << "Vormerken"
             << "Versenden";
    if (f.memo) erwartet << "Memos";
    EXPECT_EQ(Aktionen(), erwartet);
  }
}

// The outline ends at its first empty title: titles after a gap are not
// shown, and the next section follows right under the rows shown.
TEST_F(ExtraColumnTest, TheOutlineEndsAtItsFirstEmptyTitle) {
  // The last number is how many titles should be shown. "Lücke" stops after one because its second
  // title is empty, and eight is the longest outline tried.
  const struct {
    const char* name;
    QStringList punkte;
    int zeilen;
  } Faelle[] = {{"Drei", {"Eins", "Zwei", "Drei"}, 3},
                {"Lücke", {"Eins", "", "Drei"}, 1},
                {"Erster leer", {"", "Zwei", "Drei"}, 0},
                {"Alle acht", {"1", "2", "3", "4", "5", "6", "7", "8"}, 8}};
  std::vector<qint64> ids;
  for (const auto& f : Faelle) {
    ids.push_back(Wort(QString::fromUtf8(f.name)));
    b.addOutline(ids.back(), f.punkte);
    // One link gives the article a section below the outline, whose heading is used to measure the
    // distance.
    Links(ids.back(), 1);
  }
  Starten();
  for (size_t n = 0; n < ids.size(); ++n) {
    SCOPED_TRACE(Faelle[n].name);
    Oeffnen(ids[n]);
    // The heading appears even when the first title is empty and no row follows.
    EXPECT_TRUE(K().btn_Gliederung->Visible());
    const double h = K().Gliederung_Container->Height();
    // Twelve per row shown: the one row of "Lücke" gives a height of 12, so the next heading
    // stands 12 + 15 = 27 below the container's top. An empty outline leaves the 15 alone.
    EXPECT_DOUBLE_EQ(h, 12 * Faelle[n].zeilen);
    EXPECT_DOUBLE_EQ(K().btn_Internetlinks->Top(), K().Gliederung_Container->Top() + h + 15);
  }
}

TEST_F(ExtraColumnTest, MediaRowsSymbolsAndTheMediaHeading) {
  const qint64 sechs = Wort(QStringLiteral("Sechs"));
  const qint64 fuenf = Wort(QStringLiteral("Fünf"));
  // Kinds 1 to 6 once each make six media for five rows, so the sixth has no row of its own and
  // the heading's Tag becomes "1".
  for (int art = 1; art <= 6; ++art)
    Medium(sechs, art, QStringLiteral("m%1").arg(art), QStringLiteral("Art %1").arg(art));
  for (int i = 0; i < 5; ++i) Medium(fuenf, 9, QString::number(i), QStringLiteral("Notiz %1").arg(i));
  Starten();
  Oeffnen(sechs);
  EXPECT_EQ(Sichtbar(K().Media_Item, 0, 4), 5);
  EXPECT_EQ(K().btn_Medien->Tag(), "1");
  // Listed in the order of the kinds 1 to 5, so row r, which shows kind r + 1, is compared with
  // entry r.
  plat::PictureBox* symbole[] = {K().Wave_Klang, K().MP3_Klang, K().Video, K().Artikel, K().Objekt_3D};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(K().Media_Symbol(r)->picture().image(), symbole[r]->picture().image()) << r;
    EXPECT_EQ(K().Media_Item(r)->Tag(), QString::number(r));
  }
  EXPECT_DOUBLE_EQ(K().Media_Container->Height(), K().Media_Item(4)->Top() + K().Media_Item(4)->Height());
  Oeffnen(fuenf);
  // Five media fit the five rows exactly, so the Tag stays "0"; the sixth is what changes it.
  EXPECT_EQ(K().btn_Medien->Tag(), "0");
  EXPECT_TRUE(K().Bilder_Container->isHidden());
  // Without pictures the media rows stand right under their heading.
  EXPECT_DOUBLE_EQ(K().Media_Container->Top(), K().btn_Medien->Top() + K().btn_Medien->Height() + 3);
  // A kind outside 1 to 6 shows the memo symbol of the design.
  ASSERT_FALSE(K().Notiz->picture().isNull());
  EXPECT_EQ(K().Media_Symbol(0)->picture().image(), K().Notiz->picture().image());
}

// With previews switched off the pictures have no place in the column, yet they still count
// towards the heading's Tag as long as other media are shown.
TEST_F(ExtraColumnTest, PreviewsOffCountEveryMediumForTheHeading) {
  const qint64 a = Wort(QStringLiteral("Mix"));
  const qint64 nur = Wort(QStringLiteral("Nur Bilder"));
  Bilder(a, 3);
  for (int i = 0; i < 3; ++i) Medium(a, 1, QStringLiteral("s%1.wav").arg(i), QStringLiteral("S%1").arg(i));
  Bilder(nur, 4);
  Starten();
  // Set after the start and before the article is opened, because opening is what builds the
  // column with it.
  Keine_Vorschaubilder = true;
  Oeffnen(a);
  EXPECT_EQ(Sichtbar(K().pic_Vorschaubild, 0, 1), 0);
  EXPECT_TRUE(K().Bilder_Container->isHidden());
  EXPECT_EQ(Sichtbar(K().Media_Item, 0, 4), 3);
  // Three pictures and three sounds make six, more than five, so the Tag is "1" although only
  // three rows are filled.
  EXPECT_EQ(K().btn_Medien->Tag(), "1");
  Oeffnen(nur);
  // Pictures alone leave nothing to list without previews, so the heading goes as well.
  EXPECT_TRUE(K().btn_Medien->isHidden());
}

TEST_F(ExtraColumnTest, PreviewIsTheCentredSquareAndAMissingOneStaysEmpty) {
  const qint64 a = Wort(QStringLiteral("Breit"));
  // The preview's file name is the picture's name with "vor_" in front. Only the first of the two
  // pictures gets such a file.
  b.addFile(QStringLiteral("MM_Medien/Bilder/vor_breit.bmp"), [](const QString& p) {
    QImage img(200, 120, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The green square takes the columns 40 to 159 of 200, the full height of 120 in the middle;
    // the margins are (200 - 120) / 2 = 40 wide and stay red.
    for (int x = 40; x < 160; ++x)
      for (int y = 0; y < 120; ++y) img.setPixelColor(x, y, Qt::green);
    img.save(p, "BMP");
  });
  Medium(a, 0, QStringLiteral("breit.bmp"), QStringLiteral("Breit"), 1);
  Medium(a, 0, QStringLiteral("fehlt.bmp"), QStringLiteral("Fehlt"), 2);
  Starten();
  Oeffnen(a);
  const QImage v0 = K().pic_Vorschaubild(0)->canvas().composited();
  // Opposite corners are tested because red would show there first if the crop were off centre or
  // the whole width were squeezed in.
  EXPECT_EQ(v0.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(v0.pixelColor(v0.width() - 1, v0.height() - 1), QColor(Qt::green));
  // The second preview has no file: its box is empty, not a copy of the first.
  plat::PictureBox* v1 = K().pic_Vorschaubild(1);
  EXPECT_TRUE(v1->Visible());
  EXPECT_EQ(Mitte(v1), Hintergrund(v1));
}

TEST_F(ExtraColumnTest, CancelledDiscPromptRebuildsTheColumnWithoutPictures) {
  const qint64 a = Wort(QStringLiteral("Disc"));
  // The picture lies on a disc and the sound on the hard disk, so only the picture can call for
  // the prompt.
  Medium(a, 0, QStringLiteral("d.bmp"), QStringLiteral("Auf CD"), 1, QStringLiteral("CD3:"));
  Medium(a, 1, QStringLiteral("s.wav"), QStringLiteral("Klang"), 1);
  Starten();
  Disc0_Entfernen();
  int aufforderungen = 0;
  // The hook presses the prompt's cancel button from inside the modal call, as a user would, and
  // counts how often the prompt comes.
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.form == &frm_CD_Suchen_()) {
      ++aufforderungen;
      frm_CD_Suchen_().btn_Abbrechen->fireClick();
    }
    return 0;
  });
  Oeffnen(a);
  // After cancelling, the column is built a second time. One prompt in total shows that the
  // rebuild does not ask for the disc again.
  EXPECT_EQ(aufforderungen, 1);
  // Cancelling switches the previews off through the global flag, so it holds beyond this one
  // article.
  EXPECT_TRUE(Keine_Vorschaubilder);
  EXPECT_TRUE(K().Bilder_Container->isHidden());
  EXPECT_EQ(Sichtbar(K().Media_Item, 0, 4), 1);
  // Without previews the picture counts among the media: two, not more than five.
  EXPECT_EQ(K().btn_Medien->Tag(), "0");
  EXPECT_TRUE(K().Zusatz_Container->Visible());
}

// Every row of the internet section lies whole inside its container, also
// when the column is built without previews, whatever the pixel rounding.
TEST_F(ExtraColumnTest, TheLastLinkRowStandsWholeInItsSection) {
  const qint64 a = Wort(QStringLiteral("Mix"));
  Bilder(a, 3);
  for (int i = 0; i < 3; ++i) Medium(a, 1, QStringLiteral("s%1.wav").arg(i), QStringLiteral("S%1").arg(i));
  Links(a, 4);
  Starten();
  // The flag is changed between two openings of the same article, so the second pass also shows
  // that the column is laid out again.
  for (const bool ohne : {false, true}) {
    Keine_Vorschaubilder = ohne;
    Oeffnen(a);
    plat::PictureBox* c = K().Internet_Container;
    // All five rows are in use: the search row at 0 and the four links.
    for (int i = 0; i <= 4; ++i) {
      plat::PictureBox* z = K().Internet_Item(i);
      ASSERT_TRUE(z->Visible()) << i;
      // Qt's bottom() is the last pixel row inside a rectangle, so in a container 100 high a row
      // may reach 99 at most.
      EXPECT_LE(z->geometry().bottom(), c->height() - 1) << "row " << i << (ohne ? " without previews" : "");
    }
    // Stores a picture of the column for each pass, under different names so that the second does
    // not replace the first.
    Bild_Ablegen(K().Zusatz_Container, QStringLiteral("Zusatzspalte_%1.png").arg(ohne ? "ohne" : "mit"));
  }
}

TEST_F(ExtraColumnTest, InternetSectionAndItsHeading) {
  const qint64 vier = Wort(QStringLiteral("Vier"));
  const qint64 fuenf = Wort(QStringLiteral("Fünf"));
  const qint64 keine = Wort(QStringLiteral("Keine"));
  Links(vier, 4);
  Links(fuenf, 5);
  Starten();
  // Already the rebuild of the window's load stacks the rows under the heading's picture.
  ASSERT_FALSE(K().btn_Internetlinks->picture().isNull());
  EXPECT_DOUBLE_EQ(K().Internet_Container->Top(),
                   K().btn_Internetlinks->Top() + K().btn_Internetlinks->Height() + 3);
  // Without links the section consists of the search row alone, which makes its height easy to
  // check.
  Oeffnen(keine);
  plat::PictureBox* suche = K().Internet_Item(0);
  EXPECT_TRUE(suche->FontItalic());
  // The search row is set apart from the links by its italic type.
  EXPECT_FALSE(suche->FontBold());
  // The section ends at the row's bottom, taken as the row lies in whole pixels.
  EXPECT_NEAR(K().Internet_Container->Height(), suche->Top() + suche->Height(), 0.5);
  // bottom() + 1 is the first pixel below the row, so the container ends exactly there. The check
  // before it works in the control's own fractional units and therefore allows half a unit.
  EXPECT_EQ(K().Internet_Container->height(), suche->geometry().bottom() + 1);
  EXPECT_EQ(K().btn_Internetlinks->Tag(), "0");
  Oeffnen(vier);
  EXPECT_EQ(Sichtbar(K().Internet_Item, 1, 4), 4);
  EXPECT_EQ(K().btn_Internetlinks->Tag(), "0");
  // The Tag is the index in the link list, one less than the row's number, because row 0 is the
  // search row.
  EXPECT_EQ(K().Internet_Item(4)->Tag(), "3");
  Oeffnen(fuenf);
  EXPECT_EQ(Sichtbar(K().Internet_Item, 1, 4), 4);
  // Four links fill the rows and leave the Tag at "0". The fifth is not shown, and the "1" tells
  // that there are more.
  EXPECT_EQ(K().btn_Internetlinks->Tag(), "1");
}

TEST_F(ExtraColumnTest, MemosOfTheSectionFamilyAndAMissingNote) {
  const qint64 a = Wort(QStringLiteral("Memo"));
  b.addMemo(QStringLiteral("Englischlex"), a, QStringLiteral("x"), QStringLiteral("anderswo"));
  // The article refers to note 77, which is never entered. The reference alone is enough for the
  // row "Aktuelles".
  b.addRow(tools::Db::Lexikon, QStringLiteral("Artikel_Aktuell"),
           {{"ID", 1}, {"Artikel_ID", a}, {"Aktuell_ID", 77}});
  Starten();
  Oeffnen(a);
  // A memo of the English dictionary is not one of the general encyclopedia's;
  // a note row whose note is missing is still placed.
  EXPECT_EQ(Aktionen(), QStringList({"Aktuelles", "Vormerken", "Versenden"}));
}

}  // namespace
}  // namespace panels
