/*
 * Builds the lexicon articles on well-known people as a list of Entry values. Each row passes
 * through one small helper, p, which turns seven UTF-8 literals into the eight fields of an Entry
 * and supplies the section names itself. The texts carry inline markup and double-bracket links to
 * the headwords of other articles, and they leave here with those links still unresolved. Nothing
 * is kept between calls: the literals are constant, and the strings made from them belong to the
 * returned list.
 */
#include "tools/builder/content/Entries.h"

namespace tools::content {

namespace {

// A person: in the main section and the persons' section, with field, country
// of origin and birth year for the special search.
Entry p(const char* name, const char* vorname, const char* anhang, const char* bereich, const char* land,
        const char* jahr, const char* text) {
  // The fields are filled by position, so this order has to follow the order in which Entry takes
  // them. All seven parameters have the same type, so swapping two of them still compiles and
  // puts, say, the country where the year belongs. fromUtf8 converts and copies each literal, so
  // the entry doesn't point back into it. Names such as Dürer come out right only if the narrow
  // literals are stored as UTF-8. An empty literal simply gives an empty string.
  return {QString::fromUtf8(name),    QString::fromUtf8(vorname),
          QString::fromUtf8(anhang),  {QStringLiteral("kernbuch"), QStringLiteral("Personenlex")},
          QString::fromUtf8(bereich), QString::fromUtf8(land),
          QString::fromUtf8(jahr),    QString::fromUtf8(text)};
}

// A raw string, so the quotes around the file name and label in the TXT tag at the end need no
// backslashes, unlike those in the MP3 tag of the Mozart text. It ends at the first closing
// parenthesis followed by a tilde and a quote, so that sequence can't occur inside the article,
// while plain parentheses such as those around 1774 are fine. In the list of works, T_1 stands
// before each title and a T_0 follows the last one, so a title added at the end belongs before
// that T_0.
const char* const kGoethe =
    R"~(<B_G><B_F>Dichter, Naturforscher und Staatsmann<D><NZ><B_F>* 28. August 1749 in Frankfurt am Main, † 22. März 1832 in Weimar<D><NZ><NZ>Johann Wolfgang von Goethe gilt als bedeutendster deutscher Dichter. Er studierte in Leipzig und Straßburg Rechtswissenschaft. Mit dem Briefroman <B_K>Die Leiden des jungen Werthers<D> (1774) wurde er über Nacht berühmt.<NZ><NZ><B_F>Weimar<D><NZ>1775 folgte er einer Einladung an den Hof von Weimar, wo er Minister wurde. Eine Reise nach [[Italien]] 1786 bis 1788 veränderte sein Schaffen. Mit Friedrich [[Schiller]] verband ihn ab 1794 eine enge Freundschaft; gemeinsam prägten sie die Weimarer Klassik.<NZ><NZ><B_F>Werke (Auswahl)<D><NZ><T_1>Götz von Berlichingen (1773)<NZ><T_1>Iphigenie auf Tauris (1787)<NZ><T_1>Faust. Der Tragödie erster Teil (1808)<NZ><T_1>Die Wahlverwandtschaften (1809)<NZ><T_1>Faust II (1832)<NZ><T_0><NZ>Goethe forschte auch als Naturwissenschaftler, etwa über die [[Farbe|Farbenlehre]] und die Gestalt der Pflanzen.<NZ><NZ><TXT "HDD:goethe_gedicht.rtf", "Gedicht: Wandrers Nachtlied">)~";

}  // namespace

// Makes a fresh list on each call, in the order written here. The rows are grouped by field, from
// literature and music through science to politics, and are not alphabetical, so a caller that
// needs sorted names has to sort them. The name in the first argument is also what links elsewhere
// spell out: the quiz refers to Goethe and to Leonardo da Vinci in exactly this form, so renaming
// a person means changing those links as well.
std::vector<Entry> personEntries() {
  // The year is text, not a number, which leaves room for two special cases: Gutenberg has an
  // empty year because his year of birth is unknown, and Caesar has -100 for 100 v. Chr. Leonardo
  // da Vinci has his whole name in the first argument and an empty first name. Long texts are
  // split into adjacent literals that are joined without a separator, so the space at a break has
  // to stay inside one of the two pieces.
  return {
      p("Goethe", "Johann Wolfgang von", "Dichter", "Literatur", "Deutschland", "1749", kGoethe),
      p("Schiller", "Friedrich", "Dichter", "Literatur", "Deutschland", "1759",
        "Friedrich Schiller (1759–1805) war Dichter, Philosoph und Historiker. Seine Dramen <B_K>Die "
        "Räuber<D>, "
        "<B_K>Wallenstein<D> und <B_K>Wilhelm Tell<D> gehören zu den meistgespielten Stücken des deutschen "
        "[[Theater|Theaters]]. Mit [[Goethe]] begründete er die Weimarer Klassik."),
      p("Heine", "Heinrich", "Dichter", "Literatur", "Deutschland", "1797",
        "Heinrich Heine (1797–1856) war Dichter und Journalist. Sein <B_K>Buch der Lieder<D> machte ihn "
        "berühmt; "
        "das Gedicht von der Loreley am [[Rhein]] kennt fast jeder. Ab 1831 lebte er in Paris."),
      p("Mozart", "Wolfgang Amadeus", "Komponist", "Musik", "Österreich", "1756",
        "Wolfgang Amadeus Mozart (1756–1791) wurde in Salzburg geboren und trat schon als Kind in ganz "
        "Europa auf. "
        "Er schrieb über 600 Werke, darunter die Opern <B_K>Die Hochzeit des Figaro<D> und <B_K>Die "
        "Zauberflöte<D>.<NZ><MP3 \"CD1:mozart.mp3\", \"Hörbeispiel: Eine kleine Melodie\">"),
      p("Beethoven", "Ludwig van", "Komponist", "Musik", "Deutschland", "1770",
        "Ludwig van Beethoven (1770–1827) wurde in Bonn geboren und lebte ab 1792 in Wien. Obwohl er schon "
        "früh "
        "schwerhörig und später taub wurde, schuf er neun Sinfonien; die Neunte mit der <B_K>Ode an die "
        "Freude<D> "
        "ist heute die Hymne Europas."),
      p("Bach", "Johann Sebastian", "Komponist", "Musik", "Deutschland", "1685",
        "Johann Sebastian Bach (1685–1750) war Organist und Thomaskantor in Leipzig. Zu seinen Werken "
        "gehören die "
        "<B_K>Matthäus-Passion<D>, das <B_K>Weihnachtsoratorium<D> und die <B_K>Brandenburgischen "
        "Konzerte<D>."),
      p("Einstein", "Albert", "Physiker", "Wissenschaft", "Deutschland", "1879",
        "Albert Einstein (1879–1955) entwickelte die Relativitätstheorie. Seine Formel E = mc<B_H>2<D> "
        "beschreibt, "
        "dass Masse und [[Energie]] einander entsprechen. 1921 erhielt er den Nobelpreis für Physik. 1933 "
        "emigrierte er in die USA."),
      p("Curie", "Marie", "Physikerin und Chemikerin", "Wissenschaft", "Polen", "1867",
        "Marie Curie (1867–1934) wurde in Warschau geboren und forschte in Paris über die Radioaktivität. "
        "Sie "
        "entdeckte die Elemente Polonium und Radium und erhielt als erster Mensch zwei Nobelpreise."),
      p("Newton", "Isaac", "Physiker", "Wissenschaft", "England", "1643",
        "Isaac Newton (1643–1727) beschrieb die Gesetze der Bewegung und der [[Gravitation]]. Er zerlegte "
        "weißes "
        "[[Licht]] mit einem Prisma in seine Farben und erfand ein Spiegelteleskop."),
      p("Galilei", "Galileo", "Astronom", "Wissenschaft", "Italien", "1564",
        "Galileo Galilei (1564–1642) richtete als einer der Ersten ein Fernrohr auf den Himmel und entdeckte "
        "die "
        "Monde des Jupiter. Er vertrat, dass sich die [[Erde]] um die [[Sonne]] dreht, und musste dies vor "
        "der "
        "Inquisition widerrufen."),
      p("Kepler", "Johannes", "Astronom", "Wissenschaft", "Deutschland", "1571",
        "Johannes Kepler (1571–1630) fand die Gesetze, nach denen sich die Planeten auf Ellipsen um die "
        "[[Sonne]] bewegen. Er arbeitete in Graz, Prag und Linz."),
      p("Darwin", "Charles", "Naturforscher", "Wissenschaft", "England", "1809",
        "Charles Darwin (1809–1882) begründete die Lehre von der Entstehung der Arten durch natürliche "
        "Auslese. "
        "Auf einer Weltreise mit dem Schiff <B_K>Beagle<D> sammelte er die Beobachtungen dafür."),
      p("Humboldt", "Alexander von", "Naturforscher", "Wissenschaft", "Deutschland", "1769",
        "Alexander von Humboldt (1769–1859) erforschte auf einer fünfjährigen Reise Süd- und Mittelamerika. "
        "Sein "
        "Werk <B_K>Kosmos<D> wollte das ganze Wissen über die Natur zusammenfassen."),
      p("Kant", "Immanuel", "Philosoph", "Philosophie", "Deutschland", "1724",
        "Immanuel Kant (1724–1804) lebte in Königsberg und gilt als einer der wichtigsten Philosophen der "
        "Neuzeit. "
        "In der <B_K>Kritik der reinen Vernunft<D> untersuchte er die Grenzen menschlicher Erkenntnis."),
      p("Luther", "Martin", "Reformator", "Religion", "Deutschland", "1483",
        "Martin Luther (1483–1546) veröffentlichte 1517 seine 95 Thesen gegen den Ablasshandel und löste "
        "damit die "
        "Reformation aus. Seine Übersetzung der Bibel prägte die deutsche [[Sprache]]."),
      p("Gutenberg", "Johannes", "Erfinder des Buchdrucks", "Technik", "Deutschland", "",
        "Johannes Gutenberg (um 1400–1468) erfand in Mainz den [[Buchdruck]] mit beweglichen Metalllettern. "
        "Sein "
        "genaues Geburtsjahr ist nicht bekannt."),
      p("Dürer", "Albrecht", "Maler", "Kunst", "Deutschland", "1471",
        "Albrecht Dürer (1471–1528) aus Nürnberg war Maler und Grafiker. Berühmt sind sein Selbstbildnis im "
        "Pelzrock, "
        "der <B_K>Feldhase<D> und seine Holzschnitte."),
      p("Leonardo da Vinci", "", "Maler und Erfinder", "Kunst", "Italien", "1452",
        "Leonardo da Vinci (1452–1519) war Maler, Bildhauer, Baumeister und Erfinder. Er malte die "
        "<B_K>Mona Lisa<D> und das <B_K>Abendmahl<D> und zeichnete Entwürfe für Flugmaschinen."),
      p("Caesar", "Gaius Julius", "römischer Feldherr", "Politik", "Römisches Reich", "-100",
        "Gaius Julius Caesar (100–44 v. Chr.) eroberte Gallien und wurde Diktator Roms. Er führte den nach "
        "ihm "
        "benannten Julianischen [[Kalender]] ein. An den Iden des März wurde er ermordet."),
  };
}

}  // namespace tools::content
