/*
 * Provides the general articles of the sample as a list of entries, with their markup. Five texts
 * are constants above the list because they are long or exercise the markup: the start page, three
 * long articles with pictures, tables and jump marks, and one about tags in small letters. The
 * others stand in the list itself. Two small helpers turn the literals into entries and give them
 * the section. Nothing is resolved or numbered here: addEntries does that later, so texts may name
 * headwords that stand further down or in another section.
 */
#include "tools/builder/content/Entries.h"

namespace tools::content {

namespace {

// Makes an entry from headword and text, with the addition left empty. The literals are UTF-8 and
// are decoded as such, since links find their article by comparing whole headwords: Äquator or
// Brücke read in another encoding would no longer match the links and the calendar tables that
// name them. The text is taken over as it is, with its double square brackets; a wrong link
// therefore shows up only when addEntries resolves the texts and throws.
Entry k(const char* druckwort, const char* text) {
  // The fields are filled by position, so this list has to follow the order of Entry: headword,
  // first name, addition, sections, the three sort fields, text. The braces in second and third
  // place leave first name and addition empty, and those before the text do the same for sort1 to
  // sort3. A QString field put in front of another in Entry could shift the values without an
  // error, as the types would still fit.
  return {QString::fromUtf8(druckwort), {}, {}, {QStringLiteral("kernbuch")}, {}, {}, {},
          QString::fromUtf8(text)};
}

// The addition stands in the middle, so the second argument means the text in one overload and the
// addition in the other. The comma decides which is called. Neighbouring literals are joined by
// the language: without the comma after "Erdtrabant", the addition would become the start of the
// text and the call would still build with the two-argument form. The other way round, a stray
// comma within a text split over two literals would make its first half the addition.
Entry k(const char* druckwort, const char* anhang, const char* text) {
  // Leaves the section and the decoding of headword and text to the shorter form, so a change to
  // these is needed in one place only. The addition is set afterwards.
  Entry e = k(druckwort, text);
  e.anhang = QString::fromUtf8(anhang);
  return e;
}

// The start entry: every tag of the article markup once, explained.
const char* const kWillkommen =
    R"~(<B_GG><B_F>Willkommen im Lexikon<D><B_L>Dieses Beispiel-Lexikon zeigt auf einer Seite, was ein Artikel enthalten kann. Mit den Pfeilen rechts oder dem Rollbalken blättern Sie weiter.<NZ><NZ><B_G><B_F>Inhalt<D><NZ><GO_1>Schriften und Größen<END><NZ><GO_2>Tabulatoren<END><NZ><GO_3>Bilder im Text<END><NZ><GO_4>Verweise<END><NZ><GO_5>Medien<END><NZ><NZ><REF_1><B_G><B_F>Schriften und Größen<D><B_L>Text kann <B_F>fett<D>, <B_K>kursiv<D> oder <B_U>unterstrichen<D> sein, auch <B_F><B_K>fett und kursiv zugleich<D>. Es gibt drei größere Schriftgrade: <B_G>größer<D>, <B_GG>noch größer<D> und <B_GGG>am größten<D>. Formeln brauchen hochgestellte und tiefgestellte Zeichen: E = mc<B_H>2<D> und H<B_T>2<D>O. Ein geschütztes Leerzeichen hält zusammen, was zusammengehört: 100<_>km, Dr.<_>Müller, 5.<_>März.<NZ><NZ><REF_2><B_G><B_F>Tabulatoren<D><B_L><T_0><B_F>Wort<T_5>Wortart<T_10>Bedeutung<D><NZ><T_0>Haus<T_5>Substantiv<T_10>Gebäude zum Wohnen<NZ><T_0>laufen<T_5>Verb<T_10>sich schnell zu Fuß bewegen<NZ><T_0>grün<T_5>Adjektiv<T_10>von der Farbe frischer Blätter<NZ><T_0><NZ><T_2>Ein Tabulator setzt auch den Einzug der folgenden Zeilen: Dieser Absatz beginnt bei der zweiten Marke und bleibt dort, auch wenn er über mehrere Zeilen läuft, bis ein neuer Tabulator kommt.<NZ><T_0>Alle 21 Tabulatormarken:<NZ><T_0>0<T_1>1<T_2>2<T_3>3<T_4>4<T_5>5<T_6>6<T_7>7<T_8>8<T_9>9<T_10>10<T_11>11<T_12>12<T_13>13<T_14>14<T_15>15<T_16>16<T_17>17<T_18>18<T_19>19<T_20>20<NZ><T_0>Zurück am linken Rand.<NZ><NZ><REF_3><B_G><B_F>Bilder im Text<D><B_L>Ein Bild in der Mitte der Seite:<PM_1 "HDD:alpen.jpg">Unter dem Bild geht der Text weiter. Ein Bild am linken Rand lässt den Text neben sich fließen:<PL_2 "HDD:zugspitze.jpg">Die [[Zugspitze]] ist mit 2962 Metern der höchste Berg Deutschlands. Sie liegt im Wettersteingebirge an der Grenze zu [[Österreich]]. Auf ihren Gipfel führen drei Seilbahnen und eine Zahnradbahn. Im Winter ist das Zugspitzplatt ein beliebtes Skigebiet, im Sommer kommen Wanderer und Bergsteiger. Neben dem Bild laufen die Zeilen eingerückt, danach wieder ab dem linken Rand.<NZ><NZ><REF_4><B_G><B_F>Verweise<D><B_L>Verweise führen zu anderen Artikeln, etwa zu den [[Alpen]] oder zu [[Sonnensystem|unserem Sonnensystem]]. Ein Verweis darf über das Zeilenende hinaus laufen: [[Alpen|dieser lange Verweis auf die Alpen reicht bis in die nächste Zeile <D>und bleibt bis zu seinem Ende anklickbar]]. Sprünge führen innerhalb des Artikels zu einer Marke, zum Beispiel <GO_1>zurück zu den Schriften<END>.<NZ><NZ><REF_5><B_G><B_F>Medien<D><B_L>Ein Klick öffnet das Medium in einem kleinen Fenster:<NZ><PIC "HDD:alpen.jpg", "Bild: Die Alpen im Sommer"><NZ><SND "HDD:glocke.wav", "Klang: Eine Kirchenglocke"><NZ><MP3 "HDD:alphorn.mp3", "MP3: Ein Alphorn"><NZ><AVI "HDD:vulkan.mpg", "Video: Ein Vulkan bricht aus"><NZ><TXT "HDD:alpen_wandern.rtf", "Text: Wandern in den Alpen"><NZ><LNK "http://127.0.0.1:8931/alpen", "Internet: Die Alpen im Netz"><NZ><L_PIC_"CD1:matterhorn.jpg","Bild von CD 1: Das Matterhorn">Bild von CD 1: Das Matterhorn<END><NZ><NZ>Viel Freude beim Stöbern!)~";

// The raw string ends only at a closing bracket followed by a tilde and a quote, so quotes and
// round brackets may stand in the text as they are. The jumps GO_1 to GO_5 in the summary lead to
// the marks REF_1 to REF_5 before the headings, and addOutlines lists the same five headings in
// the same order. Whoever adds or moves a chapter has to change the jumps, the marks and that list
// together. In the lists T_1 indents the items, and the T_0 behind them returns to the left
// margin, as an indent holds until the next tab.
const char* const kAlpen =
    R"~(<B_G><B_F>Das höchste Gebirge Europas<D><NZ>Die Alpen erstrecken sich in einem rund 1200 Kilometer langen Bogen von der Mittelmeerküste bei Nizza bis zum Wiener Becken. Sie bedecken Teile von Frankreich, [[Italien]], der [[Schweiz]], Liechtenstein, [[Deutschland]], [[Österreich]] und Slowenien.<PM_1 "HDD:alpen.jpg"><B_K>Blick über die Gipfel der Ostalpen<D><NZ><NZ><B_F>Übersicht<D><NZ><GO_1>Entstehung<END> · <GO_2>Gliederung<END> · <GO_3>Klima<END> · <GO_4>Pflanzen und Tiere<END> · <GO_5>Mensch und Wirtschaft<END><NZ><NZ><REF_1><B_G><B_F>Entstehung<D><B_L>Die Alpen entstanden, als die Afrikanische Platte gegen die Eurasische Platte drückte. Vor etwa 100 Millionen Jahren begann die Auffaltung; vor rund 30 Millionen Jahren hob sich das Gebirge am stärksten. Gesteine, die einst am Grund eines Meeres lagen, findet man heute auf Gipfeln in über 3000 Metern Höhe. Die Eiszeiten formten die Täler: Gletscher schliffen breite Trogtäler aus und hinterließen Seen wie den Bodensee, den Genfersee und den Gardasee.<NZ><NZ>Noch heute heben sich die Alpen jedes Jahr um etwa einen Millimeter, während Wind, Wasser und Frost sie ungefähr ebenso schnell abtragen.<NZ><NZ><REF_2><B_G><B_F>Gliederung<D><B_L>Man teilt die Alpen in Westalpen und Ostalpen. Die Grenze verläuft vom Bodensee über das Rheintal und den Splügenpass zum Comer See.<NZ><T_1>Westalpen: höher und schroffer; hier liegen der [[Mont Blanc]] (4806 m), der höchste Berg der Alpen, und das <L_PIC_"CD1:matterhorn.jpg","Das Matterhorn">Matterhorn<END> (4478 m).<NZ><T_1>Ostalpen: breiter und gegliedert in Nördliche Kalkalpen, Zentralalpen und Südliche Kalkalpen; höchster Gipfel ist der Piz Bernina (4049 m).<NZ><T_0><NZ><PL_2 "HDD:zugspitze.jpg">Zu den Nördlichen Kalkalpen gehört das Wettersteingebirge mit der [[Zugspitze]]. Die Kalkgipfel wirken hell und zerklüftet, weil das Gestein leicht verwittert. In den Zentralalpen dagegen bestehen die Berge meist aus Gneis und Granit. Dort liegen die großen Gletscher, etwa der Aletschgletscher in der Schweiz, der mit über 20 Kilometern Länge der größte der Alpen ist.<NZ><NZ><REF_3><B_G><B_F>Klima<D><B_L>Mit der Höhe sinkt die Temperatur um etwa 0,6 Grad je 100 Meter. In 3000 Metern Höhe liegt die mittlere Jahrestemperatur unter dem Gefrierpunkt. Die Alpen sind eine Wetterscheide: Der Föhn, ein warmer Fallwind, bringt auf der Nordseite plötzlich mildes, klares Wetter. Die Niederschläge sind hoch; an manchen Stellen fallen mehr als 3000 Millimeter im Jahr. Viele Gletscher schmelzen seit dem 19. Jahrhundert ab, besonders schnell seit etwa 1980.<NZ><NZ><REF_4><B_G><B_F>Pflanzen und Tiere<D><B_L>Die Pflanzenwelt ändert sich mit der Höhe in Stufen:<NZ><T_1>bis etwa 1000 m: Laubwald und Felder<NZ><T_1>bis etwa 1800 m: Bergwald aus Fichten und Tannen<NZ><T_1>bis etwa 2400 m: Latschen und Almwiesen<NZ><T_1>darüber: Polsterpflanzen, Flechten, Fels und Eis<NZ><T_0><NZ>Bekannte Alpenpflanzen sind Edelweiß, Enzian und Alpenrose. In den Bergen leben Steinbock, Gämse, Murmeltier und Steinadler; der [[Adler]] kreist über den Graten. Der Bartgeier, der im 19. Jahrhundert ausgerottet war, brütet dank Auswilderung wieder in den Alpen.<NZ><NZ><REF_5><B_G><B_F>Mensch und Wirtschaft<D><B_L>In den Alpen leben etwa 14 Millionen Menschen. Früher lebten sie vor allem von der Almwirtschaft: Im Sommer weidet das Vieh auf den Hochalmen, im Winter steht es im Tal. Heute ist der Tourismus die wichtigste Einnahmequelle. Pässe wie der Brenner und der Sankt Gotthard verbinden seit Jahrhunderten Nord und Süd; lange Tunnel für [[Eisenbahn]] und Straße unterqueren heute das Gebirge. Die Wasserkraft der Alpenflüsse liefert Strom für große Teile Europas.<NZ><NZ><B_K>Siehe auch:<D> [[Gebirge]], [[Gletscher]], [[Europa]])~";

// The figures form a table of two columns: T_0 starts the name and T_8 the value, and the row of
// T_0 alone sets the margin back before the text goes on. The marks REF_1 to REF_3 begin with
// Aufbau, while the outline in addOutlines begins with Zahlen, which has no mark; the place of a
// title in that list is thus not the number of its mark. The inflected link "[[Meer|Meeren]]"
// shows the label but looks up Meer, so a text can use any grammatical form without a headword of
// its own. The raised 2 of the surface ends at its own D tag.
const char* const kErde =
    R"~(<B_G><B_F>Der blaue Planet<D><NZ>Die Erde ist der dritte [[Planet]] von der [[Sonne]] aus und der einzige Himmelskörper, auf dem Leben bekannt ist. Sie ist etwa 4,6 Milliarden Jahre alt.<PM_1 "HDD:erde.jpg"><NZ><B_F>Zahlen<D><NZ><T_0>Durchmesser<T_8>12 742 km<NZ><T_0>Umfang am [[Äquator]]<T_8>40 075 km<NZ><T_0>Abstand zur Sonne<T_8>149,6 Millionen km<NZ><T_0>Umlaufzeit<T_8>365,25 Tage<NZ><T_0>Drehung um sich selbst<T_8>23 Stunden 56 Minuten<NZ><T_0>Oberfläche<T_8>510 Millionen km<B_H>2<D><NZ><T_0><NZ><REF_1><B_G><B_F>Aufbau<D><B_L>Die Erde ist aus Schalen aufgebaut. Außen liegt die feste Kruste, unter den Ozeanen 5 bis 10 Kilometer, unter den Kontinenten bis zu 70 Kilometer dick. Darunter folgt der Mantel, der bis in 2900 Kilometer Tiefe reicht. Sein Gestein ist heiß und fließt sehr langsam; diese Bewegungen verschieben die Platten der Kruste. Im Inneren liegt der Kern aus Eisen und Nickel: außen flüssig, innen fest und über 5000 Grad heiß. Der flüssige äußere Kern erzeugt das Magnetfeld, nach dem sich ein [[Kompass]] richtet.<NZ><NZ><REF_2><B_G><B_F>Wasser und Luft<D><B_L>Rund 71 Prozent der Oberfläche sind von [[Meer|Meeren]] bedeckt. Nur etwa drei Prozent des Wassers ist Süßwasser, und davon ist der größte Teil im Eis der Pole und der Gletscher gebunden. Die Lufthülle, die Atmosphäre, besteht zu 78 Prozent aus Stickstoff und zu 21 Prozent aus Sauerstoff. Sie schützt vor der Strahlung der Sonne und hält die Wärme, sodass die mittlere Temperatur bei etwa 15 Grad liegt. Ohne diesen natürlichen Treibhauseffekt wäre es rund 33 Grad kälter.<NZ><NZ><REF_3><B_G><B_F>Bewegungen<D><B_L>Die Erde dreht sich in knapp 24 Stunden einmal um ihre Achse; so entstehen Tag und Nacht. In einem Jahr umläuft sie die Sonne. Weil ihre Achse um 23,4 Grad geneigt ist, gibt es Jahreszeiten: Im Juni ist die Nordhalbkugel der Sonne zugeneigt und hat Sommer, im Dezember die Südhalbkugel. Der [[Mond]] umkreist die Erde in etwa 27 Tagen und verursacht mit seiner Anziehung Ebbe und Flut.<NZ><NZ><AVI "CD1:erde.mpg", "Video: Die Erde dreht sich"><NZ><NZ><B_K>Siehe auch:<D> [[Sonnensystem]], [[Klima]], [[Vulkan]])~";

// Each row of the planet table uses the same three tabs, T_0, T_6 and T_13, which is what keeps
// the columns in line; a new row needs all three. The two jumps at the end lead back to REF_1 and
// REF_2. In the paragraph on the Earth the link stands inside the bold text, and resolving puts
// its start and END tags between B_F and D, so the tags stay nested. The headword is also used by
// the calendar fillers, the name day of Laurentius and the update notes, and those lookups throw
// if it is renamed.
const char* const kSonnensystem =
    R"~(<B_G><B_F>Die Sonne und ihre Begleiter<D><NZ>Zum Sonnensystem gehören die [[Sonne]], acht Planeten mit ihren Monden, Zwergplaneten wie Pluto, zahllose Asteroiden und Kometen. Es entstand vor etwa 4,6 Milliarden Jahren aus einer Wolke aus Gas und Staub.<NZ><NZ><B_F>Die Planeten<D><NZ><T_0>Planet<T_6>Abstand zur Sonne<T_13>Monde<NZ><T_0>Merkur<T_6>58 Mio. km<T_13>0<NZ><T_0>Venus<T_6>108 Mio. km<T_13>0<NZ><T_0>Erde<T_6>150 Mio. km<T_13>1<NZ><T_0>Mars<T_6>228 Mio. km<T_13>2<NZ><T_0>Jupiter<T_6>778 Mio. km<T_13>95<NZ><T_0>Saturn<T_6>1 433 Mio. km<T_13>146<NZ><T_0>Uranus<T_6>2 872 Mio. km<T_13>28<NZ><T_0>Neptun<T_6>4 495 Mio. km<T_13>16<NZ><T_0><NZ><REF_1><B_G><B_F>Die inneren Planeten<D><B_L><B_F>Merkur<D> ist der kleinste Planet und der Sonne am nächsten. Tagsüber wird er über 400 Grad heiß, nachts kühlt er auf minus 170 Grad ab, weil er keine Lufthülle hat.<NZ><NZ><B_F>Venus<D> ist fast so groß wie die Erde. Ihre dichte Atmosphäre aus Kohlendioxid hält die Wärme fest; mit fast 470 Grad ist sie der heißeste Planet. Als Morgen- und Abendstern ist sie nach dem Mond das hellste Gestirn am Nachthimmel.<NZ><NZ><B_F>Die [[Erde]]<D> ist der einzige Planet mit flüssigem Wasser an der Oberfläche und mit Leben.<NZ><NZ><B_F>Mars<D> erscheint rötlich, weil sein Boden viel Eisenoxid, also Rost, enthält. Auf ihm liegt der Olympus Mons, mit etwa 22 Kilometern Höhe der höchste bekannte [[Vulkan]] des Sonnensystems.<NZ><NZ><REF_2><B_G><B_F>Die äußeren Planeten<D><B_L><B_F>Jupiter<D> ist der größte Planet; er hat mehr als die doppelte Masse aller anderen Planeten zusammen. Sein Großer Roter Fleck ist ein Wirbelsturm, größer als die Erde, der seit Jahrhunderten beobachtet wird.<NZ><NZ><B_F>Saturn<D> ist berühmt für seine Ringe aus Eis und Gestein. Seine Dichte ist so gering, dass er in einem riesigen Ozean schwimmen würde.<NZ><NZ><B_F>Uranus<D> rollt gleichsam auf seiner Bahn, denn seine Achse liegt fast in der Bahnebene.<NZ><NZ><B_F>Neptun<D> ist der äußerste Planet. Er wurde 1846 entdeckt, nachdem man seine Lage aus Störungen der Uranusbahn berechnet hatte.<NZ><NZ><REF_3><B_G><B_F>Kleine Körper<D><B_L>Zwischen Mars und Jupiter kreisen im Asteroidengürtel Millionen Gesteinsbrocken. Jenseits des Neptun liegt der Kuipergürtel mit Pluto, der seit 2006 als Zwergplanet gilt. Kometen sind Klumpen aus Eis und Staub; nähern sie sich der Sonne, bilden sie einen leuchtenden Schweif.<NZ><NZ><GO_1>Zu den inneren Planeten<END> · <GO_2>Zu den äußeren Planeten<END><NZ><NZ><B_K>Siehe auch:<D> [[Mond]], [[Gravitation]])~";

// Shows that tags work in small letters. The link is written with the ID placeholder because
// double square brackets would be resolved to L_ and END in capitals; here only the number is put
// in, so with Alpen at ID 2 the tag reads l_2. The text is joined from three literals, since a raw
// string would keep a backslash and the letter behind it as two characters: the line break of
// carriage return and line feed has to come from the ordinary literal in the middle. The unknown
// tag XYZ near the end is there to be skipped.
const char* const kKleinschreibung =
    R"~(<b_g><b_f>Tags in Kleinbuchstaben<d><nz>Die Markierungen eines Artikels dürfen auch klein geschrieben sein: <b_k>kursiv<d>, <b_u>unterstrichen<d> und ein Verweis auf die <l_{{id:Alpen}}>Alpen<end>. Eine Medienmarkierung dagegen muss groß geschrieben sein.<nz><nz>Auch ein Zeilenumbruch aus Wagenrücklauf und Zeilenvorschub)~"
    "\r\n"
    R"~(bricht die Zeile, genau wie die Markierung NZ.<NZ><XYZ>Eine unbekannte Markierung wird übersprungen.)~";

}  // namespace

// The order counts, as addEntries numbers the entries by their place and takes this list first:
// Willkommen gets the first article ID, Alpen the next. An entry put in the middle raises the IDs
// of those behind it, also in the other sections; links do not suffer, since they go by headword.
// A headword may appear only once in the whole sample, or Ids::add throws. The setting
// Starteintrag names the start entry in small letters, so renaming Willkommen calls for a change
// there as well as in addOutlines.
std::vector<Entry> kernbuchEntries() {
  // The entries behind the first five are mostly in alphabetical order, but nothing here relies on
  // it: Franziskus follows Nikolaus. Their texts are ordinary literals, so the quotes of a media
  // tag need a backslash, unlike in the raw strings above. A literal that ends a line has to keep
  // its closing blank, or two words run together when the pieces are joined. A link may lead to
  // another section, as Adler does with Steinadler, but the target has to exist in one of them.
  // The calendar fillers, such as Rhein, Uhr and Musik, are looked up by these exact names too.
  return {
      k("Willkommen", "Einführung", kWillkommen),
      k("Alpen", "Gebirge", kAlpen),
      k("Erde", "Planet", kErde),
      k("Sonnensystem", kSonnensystem),
      k("Tags in Kleinbuchstaben", "Beispiel", kKleinschreibung),
      k("Adler", "Greifvogel",
        "Adler sind große Greifvögel mit kräftigem Hakenschnabel und scharfen Krallen. Der Steinadler lebt "
        "in den "
        "[[Alpen]] und jagt Murmeltiere und Hasen. Mit einer Spannweite von über zwei Metern segelt er "
        "stundenlang "
        "im Aufwind. Mehr im [[Steinadler|Tierlexikon]]."),
      k("Äquator",
        "Der Äquator ist der größte Breitenkreis der [[Erde]]. Er teilt sie in Nord- und Südhalbkugel und "
        "ist rund "
        "40 075 Kilometer lang. Am Äquator sind Tag und Nacht das ganze Jahr über fast gleich lang."),
      k("Atom",
        "Atome sind die Bausteine aller Stoffe. Ein Atom besteht aus einem Kern aus Protonen und Neutronen "
        "und einer "
        "Hülle aus Elektronen. Ein Wasserstoffatom misst etwa 10<B_H>-10<D> Meter. Das Wort kommt aus dem "
        "Griechischen und heißt <B_K>unteilbar<D>; heute weiß man, dass sich Atome spalten lassen."),
      k("Bibliothek",
        "Eine Bibliothek sammelt Bücher, Zeitschriften und andere Medien und stellt sie zur Verfügung. "
        "Berühmt war "
        "die Bibliothek von Alexandria in [[Ägypten]]. Seit der Erfindung des [[Buchdruck|Buchdrucks]] "
        "wuchsen die "
        "Bestände stark."),
      k("Brücke",
        "Eine Brücke führt einen Weg über ein Hindernis, etwa einen [[Fluss]] oder ein Tal. Es gibt Balken-, "
        "Bogen-, "
        "Hänge- und Schrägseilbrücken. Die Römer bauten steinerne Bogenbrücken, von denen manche noch "
        "stehen."),
      k("Buchdruck",
        "Johannes [[Gutenberg]] erfand um 1450 in Mainz den Buchdruck mit beweglichen Lettern aus Metall. "
        "Bücher "
        "wurden dadurch billiger und Wissen verbreitete sich schneller. Sein bekanntestes Werk ist die "
        "Gutenberg-Bibel."),
      k("Burg",
        "Burgen waren im Mittelalter befestigte Wohnsitze von Adligen. Typisch sind Ringmauer, Bergfried, "
        "Palas und "
        "Burggraben. Viele Burgen stehen auf Bergen oder an [[Fluss|Flüssen]] wie dem [[Rhein]]."),
      k("Demokratie",
        "In einer Demokratie geht die Macht vom Volk aus. Die Bürgerinnen und Bürger wählen ihre Vertreter "
        "in freien, "
        "gleichen und geheimen Wahlen. Das Wort stammt aus dem Griechischen und bedeutet "
        "<B_K>Volksherrschaft<D>."),
      k("Donau", "Fluss",
        "Die Donau ist nach der Wolga der zweitlängste Fluss Europas. Sie entspringt im Schwarzwald, fließt "
        "2850 "
        "Kilometer nach Osten durch zehn Länder, darunter [[Österreich]], und mündet ins Schwarze Meer."),
      k("Eisenbahn",
        "Die erste öffentliche Eisenbahn fuhr 1825 in England. In Deutschland fuhr 1835 die erste Bahn von "
        "Nürnberg "
        "nach Fürth. Heute erreichen Hochgeschwindigkeitszüge über 300 Kilometer in der Stunde."),
      k("Elektrizität",
        "Elektrizität ist die Wirkung elektrischer Ladungen. Fließen Ladungen, spricht man von elektrischem "
        "Strom. "
        "Die Stromstärke misst man in Ampere, die Spannung in Volt. Siehe auch [[Energie]]."),
      k("Energie",
        "Energie ist die Fähigkeit, Arbeit zu verrichten. Sie tritt als Bewegungs-, Wärme-, elektrische oder "
        "chemische Energie auf und lässt sich von einer Form in die andere umwandeln, geht aber nie "
        "verloren. "
        "Man misst sie in Joule."),
      k("Europa", "Kontinent",
        "Europa ist der zweitkleinste Erdteil. Er reicht vom Atlantik bis zum Ural und vom Nordkap bis zum "
        "Mittelmeer. Das höchste Gebirge sind die [[Alpen]]. Zu Europa gehören unter anderem "
        "[[Deutschland]], "
        "[[Frankreich]], [[Italien]] und [[Spanien]]."),
      k("Farbe",
        "Farben entstehen, wenn Licht bestimmter Wellenlängen ins Auge fällt. Weißes [[Licht]] enthält alle "
        "Farben, wie der [[Regenbogen]] zeigt. Die Grundfarben des Lichts sind Rot, Grün und Blau."),
      k("Fluss",
        "Ein Fluss ist ein natürliches fließendes Gewässer. Er entspringt an einer Quelle und mündet in "
        "einen "
        "anderen Fluss, einen See oder ins [[Meer]]. Große Flüsse Europas sind [[Donau]] und [[Rhein]]."),
      k("Fotografie",
        "Die Fotografie hält Bilder mit Hilfe von [[Licht]] fest. Die ersten dauerhaften Fotos entstanden um "
        "1826. "
        "Heute nehmen Digitalkameras Bilder mit einem Sensor auf und speichern sie als Datei."),
      k("Gebirge",
        "Ein Gebirge ist eine zusammenhängende Gruppe von Bergen. Gebirge entstehen, wenn Platten der "
        "Erdkruste "
        "zusammenstoßen. Die höchsten Gebirge der Erde sind der Himalaja und die Anden; in Europa sind es "
        "die "
        "[[Alpen]]."),
      k("Gletscher",
        "Ein Gletscher ist eine große Masse aus Eis, die sich langsam talwärts bewegt. Er entsteht, wo mehr "
        "Schnee "
        "fällt, als im Sommer schmilzt. Die Gletscher der [[Alpen]] werden seit Jahrzehnten kleiner."),
      k("Glas",
        "Glas wird aus Quarzsand, Soda und Kalk bei etwa 1500 Grad geschmolzen. Beim Abkühlen erstarrt es, "
        "ohne zu "
        "kristallisieren. Schon die alten Ägypter stellten Glasperlen her."),
      k("Gravitation",
        "Die Gravitation ist die Anziehungskraft zwischen Massen. Sie hält uns auf der [[Erde]] und die "
        "Planeten "
        "auf ihren Bahnen um die [[Sonne]]. Isaac [[Newton]] beschrieb sie als Erster mit einem Gesetz."),
      k("Honig",
        "Honig stellen Bienen aus dem Nektar von Blüten her. Eine [[Biene]] muss für ein Glas Honig mehrere "
        "tausend "
        "Mal ausfliegen. Honig enthält vor allem Zucker und verdirbt kaum."),
      k("Insel",
        "Eine Insel ist ein Stück Land, das ganz von Wasser umgeben ist. Die größte Insel der Erde ist "
        "Grönland. "
        "[[Japan]] besteht aus vier großen und vielen kleinen Inseln."),
      k("Kalender",
        "Ein Kalender teilt die Zeit in Tage, Wochen, Monate und Jahre. Unser Kalender geht auf Julius "
        "[[Caesar]] zurück und wurde 1582 von Papst Gregor XIII. verbessert. Ein Jahr hat 365 Tage, ein "
        "Schaltjahr "
        "366."),
      k("Kartoffel",
        "Die Kartoffel stammt aus Südamerika und kam im 16. Jahrhundert nach Europa. Ihre Knollen enthalten "
        "viel "
        "Stärke. In Deutschland wurde sie im 18. Jahrhundert zu einem wichtigen Nahrungsmittel."),
      k("Klima",
        "Das Klima beschreibt das Wetter eines Ortes über viele Jahre. Man unterscheidet tropisches, "
        "trockenes, "
        "gemäßigtes, kaltes und polares Klima. Anders als das [[Wetter]] ändert sich das Klima nur langsam."),
      k("Kompass",
        "Ein Kompass zeigt die Himmelsrichtung. Seine magnetische Nadel richtet sich nach dem Magnetfeld der "
        "[[Erde]] aus und zeigt nach Norden. Seefahrer nutzen den Kompass seit dem Mittelalter."),
      k("Kunst",
        "Kunst umfasst Malerei, Bildhauerei, Baukunst, [[Musik]], Literatur, [[Theater]] und Tanz. Berühmte "
        "Maler "
        "sind [[Leonardo da Vinci]] und Albrecht [[Dürer]]."),
      k("Landwirtschaft",
        "Die Landwirtschaft baut Pflanzen an und hält Tiere, um Nahrung und Rohstoffe zu gewinnen. Sie "
        "begann vor "
        "etwa 10 000 Jahren, als Menschen sesshaft wurden. Wichtige Feldfrüchte sind Weizen, Mais, Reis und "
        "die "
        "[[Kartoffel]]."),
      k("Licht",
        "Licht ist der Teil der elektromagnetischen Strahlung, den das Auge sieht. Es breitet sich mit rund "
        "300 000 "
        "Kilometern in der Sekunde aus. Von der [[Sonne]] zur Erde braucht es gut acht Minuten."),
      k("Mathematik",
        "Die Mathematik ist die Wissenschaft von Zahlen, Formen und Strukturen. Der Satz des Pythagoras "
        "lautet "
        "a<B_H>2<D> + b<B_H>2<D> = c<B_H>2<D>. Die Folge x<B_T>1<D>, x<B_T>2<D>, x<B_T>3<D> schreibt man mit "
        "tiefgestellten Zahlen. Siehe auch [[Zahl]]."),
      k("Meer",
        "Meere bedecken etwa 71 Prozent der Erdoberfläche. Die drei großen Ozeane sind der Pazifik, der "
        "Atlantik und "
        "der Indische Ozean. Meerwasser enthält im Mittel 3,5 Prozent [[Salz]]."),
      k("Mond", "Erdtrabant",
        "Der Mond umkreist die [[Erde]] in etwa 27 Tagen. Er ist rund 384 000 Kilometer entfernt und "
        "leuchtet, weil "
        "er das Licht der [[Sonne]] zurückwirft. 1969 betraten erstmals Menschen den Mond.<PM_1 "
        "\"HDD:mond.jpg\">"),
      k("Mont Blanc", "Berg",
        "Der Mont Blanc ist mit 4806 Metern der höchste Berg der [[Alpen]]. Er liegt an der Grenze zwischen "
        "[[Frankreich]] und [[Italien]]. Er wurde 1786 zum ersten Mal bestiegen."),
      k("Musik",
        "Musik ist die Kunst, Töne zu ordnen. Zu ihren Elementen gehören Melodie, Rhythmus und Harmonie. "
        "Berühmte "
        "Komponisten sind Johann Sebastian [[Bach]], Wolfgang Amadeus [[Mozart]] und Ludwig van "
        "[[Beethoven]].<NZ><MP3 \"CD1:mozart.mp3\", \"Hörbeispiel von CD 1\">"),
      k("Nikolaus", "Heiliger",
        "Nikolaus von Myra lebte im 4. Jahrhundert in Kleinasien und war Bischof. Um ihn ranken sich viele "
        "Legenden; am 6. Dezember bringt er den Kindern Geschenke."),
      k("Franziskus", "Heiliger",
        "Franz von Assisi (1181/82–1226) verzichtete auf seinen Reichtum und gründete den Orden der "
        "Franziskaner. "
        "Sein Sonnengesang preist die Schöpfung."),
      k("Oper",
        "Die Oper ist ein Bühnenwerk, in dem gesungen wird. Sie entstand um 1600 in [[Italien]]. Zu den "
        "bekanntesten "
        "Opern gehört <B_K>Die Zauberflöte<D> von [[Mozart]]."),
      k("Papier",
        "Papier wurde vor etwa 2000 Jahren in [[China]] erfunden. Man stellt es aus Pflanzenfasern her, "
        "heute "
        "meist aus Holz. Papier machte den [[Buchdruck]] erst möglich."),
      k("Planet",
        "Ein Planet ist ein großer Himmelskörper, der einen Stern umkreist und seine Bahn freigeräumt hat. "
        "Unser "
        "[[Sonnensystem]] hat acht Planeten; die [[Erde]] ist der dritte."),
      k("Rad",
        "Das Rad wurde vor etwa 5500 Jahren erfunden. Es erleichterte den Transport schwerer Lasten und ist "
        "bis "
        "heute eine der wichtigsten Erfindungen der Menschheit."),
      k("Regenbogen",
        "Ein Regenbogen entsteht, wenn Sonnenlicht in Regentropfen gebrochen und gespiegelt wird. Das weiße "
        "[[Licht]] zerfällt dabei in seine Farben: Rot, Orange, Gelb, Grün, Blau und Violett."),
      k("Rhein", "Fluss",
        "Der Rhein entspringt in den [[Alpen]] der [[Schweiz]], durchfließt den Bodensee und mündet nach "
        "1233 "
        "Kilometern in den Niederlanden in die Nordsee. Er ist eine der wichtigsten Wasserstraßen "
        "Europas.<PM_1 \"HDD:rhein.jpg\">"),
      k("Rock ’n’ Roll", "Musikrichtung",
        "Der Rock ’n’ Roll entstand in den 1950er Jahren in den USA aus Rhythm and Blues und Country. Er "
        "prägte die "
        "Jugendkultur einer ganzen Generation."),
      k("Salz",
        "Kochsalz ist Natriumchlorid, chemisch NaCl. Man gewinnt es aus Meerwasser, aus Salzstöcken im "
        "Bergbau oder "
        "aus Sole. Früher war Salz so wertvoll, dass man es das <B_K>weiße Gold<D> nannte."),
      k("Schach", "Brettspiel",
        "Schach spielen zwei Spieler auf einem Brett mit 64 Feldern. Jeder beginnt mit 16 "
        "Figuren:<NZ><T_0>König<T_5>1"
        "<T_10>zieht ein Feld<NZ><T_0>Dame<T_5>1<T_10>zieht beliebig "
        "weit<NZ><T_0>Turm<T_5>2<T_10>gerade<NZ><T_0>"
        "Läufer<T_5>2<T_10>schräg<NZ><T_0>Springer<T_5>2<T_10>im Rösselsprung<NZ><T_0>Bauer<T_5>8<T_10>ein "
        "Feld vor"
        "<NZ><T_0><NZ>Ziel ist es, den gegnerischen König matt zu "
        "setzen.<T_15>Schachmatt!<T_20>Ende<NZ><T_0>"),
      k("Schrift",
        "Die ersten Schriften entstanden vor über 5000 Jahren in Mesopotamien und [[Ägypten]]. Unser "
        "Alphabet geht "
        "auf die Phönizier zurück und kam über die Griechen und Römer zu uns."),
      k("Sonne", "Stern",
        "Die Sonne ist der Stern im Mittelpunkt unseres [[Sonnensystem|Sonnensystems]]. Sie ist eine Kugel "
        "aus "
        "glühendem Gas, an der Oberfläche etwa 5500 Grad heiß. In ihrem Inneren verschmilzt Wasserstoff zu "
        "Helium.<PM_1 \"HDD:sonne.jpg\">"),
      k("Sprache",
        "Mit der Sprache teilen Menschen Gedanken mit. Auf der Erde werden etwa 7000 Sprachen gesprochen. "
        "Deutsch "
        "ist Muttersprache von rund 100 Millionen Menschen."),
      k("Stadt",
        "Eine Stadt ist eine größere, dichte Siedlung mit eigener Verwaltung. Die ersten Städte entstanden "
        "vor über "
        "6000 Jahren. Heute lebt mehr als die Hälfte der Menschheit in Städten."),
      k("Straße",
        "Eine Straße ist ein befestigter Weg für Fahrzeuge und Fußgänger. Die Römer bauten ein Straßennetz "
        "von über "
        "80 000 Kilometern; manche Wege sind noch heute erhalten."),
      k("Theater",
        "Im Theater spielen Schauspieler eine Handlung auf der Bühne vor Publikum. Das Theater entstand im "
        "antiken "
        "Griechenland. Bekannte deutsche Dramatiker sind [[Goethe]] und [[Schiller]]."),
      k("Uhr",
        "Uhren messen die Zeit. Nach Sonnenuhren und Wasseruhren kamen im Mittelalter mechanische Räderuhren "
        "auf. "
        "Die genauesten Uhren sind heute Atomuhren; sie gehen in Millionen Jahren um weniger als eine "
        "Sekunde falsch."),
      k("Vulkan",
        "Ein Vulkan ist eine Stelle der Erdoberfläche, an der glühendes Gestein, die Magma, austritt. "
        "Bekannte "
        "Vulkane sind der Ätna auf Sizilien und der Vesuv bei Neapel.<PM_1 \"HDD:vulkan.jpg\"><AVI "
        "\"HDD:vulkan.mpg\", "
        "\"Video: Ein Ausbruch\"> · <TXT \"HDD:vulkane.txt\", \"Liste bekannter Vulkane\">"),
      k("Wald",
        "Ein Wald ist eine größere, dicht mit Bäumen bewachsene Fläche. Wälder bedecken etwa ein Drittel der "
        "Landfläche der Erde. Sie speichern Wasser, bieten Tieren Lebensraum und liefern Holz."),
      k("Wasser",
        "Wasser, chemisch H<B_T>2<D>O, ist die Grundlage allen Lebens. Es gefriert bei 0 Grad und siedet bei "
        "100 "
        "Grad. Eis ist leichter als flüssiges Wasser und schwimmt deshalb oben. Siehe auch [[Meer]] und "
        "[[Fluss]]."),
      k("Wetter",
        "Das Wetter ist der Zustand der Luft an einem Ort zu einer bestimmten Zeit: Temperatur, Wind, Wolken "
        "und "
        "Niederschlag. Die Wettervorhersage beruht auf Messungen und Rechenmodellen. Siehe auch [[Klima]]."),
      k("Wind",
        "Wind ist bewegte Luft. Er entsteht, weil sich die Luft über verschiedenen Orten unterschiedlich "
        "erwärmt. "
        "Seine Stärke gibt man in Beaufort an, von 0 (Windstille) bis 12 (Orkan).<NZ><SND \"HDD:wind.wav\", "
        "\"Klang: Wind\">"),
      k("Zahl",
        "Zahlen dienen zum Zählen und Rechnen. Die Ziffern, die wir verwenden, stammen aus Indien und kamen "
        "über "
        "die arabische Welt nach Europa. Siehe auch [[Mathematik]]."),
      k("Zeitung",
        "Eine Zeitung erscheint regelmäßig und berichtet über aktuelle Ereignisse. Die erste Zeitung der "
        "Welt "
        "erschien 1605 in Straßburg."),
      k("Zucker",
        "Zucker gewinnt man aus Zuckerrohr oder Zuckerrüben. Er liefert dem Körper schnell Energie. Auch "
        "[[Honig]] "
        "besteht zum größten Teil aus Zucker."),
      k("Zugspitze", "Berg",
        "Die Zugspitze ist mit 2962 Metern der höchste Berg [[Deutschland|Deutschlands]]. Sie gehört zum "
        "Wettersteingebirge in den [[Alpen]].<PM_1 \"HDD:zugspitze.jpg\">"),
  };
}

}  // namespace tools::content
