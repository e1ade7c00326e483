// The headword list: opening a row's entry (press, Liste_Click), its history
// entry, the opened entry at the top of a scrolling list, the list arrows with
// their repeat through Timer1, and the hover box of a row whose text was cut.
#include <QImage>

#include "KernbuchTestSupport.h"
#include "markup/mod_Funktionen2.h"

namespace kb {
namespace {

// The result is shorter than count once ids runs out, and empty when from lies past its end. With
// 40 ids, Tags(ids, 37, 3) gives the last three, and Tags(ids, 5, 16) gives a full list of rows.
QStringList Tags(const std::vector<qint64>& ids, size_t from, size_t count) {
  QStringList t;
  for (size_t i = from; i < from + count && i < ids.size(); ++i) t << QString::number(ids[i]);
  return t;
}

// A row without an entry carries the Tag "-1". The comparisons cover the whole list, so the filled
// and empty rows of an expected value must add up to 16, as in 5 + 11.
QStringList Leer(int n) { return QStringList(n, QStringLiteral("-1")); }

class ListTest : public KernbuchTest {};

// Five entries need no scrolling, which decides two things here: both arrows are hidden, and an
// opened entry keeps its row instead of moving to the top.
TEST_F(ListTest, ShortSelectionFillsTheFirstRowsAndHidesTheArrows) {
  const auto ids = Woerter(5);
  Starten();
  EXPECT_EQ(Zeilentags(), Tags(ids, 0, 5) + Leer(11));
  for (const Zeile& z : Listenzeilen()) EXPECT_TRUE(z.tooltip.isEmpty());
  EXPECT_TRUE(K().btn_Liste_Oben->isHidden());
  EXPECT_TRUE(K().btn_Liste_Unten->isHidden());
  // Drawing the rows read the selection to its end.
  K().Listen_Container->setTag(Id(ids[0]));
  // The refresh draws from the entry named in the container's Tag. It has to find its way back to
  // that entry although the recordset already stands at its end.
  K().Liste_Refresh();
  EXPECT_EQ(Zeilentags(), Tags(ids, 0, 5) + Leer(11));
  EXPECT_TRUE(RS_Auswahl->Eof());
  // Opening a row of a list that does not scroll leaves the rows where they are.
  K().Liste(2)->fireMouseDown(plat::vbLeftButton, 0, 3, 3);
  EXPECT_EQ(K().Seite->Tag(), Id(ids[2]));
  // The press writes the opened entry into the container's Tag as well, so a later refresh would
  // start there. The rows themselves must not move.
  EXPECT_EQ(K().Listen_Container->Tag(), Id(ids[2]));
  EXPECT_EQ(Zeilentags(), Tags(ids, 0, 5) + Leer(11));
  ASSERT_EQ(Verlauf_Anzahl, 1);
  // The history keeps the entry's number as a double, hence the conversion before comparing.
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, double(ids[2]));
  EXPECT_EQ(Verlauf_Liste[0].Text, QStringLiteral("Wort 03"));
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 0);
}

// With 40 entries the list scrolls, so the entry of the pressed row 5 becomes row 0 and ids 5 to
// 20 are shown. The right button opens an entry just as the left one does.
TEST_F(ListTest, OpenedEntryBecomesTheFirstRowOfAScrollingList) {
  const auto ids = Woerter(40);
  Starten();
  EXPECT_FALSE(K().btn_Liste_Unten->isHidden());
  K().Liste(5)->fireMouseDown(plat::vbRightButton, 0, 0, 0);
  EXPECT_EQ(Zeilentags(), Tags(ids, 5, 16));
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Wort 06"));
  // The third-last entry: the last two follow it, the rest of the rows are empty.
  K().Listen_Container->setTag(Id(ids[37]));
  // Row 0 must hold ids[37] before the press, so the list is first redrawn from there. Opening it
  // then leaves ids 37 to 39 and 13 empty rows, which together make 16.
  K().Liste_Refresh();
  K().Liste(0)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilentags(), Tags(ids, 37, 3) + Leer(13));
  EXPECT_EQ(Verlauf_Anzahl, 2);
}

