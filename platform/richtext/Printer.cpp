/*
 * Prints through a QPainter on a QPrinter, keeping positions in twips and converting them to
 * device pixels when drawing. Output goes through ensureJob(), which configures the printer and
 * opens the painter; a non-null painter_ is what marks a running job. endDoc() and killDoc() drop
 * the painter, so the next output begins a new job. Text passes from print(), which splits it into
 * lines, to printLine(), which breaks pages and moves the current position.
 */
#include "platform/richtext/Printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/Error.h"
#include "platform/richtext/Formats.h"

namespace plat {

namespace {

constexpr int kPrinterError = 482;
constexpr double kTwipsPerInch = 1440.0;

// One setting for the whole process; as a local static it is made at its first use, whatever the
// order in which other statics are set up.
QString& outputFileSetting() {
  static QString path;
  return path;
}

QPageLayout::Orientation pageOrientation(int orientation) {
  return orientation == Printer::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QStringList lines(const QString& text) {
  QString normalized = text;
  // CR LF goes first, or a pair would count as two breaks. An empty text yields one empty line,
  // which lets print() without text end a line.
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
  return normalized.split(QChar('\n'));
}

}  // namespace

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), font_("Courier New") {
  font_.setPointSizeF(10);
  // The result is dropped on purpose of order: the object can be made without a printer, and
  // ensureJob() reports the failure at the first output.
  configure();
}

Printer::~Printer() {
  if (painter_) painter_->end();
}

void Printer::setOutputFile(const QString& pdfPath) { outputFileSetting() = pdfPath; }

QString Printer::outputFile() { return outputFileSetting(); }

int Printer::printerCount() {
  return outputFile().isEmpty() ? int(QPrinterInfo::availablePrinterNames().size()) : 1;
}

void Printer::setOrientation(int orientation) {
  orientation_ = orientation == Landscape ? Landscape : Portrait;
  printer_->setPageOrientation(pageOrientation(orientation_));
}

void Printer::setFontSize(double points) {
  // A size of zero or less leaves the font as it was.
  if (points > 0) font_.setPointSizeF(points);
}

// Chooses the output, so that page sizes and text measures are known before the job starts.
bool Printer::configure() {
  const QString file = outputFile();
  if (!file.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(info.printerName());
  }
  printer_->setPageOrientation(pageOrientation(orientation_));
  return true;
}

void Printer::ensureJob() {
  if (painter_) return;
  // The output is chosen again here, because the output file, the default printer or the
  // orientation may have changed since the constructor ran.
  if (!configure()) throw Error(QStringLiteral("Es ist kein Drucker installiert."), kPrinterError);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer_.get()))
    throw Error(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."), kPrinterError);
  // Taken over after begin() has succeeded, so a failed start leaves no open job and the next
  // output tries again.
  painter_ = std::move(painter);
}

QPainter* Printer::painter() {
  ensureJob();
  return painter_.get();
}

// At 1200 dpi a twip is 1200 / 1440 = 0.83 device pixels.
double Printer::dotsPerTwipX() const { return printer_->logicalDpiX() / kTwipsPerInch; }
double Printer::dotsPerTwipY() const { return printer_->logicalDpiY() / kTwipsPerInch; }

QRectF Printer::toDevice(const QRectF& twips) const {
  return QRectF(twips.x() * dotsPerTwipX(), twips.y() * dotsPerTwipY(), twips.width() * dotsPerTwipX(),
                twips.height() * dotsPerTwipY());
}

// Tied to the printer, so that the point size resolves at its resolution and measured and drawn
// text agree.
QFont Printer::deviceFont() const { return QFont(font_, printer_.get()); }

double Printer::textWidth(const QString& text) const {
  const QFontMetricsF metrics(deviceFont(), printer_.get());
  double widest = 0;
  for (const QString& l : lines(text)) widest = qMax(widest, metrics.horizontalAdvance(l));
  return widest / dotsPerTwipX();
}

double Printer::textHeight(const QString& text) const {
  const QFontMetricsF metrics(deviceFont(), printer_.get());
  // A break at the end counts: "a", CR LF, "b", CR LF is three lines high, the third being empty.
  return metrics.height() * lines(text).size() / dotsPerTwipY();
}

void Printer::print(const QString& text, bool lineEnd) {
  ensureJob();
  const QStringList parts = lines(text);
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0) x_ = 0;
    // Parts before the last one end their line regardless; lineEnd decides for the last. "a", LF,
    // "b" without a line end leaves x_ behind the b.
    printLine(parts[i], lineEnd || i + 1 < parts.size());
  }
}

void Printer::printLine(const QString& text, bool lineEnd) {
  const double height = textHeight();
  // At the top of a page the line is printed even if it is too tall, since a new page would give
  // it no more room and leave a blank one.
  if (y_ > 0 && y_ + height > scaleHeight()) newPage();
  if (!text.isEmpty()) {
    const QFont font = deviceFont();
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    // drawText() takes the baseline while y_ is the top of the line, so the ascent is added.
    const double ascent = QFontMetricsF(font, printer_.get()).ascent();
    painter_->drawText(QPointF(x_ * dotsPerTwipX(), y_ * dotsPerTwipY() + ascent), text);
  }
  if (lineEnd) {
    x_ = 0;
    y_ += height;
  } else {
    x_ += textWidth(text);
  }
}

void Printer::line(double x1, double y1, double x2, double y2, quint32 rgb) {
  ensureJob();
  QPen pen(richtext::colorFromRgb(rgb));
  // A 300th of an inch, but at least one device pixel: 4 pixels at 1200 dpi.
  pen.setWidthF(qMax(1.0, printer_->logicalDpiX() / 300.0));
  painter_->setPen(pen);
  painter_->drawLine(QPointF(x1 * dotsPerTwipX(), y1 * dotsPerTwipY()),
                     QPointF(x2 * dotsPerTwipX(), y2 * dotsPerTwipY()));
  x_ = x2;
  y_ = y2;
}

void Printer::newPage() {
  ensureJob();
  if (!printer_->newPage())
    throw Error(QStringLiteral("Die nächste Druckseite konnte nicht begonnen werden."), kPrinterError);
  x_ = 0;
  y_ = 0;
}

void Printer::endDoc() {
  if (painter_) {
    const bool ok = painter_->end();
    // Dropped before the throw, so that a failed end does not leave a job that counts as open.
    painter_.reset();
    if (!ok) throw Error(QStringLiteral("Der Druckauftrag konnte nicht beendet werden."), kPrinterError);
  }
  x_ = 0;
  y_ = 0;
}

void Printer::killDoc() {
  if (painter_) {
    printer_->abort();
    painter_->end();
    painter_.reset();
    // Ending the painter can still write the PDF, so the file is removed after that step and not
    // before.
    if (printer_->outputFormat() == QPrinter::PdfFormat) QFile::remove(printer_->outputFileName());
  }
  x_ = 0;
  y_ = 0;
}

double Printer::pageWidth() const {
  // A point is 1/72 inch, that is 20 twips: a width of 595 points gives 11900.
  return printer_->pageLayout().fullRectPoints().width() * kTwipsPerInch / 72.0;
}

double Printer::pageHeight() const {
  return printer_->pageLayout().fullRectPoints().height() * kTwipsPerInch / 72.0;
}

double Printer::scaleWidth() const {
  // Device pixels divided by pixels per twip give twips, the unit of x_ and y_.
  return printer_->pageRect(QPrinter::DevicePixel).width() / dotsPerTwipX();
}

double Printer::scaleHeight() const {
  return printer_->pageRect(QPrinter::DevicePixel).height() / dotsPerTwipY();
}

}  // namespace plat
