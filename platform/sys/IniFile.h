// An INI file held as its lines of bytes, read and changed the way the
// system's profile functions do it: section and key names are compared
// without regard to case, and setting a value rewrites that one line (or adds
// one), so comments, order, blank lines, line endings and the encoding of
// every other line stay byte for byte as they were.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace plat {

class IniFile {
 public:
  // Ansi: Windows-1252, as WIN.INI and SYSTEM.INI; Utf8: the installation's own file.
  enum class Encoding { Ansi, Utf8 };

  explicit IniFile(const QByteArray& content = {}, Encoding encoding = Encoding::Ansi);

  // The value of the first matching key of the first matching section, with
  // blanks around it and one pair of enclosing quotes removed; nullopt when absent.
  std::optional<QString> value(const QString& section, const QString& key) const;
  // The lines of the first matching section as text, its header first, up to
  // the next header; empty when there is no such section.
  QStringList sectionLines(const QString& section) const;
  // Every key and value of the first matching section, in file order.
  QList<std::pair<QString, QString>> entries(const QString& section) const;
  // Sets the value: in place when the key exists, else as a new line after the
  // section's last entry, else in a new section at the end of the file.
  // Refused (false, nothing changed) when a name or the value holds CR or LF.
  bool setValue(const QString& section, const QString& key, const QString& value);

  QByteArray content() const;

 private:
  struct Line {
    QByteArray text;
    QByteArray eol;
  };
  QString decode(const QByteArray& bytes) const;
  QByteArray encode(const QString& text) const;
  std::optional<QString> sectionName(qsizetype line) const;
  qsizetype findSection(const QString& section) const;
  // The end of the section starting at `header`: the next header or the file's end.
  qsizetype sectionEnd(qsizetype header) const;
  std::optional<std::pair<QString, QString>> entry(qsizetype line) const;

  QList<Line> lines_;
  Encoding encoding_;
  QByteArray eol_;
};

}  // namespace plat
