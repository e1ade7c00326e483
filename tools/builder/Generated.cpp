/*
 * Makes up encyclopedia entries from fixed word tables and inserts them into an open database.
 * Everything about an entry is computed from its number: the headword, the two words in its
 * opening sentences, the entry it links to and the seed of its prose. That is why an article can
 * name the headword of its link target without that entry having been written yet.
 * writeGeneratedHeadwords runs through the numbers and writes three rows for each, holding one
 * article at a time.
 */
#include "tools/builder/Generated.h"

#include <QStringList>
#include <cmath>
#include <random>

#include "platform/db/Database.h"
#include "tools/builder/Text.h"

namespace tools {

namespace {

// These syllables and the words in kWords are plain ASCII, which is why they can be read with
// fromLatin1. The prose tables further down contain umlauts and ß and have to go through fromUtf8.
const char* const kSyllables[] = {"ka", "lo",  "mer", "tin", "sa", "rel", "bo", "quin",
                                  "da", "fen", "gu",  "hal", "ni", "pas", "ru", "ster",
                                  "vo", "wen", "zi",  "ber", "mo", "lan", "te", "dor"};
constexpr int kSyllableCount = sizeof(kSyllables) / sizeof(kSyllables[0]);

const char* const kWords[] = {"Gebiet", "Wasser", "Stadt", "Geschichte", "Wald", "Berg", "Handel", "Sprache",
                              "Kunst",  "Zeit",   "Licht", "Feld",       "Weg",  "Haus", "Musik",  "Regel"};
constexpr int kWordCount = sizeof(kWords) / sizeof(kWords[0]);

// Reads n as a number in base 24, lowest digit first, and takes one syllable for each of three
// digits. n = 25 has the digits 1, 1, 0 and gives "Loloka". After 24 · 24 · 24 = 13824 numbers the
// words start again from "Kakaka". n must not be negative, since it is used as an index.
QString word(int n) {
  QString w;
  for (int i = 0; i < 3; ++i) {
    w += QString::fromLatin1(kSyllables[n % kSyllableCount]);
    n /= kSyllableCount;
  }
  w[0] = w[0].toUpper();
  return w;
}

// Words of German prose: the frequent small words first, then nouns (which
// also form compounds), adjectives and verbs, with umlauts and ß among them.
const char* const kSmallWords[] = {
    "der",    "die",  "und", "in",    "den",   "von",   "zu",    "das",     "mit",    "sich",   "des",
    "auf",    "für",  "ist", "im",    "dem",   "nicht", "ein",   "eine",    "als",    "auch",   "es",
    "an",     "er",   "aus", "bei",   "nach",  "wird",  "einer", "um",      "über",   "am",     "durch",
    "vor",    "zum",  "zur", "bis",   "unter", "seit",  "gegen", "während", "sowie",  "jedoch", "wurde",
    "wurden", "sind", "war", "waren", "hat",   "haben", "oder",  "sehr",    "später", "heute"};
// The order matters: noun() takes the position as the frequency rank, so the first entries turn up
// most often.
const char* const kNouns[] = {
    "Stadt",         "Fluss",        "Brücke",      "Straße",       "Gebäude",     "Kirche",    "Bürger",
    "Größe",         "Fläche",       "Küste",       "Insel",        "Gebirge",     "Wasser",    "Garten",
    "Haus",          "Schloss",      "Burg",        "König",        "Kaiser",      "Herzog",    "Grafschaft",
    "Handel",        "Hafen",        "Markt",       "Zeit",         "Jahrhundert", "Krieg",     "Frieden",
    "Vertrag",       "Reich",        "Land",        "Gemeinde",     "Kreis",       "Bezirk",    "Regierung",
    "Verwaltung",    "Schule",       "Universität", "Kunst",        "Musik",       "Sprache",   "Literatur",
    "Malerei",       "Wissenschaft", "Forschung",   "Technik",      "Maschine",    "Eisenbahn", "Bahnhof",
    "Straßenbahn",   "Wald",         "Feld",        "Wiese",        "Tal",         "Berg",      "See",
    "Meer",          "Bucht",        "Quelle",      "Mühle",        "Brunnen",     "Turm",      "Mauer",
    "Tor",           "Platz",        "Rathaus",     "Museum",       "Theater",     "Oper",      "Bibliothek",
    "Gericht",       "Gesetz",       "Ordnung",     "Glaube",       "Kloster",     "Mönch",     "Pfarrer",
    "Bauer",         "Händler",      "Handwerk",    "Zunft",        "Gilde",       "Münze",     "Währung",
    "Steuer",        "Abgabe",       "Ernte",       "Weizen",       "Roggen",      "Gerste",    "Obst",
    "Apfel",         "Birne",        "Wein",        "Bier",         "Salz",        "Eisen",     "Kupfer",
    "Silber",        "Gold",         "Kohle",       "Erz",          "Stein",       "Holz",      "Tier",
    "Vogel",         "Fisch",        "Pferd",       "Rind",         "Schaf",       "Hund",      "Katze",
    "Wolf",          "Bär",          "Fuchs",       "Hirsch",       "Adler",       "Eule",      "Käfer",
    "Schmetterling", "Pflanze",      "Blume",       "Rose",         "Eiche",       "Buche",     "Tanne",
    "Moos",          "Farn",         "Wetter",      "Regen",        "Schnee",      "Wind",      "Sturm",
    "Sonne",         "Mond",         "Stern",       "Gesellschaft", "Familie",     "Kind",      "Frau",
    "Mann",          "Volk",         "Stamm",       "Sitte"};
const char* const kAdjectives[] = {
    "groß",      "klein",    "alt",     "neu",     "lang",        "kurz",      "hoch",     "tief",
    "breit",     "schmal",   "früh",    "spät",    "bekannt",     "berühmt",   "wichtig",  "bedeutend",
    "erste",     "zweite",   "letzte",  "größte",  "ältere",      "jüngere",   "nördlich", "südlich",
    "östlich",   "westlich", "römisch", "deutsch", "französisch", "städtisch", "ländlich", "königlich",
    "kirchlich", "weltlich", "schön",   "schwer",  "leicht",      "heiß",      "kühl",     "grün",
    "weiß",      "schwarz",  "rot",     "blau",    "gelb",        "süß",       "bitter",   "fruchtbar"};
const char* const kVerbs[] = {
    "liegt",      "entstand",   "gehört", "bildet",      "umfasst",  "erreicht", "verbindet", "trennt",
    "beschreibt", "bezeichnet", "zählt",  "entwickelte", "gründete", "baute",    "eroberte",  "verlor",
    "gewann",     "erhielt",    "führte", "brachte",     "prägte",   "förderte", "schützt",   "versorgt",
    "fließt",     "mündet",     "wächst", "blüht",       "lebt",     "ernährt",  "jagt",      "fängt",
    "stieß",      "wies",       "trägt",  "hieß",        "begann",   "endete",   "galt",      "gilt"};

const char* const kDirections[] = {"Nord", "Süd", "Ost", "West", "Nordost", "Südost", "Nordwest", "Südwest"};

// Takes the array length from the type, so it works on the tables themselves and not on pointers.
// In article and writeGeneratedHeadwords the parameter of the same name hides it.
template <class T, size_t N>
constexpr int count(const T (&)[N]) {
  return int(N);
}

// Prose of about `words` words (half to one and a half times) in paragraphs,
// the same for the same n: sentences of small and content words, the frequent
// words most often, now and then a compound noun, a year or a number, commas,
// brackets and quotes.
QString prose(int n, int words) {
  // The seed depends on n alone. Every draw below moves the generator on, so adding, removing or
  // reordering a draw changes the rest of the text.
  std::mt19937 rng(std::uint32_t(n) * 2654435761u + 17u);
  const auto pick = [&](int bound) { return int(rng() % std::uint32_t(bound)); };
  // Zipf-like: low indices far more often than high ones.
  const auto skewed = [&](int bound) {
    // Cubing u pushes the values towards 0: with the 48 adjectives u = 0.5 gives index 6, so half
    // of the draws fall on the first six. The min keeps the index inside the table.
    const double u = std::generate_canonical<double, 32>(rng);
    return std::min(bound - 1, int(bound * u * u * u));
  };
  // Nouns and the compounds of two nouns by Zipf's law over their ranks: the
  // plain nouns are common, a compound of rank r turns up in about 19 / r of
  // the articles.
  const auto noun = [&]() {
    const int nouns = count(kNouns);
    const double u = std::generate_canonical<double, 32>(rng);
    // The 144 nouns make 144 · 145 = 20880 ranks, the plain nouns first and then all pairs. u =
    // 0.5 gives int(144.5) - 1 = 143, the last plain noun, so about half of the draws are plain
    // nouns and the rest compounds.
    const int rank = std::min(nouns * (nouns + 1) - 1, int(std::pow(double(nouns * (nouns + 1)), u)) - 1);
    if (rank < nouns) return QString::fromUtf8(kNouns[rank]);
    // Splits the remaining rank into first and second noun: rank 145 gives k = 1, that is nouns 0
    // and 1, "Stadtfluss".
    const int k = rank - nouns;
    return QString::fromUtf8(kNouns[k / nouns]) + QString::fromUtf8(kNouns[k % nouns]).toLower();
  };
  // For words = 100 this is 50 plus 0 to 100. The loop below finishes its sentence before it tests
  // again, so the text can run over by part of a sentence. words must not be negative.
  const int total = words / 2 + pick(words + 1);
  QString out;
  int done = 0;
  while (done < total) {
    // A sentence has 6 to 20 words; the accesses to sentence[0] and sentence[1] below rely on
    // there being at least two.
    const int length = 6 + pick(15);
    QStringList sentence;
    for (int i = 0; i < length; ++i) {
      // Of ten draws three give a noun, one an adjective and one a verb. The remaining five give
      // small words, except that a quarter of the fives become a number.
      switch (pick(10)) {
        case 0:
        case 1:
          sentence << noun();
          break;
        case 2:
          // Now and then hyphened ("Nord-Süd", "Stadt-Fluss") or in brackets.
          switch (pick(24)) {
            case 0:
              // The two directions are drawn independently, so "Nord-Nord" can occur as well.
              sentence << (pick(3) == 0 ? QString::fromUtf8(kDirections[pick(count(kDirections))]) + u'-' +
                                              QString::fromUtf8(kDirections[pick(count(kDirections))])
                                        : noun());
              break;
            case 1:
              sentence << noun() + u'-' + noun();
              break;
            case 2:
              sentence << u'(' + noun() + u')';
              break;
            default:
              sentence << noun();
          }
          break;
        case 3:
          sentence << QString::fromUtf8(kAdjectives[skewed(count(kAdjectives))]);
          break;
        case 4:
          sentence << QString::fromUtf8(kVerbs[skewed(count(kVerbs))]);
          break;
        case 5:
          if (pick(4) == 0) {
            // Either a year from 1000 to 2019 in brackets or a bare number from 0 to 499.
            sentence << (pick(2) ? QStringLiteral("(%1)").arg(1000 + pick(1020))
                                 : QString::number(pick(500)));
            break;
          }
          // Without a number the slot is filled with a small word, so that each pass adds exactly
          // one word and done stays right.
          [[fallthrough]];
        default:
          sentence << QString::fromUtf8(kSmallWords[skewed(count(kSmallWords))]);
      }
      // The last word gets no comma because the full stop follows it. The first two get none
      // either, so a comma never ends up inside the quotation marks set around the second word
      // below.
      if (i > 1 && i + 1 < length && pick(9) == 0) sentence.last() += u',';
    }
    if (pick(12) == 0) sentence[1] = QStringLiteral("„") + sentence[1] + QStringLiteral("“");
    // An opening bracket or a digit at the start has no upper case and stays as it is.
    sentence[0][0] = sentence[0][0].toUpper();
    out += sentence.join(u' ') + QStringLiteral(". ");
    done += length;
    if (pick(8) == 0) out += QStringLiteral("<NZ>");
  }
  return out;
}

QString article(int n, qint64 firstId, int count, int words) {
  // The first word changes with each entry, the second after every 16 entries: n = 18 gives
  // "Stadt" and "Wasser".
  const QString a = QString::fromLatin1(kWords[n % kWordCount]);
  const QString b = QString::fromLatin1(kWords[(n / kWordCount) % kWordCount]);
  const qint64 other = firstId + (n * 7919 + 13) % count;
  // The arg calls fill the lowest numbers still open, not the next place in the text: first %1 to
  // %3, then the ID in %4, then %5 and %6. The prose therefore lands before the link although it
  // is passed last. Subtracting firstId turns the target's ID back into its entry number.
  return QStringLiteral(
             "<B_F>%1<D> ist ein erfundener Begriff aus dem Bereich %2. Er beschreibt eine Form von %3 "
             "und steht hier, damit lange Listen geprüft werden können.<NZ>%6Siehe auch <L_%4>%5<END>.")
      .arg(generatedHeadword(n), a, b)
      .arg(other)
      .arg(generatedHeadword(int(other - firstId)),
           words > 0 ? prose(n, words) + QStringLiteral("<NZ>") : QString());
}

}  // namespace

// The number keeps headwords apart once the made-up words repeat: entry 0 is "Kakaka 1" and entry
// 13824 is "Kakaka 13825".
QString generatedHeadword(int n) { return word(n) + QStringLiteral(" %1").arg(n + 1); }

void writeGeneratedHeadwords(plat::Database& db, qint64 firstId, int count, const QString& section,
                             int words) {
  // A column name cannot be bound as a parameter, so section is put into the SQL text itself. It
  // must be the name of an existing Yes/No column; addGeneratedHeadwords checks that before it
  // stores the name.
  const QString headwordSql =
      QStringLiteral(
          "INSERT INTO Lexikon_Druckwort (ID, Druckwort, vorname, Druckwort_Anhang, Sorthaupt, %1) "
          "VALUES (?, ?, '', '', ?, True)")
          .arg(section);
  const QString articleSql = QStringLiteral("INSERT INTO Lexikon_Artikel (ID, Artikel) VALUES (?, ?)");
  const QString fullTextSql = QStringLiteral("INSERT INTO Volltextsuche (ID, Artikel_NurText) VALUES (?, ?)");
  for (int n = 0; n < count; ++n) {
    // The same ID goes into all three tables and ties headword, article and search text together.
    const qint64 id = firstId + n;
    const QString headword = generatedHeadword(n);
    const QString text = article(n, firstId, count, words);
    db.Execute(headwordSql, {id, headword, sortKey(headword)});
    db.Execute(articleSql, {id, text});
    db.Execute(fullTextSql, {id, words > 0 ? plainText(text) : fullText(text)});
  }
}

}  // namespace tools
