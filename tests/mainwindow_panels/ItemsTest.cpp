// What the media and link items of both panels do: the request handed to
// Medium_Oeffnen, a click into a floating window, the link and web-search
// rows, and the hover box of the link rows.
#include <QFile>

#include "PanelsTestSupport.h"
#include "platform/sys/Launch.h"
#include "tools/media/Sounds.h"

namespace panels {
namespace {

// Fires clicks and mouse moves at the item rows of the extra column and of the media page and
// checks what follows. A test first adds its rows to the installation, then calls Starten and
// Oeffnen, since the widgets are filled from those rows. Results are read from widget tags and
// captions, from the order of sibling widgets, from the count of floating windows, or from the
// start page that a link click writes into the Support folder. Hovering also moves the mouse
// capture, so the hover tests check both who holds it and that it is given back.
class ItemsTest : public PanelsTest {
 protected:
  // As a fixture member it exists before SetUp and until after TearDown, so it covers the whole of
  // a test.
  plat::BrowserRecorder browser;

  // Reads the page from disk anew at each call, so it shows the latest click. A file that cannot
  // be opened gives an empty string, which LinkRowsOpenWebAndMailAddressesOnly uses to prove that
  // a click wrote nothing.
  QString Startseite() {
    QFile f(folder + QStringLiteral("/Support/Start.html"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
  // The position of a widget among its siblings; the last is in front.
  static qsizetype Stapel(QWidget* w) { return w->parentWidget()->children().indexOf(w); }
};

TEST_F(ItemsTest, MediaRequestsOfBothPanels) {
  // The first headword of the installation has id 1; the expected names such as b1_1.bmp below
  // rest on that.
  const qint64 a = Wort(QStringLiteral("Haus"));
  Bilder(a, 3);
  Medium(a, 1, QStringLiteral("ton.wav"), QStringLiteral("Ton"));
  // A request is built from the kind, the cd prefix and the file name: kind 9 with HDD: and 3
  // becomes "NOT HDD:3".
  Medium(a, 9, QStringLiteral("3"), QStringLiteral("Notiz"), 1, QStringLiteral("HDD:"));
  Starten();
  Oeffnen(a);
  QStringList anforderungen, titel;
  // Remember each request instead of opening it: the carrier keeps the last one.
  auto Merken = [&](plat::Control* item) {
    // The click has to come before the two reads, and these before the next click, because
    // Media_Item(5) is overwritten by each request.
    item->fireClick();
    anforderungen << K().Media_Item(5)->Tag();
    titel << K().Media_Item(5)->ToolTipText();
  };
  {
    // Sections in which media open nothing keep the windows closed.
    K().setTag(QStringLiteral("Fremdwortlex"));
    // Previews of the column count from 0, so index 1 is the second picture, b1_1.
    Merken(K().pic_Vorschaubild(1));
    // The small boxes carry on after the two previews: box 0 stands for picture 2, b1_2.
    Merken(K().Bilder_Kaestchen(0));
    // A row's text and its symbol must send the same request, so both are clicked for the sound
    // and for the note.
    Merken(K().Media_Item(0));
    Merken(K().Media_Symbol(0));
    Merken(K().Media_Item(1));
    Merken(K().Media_Symbol(1));
    K().setTag(QStringLiteral("Kernbuch"));
  }
  EXPECT_EQ(anforderungen, QStringList({"PIC HDD:b1_1.bmp", "PIC HDD:b1_2.bmp", "SND HDD:ton.wav",
                                        "SND HDD:ton.wav", "NOT HDD:3", "NOT HDD:3"}));
  EXPECT_EQ(titel, QStringList({"Unterschrift 1", "Unterschrift 2", "Titel Ton", "Titel Ton", "Titel Notiz",
                                "Titel Notiz"}));
  EXPECT_EQ(Medienfenster_Anzahl, 0);
  // The media page's twins send the same requests.
  K().Medienseite_anzeigen();
  // The section is changed again before the clicks, so that these too leave only a request behind.
  K().setTag(QStringLiteral("Fremdwortlex"));
  // The page counts its slots from 1, unlike the column: slot 3 is picture 2, b1_2.
  K().MC_pic_Vorschaubild(3)->fireClick();
  EXPECT_EQ(K().Media_Item(5)->Tag(), "PIC HDD:b1_2.bmp");
  K().MC_Media_Symbol(2)->fireClick();
  EXPECT_EQ(K().Media_Item(5)->Tag(), "NOT HDD:3");
  K().setTag(QStringLiteral("Kernbuch"));
  // In the general encyclopedia the picture opens in a floating window.
  CD_Suche_abgebrochen = true;
  // The flag was set as if an earlier disc search had been cancelled; the click must clear it, or
  // the old cancel would still stand for this request.
  K().MC_pic_Vorschaubild(1)->fireClick();
  EXPECT_FALSE(CD_Suche_abgebrochen);
  ASSERT_EQ(Medienfenster_Anzahl, 1);
  EXPECT_EQ(K().Bild(1)->Tag(), "PIC HDD:b1_0.bmp");
}

TEST_F(ItemsTest, AClickIntoAWindowBringsItsPartsToTheFront) {
  const qint64 a = Wort(QStringLiteral("Lied"));
  b.addTextFile(QStringLiteral("MM_Medien/Sounds/lied.mp3"), "ID3");
  Medium(a, 2, QStringLiteral("lied.mp3"), QStringLiteral("Lied"));
  Bilder(a, 1);
  Starten();
  Oeffnen(a);
  K().Media_Item(0)->fireClick();
  K().pic_Vorschaubild(0)->fireClick();
  ASSERT_EQ(Medienfenster_Anzahl, 2);
  // Window 1 (the sound) lies behind window 2 (the picture) until a click into it.
  EXPECT_LT(Stapel(K().Bild(1)), Stapel(K().Bild(2)));
  // Raising a widget moves it to the end of its parent's child list, which is what Stapel
  // measures.
  K().Bild(1)->fireClick();
  // Taken after the click. The five parts of window 1 must fill the places oben - 4 to oben, which
  // also fixes their order: title, picture, play, pause, stop.
  const qsizetype oben = K().Media_Titel(1)->parentWidget()->children().size() - 1;
  EXPECT_EQ(Stapel(K().btn_Media_Stop(1)), oben);
  EXPECT_EQ(Stapel(K().btn_Media_Pause(1)), oben - 1);
  EXPECT_EQ(Stapel(K().btn_Media_Play(1)), oben - 2);
  EXPECT_EQ(Stapel(K().Bild(1)), oben - 3);
  EXPECT_EQ(Stapel(K().Media_Titel(1)), oben - 4);
  K().Bild(2)->fireClick();
  EXPECT_EQ(Stapel(K().Bild(2)), oben);
  EXPECT_EQ(Stapel(K().Media_Titel(2)), oben - 1);
}

TEST_F(ItemsTest, WebSearchForTheHeadingPercentEncoded) {
  const qint64 person = Wort(QStringLiteral("Bach"), QString(), QStringLiteral("Johann"),
                             {QStringLiteral("kernbuch"), QStringLiteral("Personenlex")});
  const qint64 frucht = Wort(QStringLiteral("Äpfel & Birnen?  roh"));
  Starten();
  Oeffnen(person);
  // The first name goes before the headword, and the space between them becomes a plus sign.
  EXPECT_EQ(K().Websuche_URL(), "http://127.0.0.1:8931/search?q=Johann+Bach&hl=de");
  Oeffnen(frucht);
  // The umlaut is encoded as its two UTF-8 bytes, C3 84, while & and ? become %26 and %3F so they
  // cannot end the search term. The two spaces before the last word give two plus signs; they are
  // not merged.
  EXPECT_EQ(K().Websuche_URL(), "http://127.0.0.1:8931/search?q=%C3%84pfel+%26+Birnen%3F++roh&hl=de");
  // Stands in for the hover that comes before a real click, so that the release after the click
  // can be seen.
  plat::SetCapture(K().Internet_Item(0));
  K().Internet_Item(0)->fireClick();
  EXPECT_TRUE(
      Startseite().contains("URL=http://127.0.0.1:8931/search?q=%C3%84pfel+%26+Birnen%3F++roh&amp;hl=de"));
  EXPECT_TRUE(Startseite().contains("\"Internet-Suche\""));
  EXPECT_EQ(plat::GetCapture(), nullptr);
  // A tag of -1 means that the hover box belongs to no row.
  EXPECT_EQ(K().Internet_Info->Tag(), "-1");
}

TEST_F(ItemsTest, LinkRowsOpenWebAndMailAddressesOnly) {
  const qint64 a = Wort(QStringLiteral("Netz"));
  // The blanks around the address must be gone in the page: the check below expects the closing
  // quote right after the address.
  b.addLink(QStringLiteral("  https://example.org/a?b=1  "), QStringLiteral("A Seite"), QString(), {a});
  b.addLink(QStringLiteral("javascript:alert(1)"), QStringLiteral("B Skript"), QString(), {a});
  b.addLink(QStringLiteral("mailto:info@example.org"), QStringLiteral("C Post"), QString(), {a});
  Starten();
  Oeffnen(a);
  // Answers message boxes while the test runs, so the refusal of row 2 does not wait for a user.
  plat::ModalHook hook([](plat::ModalRequest&) { return 0; });
  // Row 0 is the web search, so the links start at row 1.
  K().Internet_Item(1)->fireClick();
  EXPECT_TRUE(Startseite().contains("URL=https://example.org/a?b=1\""));
  EXPECT_TRUE(Startseite().contains("\"A Seite\""));
  // Removes the page of the previous click; otherwise it could be taken for one written by row 2.
  QFile::remove(folder + QStringLiteral("/Support/Start.html"));
  K().Internet_Item(2)->fireClick();
  EXPECT_EQ(Startseite(), QString());
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_EQ(hook.messageBoxes()[0].title, "Hinweis");
  EXPECT_TRUE(hook.messageBoxes()[0].text.contains("javascript:alert(1)"));
  K().Internet_Item(3)->fireClick();
  EXPECT_TRUE(Startseite().contains("URL=mailto:info@example.org"));
}

TEST_F(ItemsTest, HoverBoxOfTheLinkRows) {
  const qint64 a = Wort(QStringLiteral("Schwebe"));
  b.addLink(QStringLiteral("https://a.example"), QStringLiteral("Alpha"), QStringLiteral("Über Alpha"), {a});
  b.addLink(QStringLiteral("https://b.example"), QStringLiteral("Beta"), QStringLiteral("Beta"), {a});
  Starten();
  Oeffnen(a);
  const double tpp = 15;
  plat::PictureBox* r1 = K().Internet_Item(1);
  plat::PictureBox* r2 = K().Internet_Item(2);
  plat::PictureBox* info = K().Internet_Info;
  r1->fireMouseMove(0, 0, 3, 3);
  ASSERT_TRUE(info->Visible());
  EXPECT_EQ(info->Tag(), "1");
  // The row must hold the mouse, or it would not hear of the move that leaves it.
  EXPECT_EQ(plat::GetCapture(), r1);
  EXPECT_EQ(K().Link_Titel->Caption(), "Alpha");
  EXPECT_TRUE(K().Link_Titel->FontBold());
  EXPECT_EQ(K().Link_Info->Caption(), "Über Alpha");
  EXPECT_EQ(K().URL_Info->Caption(), "https://a.example");
  EXPECT_EQ(K().URL_Info->ForeColor(), Lexikon_Farbe3);
  EXPECT_DOUBLE_EQ(info->Width(), 250 * tpp);
  // The box ends exactly where the extra column begins, so it does not cover the rows.
  EXPECT_DOUBLE_EQ(info->Left(), K().Zusatz_Container->Left() - 250 * tpp);
  // Container and row are placed in pixels and the column in twips, so only the first sum is
  // multiplied by 15.
  EXPECT_DOUBLE_EQ(info->Top(),
                   (K().Internet_Container->Top() + r1->Top()) * tpp + K().Zusatz_Container->Top());
  // Each text starts 3 pixels, or 45 twips, below the one above it, so a taller title pushes down
  // all that follows.
  EXPECT_DOUBLE_EQ(K().Link_Info->Top(), K().Link_Titel->Top() + K().Link_Titel->Height() + 3 * tpp);
  EXPECT_DOUBLE_EQ(K().URL_Info->Top(), K().Link_Info->Top() + K().Link_Info->Height() + 3 * tpp);
  EXPECT_DOUBLE_EQ(info->Height(), K().URL_Info->Top() + 255 + 6 * tpp);
  // Moving within the row changes nothing; leaving it closes the box and frees the mouse.
  r1->fireMouseMove(0, 0, 10, 4);
  EXPECT_EQ(info->Tag(), "1");
  // One pixel below the row's inner height counts as outside.
  r1->fireMouseMove(0, 0, 10, r1->ScaleHeight() + 1);
  EXPECT_TRUE(info->isHidden());
  EXPECT_EQ(info->Tag(), "-1");
  EXPECT_EQ(plat::GetCapture(), nullptr);
  // A description equal to the title is kept out of view; the address follows the title.
  r2->fireMouseMove(0, 0, 3, 3);
  EXPECT_EQ(info->Tag(), "2");
  // The description sits 300 twips above the upper edge of the box, where it is clipped.
  EXPECT_DOUBLE_EQ(K().Link_Info->Top(), -20 * tpp);
  EXPECT_DOUBLE_EQ(K().URL_Info->Top(), K().Link_Titel->Top() + K().Link_Titel->Height() + 3 * tpp);
  // A negative x leaves the row sideways, which closes the box before the next row is tried.
  r2->fireMouseMove(0, 0, -1, 3);
  // The web-search row takes the mouse but shows no box.
  K().Internet_Item(0)->fireMouseMove(0, 0, 3, 3);
  EXPECT_EQ(plat::GetCapture(), static_cast<QWidget*>(K().Internet_Item(0)));
  EXPECT_TRUE(info->isHidden());
  // The web-search row still holds the mouse here, so the test gives it back itself.
  plat::ReleaseCapture();
}

TEST_F(ItemsTest, HoverBoxOnTheMediaPageStaysInsideTheWindow) {
  const qint64 a = Wort(QStringLiteral("Lang"));
  // Forty rows reach far enough down that a box level with the last one would run over the lower
  // edge.
  Links(a, 40);
  Starten();
  Oeffnen(a);
  K().Medienseite_anzeigen();
  plat::PictureBox* oben = K().MC_Internet_Item(1);
  oben->fireMouseMove(0, 0, 2, 2);
  EXPECT_DOUBLE_EQ(K().Internet_Info->Left(), 360 * 15.0);
  EXPECT_DOUBLE_EQ(K().Internet_Info->Top(),
                   (K().MC_Internet_Container->Top() + oben->Top()) * 15 + K().Medien_Container->Top());
  oben->fireMouseMove(0, 0, -5, 2);
  K().MC_Internet_Item(40)->fireMouseMove(0, 0, 2, 2);
  EXPECT_EQ(K().Internet_Info->Tag(), "40");
  // The box is shifted up until its lower edge meets that of the main window, instead of starting
  // level with row 40.
  EXPECT_DOUBLE_EQ(K().Internet_Info->Top() + K().Internet_Info->Height(), K().Height());
  plat::ReleaseCapture();
}

}  // namespace
}  // namespace panels
