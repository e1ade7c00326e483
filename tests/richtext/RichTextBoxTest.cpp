// The rich-text box: Text and selection positions with CR LF, selection formats, files,
// clipboard and the look of formatted text.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "common/Bildschirmfoto.h"
#include "platform/core/Error.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfClipboard.h"
#include "platform/sys/Files.h"

using namespace plat;

namespace {

// Fills rich-text boxes by text, RTF, files or key presses and reads back text, formats, bytes on
// disk or drawn pixels. Formats go to the current selection, so the tests set the start, then the
// length, then the format. Start and length count as text() does, with each line break as two
// characters. Where a format must survive saving or copying, a second box reads the RTF, so that
// nothing is taken from the state of the first one.
QByteArray fileBytes(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// ASSERT_TRUE leaves only this helper when the file cannot be opened; the calling test runs on
// with the failure recorded.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(RichTextBox, SelStartCountsLineBreaksAsTwoCharacters) {
  RichTextBox box;
  box.setText("Erste Zeile\r\nZweite\r\n\r\nDritte");
  EXPECT_EQ(box.text(), "Erste Zeile\r\nZweite\r\n\r\nDritte");
  // 11 + 2 + 6 + 2 + 2 + 6 = 29, with 2 for each line break.
  EXPECT_EQ(box.text().size(), 29);

  box.setSelStart(13);
  box.setSelLength(6);
  EXPECT_EQ(box.selText(), "Zweite");
  EXPECT_EQ(box.selStart(), 13);
  EXPECT_EQ(box.selLength(), 6);

  // "Dritte" starts after "Zweite" and two line breaks: 13 + 6 + 4 = 23.
  box.setSelStart(23);
  box.setSelLength(6);
  EXPECT_EQ(box.selText(), "Dritte");

  box.setSelStart(11);
  box.setSelLength(2);
  EXPECT_EQ(box.selText(), "\r\n");

  // A length that ends inside a CR LF pair takes the whole break.
  box.setSelStart(13);
  // Seven characters would be "Zweite" and the CR alone; the LF is added, so the length reads back
  // as 8.
  box.setSelLength(7);
  EXPECT_EQ(box.selText(), "Zweite\r\n");
  EXPECT_EQ(box.selLength(), 8);
}

TEST(RichTextBox, SelectionOutsideTheTextIsClamped) {
  RichTextBox box;
  box.setText("kurz");
  // A start beyond the end becomes the text length 4, a negative one becomes 0, and the length of
  // 99 is cut to what follows the start.
  box.setSelStart(100);
  EXPECT_EQ(box.selStart(), 4);
  box.setSelStart(-5);
  box.setSelLength(99);
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selText(), "kurz");
}

TEST(RichTextBox, LineBreakInsideAParagraphCountsAsCrLf) {
  RichTextBox box;
  // \line breaks the line without ending the paragraph, yet it counts as two characters like \par:
  // "zwei" starts at 4 + 2 = 6 and "drei" at 6 + 4 + 2 = 12.
  box.setTextRtf("{\\rtf1 eins\\line zwei\\par drei}");
  EXPECT_EQ(box.text(), "eins\r\nzwei\r\ndrei");
  box.setSelStart(6);
  box.setSelLength(4);
  EXPECT_EQ(box.selText(), "zwei");
  box.setSelStart(12);
  box.setSelLength(4);
  EXPECT_EQ(box.selText(), "drei");
}

