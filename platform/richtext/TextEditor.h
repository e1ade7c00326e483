// The text-editor control: a rich-text box with pages. It loads and saves ANSI text, HTML,
// RTF and Word documents by the Windows editor's format codes (1, 4, 5, 9), lays its document
// out on pages of a width, height and margins in twips, draws one page onto any painter
// (preview, printer) and hands its whole document to another editor.
#pragma once

#include <QRectF>
#include <functional>
#include <memory>

#include "platform/richtext/RichTextBox.h"

class QPainter;

namespace plat {

class Printer;

class TextEditor : public RichTextBox {
  Q_OBJECT

 public:
  // Format codes of load, insert and save.
  enum Format { AnsiText = 1, Html = 4, Rtf = 5, WordDocument = 9 };
  // View modes: the page view wraps the text at the page's text width and shows the left and
  // top margins; the flow view (also taken when the page width is 0) wraps at the editor's
  // own width and shows no margins.
  enum ViewMode { PageView = 0, FlowView = 2 };

  explicit TextEditor(QWidget* parent = nullptr);
  ~TextEditor() override;

  // Loads a file in a format, replacing the content. An RTF file that is not RTF loads as
  // text; a Word document must be one in RTF. Paths here are taken as the programs build
  // them and read or written as RichTextBox's files are. Throws plat::Error with a German message.
  void load(const QString& path, int format = Rtf);
  // Inserts a file at the selection and leaves the insertion point behind it.
  void insert(const QString& path, int format = Rtf);
  // Saves the whole content: 1 Windows-1252 text with CR LF, 4 HTML (UTF-8, as it declares),
  // 5 RTF, 9 an RTF document with the page settings that Word and LibreOffice open under a
  // .DOC name.
  void save(const QString& path, int format) const;

  // The document transfer: this editor takes over the whole formatted document of the other.
  void copyDocumentFrom(const TextEditor& source);

  // Page size and margins in twips. The defaults are A4 with 1440 twips margins.
  int pageWidth() const { return pageWidth_; }
  void setPageWidth(int twips);
  int pageHeight() const { return pageHeight_; }
  void setPageHeight(int twips);
  int pageMarginLeft() const { return marginLeft_; }
  void setPageMarginLeft(int twips);
  int pageMarginTop() const { return marginTop_; }
  void setPageMarginTop(int twips);
  int pageMarginRight() const { return marginRight_; }
  void setPageMarginRight(int twips);
  int pageMarginBottom() const { return marginBottom_; }
  void setPageMarginBottom(int twips);
  int pageCount() const;

  // Zoom in percent, used where a page is drawn at its own size (drawPage without a target,
  // printPage).
  int zoom() const { return zoom_; }
  void setZoom(int percent);
  int viewMode() const { return viewMode_; }
  void setViewMode(int mode);

  // Draws page pageNumber (1 to pageCount) scaled into the target rectangle of the painter;
  // the page's paper is not filled. Other page numbers draw nothing.
  void drawPage(QPainter* painter, int pageNumber, const QRectF& target) const;
  // Draws the page at the zoom, at the painter device's resolution, from its top left.
  void drawPage(QPainter* painter, int pageNumber) const;
  // The print-page operation: the page at the zoom onto the printer's current page.
  void printPage(Printer& printer, int pageNumber) const;
  // Pages firstPage to lastPage (0: the last page) with a new printer page between them.
  void printDocument(Printer& printer, int firstPage = 1, int lastPage = 0) const;

  // A free text of the caller's (the control's Tag), kept in the widget property "Tag".
  QString tag() const;
  void setTag(const QString& tag);

  // The editor's event with a flag passed by reference: raised before the editor acts on a
  // key the user pressed, with the key code, the keyboard modifiers and the typed text.
  // The handler answers handle = true to let the editor act on the key; the flag starts
  // false. Without a handler every key is acted on.
  std::function<void(int key, int modifiers, const QString& text, bool& handle)> onBeforeKey;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTextDocument& pages() const;
  QSizeF pageSizePixels() const;
  void pageSettingsChanged();
  void updateView();

  int pageWidth_ = 11906;
  int pageHeight_ = 16838;
  int marginLeft_ = 1440;
  int marginTop_ = 1440;
  int marginRight_ = 1440;
  int marginBottom_ = 1440;
  int zoom_ = 100;
  int viewMode_ = PageView;
  mutable std::unique_ptr<QTextDocument> pages_;
};

}  // namespace plat
