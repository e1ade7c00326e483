/*
 * Supplies the lexicon articles on countries, animals, medicine, computing, the stock market and
 * the Olympic Games, and the word lists for foreign, English and German words. Articles go through
 * a thin helper per subject, which fixes the section names and hands over to the shared function
 * in, where the Entry is put together. Word lists skip that path: a small lambda pairs a headword
 * with its text in a WordEntry. The functions share no state and can be called in any order. Links
 * in the article texts are still plain double-bracket names when the lists are returned.
 */
#include "tools/builder/content/Entries.h"

namespace tools::content {

namespace {

// The common end of all the article helpers below. sort1 and sort2 are two free sorting values
// whose meaning depends on the section: a continent for countries, class and order for animals, a
// subject area for computing, a theme for the Olympics. A section that has no use for one passes
// an empty literal.
Entry in(QStringList sections, const char* druckwort, const char* anhang, const char* sort1,
         const char* sort2, const char* text) {
  // Filled by position. The two empty braces are the second and seventh fields, where the person
  // articles put first name and birth year; leaving one out would shift all later values by a
  // place. sections is taken by value and moved into the entry, which spares a copy, so it must
  // not be read again after this point. The remaining arguments are converted from UTF-8 and
  // copied, so the entry stays valid without the literals.
  return {QString::fromUtf8(druckwort),
          {},
          QString::fromUtf8(anhang),
          std::move(sections),
          QString::fromUtf8(sort1),
          QString::fromUtf8(sort2),
          {},
          QString::fromUtf8(text)};
}

// Countries belong to two sections, the main one and their own, as persons do. The other helpers
// below name a single section, so their articles are not listed in kernbuch.
Entry land(const char* name, const char* gruppe, const char* text) {
  // Staat is the same addition for all countries, so it is set here and not repeated in each row.
  // gruppe is the continent and becomes the first sorting value; the second stays empty.
  return in({QStringLiteral("kernbuch"), QStringLiteral("Laenderlex")}, name, "Staat", gruppe, "", text);
}

// The one helper here that uses both sorting values, the class first and the order within it
// second. For the lion these are Säugetiere and Raubtiere.
Entry tier(const char* name, const char* klasse, const char* ordnung, const char* text) {
  // Both values are free text and nothing checks their spelling, so a typing error in a class
  // would create a new group beside the intended one.
  return in({QStringLiteral("Tierlex")}, name, "", klasse, ordnung, text);
}

// Takes no grouping value, so medical articles can be told apart only by their headword.
Entry med(const char* name, const char* text) {
  // The three empty literals are the addition and the two sorting values, in that order.
  return in({QStringLiteral("Medizinlex")}, name, "", "", "", text);
}

// fach is the subject area and goes into the first sorting value, where animals have their class.
Entry edv(const char* name, const char* fach, const char* text) {
  // A single section and no second sorting value, so two articles with the same fach have no finer
  // order than their headwords.
  return in({QStringLiteral("Computerlex")}, name, "", fach, "", text);
}

// Has the same shape as med, with the section name as the only difference.
Entry boerse(const char* name, const char* text) {
  // Each call builds its own one-element section list, which in then takes over.
  return in({QStringLiteral("Boersenlex")}, name, "", "", "", text);
}

// thema fills the first sorting value, for example Symbole or Wintersport.
Entry oly(const char* name, const char* thema, const char* text) {
  // The section name starts with a small letter here, unlike the other subject sections. It is an
  // identifier, so it shouldn't be changed to match them without checking who looks it up.
  return in({QStringLiteral("olympialex")}, name, "", thema, "", text);
}

// A raw string that can be written as one piece and may hold quotes without backslashes. The four
// marks REF_1 to REF_4 stand before the chapters Landschaft, Geschichte, Staat and Wirtschaft, and
// the closing line lists GO_1 to GO_4 with the same titles, so number and title have to be changed
// in both places when a chapter is added or moved. In the table at the top, T_0 stands before each
// label and T_6 before its value, and a last T_0 comes before the running text begins.
const char* const kDeutschland =
    R"~(<B_G><B_F>Bundesrepublik Deutschland<D><NZ><T_0>Hauptstadt<T_6>Berlin<NZ><T_0>Fläche<T_6>357 588 km<B_H>2<D><NZ><T_0>Einwohner<T_6>rund 84 Millionen<NZ><T_0>Amtssprache<T_6>Deutsch<NZ><T_0>Währung<T_6>Euro<NZ><T_0><NZ><REF_1><B_G><B_F>Landschaft<D><B_L>Deutschland reicht von Nord- und Ostsee bis zu den [[Alpen]]. Im Norden liegt das flache Norddeutsche Tiefland, in der Mitte erheben sich Mittelgebirge wie Harz, Eifel und Thüringer Wald, im Süden das Alpenvorland mit der [[Zugspitze]] als höchstem Berg. Die größten Flüsse sind [[Rhein]], Elbe und [[Donau]].<NZ><NZ><REF_2><B_G><B_F>Geschichte<D><B_L>Das Deutsche Reich wurde 1871 gegründet. Nach dem Ersten Weltkrieg entstand die Weimarer Republik. Nach dem Zweiten Weltkrieg wurde das Land geteilt: 1949 entstanden die Bundesrepublik Deutschland und die Deutsche Demokratische Republik. Am 9. November 1989 fiel die Berliner Mauer, am 3. Oktober 1990 wurde Deutschland wiedervereinigt.<NZ><NZ><REF_3><B_G><B_F>Staat<D><B_L>Deutschland ist ein Bundesstaat aus 16 Ländern und eine parlamentarische [[Demokratie]]. Staatsoberhaupt ist der Bundespräsident, die Regierung führt der Bundeskanzler. Das Parlament ist der Bundestag in Berlin.<NZ><NZ><REF_4><B_G><B_F>Wirtschaft<D><B_L>Deutschland ist eine der größten Volkswirtschaften der Welt. Wichtige Branchen sind Fahrzeugbau, Maschinenbau, Chemie und Elektrotechnik. Frankfurt am Main ist Sitz der Europäischen Zentralbank und einer großen [[Börse]].<NZ><NZ><GO_1>Landschaft<END> · <GO_2>Geschichte<END> · <GO_3>Staat<END> · <GO_4>Wirtschaft<END>)~";

}  // namespace

// The countries are listed by continent, with Deutschland first and not in alphabetical order.
// Other articles link to these names: Goethe's to Italien, and the quiz to Deutschland, Kanada,
// Kenia and Schweiz. A renamed country therefore needs the same change in those texts.
std::vector<Entry> countryEntries() {
  // The second argument is the continent used for grouping. North and South America share one
  // group, so Brasilien and Kanada both have Amerika. A link may show a different word from the
  // one it leads to: the text on Österreich writes Mozart before the bar as the target and Mozarts
  // after it as the visible form, because the grammar needs the ending while the target has to be
  // the headword.
  return {
      land("Deutschland", "Europa", kDeutschland),
      land("Österreich", "Europa",
           "Österreich ist ein Alpenstaat in Mitteleuropa mit der Hauptstadt Wien. Zwei Drittel des Landes "
           "liegen in "
           "den [[Alpen]]; die [[Donau]] durchfließt den Norden. Bekannt ist Salzburg, die Geburtsstadt "
           "[[Mozart|Mozarts]]."),
      land("Schweiz", "Europa",
           "Die Schweiz ist ein Bundesstaat aus 26 Kantonen mit vier Landessprachen: Deutsch, Französisch, "
           "Italienisch und Rätoromanisch. Bundesstadt ist Bern. In den Schweizer [[Alpen]] entspringt der "
           "[[Rhein]]."),
      land(
          "Frankreich", "Europa",
          "Frankreich ist flächenmäßig der größte Staat der Europäischen Union. Hauptstadt ist Paris mit dem "
          "Eiffelturm. Der [[Mont Blanc]] an der Grenze zu Italien ist der höchste Berg der Alpen."),
      land("Italien", "Europa",
           "Italien liegt auf einer stiefelförmigen Halbinsel im Mittelmeer. Die Hauptstadt Rom war "
           "Mittelpunkt des "
           "Römischen Reiches. Italien ist reich an Kunstschätzen, etwa von [[Leonardo da Vinci]]."),
      land("Spanien", "Europa",
           "Spanien nimmt den größten Teil der Iberischen Halbinsel ein. Hauptstadt ist Madrid. Zu Spanien "
           "gehören "
           "auch die Balearen und die Kanarischen Inseln."),
      land("Polen", "Europa",
           "Polen liegt an der Ostsee zwischen Deutschland und der Ukraine. Hauptstadt ist Warschau, die "
           "Geburtsstadt von Marie [[Curie]]."),
      land("Norwegen", "Europa",
           "Norwegen liegt im Westen der Skandinavischen Halbinsel. Die Küste ist von Fjorden zerschnitten. "
           "Im "
           "Sommer geht nördlich des Polarkreises die Sonne nicht unter."),
      land("Japan", "Asien",
           "Japan ist ein Inselstaat im Pazifik mit der Hauptstadt Tokio. Der Vulkan Fuji ist mit 3776 "
           "Metern der "
           "höchste Berg und ein Wahrzeichen des Landes."),
      land("China", "Asien",
           "China ist nach Fläche einer der größten Staaten der Erde. Hauptstadt ist Peking. Die Chinesische "
           "Mauer "
           "ist eines der größten Bauwerke der Welt; in China wurde das [[Papier]] erfunden."),
      land("Ägypten", "Afrika",
           "Ägypten liegt im Nordosten Afrikas am Nil. Hauptstadt ist Kairo. Die Pyramiden von Gizeh sind "
           "über "
           "4500 Jahre alt."),
      land("Kenia", "Afrika",
           "Kenia liegt in Ostafrika am [[Äquator]]. In seinen Nationalparks leben Löwen, Elefanten und "
           "Giraffen. "
           "Hauptstadt ist Nairobi."),
      land("Brasilien", "Amerika",
           "Brasilien ist der größte Staat Südamerikas. Der Amazonas-Regenwald ist das größte "
           "Regenwaldgebiet der "
           "Erde. Hauptstadt ist Brasília."),
      land("Kanada", "Amerika",
           "Kanada ist nach Russland das zweitgrößte Land der Erde. Hauptstadt ist Ottawa. Weite Teile sind "
           "von "
           "[[Wald]] und Seen bedeckt."),
      land("Australien", "Ozeanien",
           "Australien ist Staat und Kontinent zugleich. Hauptstadt ist Canberra. Hier leben Kängurus und "
           "Koalas, "
           "die es sonst nirgends gibt."),
  };
}

// Animals are listed by class: mammals, birds, fish, reptiles and insects, with members of the
// same order next to each other. The grouping values stand in every row, so moving a row changes
// only its place in the list and not its group.
std::vector<Entry> animalEntries() {
  // Three texts end with a media tag: the lion and the eagle with a sound, the penguin with a
  // video. These are ordinary literals, so the quotes inside the tags are escaped. Each tag holds
  // a file name with the prefix HDD: and then the label to show. The eagle's article is headed
  // Steinadler and links to Adler, which is a different headword, so the two names must not be
  // merged.
  return {
      tier("Löwe", "Säugetiere", "Raubtiere",
           "Der Löwe lebt in der Savanne Afrikas in Rudeln. Männchen tragen eine Mähne. Löwen jagen meist in "
           "der "
           "Gruppe; ihr Brüllen ist kilometerweit zu hören.<NZ><SND \"HDD:loewe.wav\", \"Klang: Ein Löwe "
           "brüllt\">"),
      tier("Tiger", "Säugetiere", "Raubtiere",
           "Der Tiger ist die größte Katze der Erde. Er lebt als Einzelgänger in den Wäldern Asiens; sein "
           "gestreiftes Fell tarnt ihn im Unterholz."),
      tier("Hund", "Säugetiere", "Raubtiere",
           "Der Hund stammt vom Wolf ab und ist seit über 15 000 Jahren Begleiter des Menschen. Es gibt "
           "Hunderte "
           "Rassen, vom Chihuahua bis zur Dogge."),
      tier("Katze", "Säugetiere", "Raubtiere",
           "Die Hauskatze stammt von der Falbkatze ab. Katzen sehen in der Dämmerung sehr gut und landen bei "
           "einem "
           "Sturz fast immer auf den Pfoten."),
      tier("Elefant", "Säugetiere", "Rüsseltiere",
           "Elefanten sind die größten Landtiere. Mit dem Rüssel greifen, trinken und riechen sie. Der "
           "Afrikanische "
           "Elefant wiegt bis zu sechs Tonnen."),
      tier("Pferd", "Säugetiere", "Unpaarhufer",
           "Das Pferd wird seit etwa 5500 Jahren als Reit- und Zugtier genutzt. Es ist ein Fluchttier und "
           "kann im "
           "Stehen schlafen."),
      tier("Biber", "Säugetiere", "Nagetiere",
           "Der Biber ist das größte Nagetier Europas. Er fällt Bäume und baut Dämme, die Bäche aufstauen. "
           "Sein "
           "flacher Schwanz dient als Ruder."),
      tier("Eichhörnchen", "Säugetiere", "Nagetiere",
           "Das Eichhörnchen lebt in Wäldern und Parks. Im Herbst vergräbt es Nüsse als Vorrat und vergisst "
           "viele "
           "davon, sodass neue Bäume wachsen."),
      tier("Steinadler", "Vögel", "Greifvögel",
           "Der Steinadler ist ein großer Greifvogel der Gebirge. Er brütet in Felswänden und jagt "
           "Murmeltiere, "
           "Hasen und Schneehühner. Siehe auch [[Adler]].<NZ><SND \"HDD:adler.wav\", \"Klang: Ruf des "
           "Adlers\">"),
      tier(
          "Storch", "Vögel", "Schreitvögel",
          "Der Weißstorch baut sein Nest auf Dächern und Masten. Im Herbst zieht er nach Afrika und kehrt im "
          "Frühjahr zurück. Er klappert mit dem Schnabel."),
      tier("Pinguin", "Vögel", "Pinguine",
           "Pinguine leben auf der Südhalbkugel. Sie können nicht fliegen, schwimmen aber hervorragend. Der "
           "Kaiserpinguin brütet im antarktischen Winter.<NZ><AVI \"HDD:pinguin.mpg\", \"Video: Pinguine\">"),
      tier("Forelle", "Fische", "Lachsfische",
           "Die Forelle lebt in klaren, kühlen Bächen. Sie braucht viel Sauerstoff im Wasser und gilt "
           "deshalb als "
           "Zeichen für sauberes Wasser."),
      tier("Hai", "Fische", "Knorpelfische",
           "Haie sind Knorpelfische, die es seit über 400 Millionen Jahren gibt. Der Walhai ist der größte "
           "Fisch, "
           "frisst aber nur Plankton."),
      tier("Krokodil", "Reptilien", "Panzerechsen",
           "Krokodile leben in tropischen Gewässern. Sie lauern regungslos im Wasser, bis Beute kommt. Ihre "
           "Vorfahren lebten schon zur Zeit der Dinosaurier."),
      tier(
          "Schildkröte", "Reptilien", "Schildkröten",
          "Schildkröten tragen einen Panzer aus Knochenplatten. Riesenschildkröten können über 150 Jahre alt "
          "werden."),
      tier("Biene", "Insekten", "Hautflügler",
           "Die Honigbiene lebt in Völkern mit einer Königin, Tausenden Arbeiterinnen und den Drohnen. Sie "
           "bestäubt Blüten und liefert [[Honig]] und Wachs."),
      tier("Ameise", "Insekten", "Hautflügler",
           "Ameisen leben in Staaten, die Millionen Tiere umfassen können. Eine Ameise kann ein Vielfaches "
           "ihres "
           "eigenen Gewichts tragen."),
  };
}

// The list follows the subject, from organs to illness and prevention, and is not alphabetical.
std::vector<Entry> medicineEntries() {
  // Fieber and Grippe link to each other, so no order of the rows could put every target ahead of
  // the text that uses it. Links can therefore be resolved only once all headwords are known,
  // which is why the texts are returned with the link names still in them. Grippe also points to
  // Impfung further down.
  return {
      med("Herz",
          "Das Herz ist ein Hohlmuskel, der das [[Blut]] durch den Körper pumpt. Es schlägt in Ruhe etwa 60- "
          "bis "
          "80-mal in der Minute und pumpt dabei rund fünf Liter Blut."),
      med("Blut",
          "Das Blut transportiert Sauerstoff, Nährstoffe und Wärme. Ein Erwachsener hat etwa fünf bis sechs "
          "Liter "
          "Blut. Rote Blutkörperchen tragen den Sauerstoff, weiße wehren Krankheitserreger ab."),
      med("Lunge",
          "In der Lunge nimmt das Blut Sauerstoff aus der Atemluft auf und gibt Kohlendioxid ab. Die Lunge "
          "hat "
          "etwa 300 Millionen Lungenbläschen."),
      med("Knochen",
          "Das Skelett eines Erwachsenen besteht aus etwa 206 Knochen. Der längste ist der "
          "Oberschenkelknochen, der "
          "kleinste der Steigbügel im Ohr."),
      med("Zahn",
          "Ein Erwachsener hat 32 Zähne. Der Zahnschmelz ist der härteste Stoff des Körpers. Regelmäßiges "
          "Putzen "
          "schützt vor Karies."),
      med("Fieber",
          "Fieber ist eine erhöhte Körpertemperatur über 38 Grad. Der Körper wehrt sich damit gegen "
          "Krankheitserreger, etwa bei einer [[Grippe]]."),
      med("Grippe",
          "Die Grippe ist eine Infektion mit Influenzaviren. Sie beginnt plötzlich mit hohem [[Fieber]], "
          "Husten und "
          "Gliederschmerzen. Eine [[Impfung]] schützt vor schweren Verläufen."),
      med("Impfung",
          "Bei einer Impfung lernt das Abwehrsystem einen Erreger kennen, ohne krank zu werden. Die erste "
          "Impfung "
          "gegen Pocken führte Edward Jenner 1796 durch."),
      med("Vitamin",
          "Vitamine sind Stoffe, die der Körper in kleinen Mengen braucht, aber nicht selbst bilden kann. "
          "Vitamin C "
          "steckt in Obst und Gemüse, Vitamin D bildet die Haut mit Hilfe von Sonnenlicht."),
      med("Allergie",
          "Bei einer Allergie reagiert das Abwehrsystem auf eigentlich harmlose Stoffe wie Pollen, Hausstaub "
          "oder "
          "Nüsse. Häufige Beschwerden sind Niesen, juckende Augen und Hautausschlag."),
  };
}

// Articles come in blocks by subject area, and the area is repeated in each row because the helper
// keeps no memory of the previous one.
std::vector<Entry> computingEntries() {
  // Every link in this list leads to another headword of the same list, so removing an article
  // here leaves a dangling name in its neighbours: dropping Computer would affect Arbeitsspeicher,
  // Betriebssystem and Programmiersprache. The word Internet is used both as a headword and as a
  // subject area; the two land in different fields and don't collide. In the article on Bit, the
  // tag B_H raises the 8, so the text reads as two to the power of eight, which is 256.
  return {
      edv("Computer", "Hardware",
          "Ein Computer verarbeitet Daten nach einem Programm. Er besteht aus [[Prozessor]], "
          "[[Arbeitsspeicher]], "
          "Massenspeicher wie der [[Festplatte]] sowie Ein- und Ausgabegeräten."),
      edv("Prozessor", "Hardware",
          "Der Prozessor führt die Befehle der Programme aus. Seine Geschwindigkeit misst man unter anderem "
          "an der "
          "Taktfrequenz in Gigahertz."),
      edv("Arbeitsspeicher", "Hardware",
          "Im Arbeitsspeicher liegen die Programme und Daten, mit denen der [[Computer]] gerade arbeitet. "
          "Sein "
          "Inhalt geht beim Ausschalten verloren."),
      edv("Festplatte", "Hardware",
          "Eine Festplatte speichert Daten dauerhaft auf magnetischen Scheiben. Heute ersetzen "
          "Halbleiterlaufwerke "
          "(SSD) sie zunehmend."),
      edv("Betriebssystem", "Software",
          "Das Betriebssystem verwaltet die Geräte eines [[Computer|Computers]] und startet die Programme. "
          "Es stellt "
          "Fenster, Dateien und Netzwerk bereit."),
      edv("Datenbank", "Software",
          "Eine Datenbank speichert Daten geordnet in Tabellen. Mit einer Abfragesprache wie SQL findet man "
          "darin "
          "schnell, was man sucht."),
      edv("Internet", "Internet",
          "Das Internet verbindet Millionen Rechnernetze weltweit. Zu seinen Diensten gehören das World Wide "
          "Web "
          "und die [[E-Mail]]. Seiten im Web zeigt ein [[Browser]] an."),
      edv("E-Mail", "Internet",
          "Eine E-Mail ist ein Brief, der über das [[Internet]] verschickt wird. Die Adresse enthält das "
          "Zeichen @, "
          "gesprochen <B_K>at<D>."),
      edv("Browser", "Internet",
          "Ein Browser ist ein Programm, das Seiten aus dem [[Internet]] anzeigt. Er lädt Texte, Bilder und "
          "Videos "
          "und folgt den Verweisen zwischen den Seiten."),
      edv("Algorithmus", "Programmierung",
          "Ein Algorithmus ist eine eindeutige Folge von Schritten, die eine Aufgabe löst, etwa das "
          "Sortieren einer "
          "Liste. Programme setzen Algorithmen in einer [[Programmiersprache]] um."),
      edv("Programmiersprache", "Programmierung",
          "In einer Programmiersprache schreibt man Anweisungen für den [[Computer]]. Bekannte Sprachen sind "
          "C, "
          "Java und Python."),
      edv("Bit", "Grundlagen",
          "Ein Bit ist die kleinste Einheit der Information: 0 oder 1. Acht Bit bilden ein Byte; ein Byte "
          "kann "
          "2<B_H>8<D> = 256 verschiedene Werte annehmen."),
  };
}

// Stock market terms have no grouping value. They stand in the order in which they explain each
// other, so sorting by headword is left to the user of the list.
std::vector<Entry> stockEntries() {
  // The links stay within this list and several run both ways, such as Aktie and Börse or Hausse
  // and Baisse. Plural forms use the bar: Aktie is the target and Aktien the visible word. The
  // headword Börse is also linked from the long article on Deutschland, so its spelling, umlaut
  // included, matters outside this list too.
  return {
      boerse(
          "Aktie",
          "Eine Aktie ist ein Anteil an einer Aktiengesellschaft. Wer Aktien besitzt, ist Miteigentümer und "
          "erhält oft eine [[Dividende]]. Aktien werden an der [[Börse]] gehandelt."),
      boerse("Börse",
             "An der Börse werden Wertpapiere wie [[Aktie|Aktien]] und [[Anleihe|Anleihen]] gehandelt. "
             "Angebot und "
             "Nachfrage bestimmen den [[Kurs]]. Die größte deutsche Börse ist in Frankfurt am Main."),
      boerse("Dividende",
             "Die Dividende ist der Teil des Gewinns, den eine Aktiengesellschaft an ihre Aktionäre "
             "ausschüttet."),
      boerse("Anleihe",
             "Mit einer Anleihe leiht man einem Staat oder einem Unternehmen Geld und erhält dafür Zinsen. "
             "Am Ende "
             "der Laufzeit wird das Geld zurückgezahlt."),
      boerse(
          "Aktienindex",
          "Ein Aktienindex zeigt die Entwicklung einer Gruppe von Aktien. Der DAX umfasst 40 große deutsche "
          "Unternehmen."),
      boerse("Fonds",
             "Ein Fonds sammelt das Geld vieler Anleger und legt es in vielen Wertpapieren an. So verteilt "
             "sich das "
             "Risiko."),
      boerse("Hausse",
             "Eine Hausse ist eine längere Zeit steigender Kurse an der [[Börse]]. Ihr Symbol ist der Bulle. "
             "Das "
             "Gegenteil ist die [[Baisse]]."),
      boerse(
          "Baisse",
          "Eine Baisse ist eine längere Zeit fallender Kurse. Ihr Symbol ist der Bär. Das Gegenteil ist die "
          "[[Hausse]]."),
      boerse(
          "Kurs",
          "Der Kurs ist der Preis eines Wertpapiers an der [[Börse]]. Er ändert sich laufend mit Angebot und "
          "Nachfrage."),
      boerse("Rendite",
             "Die Rendite gibt an, wie viel eine Geldanlage in einem Jahr einbringt, in Prozent des "
             "eingesetzten "
             "Geldes."),
  };
}

// Rows are grouped by theme: history, symbols, summer sports and winter sports.
std::vector<Entry> olympicEntries() {
  // These texts contain no links of their own, but the quiz links to Olympische Spiele,
  // Marathonlauf, Zehnkampf and Biathlon. Figures given here also appear there as right answers,
  // for instance 42,195 kilometres for the marathon and five for the rings, so a correction has to
  // be made in both files.
  return {
      oly("Olympische Spiele", "Geschichte",
          "Die Olympischen Spiele der Antike fanden ab 776 v. Chr. in Olympia statt. Pierre de Coubertin "
          "belebte sie "
          "neu: 1896 fanden in Athen die ersten Spiele der Neuzeit statt. Seit 1924 gibt es auch "
          "Winterspiele."),
      oly("Olympisches Feuer", "Symbole",
          "Das olympische Feuer wird in Olympia mit einem Hohlspiegel an der Sonne entzündet und in einem "
          "Fackellauf zum Austragungsort gebracht."),
      oly("Olympische Ringe", "Symbole",
          "Die fünf verschlungenen Ringe in Blau, Gelb, Schwarz, Grün und Rot stehen für die fünf Erdteile, "
          "die "
          "durch den Sport verbunden sind."),
      oly("Marathonlauf", "Sommersport",
          "Der Marathonlauf geht über 42,195 Kilometer. Er erinnert an den Boten, der der Sage nach von "
          "Marathon "
          "nach Athen lief, um den Sieg zu melden."),
      oly("Zehnkampf", "Sommersport",
          "Im Zehnkampf treten Athleten an zwei Tagen in zehn Disziplinen an, vom 100-Meter-Lauf bis zum "
          "1500-Meter-Lauf. Der Sieger gilt als König der Athleten."),
      oly("Schwimmen", "Sommersport",
          "Geschwommen wird in den Lagen Freistil, Brust, Rücken und Schmetterling. Das olympische Becken "
          "ist 50 "
          "Meter lang."),
      oly("Turnen", "Sommersport",
          "Im Gerätturnen zeigen Turnerinnen und Turner Übungen an Geräten wie Reck, Barren, Balken und "
          "Boden."),
      oly("Skispringen", "Wintersport",
          "Beim Skispringen zählen Weite und Haltung. Von der Großschanze springen die Besten über 140 Meter "
          "weit."),
      oly("Biathlon", "Wintersport",
          "Biathlon verbindet Skilanglauf und Schießen. Für jeden Fehlschuss muss eine Strafrunde gelaufen "
          "werden."),
      oly("Eiskunstlauf", "Wintersport",
          "Im Eiskunstlauf bewerten Preisrichter Sprünge, Pirouetten und Schrittfolgen zur Musik."),
  };
}

// Word entries have just a headword and a text, with no section names or sorting values, so the
// caller has to know from the function which list it holds.
std::vector<WordEntry> foreignWords() {
  // Captures nothing and exists to keep the rows short. The other two word functions define the
  // same lambda for themselves, so a change to how a word is built has to be made three times.
  auto w = [](const char* word, const char* text) {
    // Both strings are copied out of the literals, and the conversion is what keeps a headword
    // like Resümee intact.
    return WordEntry{QString::fromUtf8(word), QString::fromUtf8(text)};
  };
  // Sorted alphabetically without regard to case: ambivalent stands between Akustik and Bagatelle.
  // A plain comparison by character code would put the small letters last, after Tabu, so a check
  // or a new row should follow the order that ignores case. Each text starts with the language of
  // origin in B_K, then NZ, then the meaning.
  return {
      w("Abonnement",
        "<B_K>französisch<D><NZ>Bezug einer Zeitung oder einer Theaterreihe für einen längeren Zeitraum."),
      w("Akustik", "<B_K>griechisch<D><NZ>Lehre vom Schall; auch die Klangeigenschaft eines Raumes."),
      w("ambivalent", "<B_K>lateinisch<D><NZ>doppelwertig, zwiespältig."),
      w("Bagatelle", "<B_K>französisch<D><NZ>unbedeutende Kleinigkeit; in der Musik ein kurzes Stück."),
      w("Dilemma", "<B_K>griechisch<D><NZ>Zwangslage, Wahl zwischen zwei unangenehmen Möglichkeiten."),
      w("Empathie", "<B_K>griechisch<D><NZ>Fähigkeit, sich in andere hineinzuversetzen."),
      w("Fauxpas", "<B_K>französisch<D><NZ>Verstoß gegen die guten Sitten, Taktlosigkeit."),
      w("Genre", "<B_K>französisch<D><NZ>Gattung, Art, etwa in Literatur, Film oder Musik."),
      w("Hommage", "<B_K>französisch<D><NZ>Huldigung, Ehrerbietung."),
      w("Ironie", "<B_K>griechisch<D><NZ>feiner Spott, bei dem man das Gegenteil des Gesagten meint."),
      w("Klischee", "<B_K>französisch<D><NZ>abgegriffene Vorstellung, eingefahrenes Bild."),
      w("lapidar", "<B_K>lateinisch<D><NZ>kurz und bündig, knapp."),
      w("Metapher", "<B_K>griechisch<D><NZ>bildhafter Ausdruck, etwa <B_K>Flussbett<D>."),
      w("Nuance", "<B_K>französisch<D><NZ>feiner Unterschied, Abstufung."),
      w("paradox", "<B_K>griechisch<D><NZ>scheinbar widersinnig."),
      w("Resümee", "<B_K>französisch<D><NZ>Zusammenfassung, Schlussfolgerung."),
      w("subtil", "<B_K>lateinisch<D><NZ>fein, zart, scharfsinnig."),
      w("Tabu", "<B_K>polynesisch<D><NZ>etwas, worüber man nicht spricht oder was man nicht tut."),
  };
}

// The English to German direction; germanWords holds the same fifteen pairs the other way round.
// The two lists are written separately, so a word added to one does not appear in the other by
// itself.
std::vector<WordEntry> englishWords() {
  // The headword is given twice in a row, once as the plain key and once inside the text with its
  // markup, because nothing here derives one from the other.
  auto w = [](const char* word, const char* text) {
    // The order is headword first and text second; with both being strings, a swap would go
    // unnoticed by the compiler.
    return WordEntry{QString::fromUtf8(word), QString::fromUtf8(text)};
  };
  // A text consists of the word in B_F, the word class in B_K and the translation after NZ. A word
  // with two classes stays a single entry: book and water append the verb with its own heading to
  // the noun, so a headword occurs once in the list.
  return {
      w("apple", "<B_F>apple<D> <B_K>(noun)<D><NZ>der Apfel"),
      w("book",
        "<B_F>book<D> <B_K>(noun)<D><NZ>das Buch<NZ><B_F>to book<D> <B_K>(verb)<D><NZ>buchen, reservieren"),
      w("bread", "<B_F>bread<D> <B_K>(noun)<D><NZ>das Brot"),
      w("car", "<B_F>car<D> <B_K>(noun)<D><NZ>das Auto, der Wagen"),
      w("cat", "<B_F>cat<D> <B_K>(noun)<D><NZ>die Katze"),
      w("city", "<B_F>city<D> <B_K>(noun)<D><NZ>die Stadt, die Großstadt"),
      w("day", "<B_F>day<D> <B_K>(noun)<D><NZ>der Tag"),
      w("dog", "<B_F>dog<D> <B_K>(noun)<D><NZ>der Hund"),
      w("friend", "<B_F>friend<D> <B_K>(noun)<D><NZ>der Freund, die Freundin"),
      w("house", "<B_F>house<D> <B_K>(noun)<D><NZ>das Haus"),
      w("school", "<B_F>school<D> <B_K>(noun)<D><NZ>die Schule"),
      w("sun", "<B_F>sun<D> <B_K>(noun)<D><NZ>die Sonne"),
      w("time", "<B_F>time<D> <B_K>(noun)<D><NZ>die Zeit; das Mal"),
      w("tree", "<B_F>tree<D> <B_K>(noun)<D><NZ>der Baum"),
      w("water", "<B_F>water<D> <B_K>(noun)<D><NZ>das Wasser<NZ><B_F>to water<D> <B_K>(verb)<D><NZ>gießen"),
  };
}

// The German to English direction. It is no exact mirror of englishWords, since the translations
// are chosen for the reader of this side: Stadt gives city and town, while city gives Stadt and
// Großstadt.
std::vector<WordEntry> germanWords() {
  // Local like the others, so the three functions can be changed or removed independently.
  auto w = [](const char* word, const char* text) {
    // The headword is stored without its article, which appears only in the text. Otherwise all
    // nouns would sort under der, die and das.
    return WordEntry{QString::fromUtf8(word), QString::fromUtf8(text)};
  };
  // Read the rows from left to right and then down; in that order the words are alphabetical from
  // Apfel to Zeit. A new word has to be placed by that reading order, not by column.
  return {
      w("Apfel", "<B_F>der Apfel<D><NZ>apple"), w("Auto", "<B_F>das Auto<D><NZ>car"),
      w("Baum", "<B_F>der Baum<D><NZ>tree"),    w("Brot", "<B_F>das Brot<D><NZ>bread"),
      w("Buch", "<B_F>das Buch<D><NZ>book"),    w("Freund", "<B_F>der Freund<D><NZ>friend"),
      w("Haus", "<B_F>das Haus<D><NZ>house"),   w("Hund", "<B_F>der Hund<D><NZ>dog"),
      w("Katze", "<B_F>die Katze<D><NZ>cat"),   w("Schule", "<B_F>die Schule<D><NZ>school"),
      w("Sonne", "<B_F>die Sonne<D><NZ>sun"),   w("Stadt", "<B_F>die Stadt<D><NZ>city, town"),
      w("Tag", "<B_F>der Tag<D><NZ>day"),       w("Wasser", "<B_F>das Wasser<D><NZ>water"),
      w("Zeit", "<B_F>die Zeit<D><NZ>time"),
  };
}

}  // namespace tools::content
