// The text-editor control: file formats, inserting files, pages and their drawing, document
// transfer, the change event and the key event with its by-reference flag.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "common/Bildschirmfoto.h"
#include "platform/core/Error.h"
#include "platform/richtext/RtfClipboard.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TextEditor.h"

using namespace plat;

namespace {

// EXPECT rather than ASSERT, as ASSERT returns without a value and so fits void functions such as
// writeBytes. If opening fails, the result is empty.
QByteArray fileBytes(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// The file is closed, and with that written out, when the helper returns, so a test can load it at
// once. A failed ASSERT ends the helper, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// "Grüße", the first five characters, becomes bold and coloured while the rest stays plain.
// Umlauts, ß and € are in the text because their bytes depend on the encoding of the file.
void fillFormatted(TextEditor& editor) {
  editor.setText(QString::fromUtf8("Grüße aus Köln\r\nPreis: 5 €"));
  editor.setSelStart(0);
  editor.setSelLength(5);
  editor.setSelBold(true);
  editor.setSelColor(0x000000FF);
  editor.setSelStart(0);
}

struct SaveCase {
  const char* name;
  int format;
  const char* fileName;
  bool keepsFormat;
};

class TextEditorSave : public ::testing::TestWithParam<SaveCase> {};

// Position 1 lies in the formatted word, so formats with keepsFormat must give back bold and the
// colour there; AnsiText comes back not bold and with colour 0.
TEST_P(TextEditorSave, SavedFileLoadsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath(GetParam().fileName);
  TextEditor editor;
  fillFormatted(editor);
  editor.save(path, GetParam().format);

  TextEditor back;
  back.load(path, GetParam().format);
  EXPECT_EQ(back.text(), QString::fromUtf8("Grüße aus Köln\r\nPreis: 5 €"));
  back.setSelStart(1);
  back.setSelLength(1);
  EXPECT_EQ(back.selBold(), GetParam().keepsFormat);
  EXPECT_EQ(back.selColor(), GetParam().keepsFormat ? 0x000000FFu : 0u);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextEditorSave,
                         ::testing::Values(SaveCase{"AnsiText", TextEditor::AnsiText, "a.TXT", false},
                                           SaveCase{"Html", TextEditor::Html, "a.HTML", true},
                                           SaveCase{"Rtf", TextEditor::Rtf, "a.RTF", true},
                                           SaveCase{"Word", TextEditor::WordDocument, "a.DOC", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextEditor, AnsiTextBytesAreWindows1252) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.TXT");
  TextEditor editor;
  fillFormatted(editor);
  editor.save(path, TextEditor::AnsiText);
  // The literal is split because \xdf directly before the e would be read as one longer hex
  // escape. In Windows-1252 fc is ü, df is ß, f6 is ö and 80 is €.
  EXPECT_EQ(fileBytes(path), QByteArray("Gr\xfc\xdf"
                                        "e aus K\xf6ln\r\nPreis: 5 \x80"));
}

// Such a character takes two UTF-16 units, and a conversion unit by unit would give two question
// marks. The € right after the second one shows that the next character is not swallowed.
TEST(TextEditor, AnsiTextWritesACharacterBeyondTheBasicPlaneAsOneQuestionMark) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.TXT");
  TextEditor editor;
  editor.setText(QString::fromUtf8("\U0001F600 \U0001D11E\u20ac"));
  editor.save(path, TextEditor::AnsiText);
  EXPECT_EQ(fileBytes(path), QByteArray("? ?\x80"));
}

TEST(TextEditor, HtmlIsUtf8AndSaysSo) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.HTML");
  TextEditor editor;
  fillFormatted(editor);
  editor.save(path, TextEditor::Html);
  const QByteArray html = fileBytes(path);
  EXPECT_TRUE(html.contains("charset=\"utf-8\"") || html.contains("charset=utf-8")) << html.constData();
  EXPECT_TRUE(html.contains(QString::fromUtf8("Grüße").toUtf8()));
}

TEST(TextEditor, WordDocumentIsRtfWithPageSettings) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Referat.DOC");
  TextEditor editor;
  editor.setPageWidth(12000);
  editor.setPageHeight(16500);
  fillFormatted(editor);
  editor.save(path, TextEditor::WordDocument);
  const QByteArray doc = fileBytes(path);
  EXPECT_TRUE(looksLikeRtf(doc));
  // No margins were set here, so 1440 twips, one inch, is what an editor starts with. The page
  // size also has to outlast the setting of the text, which comes after it.
  EXPECT_TRUE(doc.contains("\\paperw12000\\paperh16500\\margl1440\\margr1440"));
}

