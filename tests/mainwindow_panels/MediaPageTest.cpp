// The media page: its grid of preview slots (two or three columns, at most
// 18 slots), the rows of the other media and the links under the web-search
// row, the wrapping of their texts, the places of its columns and close
// arrow, reopening and closing.
#include "PanelsTestSupport.h"
#include "platform/core/Vb.h"
#include "shell/frm_CD_Suchen.h"

namespace panels {
namespace {

// Opens the media page on articles with chosen numbers of pictures, other media and links, and
// measures what it lays out. Rows go in before Starten, Oeffnen picks the article, and
// Medienseite_anzeigen or a press on a heading then builds the page from it. Sizes inside the page
// are compared in pixels. The switch Keine_Vorschaubilder is shared by the page and the extra
// column: cancelling a disc prompt sets it, and closing the page brings the column into line with
// it.
class MediaPageTest : public PanelsTest {
 protected:
  // Counts from 1 because the page's slots start there. Indexes without a widget are skipped, so
  // the upper limit of 100 may lie far beyond the last slot.
  int Slots() { return Sichtbar(K().MC_pic_Vorschaubild, 1, 100); }
};

TEST_F(MediaPageTest, OpensOnlyFromAHeadingWithTagOne) {
  const qint64 zwei = Wort(QStringLiteral("Zwei"));
  const qint64 drei = Wort(QStringLiteral("Drei"));
  Bilder(zwei, 2);
  Bilder(drei, 3);
  Starten();
  Oeffnen(zwei);
  // Two pictures are not enough to make the heading open the page; with three, the same press
  // below does.
  K().btn_Medien->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().btn_Internetlinks->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Medien_Container->isHidden());
  Oeffnen(drei);
  K().btn_Medien->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Medien_Container->Visible());
  EXPECT_TRUE(K().Lexikon_Seite->isHidden());
  EXPECT_TRUE(K().Zusatz_Container->isHidden());
  EXPECT_EQ(Slots(), 3);
  EXPECT_EQ(K().MC_Headline->Caption(), "Drei");
}

TEST_F(MediaPageTest, GridOfTwoOrThreeColumnsAndAtMost18Slots) {
  const struct {
    int bilder, spalten, anzahl;
    double w;
  } faelle[] = {{9, 2, 9, 72}, {10, 3, 10, 56}, {25, 3, 18, 56}};
  std::vector<qint64> ids;
  for (const auto& f : faelle) {
    ids.push_back(Wort(QStringLiteral("B%1").arg(f.bilder)));
    Bilder(ids.back(), f.bilder);
  }
  Starten();
  for (size_t n = 0; n < ids.size(); ++n) {
    const auto& f = faelle[n];
    SCOPED_TRACE(f.bilder);
    Oeffnen(ids[n]);
    K().Medienseite_anzeigen();
    // Stops here on a wrong count, since the loop below reads the slots by number.
    ASSERT_EQ(Slots(), f.anzahl);
    EXPECT_TRUE(K().MC_Bilder_Container->Visible());
    for (int k = 1; k <= f.anzahl; ++k) {
      plat::PictureBox* slot = K().MC_pic_Vorschaubild(k);
      EXPECT_DOUBLE_EQ(slot->Width(), f.w);
      // Column and row come from the remainder and the quotient of k - 1, with a pitch of 1.1 slot
      // widths. With three columns of 56, slot 5 stands in column 1 and row 1, at 61.6 both ways.
      EXPECT_NEAR(slot->Left(), ((k - 1) % f.spalten) * 1.1 * f.w, 1e-9);
      EXPECT_NEAR(slot->Top(), ((k - 1) / f.spalten) * 1.1 * f.w, 1e-9);
      EXPECT_EQ(slot->Tag(), QString::number(k - 1));
      // Each preview has its own colour, so this proves that the slot shows the picture its tag
      // names.
      EXPECT_EQ(Mitte(slot), Farbe(k - 1));
    }
    // The last column adds its bare width and one pixel: 180.2 for three columns of 56, 152.2 for
    // two of 72.
    const double breite = f.spalten == 3 ? 1.1 * f.w * 2 + f.w + 1 : 1.1 * f.w + f.w + 1;
    EXPECT_DOUBLE_EQ(K().MC_Bilder_Container->Width(), breite);
  }
  // Opening again leaves nothing of the last opening behind.
  K().Medienseite_anzeigen();
  EXPECT_EQ(Slots(), 18);
  EXPECT_FALSE(K().MC_pic_Vorschaubild.exists(19));
}

