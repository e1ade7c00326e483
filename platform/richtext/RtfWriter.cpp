/*
 * Builds the RTF in two steps, because the font and colour tables stand before the text that uses
 * them. The body is written first into body_, block by block and fragment by fragment, and each
 * font or colour it meets gets an index in fonts_ or colors_. Then document() writes the header
 * with the finished tables and appends the body. Tables and body only grow, so one RtfWriter
 * object serves one call, as both writeRtf functions use it.
 */
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "platform/core/Ansi.h"
#include "platform/richtext/Formats.h"

namespace plat {

namespace {

constexpr int kHexLineLength = 128;

QByteArray number(qint64 n) { return QByteArray::number(n); }

// Text with RTF escapes: \'xx for Windows-1252, \uN? for the rest.
QByteArray escapeText(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // These three are the syntax of RTF and also lie in the printable ASCII range, so they must be
    // caught before the plain append further down.
    if (u == '\\' || u == '{' || u == '}') {
      out.append('\\').append(char(u));
    } else if (u == '\t') {
      out.append("\\tab ");
    } else if (u == QChar::LineSeparator) {
      out.append("\\line ");
    } else if (u == 0x00A0) {
      out.append("\\~");
    } else if (u == 0x00AD) {
      out.append("\\-");
    } else if (u == 0x2011) {
      out.append("\\_");
    } else if (u >= 0x20 && u < 0x7F) {
      out.append(char(u));
    } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
      // Control characters are dropped. The object replacement character marks an image in Qt's
      // text, and picture() writes the image itself.
      continue;
    } else if (const auto b = ansiByteOf(c)) {
      out.append("\\'").append(QByteArray::number(*b, 16).rightJustified(2, '0'));
    } else {
      out.append("\\u").append(number(qint16(u))).append('?');
    }
  }
  return out;
}

class RtfWriter {
 public:
  explicit RtfWriter(const QTextDocument& doc) : doc_(doc) {}

  QByteArray document(int from, int to, bool whole, const RtfPageSetup& page) {
    // Must run before the tables are written, since it fills them. The whole flag keeps the single
    // paragraph of an empty document, whose range is 0 to 0 like an empty selection.
    if (whole || from < to) writeBody(from, to);
    QByteArray out("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n");
    // The header names font 0 as the default, so the table needs an entry even when no text was
    // written.
    if (fonts_.isEmpty()) fontIndex(doc_.defaultFont().family());
    out.append("{\\fonttbl");
    for (int i = 0; i < fonts_.size(); ++i)
      out.append("{\\f")
          .append(number(i))
          .append("\\fnil\\fcharset0 ")
          .append(escapeText(fonts_[i]))
          .append(";}");
    out.append("}\r\n{\\colortbl ;");
    for (QRgb rgb : colors_)
      out.append("\\red" + number(qRed(rgb)) + "\\green" + number(qGreen(rgb)) + "\\blue" +
                 number(qBlue(rgb)) + ";");
    out.append("}\r\n");
    out.append(pageSetup(page));
    out.append(body_);
    out.append("}");
    return out;
  }

 private:
  // Every paragraph whose mark lies in the range ends with \par; a range that ends in an empty
  // paragraph gets one more, which the reader takes as the end of that last paragraph.
  void writeBody(int from, int to) {
    for (QTextBlock b = doc_.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
      paragraphStart(b);
      const bool wroteText = paragraphText(b, from, to);
      // Position of the block's paragraph mark, while to is exclusive. With "Hello" and "World" as
      // blocks, the first mark is at 5: a range 0 to 5 writes no \par, a range 0 to 6 writes one,
      // then opens the second block, finds no text in it and writes another.
      const int mark = b.position() + b.length() - 1;
      if (b.next().isValid() && mark < to) {
        body_.append("\\par\r\n");
        continue;
      }
      if (!wroteText) body_.append("\\par\r\n");
      break;
    }
  }

