#include "tools/builder/Generated.h"

#include "platform/db/Database.h"
#include "tools/builder/Text.h"

namespace tools {

namespace {

const char* const kSyllables[] = {"ka", "lo",  "mer", "tin", "sa", "rel", "bo", "quin",
                                  "da", "fen", "gu",  "hal", "ni", "pas", "ru", "ster",
                                  "vo", "wen", "zi",  "ber", "mo", "lan", "te", "dor"};
constexpr int kSyllableCount = sizeof(kSyllables) / sizeof(kSyllables[0]);

const char* const kWords[] = {"Gebiet", "Wasser", "Stadt", "Geschichte", "Wald", "Berg", "Handel", "Sprache",
                              "Kunst",  "Zeit",   "Licht", "Feld",       "Weg",  "Haus", "Musik",  "Regel"};
constexpr int kWordCount = sizeof(kWords) / sizeof(kWords[0]);

QString word(int n) {
  QString w;
  for (int i = 0; i < 3; ++i) {
    w += QString::fromLatin1(kSyllables[n % kSyllableCount]);
    n /= kSyllableCount;
  }
  w[0] = w[0].toUpper();
  return w;
}

QString article(int n, qint64 firstId, int count) {
  const QString a = QString::fromLatin1(kWords[n % kWordCount]);
  const QString b = QString::fromLatin1(kWords[(n / kWordCount) % kWordCount]);
  const qint64 other = firstId + (n * 7919 + 13) % count;
  return QStringLiteral(
             "<B_F>%1<D> ist ein erfundener Begriff aus dem Bereich %2. Er beschreibt eine Form von %3 "
             "und steht hier, damit lange Listen geprüft werden können.<NZ>Siehe auch <L_%4>%5<END>.")
      .arg(generatedHeadword(n), a, b)
      .arg(other)
      .arg(generatedHeadword(int(other - firstId)));
}

}  // namespace

QString generatedHeadword(int n) { return word(n) + QStringLiteral(" %1").arg(n + 1); }

void writeGeneratedHeadwords(plat::Database& db, qint64 firstId, int count, const QString& section) {
  const QString headwordSql =
      QStringLiteral(
          "INSERT INTO Lexikon_Druckwort (ID, Druckwort, vorname, Druckwort_Anhang, Sorthaupt, %1) "
          "VALUES (?, ?, '', '', ?, True)")
          .arg(section);
  const QString articleSql = QStringLiteral("INSERT INTO Lexikon_Artikel (ID, Artikel) VALUES (?, ?)");
  const QString fullTextSql = QStringLiteral("INSERT INTO Volltextsuche (ID, Artikel_NurText) VALUES (?, ?)");
  for (int n = 0; n < count; ++n) {
    const qint64 id = firstId + n;
    const QString headword = generatedHeadword(n);
    const QString text = article(n, firstId, count);
    db.Execute(headwordSql, {id, headword, sortKey(headword)});
    db.Execute(articleSql, {id, text});
    db.Execute(fullTextSql, {id, fullText(text)});
  }
}

}  // namespace tools
