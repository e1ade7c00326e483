// The rich-text box: formatted text with the selection-based properties of a Windows
// rich-text control (TextRTF, Text, SelStart, SelLength, SelBold, SelColor, SelCharOffset, SelIndent, ...),
// LoadFile and SaveFile. Positions count a line break as its two characters CR LF.
// Lengths are twips, colours Windows RGB values 0x00BBGGRR.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QTextCharFormat;
class QTextDocument;

namespace plat {

class RichTextArea;

class RichTextBox : public QWidget {
  Q_OBJECT

 public:
  // File types of loadFile and saveFile.
  enum FileType { RtfFile = 0, TextFile = 1 };

  explicit RichTextBox(QWidget* parent = nullptr);
  ~RichTextBox() override;

  // TextRTF: the whole content as an RTF document. Setting the empty text empties the box and
  // its formats; setting text that is not RTF puts it in as plain text.
  QString textRtf() const;
  void setTextRtf(const QString& rtf);

  // Text: the plain text, breaks as CR LF. Setting it replaces the content with text in the
  // format at the insertion point (what the Sel... setters gave the empty box); CR LF, CR or
  // LF start a new paragraph. The insertion point goes to the start.
  QString text() const;
  void setText(const QString& text);

  // SelStart and SelLength in Text positions. Setting the start removes the selection;
  // setting the length selects from the start. Values outside the text are clamped to it.
  int selStart() const;
  void setSelStart(int start);
  int selLength() const;
  void setSelLength(int length);
  QString selText() const;

  // Character formats: the getters read the first selected character (or the format at the
  // insertion point without a selection); the setters change the whole selection (or the
  // format for text typed or set next).
  QString selFontName() const;
  void setSelFontName(const QString& name);
  double selFontSize() const;  // points
  void setSelFontSize(double points);
  bool selBold() const;
  void setSelBold(bool on);
  bool selItalic() const;
  void setSelItalic(bool on);
  bool selUnderline() const;
  void setSelUnderline(bool on);
  quint32 selColor() const;
  void setSelColor(quint32 rgb);
  // Raised (positive) or lowered (negative) text, in twips.
  int selCharOffset() const;
  void setSelCharOffset(int twips);

  // SelIndent: the left indent of the selected paragraphs, in twips.
  int selIndent() const;
  void setSelIndent(int twips);
  // SelTabs: the left-aligned tab stops of the selected paragraphs, in twips
  // from the left edge, ascending (the getter reads the first paragraph).
  QList<int> selTabs() const;
  void setSelTabs(const QList<int>& twips);

  // The selection as an RTF document; setting it replaces the selection by the RTF's text.
  QString selRtf() const;
  void setSelRtf(const QString& rtf);

  // RightMargin: the width in twips at which lines wrap; 0 wraps at the box's width.
  int rightMargin() const;
  void setRightMargin(int twips);
  // HideSelection: the selection is not shown while the box has no focus.
  bool hideSelection() const;
  void setHideSelection(bool hide);
  // Locked: the user cannot change the text.
  bool locked() const;
  void setLocked(bool locked);

  // LoadFile: an RTF file (a file that is not RTF is taken as text) or a Windows-1252 text
  // file. SaveFile writes RTF or Windows-1252 text with CR LF. Paths as the programs build
  // them, mapped inside; only a regular file of at most kMaxTextFileBytes is read (Files.h).
  // Both throw plat::Error with a German message when the file cannot be read or written.
  void loadFile(const QString& path, int type = RtfFile);
  void saveFile(const QString& path, int type = RtfFile) const;

  void selectAll();
  // Copies the selection: RTF, HTML and plain text.
  void copy() const;

  QTextDocument* document() const;

 signals:
  // The Change event: the user changed the content, or a program call changed its formats.
  // Replacing the whole content (setText, setTextRtf, loading files) does not raise it.
  void changed();

 protected:
  RichTextArea* area() const { return area_; }
  // Runs a change by the program that raises no changed().
  void withoutChangeEvent(const std::function<void()>& change);
  // Runs a whole-content replacement by the program: no changed() and a fresh undo history.
  void replaceContent(const std::function<void()>& replace);
  // Reads and writes file bytes as readFile and writeFile (Files.h) do.
  static QByteArray readFileBytes(const QString& path);
  static void writeFileBytes(const QString& path, const QByteArray& bytes);
  void loadRtfOrText(const QByteArray& bytes);

 private:
  QTextCharFormat formatAtSelection() const;
  void changeCharFormat(const std::function<void(QTextCharFormat&)>& change);
  void applyHideSelection();

  RichTextArea* area_;
  int rightMargin_ = 0;
  bool hideSelection_ = true;
  int programChanges_ = 0;
};

}  // namespace plat