// Loading must turn the foreign file down before it touches the text, as "bleibt" has to be there
// still after the error. 7 is a format number the editor does not know.
TEST(TextEditor, UnknownFormatsAndForeignWordFilesAreErrors) {
  QTemporaryDir dir;
  const QString path = dir.filePath("binaer.doc");
  writeBytes(path, QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8));
  TextEditor editor;
  editor.setText("bleibt");
  EXPECT_THROW(editor.load(path, TextEditor::WordDocument), Error);
  EXPECT_EQ(editor.text(), "bleibt");
  EXPECT_THROW(editor.save(dir.filePath("x"), 7), Error);
  EXPECT_THROW(editor.load(dir.filePath("fehlt.rtf")), Error);
}

// The paper: entry files in RTF, each followed by a page of two HTML line breaks.
TEST(TextEditor, InsertedFilesComposeADocument) {
  QTemporaryDir dir;
  writeBytes(dir.filePath("1.rtf"), "{\\rtf1 {\\b Erster}\\par Text eins\\par}");
  writeBytes(dir.filePath("2.rtf"), "{\\rtf1 Zweiter\\par Text zwei\\par}");
  writeBytes(dir.filePath("Leerzeilen.htm"), "<HTML><HEAD></HEAD><BODY><BR><BR></HTML>\r\n");
  TextEditor editor;
  // The spy listens before the first setText, so that call and the insertions would all count.
  QSignalSpy spy(&editor, &TextEditor::changed);
  editor.setText("");
  for (const char* entry : {"1.rtf", "2.rtf"}) {
    // Each insertion goes to the caret and must leave it behind the new content, or the next entry
    // would land in the wrong place. The closing \par of an entry adds no line break of its own:
    // the two breaks between "Text eins" and "Zweiter" are the two BR.
    editor.insert(dir.filePath(entry), TextEditor::Rtf);
    editor.insert(dir.filePath("Leerzeilen.htm"), TextEditor::Html);
  }
  EXPECT_EQ(editor.text(), "Erster\r\nText eins\r\n\r\nZweiter\r\nText zwei\r\n\r\n");
  EXPECT_EQ(editor.selStart(), editor.text().size());
  editor.setSelStart(0);
  editor.setSelLength(1);
  EXPECT_TRUE(editor.selBold());
  EXPECT_EQ(spy.count(), 0);  // loading by the program is no change
}

// The caret stands between the brackets. The RTF of a part of a paragraph must not bring a
// paragraph end along, or the closing bracket would move to the next line.
TEST(TextEditor, SelectionRtfCanBeReadAndInserted) {
  TextEditor editor;
  fillFormatted(editor);
  editor.setSelStart(0);
  editor.setSelLength(5);
  const QString rtf = editor.selRtf();
  TextEditor other;
  other.setText("[]");
  other.setSelStart(1);
  other.setSelRtf(rtf);
  EXPECT_EQ(other.text(), QString::fromUtf8("[Grüße]"));
  other.setSelStart(1);
  other.setSelLength(1);
  EXPECT_TRUE(other.selBold());
}

TEST(TextEditor, CopyDocumentFromAnotherEditor) {
  TextEditor source;
  fillFormatted(source);
  TextEditor target;
  target.setText("alt");
  target.copyDocumentFrom(source);
  EXPECT_EQ(target.text(), source.text());
  target.setSelStart(2);
  target.setSelLength(1);
  EXPECT_TRUE(target.selBold());
  EXPECT_EQ(target.selColor(), 0x000000FFu);
}

