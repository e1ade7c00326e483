// RTF written and read back, RTF of the kind word processors save, and broken RTF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <functional>

#include "platform/richtext/Formats.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TextPositions.h"

using namespace plat;

namespace {

// The format of the character at a Text position.
QTextCharFormat formatAt(const QTextDocument& doc, int textPos) {
  QTextCursor c(const_cast<QTextDocument*>(&doc));
  // charFormat() gives the format of the character before the cursor, so the cursor goes one past
  // the wanted character. There must be a character at textPos: at the very end of the document
  // the position would be out of range.
  c.setPosition(richtext::documentPosition(doc, textPos) + 1);
  return c.charFormat();
}

// A line break counts as two characters in a Text position but as one in the document, hence the
// conversion before the lookup. Any position inside the paragraph will do.
QTextBlockFormat blockAt(const QTextDocument& doc, int textPos) {
  return doc.findBlock(richtext::documentPosition(doc, textPos)).blockFormat();
}

void readInto(QTextDocument& doc, const QByteArray& rtf) {
  QTextCursor c(&doc);
  readRtf(rtf, c);
}

// One round trip. The start and length are Text positions, in which a line break counts as two
// characters and a tab as one; they select the same stretch in both boxes.
struct RoundTripCase {
  const char* name;
  QString text;
  int start;
  int length;
  std::function<void(RichTextBox&)> format;
  std::function<void(RichTextBox&)> check;  // run on the box that read the RTF back
};

class RtfRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Formats a stretch of one box, hands over nothing but the RTF and looks at the same stretch in a
// second box. The texts are compared first, since equal positions mean the same characters only in
// equal texts.
TEST_P(RtfRoundTrip, FormatSurvivesWritingAndReading) {
  const RoundTripCase& c = GetParam();
  RichTextBox source;
  source.setText(c.text);
  source.setSelStart(c.start);
  source.setSelLength(c.length);
  c.format(source);

  RichTextBox copy;
  copy.setTextRtf(source.textRtf());
  EXPECT_EQ(copy.text(), c.text);
  copy.setSelStart(c.start);
  copy.setSelLength(c.length);
  c.check(copy);
  // The text after the formatted part keeps the plain format.
  copy.setSelStart(c.start + c.length);
  // One character behind the formatted stretch. Bold and the offset are what is looked at here, so
  // a new case that sets either should leave a character after its selection, as "ein fetter Text"
  // does with the blank at 10.
  copy.setSelLength(1);
  EXPECT_FALSE(copy.selBold());
  EXPECT_EQ(copy.selCharOffset(), 0);
}

// The values make rounding and swapping visible: 15.5 points needs the half-point steps of RTF,
// \fs31, and 0x00336699 has three different colour bytes, so an exchange of red and blue would
// show.
const RoundTripCase kRoundTripCases[] = {
    {"Bold", "ein fetter Text", 4, 6, [](RichTextBox& b) { b.setSelBold(true); },
     [](RichTextBox& b) {
       EXPECT_TRUE(b.selBold());
       EXPECT_EQ(b.selText(), "fetter");
     }},
    {"Italic", "ein kursiver Text", 4, 8, [](RichTextBox& b) { b.setSelItalic(true); },
     [](RichTextBox& b) { EXPECT_TRUE(b.selItalic()); }},
    {"Underline", "unterstrichen", 0, 5, [](RichTextBox& b) { b.setSelUnderline(true); },
     [](RichTextBox& b) { EXPECT_TRUE(b.selUnderline()); }},
    {"HalfPointSize", "groß und klein", 0, 4, [](RichTextBox& b) { b.setSelFontSize(15.5); },
     [](RichTextBox& b) { EXPECT_DOUBLE_EQ(b.selFontSize(), 15.5); }},
    {"FontName", "Antiqua", 0, 7, [](RichTextBox& b) { b.setSelFontName("Times New Roman"); },
     [](RichTextBox& b) { EXPECT_EQ(b.selFontName(), "Times New Roman"); }},
    {"Colour", "farbig", 0, 6, [](RichTextBox& b) { b.setSelColor(0x00336699); },
     [](RichTextBox& b) { EXPECT_EQ(b.selColor(), 0x00336699u); }},
    {"Raised", "H2O", 1, 1, [](RichTextBox& b) { b.setSelCharOffset(120); },
     [](RichTextBox& b) { EXPECT_EQ(b.selCharOffset(), 120); }},
    {"Lowered", "x1 y", 1, 1, [](RichTextBox& b) { b.setSelCharOffset(-60); },
     [](RichTextBox& b) { EXPECT_EQ(b.selCharOffset(), -60); }},
    {"Indent", "Absatz eins\r\nAbsatz zwei\r\nAbsatz drei", 13, 11,
     [](RichTextBox& b) { b.setSelIndent(720); },
     [](RichTextBox& b) {
       // The second paragraph starts at 13: eleven characters of "Absatz eins" and two for the
       // line break. Going back to 0 then shows that the indent did not spread to the first
       // paragraph. A check may move the selection, as the test sets it anew afterwards.
       EXPECT_EQ(b.selIndent(), 720);
       b.setSelStart(0);
       EXPECT_EQ(b.selIndent(), 0);
     }},
    {"Tabs", "Name\tWert\r\nA\tB", 5, 4, [](RichTextBox& b) { b.setSelBold(true); },
     [](RichTextBox& b) {
       EXPECT_EQ(b.selText(), "Wert");
       EXPECT_TRUE(b.selBold());
     }},
    {"LineBreaks", "eins\r\n\r\ndrei\r\n", 8, 4, [](RichTextBox& b) { b.setSelItalic(true); },
     [](RichTextBox& b) {
       // Four letters and two line breaks of two characters each put "drei" at 8.
       EXPECT_EQ(b.selText(), "drei");
       EXPECT_TRUE(b.selItalic());
     }},
    {"GermanAndEuro", QString::fromUtf8("Grüße aus Köln: 5 € – „Maß“"), 0, 5,
     [](RichTextBox& b) { b.setSelBold(true); },
     [](RichTextBox& b) { EXPECT_EQ(b.selText(), QString::fromUtf8("Grüße")); }},
    {"UnicodeOutsideAnsi", QString::fromUtf8("Ωmega 中文 \U0001F600"), 0, 5,
     [](RichTextBox& b) { b.setSelUnderline(true); },
     [](RichTextBox& b) {
       // Ω is not in Windows-1252, so the formatted word itself needs a Unicode escape. The
       // Chinese characters and the emoji, which takes two UTF-16 units, are covered by the
       // comparison of the whole texts.
       EXPECT_EQ(b.selText(), QString::fromUtf8("Ωmega"));
       EXPECT_TRUE(b.selUnderline());
     }},
    {"Braces", "a {b} \\c", 2, 3, [](RichTextBox& b) { b.setSelBold(true); },
     [](RichTextBox& b) { EXPECT_EQ(b.selText(), "{b}"); }},
};

// GoogleTest accepts letters, digits and underscores in these names and wants each name once, so a
// new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Formats, RtfRoundTrip, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In Windows-1252 ä is e4, ö is f6 and € is 80, so these go out as hex escapes. Ω has no place
// there and is written by its code point, 937, with a question mark for readers that know no
// Unicode escapes.
TEST(RtfWriter, WritesPlainAsciiWithAnsiEscapes) {
  RichTextBox box;
  box.setText(QString::fromUtf8("äö€Ω"));
  const QByteArray rtf = box.textRtf().toLatin1();
  // char may be signed, and a byte such as 0xe4 would then be negative and pass as less than 0x80;
  // the cast prevents that.
  for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
  EXPECT_TRUE(rtf.contains("\\'e4\\'f6\\'80"));
  EXPECT_TRUE(rtf.contains("\\u937?"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
}

// Checks the document read first as well as the one read back: a failure in both points to the
// reader, a failure in the second alone to the way through the writer.
TEST(RtfReadWrite, ParagraphFormatsAndBreaksSurvive) {
  const QByteArray rtf =
      "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\qc Mitte\\par\\pard\\qr\\ri300 Rechts\\line Umbruch\\par"
      "\\pard\\li400\\fi-200\\tx1000\\tx2000 a\\tab b\\par\\pard\\pagebb Neue Seite\\par}";
  QTextDocument doc;
  readInto(doc, rtf);
  QTextDocument back;
  readInto(back, writeRtf(doc));
  for (QTextDocument* d : {&doc, &back}) {
    // \line breaks the line within its paragraph, so five lines of text are four blocks. The last
    // \par ends the fourth paragraph and opens no empty fifth.
    EXPECT_EQ(richtext::plainText(*d), "Mitte\r\nRechts\r\nUmbruch\r\na\tb\r\nNeue Seite");
    EXPECT_EQ(d->blockCount(), 4);
    EXPECT_EQ(blockAt(*d, 0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockAt(*d, 7).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(richtext::twipsFromPixels(blockAt(*d, 7).rightMargin()), 300);
    // "Mitte" and its break take 7 characters, "Rechts" and "Umbruch" with theirs 8 and 9, so the
    // tab paragraph starts at 24. It has 5 characters with its break, which puts the last
    // paragraph at 29.
    const QTextBlockFormat tabs = blockAt(*d, 24);
    EXPECT_EQ(richtext::twipsFromPixels(tabs.leftMargin()), 400);
    EXPECT_EQ(richtext::twipsFromPixels(tabs.textIndent()), -200);
    ASSERT_EQ(tabs.tabPositions().size(), 2);
    EXPECT_EQ(richtext::twipsFromPixels(tabs.tabPositions()[1].position), 2000);
    EXPECT_TRUE(blockAt(*d, 29).pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  }
}

TEST(RtfReadWrite, SuperAndSubscriptSurvive) {
  QTextDocument doc;
  readInto(doc, "{\\rtf1 x{\\super 2} H{\\sub 2}O}");
  QTextDocument back;
  readInto(back, writeRtf(doc));
  EXPECT_EQ(richtext::plainText(back), "x2 H2O");
  EXPECT_EQ(formatAt(back, 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatAt(back, 4).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(formatAt(back, 5).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RtfReadWrite, EmptyParagraphsKeepTheirCount) {
  // A text that ends in line breaks, as the entries of a paper do.
  RichTextBox box;
  box.setText("Titel\r\n\r\nText\r\n \r\n \r\n");
  RichTextBox back;
  back.setTextRtf(box.textRtf());
  EXPECT_EQ(back.text(), box.text());
  RichTextBox empty;
  back.setTextRtf(empty.textRtf());
  EXPECT_EQ(back.text(), "");
}

TEST(RtfReadWrite, PictureSurvives) {
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(QColor(200, 30, 40));
  QTextDocument doc;
  doc.addResource(QTextDocument::ImageResource, QUrl("bild"), image);
  QTextCursor c(&doc);
  c.insertText("vor ");
  QTextImageFormat f;
  f.setName("bild");
  // Shown at twice its 12 x 8 pixels, so that display size and pixel size can be told apart after
  // reading back.
  f.setWidth(24);
  f.setHeight(16);
  c.insertImage(f);
  c.insertText(" nach");

  QTextDocument back;
  readInto(back, writeRtf(doc));
  // The picture adds nothing to the plain text: the two blanks are those around it. It still takes
  // a place in the document, the one at 4, behind "vor ".
  EXPECT_EQ(richtext::plainText(back), "vor  nach");
  const QTextCharFormat picture = formatAt(back, 4);
  ASSERT_TRUE(picture.isImageFormat());
  EXPECT_DOUBLE_EQ(picture.toImageFormat().width(), 24);
  // The reader may choose another name for the resource, so the lookup goes by the name in the
  // format that was read.
  const QImage read =
      back.resource(QTextDocument::ImageResource, QUrl(picture.toImageFormat().name())).value<QImage>();
  ASSERT_EQ(read.size(), image.size());
  EXPECT_EQ(read.pixelColor(3, 3), QColor(200, 30, 40));
}

TEST(RtfReader, ReadsJpegAndDibPictures) {
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QByteArray jpeg;
  QBuffer jb(&jpeg);
  jb.open(QIODevice::WriteOnly);
  image.save(&jb, "JPG");
  QByteArray bmp;
  QBuffer bb(&bmp);
  bb.open(QIODevice::WriteOnly);
  image.save(&bb, "BMP");
  const QByteArray dib = bmp.mid(14);  // RTF carries the bitmap without its file header
  QTextDocument doc;
  readInto(doc, "{\\rtf1 {\\pict\\jpegblip\\picwgoal600\\pichgoal300 " + jpeg.toHex() +
                    "}{\\pict\\dibitmap0\\picw4\\pich2 " + dib.toHex() + "}}");
  int pictures = 0;
  // Neighbouring characters of the same format share a fragment, in which each picture is one
  // character. Adding up lengths thus counts pictures where counting fragments might give 1.
  for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat()) pictures += it.fragment().length();
  EXPECT_EQ(pictures, 2);
  EXPECT_DOUBLE_EQ(formatAt(doc, 0).toImageFormat().width(), 40);  // 600 twips
}

// An RTF file as word processors save it: tables, styles, document information,
// generator, bookmarks, fields, bullets, header text, nested groups.
const char kWordProcessorRtf[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial{\\*\\panose 020b0604020202020204}{\\*\\falt Helvetica};}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\stylesheet{ Normal;}{\\s1\\b\\fs32 heading 1;}}\r\n"
    "{\\info{\\title Testdokument}{\\author Jemand}{\\creatim\\yr2001\\mo5\\dy3}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\plain\\sa200\\sl276\\slmult1\\f0\\fs22\\lang7 Erste Zeile mit {\\b fett}, {\\i kursiv} und "
    "{\\ul unterstrichen}.\\par\r\n"
    "\\pard\\li720\\cf1 Rot einger\\'fcckt \\u8364\\'80 und {\\*\\bkmkstart m1}Marke{\\*\\bkmkend "
    "m1}.\\par\r\n"
    "\\pard\\qc\\cf0\\f1\\fs28 Zentriert {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt "
    "Verweis}}\\par\r\n"
    "\\pard\\plain\\f0\\fs22{\\pntext\\f2\\'b7\\tab}Punkt\\line zweite Zeile\\par\r\n"
    "{\\header\\pard Kopfzeile\\par}{\\footnote Fu\\'dfnote}"
    "\\pard H{\\up6 2}O und x{\\super 2}{\\v versteckt}{\\*\\unbekannt nie}{\\zzfremd sichtbar}\\par\r\n"
    "}\r\n";

TEST(RtfReader, ReadsWordProcessorFile) {
  QTextDocument doc;
  readInto(doc, kWordProcessorRtf);
  const QString text = richtext::plainText(doc);
  EXPECT_EQ(text, QString::fromUtf8("Erste Zeile mit fett, kursiv und unterstrichen.\r\n"
                                    "Rot eingerückt € und Marke.\r\n"
                                    "Zentriert Verweis\r\n"
                                    "·\tPunkt\r\nzweite Zeile\r\n"
                                    "H2O und x2sichtbar"));
  EXPECT_EQ(formatAt(doc, 0).fontFamilies().toStringList().value(0), "Arial");
  // \fs counts half points: 22 is 11 points, and the 28 of the centred line is 14.
  EXPECT_DOUBLE_EQ(formatAt(doc, 0).fontPointSize(), 11);
  EXPECT_FALSE(formatAt(doc, 0).fontWeight() >= QFont::DemiBold);
  EXPECT_TRUE(formatAt(doc, int(text.indexOf("fett"))).fontWeight() >= QFont::DemiBold);
  EXPECT_TRUE(formatAt(doc, int(text.indexOf("kursiv"))).fontItalic());
  EXPECT_TRUE(formatAt(doc, int(text.indexOf("unterstrichen"))).fontUnderline());
  const int red = int(text.indexOf("Rot"));
  EXPECT_EQ(formatAt(doc, red).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(richtext::twipsFromPixels(blockAt(doc, red).leftMargin()), 720);
  const int centred = int(text.indexOf("Zentriert"));
  EXPECT_EQ(blockAt(doc, centred).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(formatAt(doc, centred).fontFamilies().toStringList().value(0), "Times New Roman");
  EXPECT_DOUBLE_EQ(formatAt(doc, centred).fontPointSize(), 14);
  EXPECT_EQ(formatAt(doc, centred).foreground().style(), Qt::NoBrush);  // \cf0 is the automatic colour
  const int water = int(text.indexOf("H2O"));
  EXPECT_EQ(richtext::charOffset(formatAt(doc, water + 1)), 60);
  EXPECT_EQ(formatAt(doc, water + 9).verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

// "ERSETZT" covers 7 to 14 and is replaced. The \par at the end of the RTF must not split the
// paragraph it goes into, and the cursor ends behind the three new letters, at 10.
TEST(RtfReader, InsertsAtTheSelection) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText("Anfang ERSETZT Ende");
  c.setPosition(7);
  c.setPosition(14, QTextCursor::KeepAnchor);
  readRtf("{\\rtf1 {\\b neu}\\par}", c);
  EXPECT_EQ(richtext::plainText(doc), "Anfang neu Ende");
  EXPECT_EQ(c.position(), 10);
}

TEST(RtfReader, PlainTextIsNotRtf) {
  EXPECT_TRUE(looksLikeRtf("  \r\n{\\rtf1 x}"));
  EXPECT_FALSE(looksLikeRtf("Hallo {\\rtf1}"));
  EXPECT_FALSE(looksLikeRtf(""));
}

struct BrokenCase {
  const char* name;
  QByteArray rtf;
  QString expected;  // the text that must come out; empty: anything
};

class RtfBroken : public ::testing::TestWithParam<BrokenCase> {};

// Where a case gives no text, reading still has to come to an end, and whatever came out has to be
// the same after writing and reading again.
TEST_P(RtfBroken, ReturnsWithoutFailing) {
  QTextDocument doc;
  readInto(doc, GetParam().rtf);
  if (!GetParam().expected.isEmpty()) {
    EXPECT_EQ(richtext::plainText(doc), GetParam().expected);
  }
  // What was read can be written and read again.
  QTextDocument back;
  readInto(back, writeRtf(doc));
  EXPECT_EQ(richtext::plainText(back), richtext::plainText(doc));
}

QByteArray repeated(const QByteArray& piece, int times) { return piece.repeated(times); }

// The seed fixes the sequence, so a failing case fails again with the same bytes. The backslash
// stands three times in the alphabet and is drawn three times as often as a digit, which makes
// control words and escapes frequent.
QByteArray randomBytes(quint32 seed, int size) {
  QRandomGenerator gen(seed);
  const QByteArray alphabet = "{}\\\\\\'0123456789abcdefu-*;par pict bin fs uc ";
  QByteArray out;
  for (int i = 0; i < size; ++i) out.append(alphabet[int(gen.bounded(int(alphabet.size())))]);
  return out;
}

// 100000 open braces could exhaust the stack of a reader that called itself for each group. Broken
// pictures are dropped whole while the text around them stays, as in "ab". Stray closing braces do
// not end the reading, so "b" still follows "a". A \bin length beyond the input swallows the rest
// and leaves "vor".
const BrokenCase kBrokenCases[] = {
    {"UnclosedGroups", "{\\rtf1 {\\b fett {\\i und", "fett und"},
    {"StrayClosingBraces", "{\\rtf1 a}}}} b}", "a b"},
    {"LoneBackslashAtEnd", "{\\rtf1 Text\\", "Text"},
    {"CutHexEscape", "{\\rtf1 x\\'4", "x"},
    {"HugeNumbers",
     "{\\rtf1 \\fs99999999999999999999 a\\li-99999999999 \\u99999999999 b\\uc999999999 \\u65 xxxx "
     "c\\cf2147483647 d}",
     ""},
    {"HugeBinaryLength", "{\\rtf1 vor{\\bin99999999999 abc}}", "vor"},
    {"BrokenPicture", "{\\rtf1 a{\\pict\\pngblip 89504e47zz0}b}", "ab"},
    {"BrokenBitmap", "{\\rtf1 a{\\pict\\dibitmap0 28000000ffffffffffff}b}", "ab"},
    {"PictureInPicture", "{\\rtf1 a{\\pict\\pngblip{\\pict 00}}b}", "ab"},
    {"DeepNesting", repeated("{", 100000) + "\\b tief" + repeated("}", 100000), "tief"},
    {"DeepNestingUnclosed", "{\\rtf1 " + repeated("{\\i", 100000) + " x", "x"},
    {"OnlyBraces", "}}}{{{", ""},
    {"EmptyInput", "", ""},
    {"ControlWordTooLong", "{\\rtf1 \\" + repeated("a", 5000) + "123 x}", "x"},
    {"Random1", randomBytes(1, 20000), ""},
    {"Random2", randomBytes(2, 20000), ""},
    {"Random3", randomBytes(3, 20000), ""},
};

INSTANTIATE_TEST_SUITE_P(Input, RtfBroken, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