// The way the markup conversion fills a box: formats set on the empty box become the base
// format of the text set afterwards, then pieces are selected and formatted.
TEST(RichTextBox, FormatsOfTheEmptyBoxBecomeTheBaseFormat) {
  RichTextBox box;
  box.setTextRtf("");
  box.setSelFontName("Arial");
  box.setSelFontSize(11.25);
  box.setSelBold(false);
  box.setSelColor(0);
  box.setText("Titel\r\n\r\nText mit Verweis");
  box.setSelStart(0);
  box.setSelLength(5);
  box.setSelFontSize(18);
  box.setSelUnderline(true);
  // "Titel" and two line breaks take 9 characters and "Text mit " another 9, so "Verweis" starts
  // at 18.
  box.setSelStart(18);
  box.setSelLength(7);
  // Colour values hold blue, green and red from the high byte to the low one, so this is pure
  // blue.
  box.setSelColor(0x00FF0000);
  box.setSelStart(0);
  box.setSelLength(0);

  RichTextBox copy;
  copy.setTextRtf(box.textRtf());
  // Position 9 is the word "Text", which was never formatted by itself and therefore shows the
  // base format.
  copy.setSelStart(9);
  copy.setSelLength(4);
  EXPECT_EQ(copy.selFontName(), "Arial");
  // In half points 11.25 becomes 11 or 11.5, both exactly 0.25 away, so either rounding passes.
  EXPECT_NEAR(copy.selFontSize(), 11.25, 0.25);  // RTF keeps half points
  EXPECT_EQ(copy.selColor(), 0u);
  copy.setSelStart(0);
  copy.setSelLength(5);
  EXPECT_DOUBLE_EQ(copy.selFontSize(), 18);
  EXPECT_TRUE(copy.selUnderline());
  copy.setSelStart(18);
  copy.setSelLength(7);
  EXPECT_EQ(copy.selText(), "Verweis");
  EXPECT_EQ(copy.selColor(), 0x00FF0000u);
}

TEST(RichTextBox, FontSizeChangeKeepsTheOffsetInTwips) {
  RichTextBox box;
  box.setText("m2");
  box.setSelStart(1);
  box.setSelLength(1);
  // The offset is set before the size on purpose: if it were kept as a share of the font height,
  // the change to 6 points would alter it.
  box.setSelCharOffset(90);
  box.setSelFontSize(6);
  EXPECT_EQ(box.selCharOffset(), 90);
  EXPECT_DOUBLE_EQ(box.selFontSize(), 6);
}

TEST(RichTextBox, TextFileIsWindows1252WithCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("text.txt");
  RichTextBox box;
  box.setText(QString::fromUtf8("Grüße\r\n5 €"));
  box.saveFile(path, RichTextBox::TextFile);
  // The literal is split because the "e" after \xdf would otherwise be read as another hex digit.
  // In Windows-1252 the bytes fc, df and 80 are ü, ß and €.
  EXPECT_EQ(fileBytes(path), QByteArray("Gr\xfc\xdf"
                                        "e\r\n5 \x80"));

  RichTextBox back;
  back.loadFile(path, RichTextBox::TextFile);
  EXPECT_EQ(back.text(), QString::fromUtf8("Grüße\r\n5 €"));
}

TEST(RichTextBox, TextFileWritesACharacterBeyondTheBasicPlaneAsOneQuestionMark) {
  QTemporaryDir dir;
  const QString path = dir.filePath("text.txt");
  RichTextBox box;
  // A QString holds U+1F600 as two UTF-16 units, so converting unit by unit would write two
  // question marks.
  box.setText(QString::fromUtf8("a\U0001F600b\u00e4"));
  box.saveFile(path, RichTextBox::TextFile);
  EXPECT_EQ(fileBytes(path), QByteArray("a?b\xe4"));
}

TEST(RichTextBox, RtfFileRoundTrip) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.rtf");
  RichTextBox box;
  box.setText(QString::fromUtf8("Überschrift"));
  box.setSelStart(0);
  box.setSelLength(4);
  box.setSelBold(true);
  // Without a format argument, saveFile and loadFile work with RTF.
  box.saveFile(path);
  RichTextBox back;
  back.loadFile(path);
  EXPECT_EQ(back.text(), QString::fromUtf8("Überschrift"));
  // The second character lies inside the four that were made bold.
  back.setSelStart(1);
  back.setSelLength(1);
  EXPECT_TRUE(back.selBold());
}

TEST(RichTextBox, LoadingPlainTextAsRtfShowsTheText) {
  QTemporaryDir dir;
  const QString path = dir.filePath("kein.rtf");
  // The bytes lack the {\rtf header, so the box must take them as plain text and read e4 as ä.
  writeBytes(path, "Kein RTF \xe4");
  RichTextBox box;
  box.loadFile(path);
  EXPECT_EQ(box.text(), QString::fromUtf8("Kein RTF ä"));
}

