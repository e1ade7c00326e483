// The printer: text and lines placed in twips from the top left of the printable area, a
// current position that printed lines advance, pages and the end of the document, as a
// Windows printer object prints. The job starts with the first output and goes to the system's default
// printer, or to a PDF file where setOutputFile says so (tests, printing without a printer).
// Failures throw plat::Error with a German message.
#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;
class QRectF;

namespace plat {

class Printer {
 public:
  enum Orientation { Portrait = 1, Landscape = 2 };

  Printer();
  ~Printer();  // ends an open job, as the program's end does
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Every later job of every Printer goes to this PDF file; empty: to the default printer.
  static void setOutputFile(const QString& pdfPath);
  static QString outputFile();
  // The number of installed printers (1 while the output goes to a file).
  static int printerCount();

  int orientation() const { return orientation_; }
  // Takes effect for the next job, or for the next page of the running one.
  void setOrientation(int orientation);

  // The font of printed text; the default is "Courier New", 10 point.
  QString fontName() const { return font_.family(); }
  void setFontName(const QString& name) { font_.setFamily(name); }
  double fontSize() const { return font_.pointSizeF(); }
  void setFontSize(double points);
  bool fontBold() const { return font_.bold(); }
  void setFontBold(bool on) { font_.setBold(on); }
  bool fontItalic() const { return font_.italic(); }
  void setFontItalic(bool on) { font_.setItalic(on); }
  bool fontUnderline() const { return font_.underline(); }
  void setFontUnderline(bool on) { font_.setUnderline(on); }

  // CurrentX and CurrentY in twips.
  double currentX() const { return x_; }
  void setCurrentX(double twips) { x_ = twips; }
  double currentY() const { return y_; }
  void setCurrentY(double twips) { y_ = twips; }

  // Print: the text with the top of its line at CurrentY, starting at CurrentX. With a line
  // end CurrentX goes back to 0 and CurrentY down by one line; without, CurrentX moves
  // behind the text. Each CR LF (or LF) in the text starts a new line at x 0. A line that
  // would cross the bottom of the printable area goes to a new page.
  void print(const QString& text = QString(), bool lineEnd = true);
  // TextWidth and TextHeight of the text in the current font, in twips (the widest line,
  // and the line height times the number of lines).
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QStringLiteral("A")) const;
  // Line: from (x1, y1) to (x2, y2) in twips, colour 0x00BBGGRR; CurrentX/Y go to its end.
  void line(double x1, double y1, double x2, double y2, quint32 rgb = 0);

  void newPage();
  // EndDoc sends the document; KillDoc drops it. Both do nothing without an open job.
  void endDoc();
  void killDoc();

  // Width and Height: the paper in twips. ScaleWidth and ScaleHeight: the printable area.
  double pageWidth() const;
  double pageHeight() const;
  double scaleWidth() const;
  double scaleHeight() const;

  // The device context: a painter on the printer in device pixels, with the origin at the
  // top left of the printable area. Starts the job.
  QPainter* painter();
  // Twips to the painter's device pixels.
  QRectF toDevice(const QRectF& twips) const;
  double dotsPerTwipX() const;
  double dotsPerTwipY() const;

 private:
  bool configure();
  void ensureJob();
  void printLine(const QString& text, bool lineEnd);
  QFont deviceFont() const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  int orientation_ = Portrait;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace plat
