/*
 * Cuts a command into words in one pass, with a single index that readQuoted moves on past each
 * quoted word. mciQuote is the inverse for one word: what it doubles, readQuoted halves again.
 */
#include "platform/mm/MciTokenizer.h"

#include "platform/mm/MciErrors.h"

namespace plat {
namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Reads the quoted word that starts at command[i]; i ends after the closing quote.
int readQuoted(const QString& command, qsizetype& i, QString& word) {
  ++i;
  for (;;) {
    if (i >= command.size()) return mcierr::NoClosingQuote;
    const QChar c = command[i++];
    if (c != u'"') {
      word += c;
      continue;
    }
    // Two quotes in a row are one literal quote: "a""b" yields a"b.
    if (i < command.size() && command[i] == u'"') {
      word += u'"';
      ++i;
      continue;
    }
    return (i < command.size() && !isBlank(command[i])) ? mcierr::ExtraCharacters : mcierr::None;
  }
}
}  // namespace

QString mciQuote(const QString& path) {
  QString quoted = path;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

int mciTokenize(const QString& command, QStringList& words) {
  words.clear();
  qsizetype i = 0;
  while (i < command.size()) {
    if (isBlank(command[i])) {
      ++i;
      continue;
    }
    QString word;
    if (command[i] == u'"') {
      if (const int error = readQuoted(command, i, word)) return error;
    } else {
      while (i < command.size() && !isBlank(command[i])) word += command[i++];
    }
    // Also reached with an empty word for "", so an empty argument keeps its place.
    words << word;
  }
  return mcierr::None;
}

}  // namespace plat