TEST(RichTextBox, MissingOrUnwritableFileThrowsGermanError) {
  QTemporaryDir dir;
  RichTextBox box;
  try {
    box.loadFile(dir.filePath("fehlt.rtf"));
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_TRUE(e.text().contains("nicht gefunden"));
    EXPECT_EQ(e.number(), 53);
  }
  // Saving does not create the missing folder; it fails with an error.
  EXPECT_THROW(box.saveFile(dir.filePath("kein/ordner/x.rtf")), Error);
}

// The box loads regular files only and no more than the text cap: a device,
// a FIFO without a writer (which must not block) and a file beyond the cap
// give a German message and leave the text as it was.
TEST(RichTextBox, LoadsOnlyRegularFilesUpToTheTextCap) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("rohr.rtf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString big = dir.filePath("gross.rtf");
  {
    QFile f(big);
    // Setting the size makes the file one byte longer than the cap without writing its content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxTextFileBytes + 1));
  }
  writeBytes(dir.filePath("Klein.RTF"), "{\\rtf1 Klein}");
  // Anything that is not a regular file, here a device, a pipe and a folder, gives 75; a regular
  // file that is too long gives 7.
  const std::pair<QString, int> cases[] = {{"/dev/zero", 75}, {fifo, 75}, {dir.path(), 75}, {big, 7}};
  for (const auto& [path, number] : cases) {
    SCOPED_TRACE(path.toStdString());
    RichTextBox box;
    // The earlier text shows whether a failed load has already cleared or changed the box.
    box.setText("vorher");
    try {
      box.loadFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), number);
      EXPECT_TRUE(e.text().contains(path));
    }
    EXPECT_EQ(box.text(), QStringLiteral("vorher"));
  }
  // A path as the programs build it: backslashes and another letter case.
  RichTextBox box;
  box.loadFile(dir.path() + "\\klein.rtf");
  EXPECT_EQ(box.text(), QStringLiteral("Klein"));
}

TEST(RichTextBox, CopyPutsRtfAndTextOnTheClipboard) {
  RichTextBox box;
  box.setText("normal fett");
  box.setSelStart(7);
  box.setSelLength(4);
  box.setSelBold(true);
  box.copy();
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->text(), "fett");
  RichTextBox pasted;
  // fromLatin1 makes one character of each byte, so the RTF reaches the box unchanged.
  pasted.setTextRtf(QString::fromLatin1(rtfFromMimeData(*mime)));
  EXPECT_EQ(pasted.text(), "fett");
  pasted.setSelStart(0);
  pasted.setSelLength(1);
  EXPECT_TRUE(pasted.selBold());

  box.selectAll();
  EXPECT_EQ(box.selText(), "normal fett");
}

TEST(RichTextBox, RtfOnlyClipboardWithAppendedNotice) {
  RichTextBox box;
  box.setText("Artikeltext");
  box.selectAll();
  QString rtf = box.selRtf();
  // The last character is the brace that closes the RTF group. It is removed so that the notice
  // lands inside the group, and the notice brings its own closing brace.
  rtf.chop(1);
  rtf += QString::fromUtf8("\\par © 2001 Verlag, Ort}");
  copyRtfToClipboard(rtf);
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  // Only RTF is offered, so a program that takes plain text cannot paste the article without the
  // notice.
  EXPECT_FALSE(mime->hasText());
  RichTextBox pasted;
  pasted.setTextRtf(QString::fromLatin1(rtfFromMimeData(*mime)));
  EXPECT_EQ(pasted.text(), QString::fromUtf8("Artikeltext\r\n© 2001 Verlag, Ort"));
}

TEST(RichTextBox, ChangeEventForEditsNotForLoading) {
  RichTextBox box;
  // The spy listens before the first setText, so a signal sent by loading would be counted.
  QSignalSpy spy(&box, &RichTextBox::changed);
  box.setText("geladen");
  box.setTextRtf("{\\rtf1 auch geladen}");
  EXPECT_EQ(spy.count(), 0);
  box.show();
  // The keys go to the focus proxy, the inner widget that takes the typing for the box.
  QTest::keyClicks(box.focusProxy(), "x");
  EXPECT_GT(spy.count(), 0);
  EXPECT_TRUE(box.text().contains("x"));
}