// The test needs a real picture file and a media row that names it, because the window is opened
// through Medium_Oeffnen as a click in the extra column would do.
TEST_F(ListTest, OpeningARowClosesTheFloatingMediaWindows) {
  Woerter(3);
  b.addFile(QStringLiteral("MM_Medien/Bilder/bild.bmp"), [](const QString& path) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(path, "BMP");
  });
  Starten();
  // The row is filled by hand, since none of the three headwords brings media along. Tag and
  // tooltip must be in place before Medium_Oeffnen is called with this row's index.
  K().Media_Item(5)->setTag(QStringLiteral("PIC HDD:bild.bmp"));
  K().Media_Item(5)->setToolTipText(QStringLiteral("Ein Bild"));
  Medium_Oeffnen(5, K().Medienhost());
  ASSERT_EQ(Medienfenster_Anzahl, 1);
  // Both checks stop the test if no window came up; otherwise the zero count at the end would hold
  // without the press having closed anything.
  ASSERT_TRUE(K().Bild.exists(1));
  K().Liste(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Medienfenster_Anzahl, 0);
  EXPECT_FALSE(K().Bild.exists(1));
}

// Three entries fill rows 0 to 2, so row 7 is empty. A press there still hides the hover box and
// gives up the mouse capture, but leaves page, history and rows alone.
TEST_F(ListTest, EmptyRowOpensNothing) {
  const auto ids = Woerter(3);
  Starten();
  const QString page = K().Seite->Tag();
  K().Internet_Info->show();
  // The capture is given to a row other than the pressed one, so the press must release it whoever
  // holds it.
  plat::SetCapture(K().Liste(4));
  K().Liste(7)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Internet_Info->isHidden());
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(K().Seite->Tag(), page);
  EXPECT_EQ(Verlauf_Anzahl, 0);
  EXPECT_EQ(Zeilentags(), Tags(ids, 0, 3) + Leer(13));
}

// One mouse click reaches the row as press, release and click. The entry opens on the press, and
// the click that follows must not add a second history entry.
TEST_F(ListTest, PressAndItsClickOpenOnceAndListeClickHonoursNichtVerlauf) {
  const auto ids = Woerter(4);
  Starten();
  K().Liste(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().Liste(1)->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
  K().Liste(1)->fireClick();
  EXPECT_EQ(Verlauf_Anzahl, 1);
  // Nicht_Verlauf is global and is set back by hand right after the call. Left on, it would also
  // keep the next Liste_Click out of the history.
  Nicht_Verlauf = true;
  K().Liste_Click(3);
  Nicht_Verlauf = false;
  EXPECT_EQ(K().Seite->Tag(), Id(ids[3]));
  EXPECT_EQ(Verlauf_Anzahl, 1);
  K().Liste_Click(2);
  EXPECT_EQ(Verlauf_Anzahl, 2);
  // After an opening the position is the index of the newest entry: two entries, position 1.
  EXPECT_EQ(Verlauf_Position, 1);
}

// The headwords are created under spalte, while the section is opened by schluessel. The two may
// differ in case, as with "kernbuch" and "Kernbuch", so both are given.
struct Code {
  const char* schluessel;
  const char* spalte;
  int code;
};

class HistoryCodeTest : public KernbuchTest, public ::testing::WithParamInterface<Code> {};

TEST_P(HistoryCodeTest, OpeningRecordsTheSectionsCode) {
  // Three headwords are enough for Liste_Click(1) to meet a filled row.
  Woerter(3, QString::fromLatin1(GetParam().spalte));
  Starten();
  Bereich(QString::fromLatin1(GetParam().schluessel));
  K().Liste_Click(1);
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, GetParam().code);
  // These sections are fully named by their code. The English dictionary also needs its direction,
  // which the next test finds in Zusatz.
  EXPECT_TRUE(Verlauf_Liste[0].Zusatz.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sections, HistoryCodeTest,
                         ::testing::Values(Code{"Kernbuch", "kernbuch", 0},
                                           Code{"Medizinlex", "Medizinlex", 11},
                                           Code{"Boersenlex", "Boersenlex", 12},
                                           Code{"Olympialex", "olympialex", 13},
                                           Code{"Tierlex", "Tierlex", 6}));

// Code 2 stands for both directions of the English dictionary, so Zusatz must tell them apart. Row
// 1 is "mouse", which sorts after "house".
TEST_F(KernbuchTest, EnglishEntryRecordsItsDirection) {
  Woerter(2);
  b.addEnglish(QStringLiteral("house"), QLatin1Char('E'), QStringLiteral("Haus"));
  b.addEnglish(QStringLiteral("mouse"), QLatin1Char('E'), QStringLiteral("Maus"));
  Starten();
  Bereich(QStringLiteral("Englischlex"));
  K().Liste_Click(1);
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 2);
  EXPECT_EQ(Verlauf_Liste[0].Zusatz, QStringLiteral("Englisch"));
  EXPECT_EQ(Verlauf_Liste[0].Text, QStringLiteral("mouse"));
}

