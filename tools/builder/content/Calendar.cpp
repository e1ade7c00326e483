/*
 * Fills the calendar of the sample with historical events, name days and the life dates of
 * well-known people, taken from fixed tables. addCalendar enters the real events first and notes
 * their days, then gives each remaining day of a leap year a made-up entry, and finally adds name
 * days and lives. Links in the texts of events and lives are resolved through the Ids of the
 * articles, so addEntries must have run before. A link to a headword that the sample lacks ends
 * the run with an exception.
 */
#include <QDate>
#include <QLocale>
#include <QSet>

#include "tools/builder/Installation.h"
#include "tools/builder/content/Content.h"

namespace tools::content {

namespace {

// The date is given in the order day, month, year, and years need not have four digits: the
// eruption of Vesuvius stands with 79. Several events may share a day, as 28 June does with 1914
// and 1919.
struct Event {
  int day, month, year;
  const char* text;
};

// Events of the history tables; "[[...]]" become article links.
const Event kEvents[] = {
    {1, 1, 2002, "In zwölf Ländern der Europäischen Union wird der Euro als Bargeld eingeführt."},
    {15, 1, 2001, "Die freie Online-Enzyklopädie Wikipedia geht ans Netz."},
    {28, 1, 1986, "Die Raumfähre Challenger zerbricht kurz nach dem Start."},
    {11, 3, 2011, "Ein schweres Erdbeben und ein Tsunami treffen die Ostküste von [[Japan]]."},
    {25, 3, 1957, "Mit den Römischen Verträgen wird die Europäische Wirtschaftsgemeinschaft gegründet."},
    {6, 4, 1896, "In Athen werden die ersten [[Olympische Spiele|Olympischen Spiele]] der Neuzeit eröffnet."},
    {12, 4, 1961, "Juri Gagarin umkreist als erster Mensch die [[Erde]]."},
    {14, 4, 1912, "Die Titanic rammt im Nordatlantik einen Eisberg."},
    {15, 4, 1912, "Die Titanic sinkt; über 1500 Menschen kommen ums Leben."},
    {26, 4, 1986, "Im Kernkraftwerk Tschernobyl kommt es zu einem schweren Reaktorunfall."},
    {8, 5, 1945, "Mit der bedingungslosen Kapitulation endet der Zweite Weltkrieg in Europa."},
    {23, 5, 1949, "Das Grundgesetz für die Bundesrepublik [[Deutschland]] wird verkündet."},
    {29, 5, 1953, "Edmund Hillary und Tenzing Norgay erreichen als Erste den Gipfel des Mount Everest."},
    {6, 6, 1944, "Alliierte Truppen landen in der Normandie."},
    {17, 6, 1953, "In der DDR kommt es zu einem Volksaufstand."},
    {28, 6, 1914, "Das Attentat von Sarajevo löst den Ersten Weltkrieg aus."},
    {28, 6, 1919, "Der Friedensvertrag von Versailles wird unterzeichnet."},
    {4, 7, 1776, "Die Vereinigten Staaten erklären ihre Unabhängigkeit."},
    {14, 7, 1789, "Mit dem Sturm auf die Bastille beginnt die Französische Revolution."},
    {20, 7, 1969, "Neil Armstrong betritt als erster Mensch den [[Mond]]."},
    {1, 8, 1291,
     "Nach der Überlieferung schließen Uri, Schwyz und Unterwalden den Bund, aus dem die [[Schweiz]] "
     "hervorgeht."},
    {3, 8, 1492, "Christoph Kolumbus bricht mit drei Schiffen nach Westen auf."},
    {6, 8, 1945, "Eine Atombombe zerstört die japanische Stadt Hiroshima."},
    {13, 8, 1961, "In Berlin beginnt der Bau der Mauer."},
    {24, 8, 79, "Der [[Vulkan]] Vesuv bricht aus und begräbt die Städte Pompeji und Herculaneum."},
    {1, 9, 1939, "Mit dem Überfall auf Polen beginnt der Zweite Weltkrieg."},
    {11, 9, 2001, "Bei Terroranschlägen in New York und Washington sterben fast 3000 Menschen."},
    {3, 10, 1990, "[[Deutschland]] ist wiedervereinigt."},
    {4, 10, 1957, "Mit Sputnik 1 umkreist der erste künstliche Satellit die Erde."},
    {12, 10, 1492, "Kolumbus erreicht eine Insel der Bahamas und betritt damit Amerika."},
    {24, 10, 1945, "Die Vereinten Nationen werden gegründet."},
    {29, 10, 1969,
     "Im ARPANET, dem Vorläufer des [[Internet|Internets]], wird die erste Nachricht verschickt."},
    {31, 10, 1517, "Martin [[Luther]] veröffentlicht seine 95 Thesen."},
    {1, 11, 1755, "Ein Erdbeben zerstört Lissabon."},
    {9, 11, 1989, "Die Berliner Mauer fällt."},
    {24, 11, 1859, "[[Darwin|Charles Darwin]] veröffentlicht sein Buch über die Entstehung der Arten."},
    {10, 12, 1901, "In Stockholm und Oslo werden zum ersten Mal die Nobelpreise verliehen."},
    {14, 12, 1911, "Roald Amundsen erreicht als Erster den Südpol."},
    {17, 12, 1903, "Den Brüdern Wright gelingt der erste Motorflug."},
    {25, 12, 800, "Karl der Große wird in Rom zum Kaiser gekrönt."},
    {26, 12, 2004, "Ein Seebeben im Indischen Ozean löst einen verheerenden Tsunami aus."},
};

// A name day has no year, as it returns each year. The same name may stand on several days, such
// as Johannes on 16 May and 24 June.
struct NameDay {
  int day, month;
  const char* name;
  // Passed on without resolving, so double square brackets would not become a link here. The
  // article field is the way to link a name day.
  const char* text;
  const char* article;  // headword of the linked article, or nullptr
};

// Most entries link to nothing. A headword in the last field must be an article of the sample, as
// Brücke, Sonnensystem, Franziskus and Nikolaus are, otherwise the lookup in addCalendar throws.
const NameDay kNameDays[] = {
    {2, 1, "Basilius", "Basilius der Große, Bischof von Caesarea (4. Jahrhundert).", nullptr},
    {6, 1, "Kaspar, Melchior, Balthasar", "Die Heiligen Drei Könige.", nullptr},
    {17, 1, "Antonius", "Antonius der Große, Einsiedler in Ägypten.", nullptr},
    {20, 1, "Sebastian", "Sebastian, Märtyrer in Rom.", nullptr},
    {21, 1, "Agnes", "Agnes von Rom, Märtyrin.", nullptr},
    {3, 2, "Blasius", "Blasius von Sebaste; am Blasiustag wird der Halssegen erteilt.", nullptr},
    {5, 2, "Agatha", "Agatha von Catania, Märtyrin.", nullptr},
    {14, 2, "Valentin", "Valentin von Terni; der Valentinstag ist der Tag der Verliebten.", nullptr},
    {24, 2, "Matthias", "Der Apostel Matthias.", nullptr},
    {17, 3, "Gertrud", "Gertrud von Nivelles, Äbtissin.", nullptr},
    {19, 3, "Josef", "Josef von Nazaret, der Mann Marias.", nullptr},
    {23, 4, "Georg", "Georg, der Drachentöter.", nullptr},
    {25, 4, "Markus", "Der Evangelist Markus.", nullptr},
    {4, 5, "Florian", "Florian von Lorch, Schutzheiliger der Feuerwehr.", nullptr},
    {16, 5, "Johannes", "Johannes Nepomuk, Brückenheiliger.", "Brücke"},
    {13, 6, "Antonius", "Antonius von Padua.", nullptr},
    {24, 6, "Johannes", "Johannes der Täufer.", nullptr},
    {29, 6, "Peter und Paul", "Die Apostel Petrus und Paulus.", nullptr},
    {11, 7, "Benedikt", "Benedikt von Nursia, Vater des abendländischen Mönchtums.", nullptr},
    {22, 7, "Maria Magdalena", "Jüngerin Jesu.", nullptr},
    {25, 7, "Jakob", "Der Apostel Jakobus der Ältere.", nullptr},
    {26, 7, "Anna", "Anna, die Mutter Marias.", nullptr},
    {10, 8, "Laurentius", "Laurentius von Rom; um seinen Tag fallen viele Sternschnuppen.", "Sonnensystem"},
    {15, 8, "Maria", "Mariä Himmelfahrt.", nullptr},
    {28, 8, "Augustin", "Augustinus von Hippo, Kirchenlehrer.", nullptr},
    {29, 9, "Michael", "Der Erzengel Michael.", nullptr},
    {4, 10, "Franz", "Franz von Assisi, Gründer des Franziskanerordens.", "Franziskus"},
    {15, 10, "Theresa", "Teresa von Ávila, Kirchenlehrerin.", nullptr},
    {16, 10, "Hedwig", "Hedwig von Schlesien.", nullptr},
    {28, 10, "Simon", "Der Apostel Simon.", nullptr},
    {3, 11, "Hubert", "Hubertus von Lüttich, Schutzheiliger der Jäger.", nullptr},
    {11, 11, "Martin", "Martin von Tours teilte seinen Mantel mit einem Bettler.", nullptr},
    {19, 11, "Elisabeth", "Elisabeth von Thüringen.", nullptr},
    {25, 11, "Katharina", "Katharina von Alexandrien.", nullptr},
    {30, 11, "Andreas", "Der Apostel Andreas.", nullptr},
    {4, 12, "Barbara", "Barbara von Nikomedien; am Barbaratag schneidet man Kirschzweige.", nullptr},
    {6, 12, "Nikolaus", "Nikolaus von Myra, der Gabenbringer.", "Nikolaus"},
    {13, 12, "Lucia", "Lucia von Syrakus, die Lichtbringerin.", nullptr},
    {26, 12, "Stephan", "Stephanus, der erste Märtyrer.", nullptr},
    {31, 12, "Silvester", "Papst Silvester I.; am Silvesterabend endet das Jahr.", nullptr},
};

// Birth comes first, then death, each as day, month and year. Three zeros stand for an unknown
// date, as for Gutenberg's birth. Years before Christ are negative and counted as historians do,
// without a year zero: Caesar's death in 44 BC is -44, not -43.
struct Life {
  int bornDay, bornMonth, bornYear, diedDay, diedMonth, diedYear;
  const char* text;  // the person, with a link to the article
};

// The headword before the bar is the short article name, often just the surname, while the label
// shows the full name. Both come from one string, so a renamed person article has to be changed
// here too.
const Life kLives[] = {
    {28, 8, 1749, 22, 3, 1832, "[[Goethe|Johann Wolfgang von Goethe]], deutscher Dichter"},
    {10, 11, 1759, 9, 5, 1805, "[[Schiller|Friedrich Schiller]], deutscher Dichter"},
    {13, 12, 1797, 17, 2, 1856, "[[Heine|Heinrich Heine]], deutscher Dichter"},
    {27, 1, 1756, 5, 12, 1791, "[[Mozart|Wolfgang Amadeus Mozart]], österreichischer Komponist"},
    {17, 12, 1770, 26, 3, 1827, "[[Beethoven|Ludwig van Beethoven]], deutscher Komponist"},
    {31, 3, 1685, 28, 7, 1750, "[[Bach|Johann Sebastian Bach]], deutscher Komponist"},
    {14, 3, 1879, 18, 4, 1955, "[[Einstein|Albert Einstein]], Physiker"},
    {7, 11, 1867, 4, 7, 1934, "[[Curie|Marie Curie]], Physikerin und Chemikerin"},
    {4, 1, 1643, 31, 3, 1727, "[[Newton|Isaac Newton]], englischer Physiker"},
    {15, 2, 1564, 8, 1, 1642, "[[Galilei|Galileo Galilei]], italienischer Astronom"},
    {27, 12, 1571, 15, 11, 1630, "[[Kepler|Johannes Kepler]], deutscher Astronom"},
    {12, 2, 1809, 19, 4, 1882, "[[Darwin|Charles Darwin]], englischer Naturforscher"},
    {14, 9, 1769, 6, 5, 1859, "[[Humboldt|Alexander von Humboldt]], deutscher Naturforscher"},
    {22, 4, 1724, 12, 2, 1804, "[[Kant|Immanuel Kant]], deutscher Philosoph"},
    {10, 11, 1483, 18, 2, 1546, "[[Luther|Martin Luther]], Reformator"},
    {0, 0, 0, 3, 2, 1468, "[[Gutenberg|Johannes Gutenberg]], Erfinder des Buchdrucks"},
    {21, 5, 1471, 6, 4, 1528, "[[Dürer|Albrecht Dürer]], deutscher Maler"},
    {15, 4, 1452, 2, 5, 1519, "[[Leonardo da Vinci]], italienischer Maler und Erfinder"},
    {13, 7, -100, 15, 3, -44, "[[Caesar|Gaius Julius Caesar]], römischer Feldherr"},
};

// So that every day of the year has something: a sample entry pointing to an article.
const char* const kFillerArticles[] = {"Alpen",     "Erde", "Sonnensystem", "Rhein",  "Vulkan", "Buchdruck",
                                       "Eisenbahn", "Mond", "Kalender",     "Schach", "Uhr",    "Musik"};

}  // namespace

// Adds rows as it goes, so if a link fails, the builder already holds the entries made before it.
void addCalendar(InstallationBuilder& b, const Ids& ids) {
  // Holds the days that have a real event, each as month times 100 plus day: 14 July is 714. As a
  // day stays below 100, no two dates share a number, and two events on one day leave a single
  // entry.
  QSet<int> days;
  for (const Event& e : kEvents) {
    // The tables hold UTF-8, so the texts are decoded as such before resolving; otherwise umlauts
    // in headwords such as Dürer would not match.
    b.addEvent(e.day, e.month, e.year, ids.resolve(QString::fromUtf8(e.text)));
    days.insert(e.month * 100 + e.day);
  }
  // A leap year is needed so that the walk also meets 29 February. The year itself does not reach
  // the entries.
  const QDate leapYear(2024, 1, 1);
  // Ends when the date passes into the next year, after 366 steps.
  for (QDate d = leapYear; d.year() == 2024; d = d.addDays(1)) {
    // Looks only at the events, so a day that has nothing but a name day still gets a filler
    // entry. The set must therefore be complete before this loop starts.
    if (days.contains(d.month() * 100 + d.day())) continue;
    // The remainder picks one of the twelve articles in turn, so 12 must stay the length of
    // kFillerArticles. 2 January is day 2 and gets Sonnensystem; 31 December is day 366, remainder
    // 6, and gets Eisenbahn.
    const QString article = QString::fromUtf8(kFillerArticles[d.dayOfYear() % 12]);
    // The year is spread over 1900 to 2019 by the day number: 2 January gives 1902, and 31
    // December, with 366 % 120 = 6, gives 1906. 29 February is day 60 and gives 1960, which is
    // itself a leap year. The month name is asked from the German locale, so it does not depend on
    // the system's language. Day, month and article are filled into the text first, so the
    // brackets around the article name are complete when it is resolved.
    b.addEvent(
        d.day(), d.month(), 1900 + d.dayOfYear() % 120,
        ids.resolve(QStringLiteral("Beispieleintrag für den %1. %2: Hier steht, was an diesem Tag geschah. "
                                   "Zum Weiterlesen: [[%3]].")
                        .arg(d.day())
                        .arg(QLocale(QLocale::German).monthName(d.month()), article)));
  }
  // An ID of 0 means that the name day has no article. The null pointer has to be tested before
  // the lookup, as an empty headword would make it throw.
  for (const NameDay& n : kNameDays)
    b.addNameDay(n.day, n.month, QString::fromUtf8(n.name), QString::fromUtf8(n.text),
                 n.article ? ids(QString::fromUtf8(n.article)) : 0);
  // The dates go through unchanged, zeros and negative years included, so addMemorial has to cope
  // with both.
  for (const Life& l : kLives)
    b.addMemorial(l.bornDay, l.bornMonth, l.bornYear, l.diedDay, l.diedMonth, l.diedYear,
                  ids.resolve(QString::fromUtf8(l.text)));
}

}  // namespace tools::content
