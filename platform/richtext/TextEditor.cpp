/*
 * Moves content between files and the editor by format code, and shows, counts and draws it as
 * pages. The editor area works on the live document, while page counting and drawing use a
 * separate copy in pages_, which pages() builds when first needed. Changes to the content or page
 * settings drop that copy, as does resizing while no page width is set. Drawing and printing at
 * the zoom end in the drawPage that takes a target rectangle. updateView only changes margins and
 * wrapping on screen.
 */
#include "platform/richtext/TextEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStringDecoder>
#include <QTextDocument>
#include <QVariant>

#include "platform/core/Ansi.h"
#include "platform/core/Error.h"
#include "platform/richtext/Formats.h"
#include "platform/richtext/Printer.h"
#include "platform/richtext/RichTextArea.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/sys/Paths.h"

namespace plat {

namespace {

constexpr double kUnlimitedPixels = 1e7;
constexpr int kMaxPageTwips = 31680 * 2;  // 44 inches

Error unsupportedFormat(const QString& path) {
  return Error(QStringLiteral("Das Format der Datei „%1“ wird nicht unterstützt.").arg(displayPath(path)),
               321);
}

QString decodeHtml(const QByteArray& bytes) {
  // A declared encoding wins. Otherwise the bytes are tried as UTF-8, and an invalid sequence,
  // such as a lone E4 byte for "ä", makes the whole text be read as ANSI. hasError() only tells
  // this after decode().
  if (const auto encoding = QStringConverter::encodingForHtml(bytes))
    return QStringDecoder(*encoding).decode(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? fromAnsi(bytes) : text;
}

QString normalizedBreaks(QString text) {
  // The pair must go first; replacing single CRs first would turn each CR LF into two breaks.
  return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
}

// Keeps sizes and margins within 0 to 63360 twips: -5 becomes 0, 70000 becomes 63360.
int pageTwips(int twips) { return qBound(0, twips, kMaxPageTwips); }

}  // namespace

TextEditor::TextEditor(QWidget* parent) : RichTextBox(parent) {
  area()->acceptKey = [this](QKeyEvent* e) {
    if (!onBeforeKey) return true;
    bool handle = false;
    onBeforeKey(e->key(), int(e->modifiers()), e->text(), handle);
    return handle;
  };
  // Formatting changes raise this signal too. The connection belongs to this document object; if
  // the area were given another one, pages_ would go stale.
  connect(document(), &QTextDocument::contentsChange, this, [this] { pages_.reset(); });
  // The margins beside the text show the paper's colour.
  QPalette pal = area()->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));
  area()->setPalette(pal);
  area()->setAutoFillBackground(true);
  updateView();
}

TextEditor::~TextEditor() = default;

// ---- files

void TextEditor::load(const QString& path, int format) {
  const QByteArray bytes = readFileBytes(path);
  switch (format) {
    case AnsiText:
      setText(fromAnsi(bytes));
      break;
    case Html:
      replaceContent([&] {
        document()->setHtml(decodeHtml(bytes));
        area()->setTextCursor(QTextCursor(document()));
      });
      break;
    case WordDocument:
      // A binary Word file does not start with an RTF header and is refused here, before the
      // content is touched, instead of showing up as garbled text.
      if (!looksLikeRtf(bytes)) throw unsupportedFormat(path);
      loadRtfOrText(bytes);
      break;
    case Rtf:
      loadRtfOrText(bytes);
      break;
    default:
      throw unsupportedFormat(path);
  }
}

void TextEditor::insert(const QString& path, int format) {
  const QByteArray bytes = readFileBytes(path);
  // Both checks run before the edit starts, so a refused file leaves the selection in place. Data
  // given as Rtf without an RTF header passes and is inserted as plain text below.
  if (format != AnsiText && format != Html && format != Rtf && format != WordDocument)
    throw unsupportedFormat(path);
  if (format == WordDocument && !looksLikeRtf(bytes)) throw unsupportedFormat(path);
  withoutChangeEvent([&] {
    QTextCursor c = area()->textCursor();
    if (format == Html)
      c.insertHtml(decodeHtml(bytes));
    else if (format != AnsiText && looksLikeRtf(bytes))
      readRtf(bytes, c);
    else
      c.insertText(normalizedBreaks(fromAnsi(bytes)), area()->currentCharFormat());
    // textCursor() returned a copy; without setting it back, the visible insertion point would not
    // follow the one moved by the insertion.
    area()->setTextCursor(c);
  });
}