// With 20 entries and 16 rows there are exactly 20 - 16 = 4 steps down. After step i the first row
// shows ids[i], and after the fourth the rows end with ids[19].
TEST_F(ListTest, ArrowsStepTheRowsAndStopAtBothEnds) {
  const auto ids = Woerter(20);
  Starten();
  const QString page = K().Seite->Tag();
  K().btn_Liste_Oben->fireClick();
  EXPECT_EQ(Zeilentags(), Tags(ids, 0, 16));
  for (int i = 1; i <= 4; ++i) {
    K().btn_Liste_Unten->fireClick();
    EXPECT_EQ(Zeilentags(), Tags(ids, size_t(i), 16)) << i;
  }
  // The last entry is drawn: further steps down do nothing.
  K().btn_Liste_Unten->fireClick();
  EXPECT_EQ(Zeilentags(), Tags(ids, 4, 16));
  // One step up from the end moves the rows at once, from ids[4] to ids[3]. The step down that was
  // ignored has not been counted.
  K().btn_Liste_Oben->fireClick();
  EXPECT_EQ(Zeilentags(), Tags(ids, 3, 16));
  // Steps change only the rows.
  EXPECT_EQ(K().Seite->Tag(), page);
  EXPECT_EQ(Verlauf_Anzahl, 0);
}

// The press only sets the direction and starts Timer1; each tick moves the rows by one. The ticks
// are called directly, so the test does not wait for real time.
TEST_F(ListTest, HeldArrowRepeatsThroughTimer1) {
  const auto ids = Woerter(30);
  Starten();
  K().btn_Liste_Unten->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Listen_Scrollrichtung, 1);
  EXPECT_TRUE(K().Timer1->Enabled());
  EXPECT_EQ(K().Timer1->Interval(), 300);
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentags(), Tags(ids, 1, 16));
  // The first tick shortens the interval from 300 to 50, so a held arrow pauses once and then runs
  // quickly.
  EXPECT_EQ(K().Timer1->Interval(), 50);
  EXPECT_TRUE(K().Timer1->Enabled());
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentags(), Tags(ids, 2, 16));
  // The direction is read at every tick.
  Listen_Scrollrichtung = -1;
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentags(), Tags(ids, 1, 16));
  EXPECT_EQ(K().Timer1->Interval(), 50);
  Listen_Scrollrichtung = 1;
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentags(), Tags(ids, 2, 16));
  K().btn_Liste_Unten->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Listen_Scrollrichtung, 0);
  EXPECT_FALSE(K().Timer1->Enabled());
  // The release restores the long interval too; otherwise the next press would begin with the fast
  // repeat.
  EXPECT_EQ(K().Timer1->Interval(), 300);
  K().btn_Liste_Oben->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Listen_Scrollrichtung, -1);
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentags(), Tags(ids, 1, 16));
  K().btn_Liste_Oben->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
}

