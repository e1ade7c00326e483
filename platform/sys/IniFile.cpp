/*
 * Splits a file into lines of raw bytes, each with its own line end, and decodes a line only when
 * it is looked at. Lookups find the first header that matches, then scan up to the next header.
 * setValue changes or inserts lines in place, and content joins text and line ends again, so
 * untouched lines never pass through the decoder and back.
 */
#include "platform/sys/IniFile.h"

#include "platform/core/Ansi.h"

namespace plat {
namespace {

QString trimmedBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
  while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t' || s[e - 1] == u'\r')) --e;
  return s.mid(b, e - b);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The quotes must be a matching pair: "a" gives a, while "a' and a single quote character stay as
// they are.
QString unquoted(const QString& v) {
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
    return v.mid(1, v.size() - 2);
  return v;
}

}  // namespace

IniFile::IniFile(const QByteArray& content, Encoding encoding) : encoding_(encoding) {
  // A byte order mark says the file is UTF-8, whatever its callers expect; it
  // stays in the first line's bytes so a rewrite keeps it.
  if (content.startsWith("\xEF\xBB\xBF")) encoding_ = Encoding::Utf8;
  qsizetype start = 0;
  while (start < content.size()) {
    // A line ends at CR LF, LF or a lone CR (old Mac files).
    qsizetype end = start;
    while (end < content.size() && content[end] != '\n' && content[end] != '\r') ++end;
    if (end == content.size()) {
      // The last line may lack a line end; it is kept empty here, so content adds none.
      lines_.append({content.mid(start), {}});
      break;
    }
    const qsizetype eolSize = content.mid(end, 2) == "\r\n" ? 2 : 1;
    lines_.append({content.mid(start, end - start), content.mid(end, eolSize)});
    // The first line end found is used for added lines; a file without one gets CR LF.
    if (eol_.isEmpty()) eol_ = lines_.last().eol;
    start = end + eolSize;
  }
  if (eol_.isEmpty()) eol_ = "\r\n";
}

QString IniFile::decode(const QByteArray& bytes) const {
  if (encoding_ == Encoding::Ansi) return fromAnsi(bytes);
  QString s = QString::fromUtf8(bytes);
  // With the mark left in, a header on the first line would not start with a bracket and its
  // section would not be found.
  if (s.startsWith(QChar(0xFEFF))) s.remove(0, 1);
  return s;
}

QByteArray IniFile::encode(const QString& text) const {
  return encoding_ == Encoding::Ansi ? toAnsi(text) : text.toUtf8();
}

// Text after the closing bracket is ignored: "[ Fonts ] x" names the section Fonts, while "[Fonts"
// is no header and leaves the current section running.
std::optional<QString> IniFile::sectionName(qsizetype line) const {
  const QString t = trimmedBlanks(decode(lines_[line].text));
  const qsizetype close = t.indexOf(u']');
  if (!t.startsWith(u'[') || close < 0) return std::nullopt;
  return trimmedBlanks(t.mid(1, close - 1));
}

qsizetype IniFile::findSection(const QString& section) const {
  const QString wanted = trimmedBlanks(section);
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const auto name = sectionName(i);
    if (name && sameName(*name, wanted)) return i;
  }
  return -1;
}

QStringList IniFile::sectionLines(const QString& section) const {
  QStringList lines;
  const qsizetype header = findSection(section);
  if (header < 0) return lines;
  const qsizetype end = sectionEnd(header);
  for (qsizetype i = header; i < end; ++i) lines << decode(lines_[i].text);
  return lines;
}

qsizetype IniFile::sectionEnd(qsizetype header) const {
  qsizetype i = header + 1;
  while (i < lines_.size() && !sectionName(i)) ++i;
  return i;
}

// Splits at the first equals sign, so a = "b=c" gives the key a and the value b=c. Lines without
// an equals sign and those starting with a semicolon are no entries.
std::optional<std::pair<QString, QString>> IniFile::entry(qsizetype line) const {
  const QString t = decode(lines_[line].text);
  const qsizetype eq = t.indexOf(u'=');
  if (eq < 0 || trimmedBlanks(t).startsWith(u';')) return std::nullopt;
  return std::pair{trimmedBlanks(t.left(eq)), unquoted(trimmedBlanks(t.mid(eq + 1)))};
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
  const QString wanted = trimmedBlanks(key);
  for (const auto& [k, v] : entries(section))
    if (sameName(k, wanted)) return v;
  return std::nullopt;
}

QList<std::pair<QString, QString>> IniFile::entries(const QString& section) const {
  QList<std::pair<QString, QString>> out;
  const qsizetype header = findSection(section);
  if (header < 0) return out;
  for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (const auto e = entry(i)) out.append(*e);
  return out;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  // A line break would end the line early and let the rest stand as lines of its own.
  for (const QString* s : {&section, &key, &value})
    if (s->contains(u'\r') || s->contains(u'\n')) return false;
  const QString name = trimmedBlanks(key);
  const qsizetype header = findSection(section);
  if (header < 0) {
    // Without this the blank line or the new header would run on from an unfinished last line.
    if (!lines_.isEmpty() && lines_.last().eol.isEmpty()) lines_.last().eol = eol_;
    // One blank line sets the new section apart, unless the file is empty or already ends in a
    // blank line.
    if (!lines_.isEmpty() && !trimmedBlanks(decode(lines_.last().text)).isEmpty()) lines_.append({{}, eol_});
    lines_.append({encode(u'[' + trimmedBlanks(section) + u']'), eol_});
    lines_.append({encode(name + u'=' + value), eol_});
    return true;
  }
  const qsizetype end = sectionEnd(header);
  // A new key goes in after this line and so ahead of the blank lines before the next header;
  // comments count as not blank.
  qsizetype last = header;  // the section's last line that is not blank
  for (qsizetype i = header + 1; i < end; ++i) {
    const auto e = entry(i);
    if (e && sameName(e->first, name)) {
      // Keep the key as written, the "=" and the blanks after it; replace only the value.
      const QByteArray& text = lines_[i].text;
      // Searching the bytes is sound in both encodings, as an equals sign is one byte there and
      // never part of a longer UTF-8 character. Setting new on "Key =  old" gives "Key =  new";
      // whatever followed the blanks is replaced, old quotes included.
      qsizetype at = text.indexOf('=') + 1;
      while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
      lines_[i].text = text.left(at) + encode(value);
      return true;
    }
    if (!trimmedBlanks(decode(lines_[i].text)).isEmpty()) last = i;
  }
  // The line may be the file's last and lack a line end; the new entry would then be joined to it.
  if (lines_[last].eol.isEmpty()) lines_[last].eol = eol_;
  lines_.insert(last + 1, {encode(name + u'=' + value), eol_});
  return true;
}

QByteArray IniFile::content() const {
  QByteArray out;
  for (const Line& l : lines_) out += l.text + l.eol;
  return out;
}

}  // namespace plat