TEST(RichTextBox, LockedBoxIgnoresTyping) {
  RichTextBox box;
  box.setText("fest");
  box.setLocked(true);
  box.show();
  QTest::keyClicks(box.focusProxy(), "abc");
  EXPECT_EQ(box.text(), "fest");
}

// Only exact matches count, so smoothed edges of letters are left out and the tests ask for a
// minimum and not for a precise number.
int pixelsOfColour(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST(RichTextBox, HideSelectionHidesItWithoutFocus) {
  RichTextBox box;
  box.resize(200, 60);
  box.setText("markierter Text");
  box.selectAll();
  // The box is never given the focus, so a visible selection is drawn in the highlight colour of
  // the inactive palette group.
  const QColor highlight =
      QApplication::palette(box.focusProxy()).color(QPalette::Inactive, QPalette::Highlight);
  box.setHideSelection(true);
  EXPECT_EQ(pixelsOfColour(box.grab().toImage(), highlight), 0);
  box.setHideSelection(false);
  EXPECT_GT(pixelsOfColour(box.grab().toImage(), highlight), 100);
}

TEST(RichTextBox, RightMarginWrapsLines) {
  RichTextBox box;
  box.resize(600, 200);
  box.setText("ein Satz mit einigen Wörtern, der umbrechen soll, wenn der Rand schmal ist");
  box.show();
  box.setRightMargin(1500);  // 100 pixels
  // Despite their names, both variables hold document heights in pixels; with a single font the
  // height grows with the number of lines.
  const int narrowLines = box.document()->documentLayout()->documentSize().height();
  // A margin of 0 lifts the limit, and the text can use far more than 100 pixels again.
  box.setRightMargin(0);
  const int wideLines = box.document()->documentLayout()->documentSize().height();
  EXPECT_GT(narrowLines, 2 * wideLines);
}

TEST(RichTextBox, ScreenshotOfFormattedText) {
  RichTextBox box;
  box.resize(420, 230);
  box.setTextRtf("");
  box.setSelFontName("Arial");
  box.setSelFontSize(11);
  box.setText(QString::fromUtf8(
      "Kölner Dom\r\n\r\nDer Dom ist eine gotische Kathedrale in Köln. Fett, kursiv und ein Verweis.\r\n"
      "Eingerückter Absatz mit H2O und m2.\r\nEnde."));
  box.setSelStart(0);
  box.setSelLength(10);
  box.setSelFontSize(16);
  box.setSelUnderline(true);
  const QString text = box.text();
  // Offsets found in text() fit setSelStart directly because both count a line break as two
  // characters. Formatting leaves the characters alone, so the copy of the text stays valid; a
  // word must occur in it, and its first occurrence is taken.
  auto select = [&](const QString& word) {
    box.setSelStart(int(text.indexOf(word)));
    box.setSelLength(int(word.size()));
  };
  select("Fett");
  box.setSelBold(true);
  select("kursiv");
  box.setSelItalic(true);
  select("Verweis");
  // Blue is c0, green 60 and red 00, which is the QColor(0x00, 0x60, 0xC0) looked for at the end.
  box.setSelColor(0x00C06000);
  select(QString::fromUtf8("Eingerückter Absatz"));
  box.setSelIndent(600);
  select("2O");
  // The search for "2O" finds the right place, and the shorter length leaves just the 2 of H2O,
  // which the negative offset lowers.
  box.setSelLength(1);
  box.setSelFontSize(6);
  box.setSelCharOffset(-40);
  select("m2");
  // One step past the "m" leaves only the 2, which the positive offset raises.
  box.setSelStart(box.selStart() + 1);
  box.setSelLength(1);
  box.setSelFontSize(6);
  box.setSelCharOffset(80);
  // The selection is emptied before the picture is taken, so that no highlight covers the
  // formatted text.
  box.setSelStart(0);
  box.setSelLength(0);
  box.show();
  const QImage shot = box.grab().toImage();
  ASSERT_TRUE(shot.save(testbild::Fotopfad(QStringLiteral("richtext_box"))));
  EXPECT_GT(pixelsOfColour(shot, QColor(0x00, 0x60, 0xC0)), 20);  // the link colour is drawn
}

}  // namespace