  void paragraphStart(const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    // \pard clears the settings of the paragraph before, tabs included. That is why appendTwips
    // may leave out zeros and left alignment needs no control word.
    body_.append("\\pard");
    // RTF gets one left indent, so Qt's indent steps are added to the margin: two steps of 40
    // pixels and a margin of 10 give 90.
    const double indentPixels = f.leftMargin() + f.indent() * doc_.indentWidth();
    appendTwips("\\li", indentPixels);
    appendTwips("\\fi", f.textIndent());
    appendTwips("\\ri", f.rightMargin());
    appendTwips("\\sb", f.topMargin());
    appendTwips("\\sa", f.bottomMargin());
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter) body_.append("\\qc");
    if (align & Qt::AlignRight) body_.append("\\qr");
    if (align & Qt::AlignJustify) body_.append("\\qj");
    for (const QTextOption::Tab& tab : f.tabPositions()) appendTwips("\\tx", tab.position);
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) body_.append("\\pagebb");
    // The block's own character format is written outside any group, so an empty paragraph keeps
    // its font and size too. The space ends the last control word.
    body_.append("\\plain").append(charControls(b.charFormat())).append(' ');
  }

  void appendTwips(const char* word, double pixels) {
    const int twips = richtext::twipsFromPixels(pixels);
    if (twips != 0) body_.append(word).append(number(twips));
  }

  bool paragraphText(const QTextBlock& b, int from, int to) {
    bool wrote = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      // Cuts the fragment to the range: a fragment at 10 with length 5 and a range from 12 to 20
      // gives 12 to 15, thus mid(2, 3).
      const int start = qMax(from, frag.position());
      const int end = qMin(to, frag.position() + frag.length());
      if (start >= end) continue;
      const QString text = frag.text().mid(start - frag.position(), end - start);
      const QTextCharFormat f = frag.charFormat();
      if (f.isImageFormat()) {
        // Neighbouring images with equal formats share one fragment, with one character for each
        // image.
        for (int i = 0; i < text.size(); ++i) picture(f.toImageFormat());
      } else {
        // Each fragment is a group that starts from \plain, so charControls only names what is
        // switched on and nothing leaks into the next fragment.
        body_.append("{\\plain").append(charControls(f)).append(' ').append(escapeText(text)).append('}');
      }
      wrote = true;
    }
    return wrote;
  }

  QByteArray charControls(const QTextCharFormat& f) {
    QByteArray out;
    const QStringList families = f.fontFamilies().toStringList();
    out.append("\\f").append(
        number(fontIndex(families.isEmpty() ? doc_.defaultFont().family() : families[0])));
    // The size is 0 when the format sets none, and the default font reports -1 when it is sized in
    // pixels; 12 points is the last resort. \fs counts half points, so 10.5 becomes \fs21.
    double points = f.fontPointSize();
    if (points <= 0) points = doc_.defaultFont().pointSizeF();
    if (points <= 0) points = 12;
    out.append("\\fs").append(number(qMax(1, qRound(points * 2))));
    if (f.fontWeight() >= QFont::DemiBold) out.append("\\b");
    if (f.fontItalic()) out.append("\\i");
    if (f.fontUnderline()) out.append("\\ul");
    if (f.fontStrikeOut()) out.append("\\strike");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) out.append("\\super");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) out.append("\\sub");
    const int offset = richtext::charOffset(f);
    if (offset > 0) out.append("\\up").append(number(qRound(offset / 10.0)));
    if (offset < 0) out.append("\\dn").append(number(qRound(-offset / 10.0)));
    if (f.foreground().style() != Qt::NoBrush)
      out.append("\\cf").append(number(colorIndex(f.foreground().color())));
    return out;
  }

  int fontIndex(const QString& family) {
    int i = int(fonts_.indexOf(family));
    if (i < 0) {
      i = int(fonts_.size());
      fonts_.append(family);
    }
    return i;
  }

  // Entry 0 of the table is the automatic colour.
  int colorIndex(const QColor& color) {
    // Drops the alpha byte, so the list holds plain red, green and blue values.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    int i = int(colors_.indexOf(rgb));
    if (i < 0) {
      i = int(colors_.size());
      colors_.append(rgb);
    }
    return i + 1;
  }

  QImage imageOf(const QTextImageFormat& f) const {
    // The resource can be an image, a pixmap or the encoded file bytes, depending on how it was
    // added. Otherwise the name is tried as a file path; a null image makes picture() write
    // nothing.
    const QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
    if (v.typeId() == QMetaType::QImage) return v.value<QImage>();
    if (v.typeId() == QMetaType::QPixmap) return v.value<QPixmap>().toImage();
    if (v.typeId() == QMetaType::QByteArray) return QImage::fromData(v.toByteArray());
    return QImage(f.name());
  }

  void picture(const QTextImageFormat& f) {
    const QImage image = imageOf(f);
    if (image.isNull()) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // A size set in the format wins over the image's own. \picw and \pich give the pixels of the
    // image, the goal values the shown size in twips.
    const double width = f.width() > 0 ? f.width() : image.width();
    const double height = f.height() > 0 ? f.height() : image.height();
    body_.append("{\\pict\\pngblip\\picw" + number(image.width()) + "\\pich" + number(image.height()) +
                 "\\picwgoal" + number(richtext::twipsFromPixels(width)) + "\\pichgoal" +
                 number(richtext::twipsFromPixels(height)) + "\r\n");
    // Readers ignore the line breaks between hex digits. A line holds 64 bytes, so 100 bytes make
    // lines of 128 and 72 digits.
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += kHexLineLength)
      body_.append(hex.mid(i, kHexLineLength)).append("\r\n");
    body_.append('}');
  }

  static QByteArray pageSetup(const RtfPageSetup& p) {
    QByteArray out;
    auto put = [&](const char* word, int twips) {
      if (twips > 0) out.append(word).append(number(twips));
    };
    put("\\paperw", p.width);
    put("\\paperh", p.height);
    put("\\margl", p.left);
    put("\\margr", p.right);
    put("\\margt", p.top);
    put("\\margb", p.bottom);
    if (!out.isEmpty()) out.append("\r\n");
    return out;
  }

  const QTextDocument& doc_;
  QStringList fonts_;
  QList<QRgb> colors_;
  QByteArray body_;
};

}  // namespace

QByteArray writeRtf(const QTextDocument& doc, const RtfPageSetup& page) {
  // characterCount includes the last paragraph mark, so the range ends just before it.
  return RtfWriter(doc).document(0, doc.characterCount() - 1, true, page);
}

QByteArray writeRtf(const QTextDocument& doc, int from, int to) {
  return RtfWriter(doc).document(from, to, false, {});
}

}  // namespace plat
