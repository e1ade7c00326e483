// The printer, directed to a PDF file whose pages and text poppler reads back.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/core/Error.h"
#include "platform/richtext/Printer.h"
#include "platform/richtext/TextEditor.h"

using namespace plat;

namespace {

// Prints through Printer into a PDF file and reads the result back with the programs pdfinfo and
// pdftotext, which run as separate processes. The output file is a static setting shared by all
// Printer objects, so the fixture sets it before each test and clears it afterwards. A test reads
// the file only after endDoc has finished the job. Positions and sizes are in twips, 1440 to the
// inch.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives -1 when pdfinfo reports no page count, for instance for a missing file, so that a
// comparison with the expected number fails.
int pdfPages(const QString& pdf) {
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Equal first and last page numbers limit the output to one page, and the final "-" sends the text
// to standard output.
QString pdfText(const QString& pdf, int page) {
  return run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}

class PrinterToPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    pdf_ = dir_.filePath("druck.pdf");
    Printer::setOutputFile(pdf_);
  }
  // Without this the output file would still be set for the test that needs a machine without a
  // printer.
  void TearDown() override { Printer::setOutputFile(QString()); }

  QTemporaryDir dir_;
  QString pdf_;
};

TEST_F(PrinterToPdf, LinesPagesAndPositions) {
  Printer printer;
  EXPECT_EQ(Printer::printerCount(), 1);
  printer.setOrientation(Printer::Portrait);
  printer.print();  // an empty line opens the job
  printer.setFontName("Arial");
  printer.setFontSize(9);
  printer.setFontItalic(true);
  // A point has 20 twips, so the expected height is about 1.15 x 9 x 20 = 207.
  const double height = printer.textHeight("A");
  EXPECT_GT(height, 150);  // about 1.15 x 9 points
  EXPECT_LT(height, 300);
  EXPECT_GT(printer.textWidth("WWWW"), printer.textWidth("iiii"));
  printer.setCurrentX(1000);
  printer.setCurrentY(2000);
  printer.print(QString::fromUtf8("Fußzeile Lexikon"));
  // A finished line puts X back to 0 and moves Y down by one text height.
  EXPECT_DOUBLE_EQ(printer.currentX(), 0);
  EXPECT_DOUBLE_EQ(printer.currentY(), 2000 + height);
  printer.line(1000, printer.currentY() - 1.4 * height, 5000, printer.currentY() - 1.4 * height);
  EXPECT_DOUBLE_EQ(printer.currentX(), 5000);
  printer.newPage();
  EXPECT_DOUBLE_EQ(printer.currentY(), 0);
  // With false the line stays open, so the next print goes on at the current X.
  printer.print("Zweite Seite, ", false);
  EXPECT_GT(printer.currentX(), 0);
  printer.print("fortgesetzt");
  printer.endDoc();

  EXPECT_EQ(pdfPages(pdf_), 2);
  EXPECT_TRUE(pdfText(pdf_, 1).contains(QString::fromUtf8("Fußzeile Lexikon")));
  EXPECT_TRUE(pdfText(pdf_, 2).contains("Zweite Seite, fortgesetzt"));
}

TEST_F(PrinterToPdf, PageSizeIsKnownBeforeTheJob) {
  Printer printer;
  // 210 x 297 mm are 11906 x 16838 twips; the tolerance of 10 leaves room for rounding.
  EXPECT_NEAR(printer.pageWidth(), 11906, 10);  // A4
  EXPECT_NEAR(printer.pageHeight(), 16838, 10);
  printer.setOrientation(Printer::Landscape);
  EXPECT_NEAR(printer.pageWidth(), 16838, 10);
  EXPECT_NEAR(printer.scaleHeight(), 11906, 10);
}

TEST_F(PrinterToPdf, LongTextContinuesOnNewPages) {
  Printer printer;
  QString text;
  for (int i = 1; i <= 150; ++i) text += QStringLiteral("Zeile %1\r\n").arg(i);
  printer.print(text);
  printer.endDoc();
  const int pages = pdfPages(pdf_);
  EXPECT_GE(pages, 2);
  // The line end belongs to the search, since "Zeile 1" alone would also match "Zeile 10".
  EXPECT_TRUE(pdfText(pdf_, 1).contains("Zeile 1\n"));
  EXPECT_TRUE(pdfText(pdf_, pages).contains("Zeile 150"));
}

TEST_F(PrinterToPdf, EditorDocumentPrintsPageByPage) {
  TextEditor editor;
  editor.setPageWidth(12000);
  editor.setPageHeight(16500);
  editor.setTextRtf(
      "{\\rtf1 Seite eins\\par\\pard\\pagebb Seite zwei\\par\\pard\\pagebb {\\b Seite} drei\\par}");
  ASSERT_EQ(editor.pageCount(), 3);
  Printer printer;
  editor.printDocument(printer);
  printer.endDoc();
  ASSERT_EQ(pdfPages(pdf_), 3);
  EXPECT_TRUE(pdfText(pdf_, 1).contains("Seite eins"));
  EXPECT_TRUE(pdfText(pdf_, 2).contains("Seite zwei"));
  EXPECT_TRUE(pdfText(pdf_, 3).contains("Seite drei"));
  // Text of the first page must not be drawn again on a later one.
  EXPECT_FALSE(pdfText(pdf_, 3).contains("Seite eins"));
}

TEST_F(PrinterToPdf, RangeOfPages) {
  TextEditor editor;
  editor.setTextRtf("{\\rtf1 A1\\par\\pard\\pagebb B2\\par\\pard\\pagebb C3\\par}");
  Printer printer;
  // The range counts from 1 and includes both ends, so 2 to 3 gives two pages, and the first page
  // of the PDF holds B2.
  editor.printDocument(printer, 2, 3);
  printer.endDoc();
  ASSERT_EQ(pdfPages(pdf_), 2);
  EXPECT_TRUE(pdfText(pdf_, 1).contains("B2"));
}

TEST_F(PrinterToPdf, KillDocDropsTheDocument) {
  Printer printer;
  printer.print("verworfen");
  printer.killDoc();
  EXPECT_FALSE(QFile::exists(pdf_));
  printer.endDoc();  // nothing open: does nothing
}

TEST(Printer, WithoutPrinterTheJobFailsWithGermanError) {
  Printer::setOutputFile(QString());
  // With a real printer the job would go to it, so the test is skipped there.
  if (Printer::printerCount() > 0) GTEST_SKIP() << "this machine has a printer";
  Printer printer;
  try {
    printer.print("x");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_TRUE(e.text().contains("Drucker"));
  }
}

}  // namespace
