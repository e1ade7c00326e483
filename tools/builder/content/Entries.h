// The sample's headwords and articles, section by section. Article texts are
// markup in which "[[Headword]]" and "[[Headword|label]]" stand for article
// links; the sample resolves them to "<L_id>label<END>" once every entry has
// its ID.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tools::content {

struct Entry {
  QString druckwort;
  QString vorname;
  QString anhang;
  QStringList sections;
  QString sort1, sort2, sort3;
  QString text;
};

struct WordEntry {
  QString druckwort;
  QString text;
};

std::vector<Entry> kernbuchEntries();
std::vector<Entry> personEntries();
std::vector<Entry> countryEntries();
std::vector<Entry> animalEntries();
std::vector<Entry> medicineEntries();
std::vector<Entry> computingEntries();
std::vector<Entry> stockEntries();
std::vector<Entry> olympicEntries();
std::vector<WordEntry> foreignWords();
std::vector<WordEntry> englishWords();  // DE 'E'
std::vector<WordEntry> germanWords();   // DE 'D'

}  // namespace tools::content
