/*
 * Turns RTF bytes into formatted content of a QTextDocument, written through the caller's cursor.
 * One pass splits the bytes into braces, controls and plain bytes, while a stack of groups holds
 * the formatting and destination in force, so a closing brace restores what its opening brace
 * saved. Characters collect in a run until the format changes or a paragraph, picture or group
 * ends; the run is then inserted with its font and colour numbers resolved from the tables read so
 * far. readRtf does the whole pass as one edit step and does not itself call looksLikeRtf.
 */
#include "platform/richtext/RtfReader.h"

#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <climits>
#include <vector>

#include "platform/core/Ansi.h"
#include "platform/richtext/Formats.h"

namespace plat {

namespace {

// Groups deeper than this share the state of the deepest one, so that hostile nesting
// costs no memory while the braces still pair up.
constexpr int kMaxDepth = 512;
// Longer words are read to their end but kept only up to this length. No name in wordTable is that
// long, so they come out as Unknown.
constexpr int kMaxWordLength = 32;
constexpr int kMaxTwips = 31680;  // 22 inches
// 1638 points. It limits the raising and lowering of text as well as the font size.
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxPictureSide = 32767;

// Where the characters of a group go. The value lives in Group, so leaving a group returns to the
// destination outside it.
enum class Destination { Text, Skip, FontTable, ColorTable, Picture };

// Character formatting as RTF states it, with font and colour still as table numbers. The defaults
// are what \plain restores. addChar compares two of these to decide whether a run goes on; a new
// field joins that comparison by itself but shows in the document only once charFormat handles it.
struct CharProps {
  int font = -1;  // -1: the document's default font
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool hidden = false;
  int color = 0;
  int offsetHalfPoints = 0;  // \up positive, \dn negative
  int script = 0;            // 1 \super, -1 \sub
  bool operator==(const CharProps&) const = default;
};

// Paragraph formatting in twips, with the defaults that \pard restores. It is applied when the
// paragraph ends, so a word anywhere before \par still affects the whole paragraph.
struct ParaProps {
  int left = 0;
  int first = 0;
  int right = 0;
  int before = 0;
  int after = 0;
  Qt::Alignment align = Qt::AlignLeft;
  bool pageBreakBefore = false;
  QList<int> tabs;
};

struct Group {
  CharProps chr;
  ParaProps par;
  Destination dest = Destination::Text;
  int unicodeSkip = 1;
};

struct Picture {
  // The kind stays Unsupported until a word names a format that can be decoded, and finishPicture
  // drops such a picture.
  enum Kind { Unsupported, Encoded, Dib } kind = Unsupported;
  QByteArray data;
  // The first hex digit of a byte whose second has not arrived yet, -1 between bytes. It must
  // outlast a line break in the middle of the data.
  int pendingNibble = -1;
  int goalWidth = 0;
  int goalHeight = 0;
  int scaleX = 100;
  int scaleY = 100;
};

// What the parser does for a control word. Words that are treated alike share a value, so the
// switches below need no case per spelling.
enum class Word {
  Unknown,
  // destinations
  FontTable,
  ColorTable,
  Picture,
  SkipDestination,
  ShapePicture,
  // document
  DefaultFont,
  // characters
  Plain,
  Font,
  FontSize,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Strike,
  Color,
  Up,
  Down,
  Super,
  Sub,
  NoSuperSub,
  Hidden,
  // paragraphs
  Pard,
  LeftIndent,
  FirstIndent,
  RightIndent,
  SpaceBefore,
  SpaceAfter,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  TabStop,
  PageBreakBefore,
  // special characters
  Par,
  Line,
  Tab,
  Page,
  Cell,
  EmDash,
  EnDash,
  Bullet,
  LeftQuote,
  RightQuote,
  LeftDoubleQuote,
  RightDoubleQuote,
  EmSpace,
  EnSpace,
  Unicode,
  UnicodeSkip,
  Binary,
  // pictures
  PngBlip,
  JpegBlip,
  DibBitmap,
  OtherPicture,
  PicGoalWidth,
  PicGoalHeight,
  PicScaleX,
  PicScaleY,
  // colour table
  Red,
  Green,
  Blue
};

// Built once, on first use; lookups are case-sensitive. Tables are flattened by mapping cells to
// tabs and rows to paragraph ends: a\cell b\cell\row becomes one paragraph holding a, tab, b, tab.
const QHash<QByteArray, Word>& wordTable() {
  static const QHash<QByteArray, Word> table = [] {
    QHash<QByteArray, Word> t{{"fonttbl", Word::FontTable},
                              {"colortbl", Word::ColorTable},
                              {"pict", Word::Picture},
                              {"shppict", Word::ShapePicture},
                              {"deff", Word::DefaultFont},
                              {"plain", Word::Plain},
                              {"f", Word::Font},
                              {"fs", Word::FontSize},
                              {"b", Word::Bold},
                              {"i", Word::Italic},
                              {"ulnone", Word::UnderlineNone},
                              {"strike", Word::Strike},
                              {"striked", Word::Strike},
                              {"cf", Word::Color},
                              {"up", Word::Up},
                              {"dn", Word::Down},
                              {"super", Word::Super},
                              {"sub", Word::Sub},
                              {"nosupersub", Word::NoSuperSub},
                              {"v", Word::Hidden},
                              {"pard", Word::Pard},
                              {"li", Word::LeftIndent},
                              {"fi", Word::FirstIndent},
                              {"ri", Word::RightIndent},
                              {"sb", Word::SpaceBefore},
                              {"sa", Word::SpaceAfter},
                              {"ql", Word::AlignLeft},
                              {"qc", Word::AlignCenter},
                              {"qr", Word::AlignRight},
                              {"qj", Word::AlignJustify},
                              {"tx", Word::TabStop},
                              {"pagebb", Word::PageBreakBefore},
                              {"par", Word::Par},
                              {"sect", Word::Par},
                              {"row", Word::Par},
                              {"line", Word::Line},
                              {"tab", Word::Tab},
                              {"page", Word::Page},
                              {"cell", Word::Cell},
                              {"nestcell", Word::Cell},
                              {"emdash", Word::EmDash},
                              {"endash", Word::EnDash},
                              {"bullet", Word::Bullet},
                              {"lquote", Word::LeftQuote},
                              {"rquote", Word::RightQuote},
                              {"ldblquote", Word::LeftDoubleQuote},
                              {"rdblquote", Word::RightDoubleQuote},
                              {"emspace", Word::EmSpace},
                              {"enspace", Word::EnSpace},
                              {"u", Word::Unicode},
                              {"uc", Word::UnicodeSkip},
                              {"bin", Word::Binary},
                              {"pngblip", Word::PngBlip},
                              {"jpegblip", Word::JpegBlip},
                              {"dibitmap", Word::DibBitmap},
                              {"wbitmap", Word::OtherPicture},
                              {"wmetafile", Word::OtherPicture},
                              {"emfblip", Word::OtherPicture},
                              {"macpict", Word::OtherPicture},
                              {"pmmetafile", Word::OtherPicture},
                              {"picwgoal", Word::PicGoalWidth},
                              {"pichgoal", Word::PicGoalHeight},
                              {"picscalex", Word::PicScaleX},
                              {"picscaley", Word::PicScaleY},
                              {"red", Word::Red},
                              {"green", Word::Green},
                              {"blue", Word::Blue}};
    // Destinations whose text is not part of the document, also when not marked with \*.
    for (const char* name : {"stylesheet",
                             "info",
                             "header",
                             "headerl",
                             "headerr",
                             "headerf",
                             "footer",
                             "footerl",
                             "footerr",
                             "footerf",
                             "footnote",
                             "annotation",
                             "object",
                             "shp",
                             "nonshppict",
                             "xe",
                             "tc",
                             "tcn",
                             "template",
                             "revtbl",
                             "fldinst",
                             "pn",
                             "pntxta",
                             "pntxtb",
                             "filetbl",
                             "listtable",
                             "listoverridetable",
                             "rsidtbl",
                             "generator",
                             "themedata",
                             "colorschememapping",
                             "latentstyles",
                             "datastore",
                             "xmlnstbl",
                             "userprops",
                             "docvar",
                             "bkmkstart",
                             "bkmkend",
                             "pgdsctbl"})
      t.insert(name, Word::SkipDestination);
    // Every underline style listed here becomes the same plain underline.
    for (const char* name :
         {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
          "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
      t.insert(name, Word::Underline);
    return t;
  }();
  return table;
}

// Gives -1 for anything but a hex digit, which callers test to skip line breaks in picture data or
// to drop a broken escape.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A DIB as RTF carries it lacks the BMP file header that QImage needs.
QImage imageFromDib(const QByteArray& dib) {
  // The fields read below reach up to byte 35, so this length check must come first.
  if (dib.size() < 40) return {};
  auto u32 = [&](int at) {
    return quint32(uchar(dib[at])) | quint32(uchar(dib[at + 1])) << 8 | quint32(uchar(dib[at + 2])) << 16 |
           quint32(uchar(dib[at + 3])) << 24;
  };
  const quint32 headerSize = u32(0);
  const int bitCount = uchar(dib[14]) | uchar(dib[15]) << 8;
  const quint32 compression = u32(16);
  const quint32 colorsUsed = u32(32);
  // A zero colour count means the full palette for up to 8 bits per pixel, and no palette above
  // that. An 8-bit image thus has 256 entries of 4 bytes, which puts its pixels at 14 + 40 + 1024
  // = 1078; a 24-bit one starts at 54.
  const quint64 paletteEntries = colorsUsed ? colorsUsed : (bitCount <= 8 ? (1u << bitCount) : 0);
  quint64 offset = 14 + quint64(headerSize) + paletteEntries * 4;
  if (compression == 3 && headerSize == 40) offset += 12;  // BI_BITFIELDS masks
  // The offset counts the 14-byte file header that the DIB lacks, hence the 14 added to its size.
  if (offset > quint64(dib.size()) + 14) return {};
  QByteArray bmp("BM");
  auto put32 = [&](quint32 v) {
    for (int i = 0; i < 4; ++i) bmp.append(char((v >> (8 * i)) & 0xFF));
  };
  // The rest of the file header after the BM mark: file size, four reserved bytes, and the offset
  // of the pixels.
  put32(quint32(dib.size() + 14));
  put32(0);
  put32(quint32(offset));
  bmp.append(dib);
  return QImage::fromData(bmp, "BMP");
}

// Parses one RTF text into one cursor. It keeps references to both, so they must outlive it, and
// its state is never reset, so an object serves a single run.
class RtfParser {
 public:
  RtfParser(const QByteArray& data, QTextCursor& cursor) : data_(data), cursor_(cursor) {
    // The base group lies below the document's own braces and closeGroup never pops it, so top()
    // is valid even for text outside any group.
    stack_.push_back(Group{});
  }

  void run() {
    while (pos_ < data_.size()) {
      const char c = data_[pos_++];
      if (c == '{')
        openGroup();
      else if (c == '}')
        closeGroup();
      else if (c == '\\')
        readControl();
      else if (c != '\r' && c != '\n')
        textByte(static_cast<unsigned char>(c));
    }
    finish();
  }

 private:
  // The reference is good only until openGroup or closeGroup changes the stack.
  Group& top() { return stack_.back(); }

  // ---- groups

  void openGroup() {
    skipChars_ = 0;
    if (int(stack_.size()) >= kMaxDepth) {
      ++overflow_;
      return;
    }
    Group copy = stack_.back();
    stack_.push_back(std::move(copy));
  }

  void closeGroup() {
    skipChars_ = 0;
    starPending_ = false;
    // Braces beyond the depth limit were only counted, so the same number of closing braces must
    // be used up before a real group is popped.
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    if (stack_.size() <= 1) return;  // a stray closing brace
    // The run must go out while its group is still on the stack, because flushRun takes the
    // paragraph format from top().
    flushRun();
    endDestination();
    stack_.pop_back();
  }

  void endDestination() {
    const Destination dest = top().dest;
    if (dest == Destination::FontTable) commitFont();
    // Only the group that held \pict matches this depth. Groups nested inside the picture have a
    // larger one and close without ending it.
    if (pictureDepth_ == int(stack_.size())) finishPicture();
  }

  void setDestination(Destination dest) { top().dest = dest; }

  // ---- tokens

  void readControl() {
    if (pos_ >= data_.size()) return;  // a lone backslash at the end
    const char c = data_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      controlSymbol(c);
      return;
    }
    QByteArray word;
    while (pos_ < data_.size() && isLetter(data_[pos_])) {
      if (word.size() < kMaxWordLength) word.append(data_[pos_]);
      ++pos_;
    }
    bool hasParam = false;
    qint64 param = 0;
    bool negative = false;
    // A minus sign belongs to the word only when a digit follows; otherwise it stays in the input
    // as text.
    if (pos_ + 1 < data_.size() && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < data_.size() && isDigit(data_[pos_])) {
      hasParam = true;
      // The sum is formed in 64 bits and capped at each digit, so a number of any length ends at
      // INT_MAX and its negation still fits an int.
      param = qMin<qint64>(param * 10 + (data_[pos_] - '0'), INT_MAX);
      ++pos_;
    }
    // One space only ends the control word and is not text; a second one would be.
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    controlWord(word, hasParam, int(negative ? -param : param));
  }

  void controlSymbol(char c) {
    // The mark says that a reader may ignore the destination if it does not know the next word.
    // controlWord acts on it.
    if (c == '*') {
      starPending_ = true;
      return;
    }
    if (c == '\'') {
      // A cut-off escape is dropped with the digit it has.
      const int high = pos_ < data_.size() ? hexValue(data_[pos_]) : -1;
      if (high < 0) return;
      ++pos_;
      const int low = pos_ < data_.size() ? hexValue(data_[pos_]) : -1;
      if (low < 0) return;
      ++pos_;
      if (consumeSkip()) return;
      addChar(ansiChar(static_cast<unsigned char>(high * 16 + low)));
      return;
    }
    if (consumeSkip()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        addChar(QChar::fromLatin1(c));
        break;
      case '~':
        addChar(QChar(0x00A0));
        break;
      case '-':
        addChar(QChar(0x00AD));
        break;
      case '_':
        addChar(QChar(0x2011));
        break;
      // A backslash before a line break means \par. With CR LF the CR ends the paragraph here and
      // run drops the LF.
      case '\r':
      case '\n':
        if (top().dest == Destination::Text) paragraphEnd();
        break;
      default:
        break;
    }
  }

  // Handles one byte that is neither brace, backslash nor line break. The meaning of the byte
  // depends on the destination: hex digits in a picture, a semicolon as the end of a table entry,
  // otherwise a Windows-1252 character.
  void textByte(unsigned char b) {
    if (consumeSkip()) return;
    const Destination dest = top().dest;
    if (dest == Destination::Picture) {
      pictureHex(char(b));
      return;
    }
    if (b == '\t') {
      addChar(QChar('\t'));
      return;
    }
    if (b < 0x20) return;
    if (b == ';' && dest == Destination::FontTable) {
      commitFont();
      return;
    }
    if (b == ';' && dest == Destination::ColorTable) {
      commitColor();
      return;
    }
    addChar(ansiChar(b));
  }

  // The characters after \uN that stand in for it in older readers.
  bool consumeSkip() {
    if (skipChars_ <= 0) return false;
    --skipChars_;
    return true;
  }

  void controlWord(const QByteArray& name, bool hasParam, int param) {
    const Word word = wordTable().value(name, Word::Unknown);
    if (word == Word::Binary) {
      skipBinary(hasParam ? param : 0);
      return;
    }
    if (consumeSkip()) return;
    if (starPending_) {
      starPending_ = false;
      // \shppict is the one marked destination that is read on, as the picture group lies inside
      // it. Its twin \nonshppict is in the skip list, so a picture stored both ways appears once.
      if (word != Word::ShapePicture) setDestination(Destination::Skip);
      return;
    }
    Group& g = top();
    if (g.dest == Destination::Skip) return;
    switch (word) {
      case Word::FontTable:
        setDestination(Destination::FontTable);
        return;
      case Word::ColorTable:
        setDestination(Destination::ColorTable);
        return;
      case Word::SkipDestination:
        setDestination(Destination::Skip);
        return;
      case Word::Picture:
        startPicture();
        return;
      default:
        break;
    }
    switch (g.dest) {
      case Destination::FontTable:
        fontTableWord(word, param);
        break;
      case Destination::ColorTable:
        colorTableWord(word, param);
        break;
      case Destination::Picture:
        pictureWord(word, hasParam, param);
        break;
      default:
        textWord(word, hasParam, param);
        break;
    }
  }

  // Raw bytes may contain braces and backslashes, so they bypass the tokenizer. The count is cut
  // to what is left of the input, and a negative one moves nothing.
  void skipBinary(int count) {
    const qsizetype n = qBound(qsizetype(0), qsizetype(count), data_.size() - pos_);
    if (top().dest == Destination::Picture && !skipChars_) picture_.data.append(data_.mid(pos_, n));
    pos_ += n;
  }

  // ---- text destination

  static int twips(int value) { return qBound(-kMaxTwips, value, kMaxTwips); }
  // A bare word switches on, as does any number but 0: \b and \b1 give bold, \b0 ends it.
  static bool toggle(bool hasParam, int param) { return !hasParam || param != 0; }

  // Changes the formatting of the current group only; nothing is written to the document until a
  // character or a paragraph end uses it. Words without a case here go on to specialChar.
  void textWord(Word word, bool hasParam, int param) {
    CharProps& c = top().chr;
    ParaProps& p = top().par;
    switch (word) {
      case Word::DefaultFont:
        defaultFont_ = param;
        break;
      case Word::Plain:
        c = CharProps{};
        break;
      case Word::Font:
        c.font = param;
        break;
      case Word::FontSize:
        // A missing, zero or negative size falls back to 24 half points, that is 12 points.
        c.halfPoints = hasParam && param > 0 ? qMin(param, kMaxHalfPoints) : 24;
        break;
      case Word::Bold:
        c.bold = toggle(hasParam, param);
        break;
      case Word::Italic:
        c.italic = toggle(hasParam, param);
        break;
      case Word::Underline:
        c.underline = toggle(hasParam, param);
        break;
      case Word::UnderlineNone:
        c.underline = false;
        break;
      case Word::Strike:
        c.strike = toggle(hasParam, param);
        break;
      case Word::Hidden:
        c.hidden = toggle(hasParam, param);
        break;
      case Word::Color:
        c.color = param;
        break;
      case Word::Up:
        c.offsetHalfPoints = hasParam ? qBound(0, param, kMaxHalfPoints) : 6;
        break;
      case Word::Down:
        c.offsetHalfPoints = -(hasParam ? qBound(0, param, kMaxHalfPoints) : 6);
        break;
      case Word::Super:
        c.script = 1;
        break;
      case Word::Sub:
        c.script = -1;
        break;
      case Word::NoSuperSub:
        c.script = 0;
        break;
      case Word::Pard:
        p = ParaProps{};
        break;
      case Word::LeftIndent:
        p.left = twips(param);
        break;
      case Word::FirstIndent:
        p.first = twips(param);
        break;
      case Word::RightIndent:
        p.right = twips(param);
        break;
      case Word::SpaceBefore:
        p.before = qBound(0, param, kMaxTwips);
        break;
      case Word::SpaceAfter:
        p.after = qBound(0, param, kMaxTwips);
        break;
      case Word::AlignLeft:
        p.align = Qt::AlignLeft;
        break;
      case Word::AlignCenter:
        p.align = Qt::AlignHCenter;
        break;
      case Word::AlignRight:
        p.align = Qt::AlignRight;
        break;
      case Word::AlignJustify:
        p.align = Qt::AlignJustify;
        break;
      case Word::TabStop:
        // Stops add up until \pard clears them; those after the 64th are ignored.
        if (p.tabs.size() < 64) p.tabs.append(qBound(0, param, kMaxTwips));
        break;
      case Word::PageBreakBefore:
        p.pageBreakBefore = toggle(hasParam, param);
        break;
      case Word::UnicodeSkip:
        top().unicodeSkip = qBound(0, param, 16);
        break;
      case Word::Unicode:
        unicodeChar(param);
        break;
      default:
        specialChar(word);
        break;
    }
  }

  void specialChar(Word word) {
    switch (word) {
      case Word::Par:
        paragraphEnd();
        break;
      case Word::Page:
        // The page break belongs to the next paragraph, so it is only noted here. beginContent
        // hands it over when that paragraph starts, and a \page at the very end leaves no empty
        // page.
        paragraphEnd();
        pageBreakNext_ = true;
        break;
      case Word::Line:
        // A line separator breaks the line within the same block, so the paragraph format is
        // shared by both lines.
        addChar(QChar::LineSeparator);
        break;
      case Word::Tab:
      case Word::Cell:
        addChar(QChar('\t'));
        break;
      case Word::EmDash:
        addChar(QChar(0x2014));
        break;
      case Word::EnDash:
        addChar(QChar(0x2013));
        break;
      case Word::Bullet:
        addChar(QChar(0x2022));
        break;
      case Word::LeftQuote:
        addChar(QChar(0x2018));
        break;
      case Word::RightQuote:
        addChar(QChar(0x2019));
        break;
      case Word::LeftDoubleQuote:
        addChar(QChar(0x201C));
        break;
      case Word::RightDoubleQuote:
        addChar(QChar(0x201D));
        break;
      case Word::EmSpace:
        addChar(QChar(0x2003));
        break;
      case Word::EnSpace:
        addChar(QChar(0x2002));
        break;
      default:
        break;
    }
  }

  void unicodeChar(int value) {
    if (value < 0) value += 65536;
    if (value > 0 && value <= 0xFFFF) {
      addChar(QChar(char16_t(value)));
    } else if (value > 0xFFFF && value <= 0x10FFFF) {
      const char32_t code = char32_t(value);
      for (QChar c : QString::fromUcs4(&code, 1)) addChar(c);
    }
    skipChars_ = top().unicodeSkip;
  }

  // Every character of the text and of font names passes through here. Hidden text and characters
  // in the other destinations end here without touching the document.
  void addChar(QChar c) {
    Group& g = top();
    if (g.dest == Destination::FontTable) {
      fontName_ += c;
      return;
    }
    if (g.dest != Destination::Text || g.chr.hidden) return;
    // insertText would make a new block of a line feed, without the parser's paragraph state
    // knowing of it.
    if (c.unicode() < 0x20 && c != QChar('\t')) return;
    // This must come before the run is compared and extended, since a pending paragraph break has
    // to be inserted ahead of the new character.
    beginContent();
    if (!(runProps_ == g.chr)) {
      flushRun();
      runProps_ = g.chr;
    }
    runText_ += c;
  }

  // ---- document output

  void beginContent() {
    if (pendingBreak_) {
      flushRun();
      cursor_.insertBlock();
      pendingBreak_ = false;
      blockPageBreak_ = pageBreakNext_;
      pageBreakNext_ = false;
    }
    blockTouched_ = true;
  }

  // Writes the collected characters with one format. Fonts and colours are resolved here, not when
  // the characters were read.
  void flushRun() {
    if (runText_.isEmpty()) return;
    cursor_.insertText(runText_, charFormat(runProps_));
    runText_.clear();
    // Kept for finish, when the groups are already closed. In {\rtf1{\qc Hi}} the centring is
    // known only in the inner group, yet the last paragraph still needs it.
    lastPara_ = top().par;
  }

  void paragraphEnd() {
    flushRun();
    // A break still pending means this paragraph has no content. Its block is created now, so
    // \par\par yields an empty paragraph between the texts.
    if (pendingBreak_) beginContent();
    cursor_.setBlockFormat(blockFormat(top().par));
    // A length of 1 is the block's separator alone. An empty paragraph has no characters to carry
    // a font size, so the block itself gets the format that sets its height.
    if (cursor_.block().length() == 1) cursor_.setBlockCharFormat(charFormat(top().chr));
    pendingBreak_ = true;
    blockTouched_ = false;
  }

  // Completes what the input left open: a picture without its closing brace, the last run, and the
  // format of a last paragraph that no \par ended. A paragraph closed by \par already has its
  // format.
  void finish() {
    if (pictureDepth_ > 0) finishPicture();
    flushRun();
    if (!pendingBreak_ && blockTouched_) cursor_.setBlockFormat(blockFormat(lastPara_));
  }

  // A negative index stands for the default font. A number missing from the table gives an empty
  // name, and charFormat then sets no family.
  QString fontName(int index) const {
    const auto it = fonts_.constFind(index >= 0 ? index : defaultFont_);
    return it == fonts_.constEnd() ? QString() : *it;
  }

  QTextCharFormat charFormat(const CharProps& p) const {
    QTextCharFormat f;
    const QString family = fontName(p.font);
    if (!family.isEmpty()) f.setFontFamilies({family});
    f.setFontPointSize(p.halfPoints / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    // An invalid colour marks an empty table entry. It sets no foreground, so the text keeps the
    // document's normal colour.
    if (p.color >= 0 && p.color < colors_.size() && colors_[p.color].isValid())
      f.setForeground(colors_[p.color]);
    if (p.script)
      f.setVerticalAlignment(p.script > 0 ? QTextCharFormat::AlignSuperScript
                                          : QTextCharFormat::AlignSubScript);
    richtext::setCharOffset(f, p.offsetHalfPoints * 10);
    return f;
  }

  QTextBlockFormat blockFormat(const ParaProps& p) const {
    QTextBlockFormat f;
    f.setLeftMargin(richtext::pixelsFromTwips(p.left));
    f.setTextIndent(richtext::pixelsFromTwips(p.first));
    f.setRightMargin(richtext::pixelsFromTwips(p.right));
    f.setTopMargin(richtext::pixelsFromTwips(p.before));
    f.setBottomMargin(richtext::pixelsFromTwips(p.after));
    f.setAlignment(p.align);
    if (!p.tabs.isEmpty()) {
      QList<QTextOption::Tab> tabs;
      for (int t : p.tabs) tabs.append(QTextOption::Tab(richtext::pixelsFromTwips(t), QTextOption::LeftTab));
      f.setTabPositions(tabs);
    }
    // blockPageBreak_ describes the block the cursor is in, so this format must be applied to that
    // block before beginContent starts another.
    if (p.pageBreakBefore || blockPageBreak_) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
  }

  // ---- font and colour tables

  void fontTableWord(Word word, int param) {
    if (word == Word::Font) {
      commitFont();
      fontIndex_ = param;
    } else if (word == Word::Unicode) {
      unicodeChar(param);
    }
  }

  // Called at a semicolon, at the next \f and at the end of each group, so a name without its
  // semicolon is stored too. Repeated calls do no harm, as the name is empty after the first.
  void commitFont() {
    const QString name = fontName_.trimmed();
    if (!name.isEmpty() && fontIndex_ >= 0 && fonts_.size() < 4096) fonts_.insert(fontIndex_, name);
    fontName_.clear();
  }

  // Components that are not given stay 0, because commitColor resets the colour to black.
  void colorTableWord(Word word, int param) {
    const int v = qBound(0, param, 255);
    if (word == Word::Red) color_.setRed(v);
    if (word == Word::Green) color_.setGreen(v);
    if (word == Word::Blue) color_.setBlue(v);
    if (word == Word::Red || word == Word::Green || word == Word::Blue) colorSet_ = true;
  }

  void commitColor() {
    // Empty entries are appended as well, since \cfN counts them. In ;\red255\green0\blue0; entry
    // 0 is the automatic colour and entry 1 is red.
    if (colors_.size() < 4096) colors_.append(colorSet_ ? color_ : QColor());
    color_ = QColor(0, 0, 0);
    colorSet_ = false;
  }

  // ---- pictures

  void startPicture() {
    if (pictureDepth_ > 0) {  // a picture inside a picture is not drawn
      setDestination(Destination::Skip);
      return;
    }
    setDestination(Destination::Picture);
    picture_ = Picture{};
    // Marks the group whose closing brace ends the picture; 0 means that no picture is open.
    pictureDepth_ = int(stack_.size());
  }

  void pictureWord(Word word, bool hasParam, int param) {
    // Goal sizes are twips, so the pixel limit is converted. A negative size becomes 0, which
    // finishPicture takes as not given.
    const int side = qBound(0, param, kMaxPictureSide * int(richtext::kTwipsPerPixel));
    switch (word) {
      case Word::PngBlip:
      case Word::JpegBlip:
        picture_.kind = Picture::Encoded;
        break;
      case Word::DibBitmap:
        picture_.kind = Picture::Dib;
        break;
      case Word::OtherPicture:
        picture_.kind = Picture::Unsupported;
        break;
      case Word::PicGoalWidth:
        picture_.goalWidth = side;
        break;
      case Word::PicGoalHeight:
        picture_.goalHeight = side;
        break;
      case Word::PicScaleX:
        picture_.scaleX = hasParam ? qBound(1, param, 1000) : 100;
        break;
      case Word::PicScaleY:
        picture_.scaleY = hasParam ? qBound(1, param, 1000) : 100;
        break;
      default:
        break;
    }
  }

  // Joins two digits into a byte, so f and then 8 give 15 * 16 + 8 = 248. Characters that are not
  // hex digits are passed over without losing a waiting first digit.
  void pictureHex(char c) {
    const int v = hexValue(c);
    if (v < 0) return;
    if (picture_.pendingNibble < 0) {
      picture_.pendingNibble = v;
    } else {
      picture_.data.append(char(picture_.pendingNibble * 16 + v));
      picture_.pendingNibble = -1;
    }
  }

  // Decodes the collected bytes and inserts the image. The picture state is cleared first, so the
  // early return for an image that cannot be decoded leaves nothing behind.
  void finishPicture() {
    pictureDepth_ = 0;
    const Picture pic = std::exchange(picture_, Picture{});
    QImage image;
    if (pic.kind == Picture::Encoded) image = QImage::fromData(pic.data);
    if (pic.kind == Picture::Dib) image = imageFromDib(pic.data);
    if (image.isNull()) return;
    // The goal size wins over the image's own pixels, and the scale applies to either: 200 pixels
    // at \picscalex50 are shown 100 wide.
    const double width = pic.goalWidth > 0 ? richtext::pixelsFromTwips(pic.goalWidth) : image.width();
    const double height = pic.goalHeight > 0 ? richtext::pixelsFromTwips(pic.goalHeight) : image.height();
    // Named by a hash of the data, so a picture that occurs repeatedly shares one resource. Its
    // size is kept in the image format of each place.
    const QString name =
        QStringLiteral("rtfpict:") + QCryptographicHash::hash(pic.data, QCryptographicHash::Sha1).toHex();
    cursor_.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(qBound(1.0, width * pic.scaleX / 100.0, double(kMaxPictureSide)));
    f.setHeight(qBound(1.0, height * pic.scaleY / 100.0, double(kMaxPictureSide)));
    // Text read before the picture must be inserted first, then any pending paragraph break, and
    // only then the image.
    flushRun();
    beginContent();
    cursor_.insertImage(f);
  }

  const QByteArray& data_;
  QTextCursor& cursor_;
  qsizetype pos_ = 0;
  std::vector<Group> stack_;
  int overflow_ = 0;
  bool starPending_ = false;
  int skipChars_ = 0;

  int defaultFont_ = 0;
  QHash<int, QString> fonts_;
  int fontIndex_ = -1;
  QString fontName_;
  QList<QColor> colors_;
  QColor color_{0, 0, 0};
  bool colorSet_ = false;

  Picture picture_;
  int pictureDepth_ = 0;

  QString runText_;
  CharProps runProps_;
  ParaProps lastPara_;
  // A paragraph has ended but the next block is not inserted yet. While this is set, the cursor
  // still stands in the finished block.
  bool pendingBreak_ = false;
  // The current block has content that no paragraph end has formatted yet.
  bool blockTouched_ = false;
  bool blockPageBreak_ = false;
  bool pageBreakNext_ = false;
};

}  // namespace

// Leading blanks and line breaks are allowed. Input shorter than the signature simply fails the
// comparison.
bool looksLikeRtf(const QByteArray& data) {
  qsizetype i = 0;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
  return data.mid(i, 5) == "{\\rtf";
}

// Replaces the cursor's selection by the RTF's content. The edit block makes removal and insertion
// a single undo step.
void readRtf(const QByteArray& rtf, QTextCursor& cursor) {
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  RtfParser(rtf, cursor).run();
  cursor.endEditBlock();
}

}  // namespace plat
