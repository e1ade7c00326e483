/*
 * Feeds the quiz into the installation being built, from a fixed table of multiple-choice
 * questions and one function that walks it once. On that pass every question goes to the builder
 * with its info text resolved, while the picture and sound names it uses are gathered into two
 * lists without repeats. Those lists then drive the second half, which registers one generated
 * file per name together with the callback that writes it. Questions carry bare names and the
 * files add folder and extension, so the two sides meet only through the shared name.
 */
#include <QStringList>

#include "tools/builder/Installation.h"
#include "tools/builder/Settings.h"
#include "tools/builder/content/Content.h"
#include "tools/media/Pictures.h"
#include "tools/media/Sounds.h"

namespace tools::content {

namespace {

// The members follow the order of the brace initialisers in the table. An unused picture or sound
// is written as an empty literal and not left out, because a missing trailing member would be a
// null pointer, and addQuiz reads the first character of both.
struct Question {
  // Handed on unchanged as bId; nothing here checks that it lies between 1 and 6.
  int category;  // 1 Geschichte, 2 Geografie, 3 Natur & Tiere, 4 Wissenschaft & Technik, 5 Kunst & Kultur, 6
                 // Sport
  const char* frage;
  // Kept apart from the wrong answers, so no position or index has to say which answer is right.
  const char* richtig;
  // All three are needed: addQuiz copies indexes 0 to 2 into falsch1 to falsch3, and a shorter
  // list would leave a null pointer, which fromUtf8 turns into an empty answer.
  const char* falsch[3];
  // A base name without folder or extension. It has to start with quiz_, since addQuiz cuts off
  // five characters to get the picture's title.
  const char* pic;
  // A base name like pic, but gathered in its own list, so one name can serve both: quiz_loewe
  // yields a .jpg and an .mp3.
  const char* snd;
  const char* info;  // "[[...]]" become links; the quiz page puts "Im Lexikon:" above a text with links
};

// The array takes its length from the rows, so a new question needs no count to be changed. Row
// order matters for the pictures, which are numbered by first appearance: a new picture placed
// early shifts the variant of those after it.
const Question kQuestions[] = {
    {1,
     "In welchem Jahr fiel die Berliner Mauer?",
     "1989",
     {"1961", "1990", "1979"},
     "",
     "",
     "Am 9. November 1989 öffnete die DDR die Grenze. Siehe [[Deutschland]]."},
    {1,
     "Wer veröffentlichte 1517 die 95 Thesen?",
     "Martin Luther",
     {"Johannes Calvin", "Erasmus", "Huldrych Zwingli"},
     "",
     "",
     "Mit den Thesen begann die Reformation: [[Luther]]."},
    {1,
     "Wer erfand den Buchdruck mit beweglichen Lettern?",
     "Johannes Gutenberg",
     {"Albrecht Dürer", "Martin Luther", "Leonardo da Vinci"},
     "quiz_buchdruck",
     "",
     "[[Buchdruck]] und [[Gutenberg]]."},
    {1,
     "Wann landeten zum ersten Mal Menschen auf dem Mond?",
     "1969",
     {"1957", "1961", "1972"},
     "quiz_mond",
     "",
     "Apollo 11 landete am 20. Juli 1969: [[Mond]]."},
    {1,
     "Welcher römische Feldherr eroberte Gallien?",
     "Gaius Julius Caesar",
     {"Augustus", "Nero", "Hannibal"},
     "",
     "",
     "[[Caesar]] wurde 44 v. Chr. ermordet."},
    {1,
     "In welcher Stadt fanden 1896 die ersten Olympischen Spiele der Neuzeit statt?",
     "Athen",
     {"Paris", "Rom", "London"},
     "",
     "",
     "[[Olympische Spiele]]."},
    {2,
     "Welches ist der höchste Berg der Alpen?",
     "Mont Blanc",
     {"Matterhorn", "Zugspitze", "Großglockner"},
     "quiz_alpen",
     "",
     "Der [[Mont Blanc]] ist 4806 Meter hoch."},
    {2, "Welcher Fluss fließt durch Wien?", "Donau", {"Rhein", "Elbe", "Inn"}, "", "", "[[Donau]]."},
    {2,
     "Welches ist der höchste Berg Deutschlands?",
     "Zugspitze",
     {"Watzmann", "Feldberg", "Brocken"},
     "quiz_zugspitze",
     "",
     "[[Zugspitze]], 2962 Meter."},
    {2,
     "Wie heißt die Hauptstadt von Kanada?",
     "Ottawa",
     {"Toronto", "Montreal", "Vancouver"},
     "",
     "",
     "[[Kanada]]."},
    {2,
     "Auf welchem Kontinent liegt Kenia?",
     "Afrika",
     {"Asien", "Südamerika", "Australien"},
     "",
     "",
     "[[Kenia]] liegt am Äquator."},
    {2,
     "Wo entspringt der Rhein?",
     "In den Schweizer Alpen",
     {"Im Schwarzwald", "Im Harz", "In den Vogesen"},
     "",
     "",
     "[[Rhein]]."},
    {2,
     "Wie viele Landessprachen hat die Schweiz?",
     "Vier",
     {"Zwei", "Drei", "Fünf"},
     "",
     "",
     "[[Schweiz]]."},
    {3,
     "Welches Tier brüllt so?",
     "Löwe",
     {"Elefant", "Tiger", "Bär"},
     "quiz_loewe",
     "quiz_loewe",
     "Der [[Löwe]] lebt in Rudeln."},
    {3,
     "Welcher Vogel kann nicht fliegen, aber hervorragend schwimmen?",
     "Pinguin",
     {"Storch", "Adler", "Möwe"},
     "quiz_pinguin",
     "",
     "[[Pinguin]]."},
    {3,
     "Wie viele Beine hat eine Biene?",
     "Sechs",
     {"Vier", "Acht", "Zehn"},
     "",
     "",
     "Alle Insekten haben sechs "
     "Beine: [[Biene]]."},
    {3, "Welches Tier baut Dämme?", "Biber", {"Otter", "Bisamratte", "Eichhörnchen"}, "", "", "[[Biber]]."},
    {3,
     "Welches Landtier ist das größte?",
     "Afrikanischer Elefant",
     {"Nashorn", "Giraffe", "Nilpferd"},
     "quiz_elefant",
     "",
     "[[Elefant]]."},
    {3,
     "Wovon ernähren sich Walhaie?",
     "Von Plankton",
     {"Von Robben", "Von Fischen", "Von Tintenfischen"},
     "",
     "",
     "[[Hai]]."},
    {4, "Wie lautet die chemische Formel von Wasser?", "H2O", {"CO2", "O2", "NaCl"}, "", "", "[[Wasser]]."},
    {4,
     "Welcher Planet ist der Sonne am nächsten?",
     "Merkur",
     {"Venus", "Mars", "Erde"},
     "quiz_sonne",
     "",
     "[[Sonnensystem]]."},
    {4,
     "Wer entwickelte die Relativitätstheorie?",
     "Albert Einstein",
     {"Isaac Newton", "Max Planck", "Niels Bohr"},
     "",
     "",
     "[[Einstein]]."},
    {4, "Wie viele Bit hat ein Byte?", "Acht", {"Vier", "Sechzehn", "Zwei"}, "", "", "[[Bit]]."},
    {4,
     "Wie schnell breitet sich Licht ungefähr aus?",
     "300 000 km in der Sekunde",
     {"300 km in der Sekunde", "30 000 km in der Stunde", "3 Millionen km in der Sekunde"},
     "",
     "",
     "[[Licht]]."},
    {4,
     "Woraus besteht der Kern der Erde vor allem?",
     "Eisen und Nickel",
     {"Granit", "Wasser", "Kohlenstoff"},
     "quiz_erde",
     "",
     "[[Erde]]."},
    {5,
     "Wer komponierte die Zauberflöte?",
     "Wolfgang Amadeus Mozart",
     {"Ludwig van Beethoven", "Johann Sebastian Bach", "Joseph Haydn"},
     "",
     "quiz_melodie",
     "[[Mozart]]."},
    {5,
     "Wer schrieb den Faust?",
     "Johann Wolfgang von Goethe",
     {"Friedrich Schiller", "Heinrich Heine", "Gotthold Ephraim Lessing"},
     "",
     "",
     "[[Goethe]]."},
    {5,
     "Wer malte die Mona Lisa?",
     "Leonardo da Vinci",
     {"Michelangelo", "Raffael", "Albrecht Dürer"},
     "quiz_gemaelde",
     "",
     "[[Leonardo da Vinci]]."},
    {5,
     "Welche Sinfonie Beethovens enthält die Ode an die Freude?",
     "Die Neunte",
     {"Die Fünfte", "Die Dritte", "Die Sechste"},
     "",
     "quiz_fanfare",
     "[[Beethoven]]."},
    {5,
     "Aus welchem Land stammt die Oper?",
     "Italien",
     {"Frankreich", "Deutschland", "Österreich"},
     "",
     "",
     "[[Oper]]."},
    {6,
     "Wie lang ist ein Marathonlauf?",
     "42,195 km",
     {"40 km", "42 km", "45,5 km"},
     "",
     "",
     "[[Marathonlauf]]."},
    {6,
     "Wie viele Disziplinen hat der Zehnkampf?",
     "Zehn",
     {"Acht", "Sieben", "Zwölf"},
     "",
     "",
     "[[Zehnkampf]]."},
    {6, "Wie viele Felder hat ein Schachbrett?", "64", {"36", "49", "81"}, "quiz_schach", "", "[[Schach]]."},
    {6,
     "Welche Sportart verbindet Skilanglauf und Schießen?",
     "Biathlon",
     {"Nordische Kombination", "Skispringen", "Slalom"},
     "",
     "",
     "[[Biathlon]]."},
    {6,
     "Wie viele Ringe zeigt die olympische Flagge?",
     "Fünf",
     {"Vier", "Sechs", "Sieben"},
     "",
     "",
     "Sie stehen für die fünf Erdteile."},
};

}  // namespace

// ids is only read here, so the articles that the info texts link to have to be known to it before
// this call.
void addQuiz(InstallationBuilder& b, const Ids& ids) {
  QStringList pictures, sounds;
  for (const Question& q : kQuestions) {
    const QString info = ids.resolve(QString::fromUtf8(q.info));
    // Designated initialisers have to keep the declaration order of the target struct, so a field
    // can't be moved freely in this list.
    b.addQuizQuestion({.frage = QString::fromUtf8(q.frage),
                       .richtig = QString::fromUtf8(q.richtig),
                       .falsch1 = QString::fromUtf8(q.falsch[0]),
                       .falsch2 = QString::fromUtf8(q.falsch[1]),
                       .falsch3 = QString::fromUtf8(q.falsch[2]),
                       .bId = q.category,
                       .pic = QString::fromUtf8(q.pic),
                       .snd = QString::fromUtf8(q.snd),
                       .info = info});
    // Testing the first character skips empty names without building a string. The contains check
    // keeps a picture shared by two questions from being registered twice; the linear search is
    // fine for so few names.
    if (*q.pic && !pictures.contains(QString::fromUtf8(q.pic))) pictures << QString::fromUtf8(q.pic);
    if (*q.snd && !sounds.contains(QString::fromUtf8(q.snd))) sounds << QString::fromUtf8(q.snd);
  }
  // The quiz media lie on disc 2, which the disc in drive D: also is.
  const QString tree = QStringLiteral("%1/MM_Medien/Quiz/").arg(kDiscFolder);
  // Counts up once per picture, so no two get the same value: quiz_buchdruck gets 30, quiz_mond
  // 31, and the last one, quiz_schach, 40.
  int variant = 30;
  for (const QString& pic : pictures) {
    // Drops the five characters of quiz_. For quiz_mond this leaves mond, which the callback turns
    // into Mond.
    const QString title = pic.mid(5);
    // title and variant are captured by value, because both change or go away with the loop while
    // the builder may still hold the callback.
    b.addFile(tree + "Bilder/" + pic + ".jpg", [title, variant](const QString& p) {
      writePicture(p, title.left(1).toUpper() + title.mid(1), {320, 240}, variant);
    });
    ++variant;
  }
  for (const QString& snd : sounds) {
    // Chosen by exact name. Any name other than these two falls through to Melody, as quiz_melodie
    // does, so a new sound of another kind needs its own case here.
    const SoundKind kind = snd == QLatin1String("quiz_loewe")     ? SoundKind::Buzz
                           : snd == QLatin1String("quiz_fanfare") ? SoundKind::Fanfare
                                                                  : SoundKind::Melody;
    b.addFile(tree + "Sounds/" + snd + ".mp3", [kind](const QString& p) { writeMp3(p, kind, 2500, 330); });
  }
  // Registered once and independent of the table, so it happens even if no question names a sound.
  b.addFile("Support", [](const QString& folder) { writeQuizSounds(folder); });
}

}  // namespace tools::content