TEST_F(MediaPageTest, MediaRowsWrapAndLinkRowsFollowTheWebSearch) {
  const qint64 a = Wort(QStringLiteral("Reihen"));
  Bilder(a, 3);
  Medium(a, 1, QStringLiteral("a.wav"), QStringLiteral("Kurz"));
  // Added second but expected in row 3: the rows are ordered by kind, here 1, 2, 7, 8, not by the
  // order of adding.
  Medium(a, 7, QStringLiteral("1"),
         QStringLiteral("Ein sehr langer Text der sicher nicht in eine Zeile passt, "
                        "sondern umbrochen werden muss"));
  Medium(a, 2, QStringLiteral("c.mp3"), QStringLiteral("Danach"));
  Medium(a, 8, QStringLiteral("2"), QStringLiteral("Zuletzt"));
  Links(a, 2);
  Starten();
  Oeffnen(a);
  K().Medienseite_anzeigen();
  ASSERT_TRUE(K().MC_Media_Item.exists(4));
  EXPECT_FALSE(K().MC_Media_Item.exists(5));
  plat::PictureBox* r1 = K().MC_Media_Item(1);
  plat::PictureBox* r2 = K().MC_Media_Item(2);
  plat::PictureBox* lang = K().MC_Media_Item(3);
  plat::PictureBox* r4 = K().MC_Media_Item(4);
  // Tags count through all media of the article. The three pictures take 0 to 2, so the first row
  // has 3 and the long text 5.
  EXPECT_EQ(r1->Tag(), "3");
  EXPECT_EQ(lang->Tag(), "5");
  EXPECT_DOUBLE_EQ(r1->Top(), 4);
  // The short text gives the height of a single line, the measure for the wrapped row.
  const double zeile = r1->Height();
  EXPECT_GE(lang->Height(), 2 * zeile);
  // Text stands on the wrapped lines too, not only on the first.
  const QImage bild = lang->canvas().composited();
  int tinte = 0;
  // Starts below the first line and counts pixels that differ from the background. The alpha bits
  // are set because Hintergrund returns an opaque colour.
  for (int y = int(zeile) + 1; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if ((bild.pixel(x, y) | 0xFF000000u) != Hintergrund(lang)) ++tinte;
  EXPECT_GT(tinte, 20);
  EXPECT_DOUBLE_EQ(r2->Top(), r1->Top() + zeile + 4);
  EXPECT_DOUBLE_EQ(lang->Top(), r2->Top() + zeile + 4);
  // The row after the wrapped one must follow its real height; a fixed line height would make them
  // overlap.
  EXPECT_DOUBLE_EQ(r4->Top(), lang->Top() + lang->Height() + 4);
  EXPECT_DOUBLE_EQ(K().MC_Media_Symbol(3)->Top(), lang->Top() + 2);
  // Symbols by kind: the memo symbol for the kinds beyond 6.
  EXPECT_EQ(K().MC_Media_Symbol(1)->picture().image(), K().Wave_Klang->picture().image());
  EXPECT_EQ(K().MC_Media_Symbol(2)->picture().image(), K().MP3_Klang->picture().image());
  EXPECT_EQ(K().MC_Media_Symbol(3)->picture().image(), K().Notiz->picture().image());
  EXPECT_EQ(K().MC_Media_Symbol(4)->picture().image(), K().Notiz->picture().image());
  plat::PictureBox* suche = K().MC_Internet_Item(0);
  EXPECT_TRUE(suche->FontItalic());
  EXPECT_DOUBLE_EQ(suche->Top(), 0);
  ASSERT_TRUE(K().MC_Internet_Item.exists(2));
  EXPECT_FALSE(K().MC_Internet_Item.exists(3));
  EXPECT_DOUBLE_EQ(K().MC_Internet_Item(1)->Top(), suche->Height() + 4);
  // Link tags count from 0 without the web-search row, so row 2 carries 1.
  EXPECT_EQ(K().MC_Internet_Item(2)->Tag(), "1");
  // Headings and separators.
  EXPECT_DOUBLE_EQ(K().MC_Media_Container->Left(), 230);
  EXPECT_DOUBLE_EQ(K().MC_Internet_Container->Left(), 460);
  EXPECT_DOUBLE_EQ(K().MC_Label1->Left(), K().MC_Bilder_Container->Left());
  EXPECT_DOUBLE_EQ(K().MC_Label3->Left(), 460);
  // The separator stands halfway between the right edge of the grid and the left edge of the next
  // column, so it moves with the number of picture columns.
  const double x2 = (K().MC_Bilder_Container->Left() + K().MC_Bilder_Container->Width() + 230) / 2;
  EXPECT_DOUBLE_EQ(K().MC_Line2->X1(), x2);
  EXPECT_DOUBLE_EQ(K().MC_Line2->Y1(), K().MC_Line1->Y1() + 30);
}

TEST_F(MediaPageTest, TextWrappingEdgeCases) {
  const qint64 a = Wort(QStringLiteral("Umbruch"));
  Starten();
  Oeffnen(a);
  plat::PictureBox* box = K().MC_Media_Item(0);
  const double zeile = box->TextHeight(QStringLiteral("I"));
  // An empty text still keeps the height of one line, so its row does not collapse.
  K().Text_Umbrechen(box, QString());
  EXPECT_DOUBLE_EQ(box->Height(), zeile);
  K().Text_Umbrechen(box, QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmütze kurz"));
  // The first word is wider than the box: the first line stays empty.
  EXPECT_DOUBLE_EQ(box->Height(), 3 * zeile);
}

TEST_F(MediaPageTest, PreviewsOffOrCancelledAndAMissingPreview) {
  const qint64 a = Wort(QStringLiteral("Aus"));
  const qint64 cd = Wort(QStringLiteral("Disc"));
  Bilder(a, 3);
  // Sort 9 puts this picture behind the three others, and no file is added for it.
  Medium(a, 0, QStringLiteral("fehlt.bmp"), QStringLiteral("Fehlt"), 9);
  Bilder(cd, 1);
  Medium(cd, 0, QStringLiteral("d.bmp"), QStringLiteral("Auf CD"), 5, QStringLiteral("CD2:"));
  // Sort 7 places this one after the disc picture with sort 5. It lies on the hard disk and could
  // be shown, so a count of one proves that the grid ended at the prompt.
  Bilder(cd, 1, 7);
  Starten();
  Oeffnen(a);
  K().Medienseite_anzeigen();
  // The fourth slot has no preview file: it is shown and counted, but empty.
  ASSERT_EQ(Slots(), 4);
  plat::PictureBox* leer = K().MC_pic_Vorschaubild(4);
  EXPECT_EQ(Mitte(leer), Hintergrund(leer));
  Keine_Vorschaubilder = true;
  K().Medienseite_anzeigen();
  EXPECT_EQ(Slots(), 0);
  EXPECT_TRUE(K().MC_Bilder_Container->isHidden());
  EXPECT_TRUE(K().MC_Label1->Visible());
  // A cancelled prompt ends the grid; the slots already painted count.
  Keine_Vorschaubilder = false;
  Oeffnen(cd);
  // The disc is removed only after the article has opened, so that the prompt belongs to building
  // the page.
  Disc0_Entfernen();
  // Presses cancel in the disc search form only; other modal requests just get 0. The hook must
  // exist before the page is built.
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.form == &frm_CD_Suchen_()) frm_CD_Suchen_().btn_Abbrechen->fireClick();
    return 0;
  });
  K().Medienseite_anzeigen();
  EXPECT_EQ(Slots(), 1);
  EXPECT_TRUE(K().MC_Bilder_Container->Visible());
  // Cancelling also switches the previews off, so later pages would not ask again.
  EXPECT_TRUE(Keine_Vorschaubilder);
}