TEST(TextEditor, CtrlCCopiesTheSelectionAsRtf) {
  TextEditor editor;
  fillFormatted(editor);
  editor.show();
  editor.setSelStart(0);
  editor.setSelLength(5);
  // Keys go to the focus proxy, the widget that takes the input for the editor.
  QTest::keyClick(editor.focusProxy(), Qt::Key_C, Qt::ControlModifier);
  const QByteArray rtf = rtfFromMimeData(*QApplication::clipboard()->mimeData());
  ASSERT_TRUE(looksLikeRtf(rtf));
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Grüße"));
  // Pasting the plain text alone would pass the text comparison; bold shows that the RTF was
  // taken.
  TextEditor pasted;
  pasted.show();
  QTest::keyClick(pasted.focusProxy(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pasted.text(), QString::fromUtf8("Grüße"));
  pasted.setSelStart(0);
  pasted.setSelLength(1);
  EXPECT_TRUE(pasted.selBold());
}

TEST(TextEditor, KeyEventFlagDecidesWhetherTheKeyIsHandled) {
  TextEditor editor;
  editor.show();
  QString seenText;
  bool answer = false;
  // handle arrives as false on each press. Left so, the key is dropped and the text stays empty;
  // set to true, the editor types it. answer is captured by reference, so changing it below
  // changes what the next press gets.
  editor.onBeforeKey = [&](int key, int modifiers, const QString& text, bool& handle) {
    EXPECT_EQ(key, Qt::Key_A);
    EXPECT_EQ(modifiers, int(Qt::NoModifier));
    EXPECT_FALSE(handle);
    seenText = text;
    handle = answer;
  };
  QTest::keyClick(editor.focusProxy(), Qt::Key_A);
  EXPECT_EQ(seenText, "a");
  EXPECT_EQ(editor.text(), "");
  answer = true;
  QTest::keyClick(editor.focusProxy(), Qt::Key_A);
  EXPECT_EQ(editor.text(), "a");
}

TEST(TextEditor, UserEditsRaiseTheChangeEvent) {
  TextEditor editor;
  QSignalSpy spy(&editor, &TextEditor::changed);
  editor.setText("Text");
  EXPECT_EQ(spy.count(), 0);
  editor.show();
  QTest::keyClicks(editor.focusProxy(), "neu");
  EXPECT_GT(spy.count(), 0);
}

TEST(TextEditor, TagIsAFreeText) {
  TextEditor editor;
  EXPECT_EQ(editor.tag(), "");
  editor.setTag(QString::fromUtf8("Geändert"));
  EXPECT_EQ(editor.tag(), QString::fromUtf8("Geändert"));
}

// bottom() and right() of a QRect still belong to it, hence <=. The area must lie within the
// image: outside it pixelColor gives an invalid colour, which is not white and would count as ink.
bool hasInk(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != Qt::white) return true;
  return false;
}

