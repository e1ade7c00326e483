/*
 * Registers sample links and news items with an InstallationBuilder and ties each one to articles.
 * The link helper turns headwords into article ids through ids and puts the site prefix before the
 * path, while the news items call addAktuell directly and look up their ids inline.
 */
#include "tools/builder/Installation.h"
#include "tools/builder/content/Content.h"

namespace tools::content {

namespace {

// Ends in a slash, so the paths given to link must not start with one. The host is the local
// machine, so the links do not point to a public site.
const QString kSite = QStringLiteral("http://127.0.0.1:8931/");

void link(InstallationBuilder& b, const Ids& ids, const char* path, const char* title, const char* info,
          std::initializer_list<const char*> headwords) {
  // Keeps the order of the headwords, so {"Alpen", "Wetter"} gives the id for Alpen first.
  // Repeated headwords would not be merged.
  std::vector<qint64> articles;
  for (const char* h : headwords) articles.push_back(ids(QString::fromUtf8(h)));
  b.addLink(kSite + QString::fromUtf8(path), QString::fromUtf8(title), QString::fromUtf8(info), articles);
}

}  // namespace

void addLinksAndNews(InstallationBuilder& b, const Ids& ids) {
  link(b, ids, "alpen/nationalparks", "Nationalparks der Alpen",
       "Schutzgebiete von Frankreich bis Slowenien.", {"Alpen"});
  link(b, ids, "alpen/wetter", "Bergwetter", "Aktuelle Wetterberichte für die Alpen.", {"Alpen", "Wetter"});
  link(b, ids, "alpen/huetten", "Alpenvereinshütten", "Verzeichnis der Hütten mit Öffnungszeiten.",
       {"Alpen"});
  link(b, ids, "alpen/gletscher", "Gletschermessungen", "Wie die Gletscher der Alpen schrumpfen.",
       {"Alpen", "Gletscher"});
  link(b, ids, "alpen/geologie", "Geologie der Alpen", "Wie das Gebirge entstanden ist.",
       {"Alpen", "Gebirge"});
  // The spaces reach addLink unchanged because link only joins the strings: two land directly
  // after the slash of kSite and two at the end. Trimming them here would make the description
  // untrue.
  link(b, ids, "  raumfahrt/erde  ", "Die Erde von oben",
       "Satellitenbilder der Erde. (Die Adresse ist mit Leerzeichen gespeichert, die beim Öffnen entfallen.)",
       {"Erde"});
  link(b, ids, "raumfahrt/planeten", "Planeten im Überblick", "Bilder und Daten der acht Planeten.",
       {"Sonnensystem", "Planet"});
  link(b, ids, "literatur/goethe", "Goethe-Museum", "Leben und Werk des Dichters.", {"Goethe"});
  link(b, ids, "musik/mozart", "Mozart-Haus", "Das Geburtshaus in Salzburg.", {"Mozart"});
  link(b, ids, "zoo/savanne", "Tiere der Savanne", "Löwen, Elefanten und Giraffen.", {"Löwe", "Elefant"});
  link(b, ids, "technik/computer", "Geschichte des Computers", "Von der Rechenmaschine zum Smartphone.",
       {"Computer"});
  link(b, ids, "boerse/kurse", "Börsenkurse", "Kurse und Indizes des Tages.",
       {"Börse", "Aktie", "Aktienindex"});
  link(b, ids, "sport/olympia", "Olympische Bewegung", "Geschichte und Ergebnisse der Spiele.",
       {"Olympische Spiele"});

  // This text goes through ids.resolve because it contains a [[Gletscher]] reference; the two news
  // texts below have none and are passed as they stand.
  b.addAktuell("15.03.2024", "Neue Gletschermessung",
               ids.resolve("<B_F>Die Gletscher schrumpfen weiter.<D><NZ>Die jährliche Messung zeigt: Der "
                           "Aletschgletscher ist wieder um über 50 Meter kürzer geworden. Mehr dazu unter "
                           "[[Gletscher]]."),
               {ids("Alpen"), ids("Gletscher")});
  b.addAktuell(
      "03.10.2024", "Tag der Deutschen Einheit",
      "<B_F>34 Jahre Deutsche Einheit<D><NZ>Am 3. Oktober feiert Deutschland die Wiedervereinigung von 1990.",
      {ids("Deutschland")});
  b.addAktuell("01.07.2024", "Neuer Rekordrechner",
               "Ein neuer Supercomputer schafft mehr als eine Trillion Rechenschritte in der Sekunde.",
               {ids("Computer"), ids("Prozessor")});
}

}  // namespace tools::content
