// Text helpers of the builder: the plain text of article markup for the
// full-text rows and the sort and search key of a headword.
#pragma once

#include <QString>

namespace tools {

// The article as the full-text search sees it: every tag replaced by a blank,
// punctuation dropped, runs of blanks made one, and one blank at each end, so
// that every word stands between two blanks (the search pattern is "* word *").
QString fullText(const QString& markup);
// The same with the punctuation kept beside its words ("Nord-Süd", "(Berg)",
// "Haus,"), as an encyclopedia's plain texts have it.
QString plainText(const QString& markup);

// The sort and search key (`Sorthaupt`): lower case, with the folding the
// incremental search applies (umlauts and ç to their base letters; _ ' ` ´ left
// out); ß stays.
QString sortKey(const QString& headword);

}  // namespace tools