// The rectangle is the whole image, so the scale follows from size: a page of 12000 twips on 600
// pixels has 20 twips per pixel. Pages count from 1.
QImage drawnPage(const TextEditor& editor, int page, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  editor.drawPage(&painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

void fillThreePages(TextEditor& editor) {
  editor.setPageWidth(12000);
  editor.setPageHeight(16500);
  editor.setTextRtf(
      "{\\rtf1\\fs24 Seite eins\\par\\pard\\pagebb\\fs72 ZWEI\\par\\pard\\pagebb Seite drei\\par}");
}

TEST(TextEditor, ThreePagesDrawOneByOne) {
  TextEditor editor;
  fillThreePages(editor);
  EXPECT_EQ(editor.pageCount(), 3);
  // 12000 x 16500 twips at 5 twips per pixel; the margins are 1440 twips (288 pixels).
  const QSize size(2400, 3300);
  const QImage second = drawnPage(editor, 2, size);
  second.save(testbild::Fotopfad(QStringLiteral("richtext_page2")));
  EXPECT_TRUE(hasInk(second, QRect(288, 288, 800, 300)));
  EXPECT_FALSE(hasInk(second, QRect(0, 0, 2400, 280)));     // nothing in the top margin
  // The type is 36 points, 720 twips or 144 pixels, and the line starts at 288, so it ends well
  // above 700.
  EXPECT_FALSE(hasInk(second, QRect(0, 700, 2400, 2600)));  // only one line on the page
  // Page numbers outside 1 to 3 leave the image white.
  EXPECT_FALSE(hasInk(drawnPage(editor, 4, size), QRect(0, 0, 2400, 3300)));
  EXPECT_FALSE(hasInk(drawnPage(editor, 0, size), QRect(0, 0, 2400, 3300)));
}

TEST(TextEditor, LongTextFlowsOntoFurtherPages) {
  TextEditor editor;
  editor.setPageWidth(12000);
  editor.setPageHeight(16500);
  QString text;
  for (int i = 1; i <= 300; ++i) text += QStringLiteral("Zeile %1\r\n").arg(i);
  editor.setText(text);
  const int pages = editor.pageCount();
  EXPECT_GT(pages, 2);
  const QSize size(600, 825);
  EXPECT_TRUE(hasInk(drawnPage(editor, pages, size), QRect(0, 0, 600, 825)));
  // The new height must lead to a new layout; pages keeps the count from before.
  editor.setPageHeight(33000);
  EXPECT_LT(editor.pageCount(), pages);
}

TEST(TextEditor, PicturesAreDrawnOnThePage) {
  QImage red(30, 30, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  TextEditor editor;
  editor.setPageWidth(12000);
  editor.setPageHeight(16500);
  editor.setTextRtf("{\\rtf1 Bild: {\\pict\\pngblip\\picwgoal1500\\pichgoal1500 " +
                    QString::fromLatin1(png.toHex()) + "}}");
  const QImage page = drawnPage(editor, 1, QSize(800, 1100));
  int redPixels = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixelColor(x, y) == QColor(255, 0, 0)) ++redPixels;
  // The limit stays below the full 10000 pixels, which leaves room for edge pixels that are
  // blended with the white around them.
  EXPECT_GT(redPixels, 9000);  // 1500 twips square, 100 x 100 pixels at 15 twips per pixel
}

TEST(TextEditor, PageAtZoomOnAnImage) {
  TextEditor editor;
  fillThreePages(editor);
  editor.setZoom(33);
  QImage image(400, 600, QImage::Format_RGB32);  // 96 dpi
  image.fill(Qt::white);
  QPainter painter(&image);
  // Without a rectangle the size follows from the image's resolution and the zoom: 12000 twips are
  // 800 pixels at 96 dpi, and 33 percent of that is 264.
  editor.drawPage(&painter, 1);
  painter.end();
  // The page is 12000 x 16500 twips: 264 x 363 pixels at 33 percent.
  EXPECT_TRUE(hasInk(image, QRect(0, 0, 264, 363)));
  EXPECT_FALSE(hasInk(image, QRect(266, 0, 130, 600)));
}

TEST(TextEditor, PageViewWrapsAtThePageTextWidth) {
  TextEditor editor;
  editor.resize(800, 300);
  editor.setText(QString("Wort ").repeated(60));
  editor.show();
  editor.setPageWidth(4500);  // 300 pixels
  editor.setPageMarginLeft(300);
  editor.setPageMarginRight(0);
  // The left margin of 300 twips is 20 pixels, which leaves 280 of the 300 for the text. The flow
  // view is not bound to the page and goes beyond that width.
  const double paged = editor.document()->size().width();
  editor.setViewMode(TextEditor::FlowView);
  const double flow = editor.document()->size().width();
  EXPECT_NEAR(paged, 280, 2);
  EXPECT_GT(flow, 500);
  // A page wider than the editor wraps at the editor's width.
  editor.setViewMode(TextEditor::PageView);
  editor.setPageWidth(30000);
  EXPECT_LT(editor.document()->size().width(), 800);
  editor.grab().save(testbild::Fotopfad(QStringLiteral("richtext_editor")));
}

}  // namespace