TEST_F(MediaPageTest, ClosingRebuildsTheColumnOnlyWhenThePreviewSwitchChanged) {
  const qint64 a = Wort(QStringLiteral("Zu"));
  Bilder(a, 3);
  Starten();
  Oeffnen(a);
  K().Medienseite_anzeigen();
  K().pic_Medienseite_schliessen_Click();
  EXPECT_TRUE(K().Medien_Container->isHidden());
  EXPECT_TRUE(K().Lexikon_Seite->Visible());
  EXPECT_TRUE(K().Bilder_Container->Visible());
  // The preview switch of the Extras menu while the page is open.
  K().Medienseite_anzeigen();
  // The open page reacts at once by dropping its slots, while the column is hidden and catches up
  // on closing.
  K().Vorschau_Umschalten();
  EXPECT_EQ(Slots(), 0);
  K().pic_Medienseite_schliessen_Click();
  EXPECT_TRUE(K().Bilder_Container->isHidden());
}

TEST_F(MediaPageTest, PlacesAtTheLargerScale) {
  // The window size must be set before Starten, which derives the scale from it: 1024 x 768 gives
  // 1.28.
  breite = 1024;
  hoehe = 768;
  const qint64 a = Wort(QStringLiteral("Groß"));
  Bilder(a, 10);
  Starten();
  Oeffnen(a);
  K().Medienseite_anzeigen();
  // 230 x 1.28; the third column is at 460 x 1.28.
  EXPECT_DOUBLE_EQ(K().MC_Media_Container->Left(), 294.4);
  EXPECT_DOUBLE_EQ(K().MC_Internet_Container->Left(), 588.8);
  // Ten pictures use slots of 56, and 56 x 1.28 = 71.68 is cut to whole pixels.
  EXPECT_DOUBLE_EQ(K().MC_pic_Vorschaubild(1)->Width(), 71);
  // The headings keep to one line at the larger font.
  EXPECT_EQ(K().MC_Label2->shownLines(), QStringList({"Sonstige Medien"}));
  const double tpp = plat::Screen::TwipsPerPixelX();
  plat::PictureBox* pfeil = K().pic_Medienseite_schliessen;
  // The arrow is placed in pixels inside a container placed in twips, so the container's offset is
  // divided before adding. The sum is the arrow's place in the main window.
  EXPECT_NEAR(pfeil->Left() + K().Medien_Container->Left() / tpp, 992, 1e-9);
  EXPECT_NEAR(pfeil->Top() + K().Medien_Container->Top() / tpp, 186.9952, 1e-9);
}

}  // namespace
}  // namespace panels