void TextEditor::save(const QString& path, int format) const {
  switch (format) {
    case AnsiText:
      writeFileBytes(path, toAnsi(text()));
      break;
    case Html:
      writeFileBytes(path, document()->toHtml().toUtf8());
      break;
    case Rtf:
    case WordDocument:
      // The values fill RtfPageSetup by position, so their order must match its fields: width,
      // height, left, top, right, bottom.
      writeFileBytes(path, writeRtf(*document(), {pageWidth_, pageHeight_, marginLeft_, marginTop_,
                                                  marginRight_, marginBottom_}));
      break;
    default:
      throw unsupportedFormat(path);
  }
}

// Goes through RTF, so only what the writer can express is carried over. No page setup is passed,
// so the page settings of the source are not written.
void TextEditor::copyDocumentFrom(const TextEditor& source) { loadRtfOrText(writeRtf(*source.document())); }

// ---- pages

void TextEditor::setPageWidth(int twips) {
  pageWidth_ = pageTwips(twips);
  pageSettingsChanged();
}

void TextEditor::setPageHeight(int twips) {
  pageHeight_ = pageTwips(twips);
  pageSettingsChanged();
}

void TextEditor::setPageMarginLeft(int twips) {
  marginLeft_ = pageTwips(twips);
  pageSettingsChanged();
}

void TextEditor::setPageMarginTop(int twips) {
  marginTop_ = pageTwips(twips);
  pageSettingsChanged();
}

void TextEditor::setPageMarginRight(int twips) {
  marginRight_ = pageTwips(twips);
  pageSettingsChanged();
}

void TextEditor::setPageMarginBottom(int twips) {
  marginBottom_ = pageTwips(twips);
  pageSettingsChanged();
}

// Zoom only scales the drawing, so neither the page layout nor the view has to be renewed.
void TextEditor::setZoom(int percent) { zoom_ = qBound(1, percent, 1000); }

void TextEditor::setViewMode(int mode) {
  viewMode_ = mode;
  updateView();
}

void TextEditor::pageSettingsChanged() {
  pages_.reset();
  updateView();
}

void TextEditor::resizeEvent(QResizeEvent* event) {
  RichTextBox::resizeEvent(event);
  // Without a page width the layout takes its width from the viewport, so a new size makes it
  // stale.
  if (pageWidth_ == 0) pages_.reset();
  updateView();
}

// The page view shows the left and top margins and wraps at the page's text width, or at the
// editor's width where the page is wider than the editor.
void TextEditor::updateView() {
  // With the default settings this is 11906 - 1440 - 1440 = 9026 twips. If the margins leave less
  // than one pixel, the view falls back to flow.
  const double textWidth = richtext::pixelsFromTwips(pageWidth_ - marginLeft_ - marginRight_);
  const bool paged = viewMode_ != FlowView && pageWidth_ > 0 && textWidth >= 1;
  // Must come before the width test below, because these margins make the viewport narrower.
  area()->setViewportMargins(paged ? qRound(richtext::pixelsFromTwips(marginLeft_)) : 0,
                             paged ? qRound(richtext::pixelsFromTwips(marginTop_)) : 0, 0, 0);
  if (paged && textWidth < area()->viewport()->width()) {
    area()->setLineWrapMode(QTextEdit::FixedPixelWidth);
    area()->setLineWrapColumnOrWidth(qRound(textWidth));
  } else {
    area()->setLineWrapMode(QTextEdit::WidgetWidth);
  }
}

// The whole page in layout pixels. Without a page width the text is as wide as the editor.
QSizeF TextEditor::pageSizePixels() const {
  // Adding the margins here lets pages() subtract them again: a viewport of 600 pixels with
  // margins of 200 gives a page of 800 and a text width of 600.
  const double margins = richtext::pixelsFromTwips(marginLeft_ + marginRight_);
  const double width =
      pageWidth_ > 0 ? richtext::pixelsFromTwips(pageWidth_) : area()->viewport()->width() + margins;
  return QSizeF(width, richtext::pixelsFromTwips(pageHeight_));
}