// Eintrag_Nach_Oben draws only if the page's article and those after it fill all 16 rows. From
// ids[10] there are 20 left, from ids[25] only 5.
TEST_F(ListTest, EintragNachObenDrawsAFullListAtThePagesArticle) {
  const auto ids = Woerter(30);
  Starten();
  K().Seite->setTag(Id(ids[10]));
  K().Listen_Container->setTag(Id(ids[10]));
  K().Eintrag_Nach_Oben();
  EXPECT_EQ(Zeilentags(), Tags(ids, 10, 16));
  // Fewer than 16 entries left: nothing drawn, the caller's refresh draws from its Tag.
  K().Seite->setTag(Id(ids[25]));
  K().Eintrag_Nach_Oben();
  EXPECT_EQ(Zeilentags(), Tags(ids, 10, 16));
  // The container's Tag still names ids[10], so the caller has to set it before the refresh. Only
  // then do the last five entries appear, followed by 11 empty rows.
  K().Listen_Container->setTag(Id(ids[25]));
  K().Liste_Refresh();
  EXPECT_EQ(Zeilentags(), Tags(ids, 25, 5) + Leer(11));
}

// Row 0 holds a headword too long for its width and row 1 one that fits. The headwords must exist
// before Starten, which draws the rows.
class HoverTest : public KernbuchTest {
 protected:
  void SetUp() override {
    KernbuchTest::SetUp();
    tools::Headword lang;
    lang.druckwort = QStringLiteral("Donaudampfschifffahrtsgesellschaft");
    lang.anhang = QStringLiteral("Kapitän");
    b.addHeadword(lang);
    tools::Headword kurz;
    kurz.druckwort = QStringLiteral("Eis");
    b.addHeadword(kurz);
    Starten();
  }
};

TEST_F(HoverTest, CutRowShowsItsFullTextOverTheRowUntilThePointerLeaves) {
  plat::PictureBox* row = K().Liste(0);
  // A row has a tooltip text only if its own text was cut, and the hover box takes its caption
  // from there. Without it the rest of the test has no ground.
  ASSERT_FALSE(row->ToolTipText().isEmpty());
  row->fireMouseMove(0, 0, 5, 5);
  EXPECT_FALSE(K().Internet_Info->isHidden());
  EXPECT_EQ(K().Internet_Info->Tag(), QStringLiteral("0"));
  EXPECT_EQ(K().Link_Titel->Caption(), row->ToolTipText());
  EXPECT_EQ(K().Internet_Info->BackColor(), Lexikon_Farbe1);
  EXPECT_EQ(K().Internet_Info->BorderStyle(), 0);
  // The capture lets the row receive moves outside its own area, which is how it learns that the
  // pointer has left.
  EXPECT_EQ(plat::GetCapture(), row);
  // The text stands exactly over the row's text.
  EXPECT_EQ(K().Link_Titel->mapTo(K().window(), QPoint(0, 0)).y(), Platz(row).y());
  EXPECT_FALSE(K().Link_Titel->FontBold());
  EXPECT_DOUBLE_EQ(K().Link_Titel->FontSize(), row->FontSize());
  // Both other labels lie below the box.
  EXPECT_GT(K().Link_Info->Top(), K().Internet_Info->Height());
  // An x of -1 lies just left of the row and counts as leaving: the box goes, its Tag returns to
  // "-1" and the capture ends.
  row->fireMouseMove(0, 0, -1, 5);
  EXPECT_TRUE(K().Internet_Info->isHidden());
  EXPECT_EQ(K().Internet_Info->Tag(), QStringLiteral("-1"));
  EXPECT_EQ(plat::GetCapture(), nullptr);
}

TEST_F(HoverTest, RowThatFitsShowsNoBoxAndAPressHidesIt) {
  K().Liste(1)->fireMouseMove(0, 0, 5, 5);
  EXPECT_TRUE(K().Internet_Info->isHidden());
  plat::PictureBox* row = K().Liste(0);
  row->fireMouseMove(0, 0, 5, 5);
  row->fireMouseDown(plat::vbLeftButton, 0, 5, 5);
  EXPECT_TRUE(K().Internet_Info->isHidden());
  // While the pointer stays on the row the box stays hidden (its Tag still names the row).
  row->fireMouseMove(0, 0, 6, 5);
  EXPECT_TRUE(K().Internet_Info->isHidden());
  // Only leaving the row, here through its upper edge, resets the box, so the next move inside
  // shows it again.
  row->fireMouseMove(0, 0, 6, -3);
  row->fireMouseMove(0, 0, 6, 5);
  EXPECT_FALSE(K().Internet_Info->isHidden());
}

}  // namespace
}  // namespace kb
