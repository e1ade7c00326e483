/*
 * Numbers all articles of the sample, resolves the links between them and passes them to the
 * builder. addEntries works in two passes: first each headword gets its ID, then each text is
 * resolved and added, since articles link forward as well as back. Outlines and the dictionary
 * words follow. The returned Ids is what the other content parts use to turn headwords into IDs.
 */
#include <QRegularExpression>

#include "platform/core/Error.h"
#include "tools/builder/Installation.h"
#include "tools/builder/content/Content.h"
#include "tools/builder/content/Entries.h"

namespace tools::content {

// A repeated headword throws, because a plain insert would replace the first ID silently and send
// links to the wrong article.
void Ids::add(const QString& headword, qint64 id) {
  if (ids_.contains(headword))
    throw plat::Error(QStringLiteral("Das Stichwort „%1“ steht zweimal im Beispiel.").arg(headword));
  ids_.insert(headword, id);
}

qint64 Ids::operator()(const QString& headword) const {
  const auto it = ids_.constFind(headword);
  if (it == ids_.constEnd())
    throw plat::Error(QStringLiteral("Das Beispiel verweist auf das fehlende Stichwort „%1“.").arg(headword));
  return *it;
}

// Works in two passes, first the double square brackets, then the braces on the result, so an ID
// placeholder may also stand inside a link label. With Alpen at ID 2, "[[Alpen|die Berge]]"
// becomes "<L_2>die Berge<END>", and "{{id:Alpen}}" just "2". An unknown headword throws.
QString Ids::resolve(const QString& text) const {
  // The first group is the headword, the second the optional label. Neither may contain a closing
  // square bracket, but a label may hold tags.
  static const QRegularExpression link(QStringLiteral(R"(\[\[([^\]|]+)(?:\|([^\]]+))?\]\])"));
  static const QRegularExpression id(QStringLiteral(R"(\{\{id:([^}]+)\}\})"));
  QString out;
  qsizetype last = 0;
  for (const auto& m : link.globalMatch(text)) {
    out += text.mid(last, m.capturedStart() - last);
    // Without a label the second group is empty and the headword itself is shown.
    const QString label = m.capturedLength(2) ? m.captured(2) : m.captured(1);
    out += QStringLiteral("<L_%1>%2<END>").arg((*this)(m.captured(1))).arg(label);
    last = m.capturedEnd();
  }
  // Adds the text behind the last link, or the whole text if there was no link.
  out += text.mid(last);
  QString result;
  last = 0;
  for (const auto& m : id.globalMatch(out)) {
    result += out.mid(last, m.capturedStart() - last) + QString::number((*this)(m.captured(1)));
    last = m.capturedEnd();
  }
  return result + out.mid(last);
}

namespace {

// The order of the parts fixes the article IDs, as addEntries numbers the entries by their place.
// The general articles come first, so an entry added there shifts the IDs of the sections behind
// it.
std::vector<Entry> allEntries() {
  std::vector<Entry> all;
  for (auto part : {kernbuchEntries(), personEntries(), countryEntries(), animalEntries(), medicineEntries(),
                    computingEntries(), stockEntries(), olympicEntries()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Needs the complete Ids, since Deutschland and Goethe come from other sections than the first
// articles. A title list is tied to its article only through the headword, so changed headings
// have to be carried over here by hand.
void addOutlines(InstallationBuilder& b, const Ids& ids) {
  b.addOutline(ids("Willkommen"),
               {"Schriften und Größen", "Tabulatoren", "Bilder im Text", "Verweise", "Medien"});
  b.addOutline(ids("Alpen"),
               {"Entstehung", "Gliederung", "Klima", "Pflanzen und Tiere", "Mensch und Wirtschaft"});
  b.addOutline(ids("Erde"), {"Zahlen", "Aufbau", "Wasser und Luft", "Bewegungen"});
  b.addOutline(ids("Sonnensystem"),
               {"Die Planeten", "Die inneren Planeten", "Die äußeren Planeten", "Kleine Körper",
                "Merkur und Venus", "Erde und Mars", "Jupiter und Saturn", "Uranus und Neptun"});
  b.addOutline(ids("Deutschland"), {"Landschaft", "Geschichte", "Staat", "Wirtschaft"});
  b.addOutline(ids("Goethe"), {"Leben", "Weimar", "Werke"});
}

}  // namespace

Ids addEntries(InstallationBuilder& b) {
  const std::vector<Entry> entries = allEntries();
  Ids ids;
  // Read once before any headword is added; both loops then count from this value, so the ID a
  // link was resolved to is the ID its article gets.
  const qint64 first = b.nextArticleId();
  for (size_t i = 0; i < entries.size(); ++i) ids.add(entries[i].druckwort, first + qint64(i));
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    b.addHeadword({.id = first + qint64(i),
                   .druckwort = e.druckwort,
                   .vorname = e.vorname,
                   .anhang = e.anhang,
                   .sort1 = e.sort1,
                   .sort2 = e.sort2,
                   .sort3 = e.sort3,
                   .sections = e.sections,
                   .artikel = ids.resolve(e.text)});
  }
  addOutlines(b, ids);
  // The texts of the dictionary words go to the builder unresolved, so double square brackets
  // would stay in them as they are.
  for (const WordEntry& w : foreignWords()) b.addForeignWord(w.druckwort, w.text);
  // A separate map keeps the English words apart from the articles, so a word spelled like an
  // article does not count as a duplicate.
  Ids words;
  for (const WordEntry& w : englishWords()) words.add(w.druckwort, b.addEnglish(w.druckwort, 'E', w.text));
  for (const WordEntry& w : germanWords()) b.addEnglish(w.druckwort, 'D', w.text);
  // The prefix keeps this ID of the English dictionary from colliding with an article headword. It
  // is added after the articles were resolved, so it serves the content parts that receive the
  // returned Ids.
  ids.add(QStringLiteral("en:house"), words(QStringLiteral("house")));
  return ids;
}

}  // namespace tools::content