// The document laid out on pages, kept until the content or the page settings change.
QTextDocument& TextEditor::pages() const {
  if (!pages_) {
    // The clone has no parent and belongs to pages_. The returned reference is valid only until
    // the next reset, so callers should not keep it across a change.
    pages_.reset(document()->clone());
    // A fixed layout device, rather than the painter's, keeps line and page breaks the same for
    // preview and print.
    pages_->documentLayout()->setPaintDevice(richtext::layoutDevice());
    pages_->setUseDesignMetrics(true);
    // drawPage adds the page margins itself; Qt's own document margin would come on top of them.
    pages_->setDocumentMargin(0);
    const QSizeF page = pageSizePixels();
    const double width = page.width() - richtext::pixelsFromTwips(marginLeft_ + marginRight_);
    const double height = page.height() - richtext::pixelsFromTwips(marginTop_ + marginBottom_);
    // Without a usable height, the text runs on as one very long page. The width stays at least 1,
    // since margins can use up the whole page.
    pages_->setPageSize(QSizeF(qMax(width, 1.0), height >= 1 ? height : kUnlimitedPixels));
  }
  return *pages_;
}

int TextEditor::pageCount() const { return pages().pageCount(); }

void TextEditor::drawPage(QPainter* painter, int pageNumber, const QRectF& target) const {
  QTextDocument& doc = pages();
  if (!painter || pageNumber < 1 || pageNumber > doc.pageCount() || target.isEmpty()) return;
  const QSizeF page = pageSizePixels();
  if (page.width() <= 0 || page.height() <= 0) return;
  const QSizeF body = doc.pageSize();
  painter->save();
  // Clips in the caller's coordinates, before any of the transformations, and narrows a clip the
  // caller has set instead of replacing it.
  painter->setClipRect(target, Qt::IntersectClip);
  painter->translate(target.topLeft());
  // From here on one unit is a layout pixel, so margins and page offsets need no scaling of their
  // own.
  painter->scale(target.width() / page.width(), target.height() / page.height());
  painter->translate(richtext::pixelsFromTwips(marginLeft_), richtext::pixelsFromTwips(marginTop_));
  // The layout stacks the pages below each other: with a body height of 900, page 3 covers 1800 to
  // 2700. The shift by its top brings it to the margin corner, and the second clip hides its
  // neighbours.
  const QRectF clip(0, (pageNumber - 1) * body.height(), body.width(), body.height());
  painter->translate(0, -clip.top());
  painter->setClipRect(clip, Qt::IntersectClip);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  // Text without a colour of its own is drawn black, whatever the desktop's palette says.
  context.palette.setColor(QPalette::Text, Qt::black);
  doc.documentLayout()->draw(painter, context);
  painter->restore();
}

void TextEditor::drawPage(QPainter* painter, int pageNumber) const {
  if (!painter || !painter->device()) return;
  // Pixels become twips, then inches: a width of 11906 twips at 50 percent is about 4.13 inches,
  // or 397 dots at 96 dpi.
  const QSizeF page = pageSizePixels() * richtext::kTwipsPerPixel * (zoom_ / 100.0) / 1440.0;  // inches
  const QPaintDevice* device = painter->device();
  drawPage(painter, pageNumber,
           QRectF(0, 0, page.width() * device->logicalDpiX(), page.height() * device->logicalDpiY()));
}

void TextEditor::printPage(Printer& printer, int pageNumber) const {
  const QSizeF page = pageSizePixels() * richtext::kTwipsPerPixel * (zoom_ / 100.0);
  drawPage(printer.painter(), pageNumber, printer.toDevice(QRectF(QPointF(0, 0), page)));
}

void TextEditor::printDocument(Printer& printer, int firstPage, int lastPage) const {
  // With three pages, a request for 2 to 9 prints pages 2 and 3. No new page follows the last one,
  // so no blank sheet is added; a first page beyond the end prints nothing.
  const int last = lastPage > 0 ? qMin(lastPage, pageCount()) : pageCount();
  for (int p = qMax(firstPage, 1); p <= last; ++p) {
    printPage(printer, p);
    if (p < last) printer.newPage();
  }
}

// ---- tag

QString TextEditor::tag() const { return property("Tag").toString(); }

// While the property has not been set, tag() returns an empty string.
void TextEditor::setTag(const QString& tag) { setProperty("Tag", tag); }

}  // namespace plat
