/*
 * Registers the sample media of the installation: pictures, sounds, videos, texts, 3D objects, a
 * slide show and a note. The methods of Media pair a database entry, made with addMedium and
 * linked to articles by headword, with a writer given to addFile that produces the file at the
 * matching path. The location token decides between the installation's own media tree and the disc
 * folder. The test files of the service program are added as files alone, with no entry.
 */
#include <QStringList>

#include "tools/builder/Installation.h"
#include "tools/builder/Settings.h"
#include "tools/builder/content/Content.h"
#include "tools/media/Documents.h"
#include "tools/media/Pictures.h"
#include "tools/media/Sounds.h"
#include "tools/media/Videos.h"

namespace tools::content {

namespace {

// The folder of the media tree that a location token points to: the
// installation's own for "HDD:", the disc in drive D: for discs 0 to 2. Media
// of other discs have no files: their disc is not in the drive.
QString treeOf(const QString& cd) {
  // Any token other than "HDD:" falls through to the disc folder, even "CD3:". The function does
  // not check whether the disc is there, so a caller that may get such a token has to ask
  // discInDrive first.
  if (cd == QLatin1String("HDD:")) return QStringLiteral("MM_Medien/");
  return QStringLiteral("%1/MM_Medien/").arg(kDiscFolder);
}

// The match is exact, colon included. Discs 0 to 2 share one folder in treeOf, so files of the
// same kind on different discs need different names or their paths collide.
bool discInDrive(const QString& cd) {
  return cd == QLatin1String("HDD:") || cd == QLatin1String("CD0:") || cd == QLatin1String("CD1:") ||
         cd == QLatin1String("CD2:");
}

// Holds references only, so the builder and the ids must outlive it. The art value must fit the
// file that is written: 0 picture, 1 WAV, 2 MP3, 3 video, 4 text, 5 3D object; 6 and 7 are the
// slide show and the note, added without a helper.
struct Media {
  InstallationBuilder& b;
  const Ids& ids;

  // One id per headword, in the given order. The lookup happens during the call, not when a file
  // is written.
  std::vector<qint64> articles(const QStringList& headwords) const {
    std::vector<qint64> out;
    for (const QString& h : headwords) out.push_back(ids(h));
    return out;
  }

  // A picture with its preview; the preview of a picture on any disc lies on disc 0.
  void picture(const char* file, const char* cd, const char* title, int variant, int sort,
               const QStringList& to) {
    const QString name = QString::fromUtf8(file), token = QString::fromLatin1(cd),
                  t = QString::fromUtf8(title);
    // The entry is added whether or not the disc is in the drive, so a picture on disc 3 is still
    // linked to its articles. Designated initialisers must follow the declaration order of the
    // struct's fields.
    b.addMedium(
        {.art = 0, .dateiname = name, .cd = token, .beschreibung = t, .unterschrift = t, .sort = sort},
        articles(to));
    const QString folder = treeOf(token) + QStringLiteral("Bilder/");
    if (discInDrive(token)) {
      // The writers capture title and variant by value, so they do not depend on the locals of
      // this call, whenever the builder runs them.
      b.addFile(folder + name, [t, variant](const QString& p) {
        writePictureWithPreview(p, t, {400, 300}, variant);
      });
    } else {
      // Only the 120 by 90 preview is written here, under the preview name, and the full picture
      // gets no file. With gletscher_winter.jpg on "CD3:", the entry keeps that token while the
      // preview goes to the disc folder. Using the same variant as the full picture would keeps
      // both branches consistent.
      b.addFile(treeOf("CD0:") + "Bilder/" + previewFileName(name), [t, variant](const QString& p) {
        writePicture(p, t, {120, 90}, variant);
      });
    }
  }

  void sound(const char* file, const char* cd, const char* title, SoundKind kind, int ms, double hz,
             const QStringList& to) {
    const QString name = QString::fromUtf8(file), token = QString::fromLatin1(cd),
                  t = QString::fromUtf8(title);
    // This one flag sets both the art value and the writer, so the entry and the file format
    // agree. The test is case-sensitive, unlike the one in text, so keep the extension in lower
    // case.
    const bool mp3 = name.endsWith(QLatin1String(".mp3"));
    b.addMedium({.art = mp3 ? 2 : 1, .dateiname = name, .cd = token, .beschreibung = t, .unterschrift = t},
                articles(to));
    // There is no discInDrive check here or in video, so both expect "HDD:" or disc 0 to 2. A
    // sound marked "CD3:" would be written to the disc folder as if that disc were present.
    b.addFile(treeOf(token) + "Sounds/" + name, [mp3, kind, ms, hz](const QString& p) {
      mp3 ? writeMp3(p, kind, ms, hz) : writeWav(p, kind, ms, hz);
    });
  }

  void video(const char* file, const char* cd, const char* title, const QStringList& to) {
    const QString name = QString::fromUtf8(file), token = QString::fromLatin1(cd),
                  t = QString::fromUtf8(title);
    b.addMedium({.art = 3, .dateiname = name, .cd = token, .beschreibung = t, .unterschrift = t},
                articles(to));
    b.addFile(treeOf(token) + "Videos/" + name, [t](const QString& p) { writeMpegVideo(p, {.title = t}); });
  }

  void text(const char* file, const char* title, const QStringList& paragraphs, const QStringList& to) {
    const QString name = QString::fromUtf8(file), t = QString::fromUtf8(title);
    // Takes no location token: cd stays at its default and the file goes to the installation's own
    // tree, as in object3D.
    b.addMedium({.art = 4, .dateiname = name, .beschreibung = t, .unterschrift = t}, articles(to));
    // The extension chooses the format: alpen_wandern.rtf is written as RTF, vulkane.txt as plain
    // text. Any other extension also gives plain text.
    const bool rtf = name.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
    b.addFile("MM_Medien/Texte/" + name, [t, paragraphs, rtf](const QString& p) {
      rtf ? writeRtfDocument(p, t, paragraphs) : writeTextDocument(p, t, paragraphs);
    });
  }

  void object3D(const char* file, const char* title, Shape3D shape, const QStringList& to) {
    const QString name = QString::fromUtf8(file), t = QString::fromUtf8(title);
    b.addMedium({.art = 5, .dateiname = name, .beschreibung = t, .unterschrift = t}, articles(to));
    b.addFile("MM_Medien/3DObjekte/" + name, [t, shape](const QString& p) { write3DObject(p, t, shape); });
  }
};

// The two numbers are variant and sort. The variant runs from 0 to 25 without repeats. The sort
// value belongs to the picture, not to the link, so it is shared by all its articles: for
// Deutschland, deutschland.jpg has 1, zugspitze.jpg 2 and rhein.jpg 3. It need not be unique
// within an article; erde.jpg and sonne.jpg both have 1 under Sonnensystem.
void addPictures(Media& m) {
  m.picture("alpen.jpg", "HDD:", "Die Alpen im Sommer", 0, 1, {"Willkommen", "Alpen"});
  m.picture("zugspitze.jpg", "HDD:", "Die Zugspitze", 1, 2, {"Alpen", "Zugspitze", "Deutschland"});
  m.picture("matterhorn.jpg", "CD1:", "Das Matterhorn (CD 1)", 2, 3, {"Alpen"});
  m.picture("edelweiss.jpg", "HDD:", "Edelweiß", 3, 4, {"Alpen"});
  m.picture("gletscher.jpg", "HDD:", "Der Aletschgletscher", 4, 5, {"Alpen", "Gletscher"});
  m.picture("steinbock.jpg", "HDD:", "Ein Steinbock", 5, 6, {"Alpen"});
  m.picture("alm.jpg", "HDD:", "Eine Almhütte", 6, 7, {"Alpen"});
  m.picture("bergsee.jpg", "HDD:", "Ein Bergsee", 7, 8, {"Alpen"});
  // The one picture here whose disc is not in the drive, and so the one that takes the
  // preview-only branch of picture. Moving it to another disc would leave that case without an
  // example.
  m.picture("gletscher_winter.jpg", "CD3:", "Gletscher im Winter (CD 3)", 8, 9, {"Alpen"});
  m.picture("erde.jpg", "HDD:", "Die Erde aus dem All", 9, 1, {"Erde", "Sonnensystem", "Planet"});
  m.picture("mond.jpg", "HDD:", "Der Vollmond", 10, 2, {"Mond", "Erde", "Sonnensystem"});
  m.picture("sonne.jpg", "HDD:", "Die Sonne", 11, 1, {"Sonne", "Sonnensystem"});
  m.picture("vulkan.jpg", "HDD:", "Ein Vulkan", 12, 1, {"Vulkan"});
  m.picture("rhein.jpg", "HDD:", "Der Rhein bei der Loreley", 13, 3, {"Rhein", "Deutschland"});
  m.picture("deutschland.jpg", "HDD:", "Deutschland", 14, 1, {"Deutschland"});
  m.picture("goethe.jpg", "HDD:", "Goethe in der Campagna", 15, 1, {"Goethe"});
  m.picture("mozart.jpg", "HDD:", "Mozart am Klavier", 16, 1, {"Mozart"});
  m.picture("einstein.jpg", "HDD:", "Albert Einstein", 17, 1, {"Einstein"});
  m.picture("loewe.jpg", "HDD:", "Ein Löwe in der Savanne", 18, 1, {"Löwe"});
  m.picture("adler.jpg", "HDD:", "Ein Steinadler", 19, 1, {"Steinadler", "Adler"});
  m.picture("pinguin.jpg", "CD1:", "Kaiserpinguine (CD 1)", 20, 1, {"Pinguin"});
  m.picture("elefant.jpg", "HDD:", "Afrikanische Elefanten", 21, 1, {"Elefant"});
  m.picture("computer.jpg", "HDD:", "Ein Computer", 22, 1, {"Computer"});
  m.picture("herz.jpg", "HDD:", "Das Herz", 23, 1, {"Herz"});
  m.picture("olympia.jpg", "HDD:", "Das Stadion von Olympia", 24, 1, {"Olympische Spiele"});
  m.picture("boerse.jpg", "HDD:", "Der Handelssaal einer Börse", 25, 1, {"Börse", "Aktie"});
}

// These entries set no sort value, so it stays at its default. The two numbers of a sound are its
// ms and hz arguments, passed on to the writer: glocke.wav gets 2500 and 330.
void addOtherMedia(Media& m) {
  m.sound("glocke.wav", "HDD:", "Eine Kirchenglocke", SoundKind::Gong, 2500, 330, {"Willkommen", "Alpen"});
  m.sound("wind.wav", "HDD:", "Wind", SoundKind::Chord, 2000, 180, {"Wind"});
  m.sound("loewe.wav", "HDD:", "Ein Löwe brüllt", SoundKind::Buzz, 1500, 90, {"Löwe"});
  m.sound("adler.wav", "HDD:", "Ruf des Adlers", SoundKind::Falling, 1200, 1200, {"Steinadler"});
  m.sound("alphorn.mp3", "HDD:", "Ein Alphorn", SoundKind::Melody, 3000, 220, {"Willkommen", "Alpen"});
  m.sound("mozart.mp3", "CD1:", "Eine kleine Melodie (CD 1)", SoundKind::Melody, 3000, 523,
          {"Mozart", "Musik"});
  m.video("vulkan.mpg", "HDD:", "Ein Vulkan bricht aus", {"Willkommen", "Vulkan"});
  m.video("pinguin.mpg", "HDD:", "Pinguine am Strand", {"Pinguin"});
  m.video("erde.mpg", "CD1:", "Die Erde dreht sich (CD 1)", {"Erde"});
  m.text("alpen_wandern.rtf", "Wandern in den Alpen",
         {"Wer in den Bergen wandert, plant die Tour vorher und achtet auf den Wetterbericht.",
          "Feste Schuhe, Regenschutz, Proviant und genug zu trinken gehören in jeden Rucksack.",
          "Auf markierten Wegen bleiben schont die Natur und schützt vor Absturz."},
         {"Willkommen", "Alpen"});
  m.text("vulkane.txt", "Bekannte Vulkane",
         {"Ätna (Sizilien, 3357 m)", "Vesuv (bei Neapel, 1281 m)", "Fuji (Japan, 3776 m)",
          "Kilimandscharo (Tansania, 5895 m, erloschen)", "Mauna Loa (Hawaii, 4169 m)"},
         {"Vulkan"});
  m.text("goethe_gedicht.rtf", "Wandrers Nachtlied",
         {"Über allen Gipfeln / Ist Ruh, / In allen Wipfeln / Spürest du / Kaum einen Hauch;",
          "Die Vögelein schweigen im Walde. / Warte nur, balde / Ruhest du auch.",
          "Johann Wolfgang von Goethe, 1780"},
         {"Goethe"});
  m.object3D("wuerfel.obj", "Ein Würfel", Shape3D::Cube, {"Willkommen"});
  m.object3D("matterhorn.obj", "Das Matterhorn als Modell", Shape3D::Pyramid, {"Alpen"});
  m.object3D("planet.obj", "Ein Planetenmodell", Shape3D::Planet, {"Sonnensystem"});
  // A slide show names its script table and a note the memo's position; neither has a location.
  m.b.addMedium({.art = 6,
                 .dateiname = "Dia_Alpen",
                 .cd = "",
                 .beschreibung = "Diaschau: Die Alpen",
                 .unterschrift = "Die Alpen"},
                m.articles({"Willkommen", "Alpen"}));
  // Like the slide show, this calls addMedium directly and registers no file, since dateiname
  // holds a position here and not a file name.
  m.b.addMedium(
      {.art = 7, .dateiname = "0", .cd = "", .beschreibung = "Notiz zum Artikel", .unterschrift = "Notiz"},
      m.articles({"Alpen"}));
}

// The media with which the service program tests playback, on disc 1.
void addServiceTestMedia(InstallationBuilder& b) {
  // These files get no addMedium call, so they belong to no article. They share the Sounds and
  // Videos folders with the disc's other media, whose names must therefore differ from Test.mp3,
  // Test.mpg and Test.wmv.
  const QString tree = treeOf("CD1:");
  b.addFile(tree + "Sounds/Test.mp3", [](const QString& p) { writeMp3(p, SoundKind::Melody, 3000, 440); });
  b.addFile(tree + "Videos/Test.mpg", [](const QString& p) { writeMpegVideo(p, {.title = "MPEG-Test"}); });
  // Calls the WMV writer itself because Media::video always writes MPEG.
  b.addFile(tree + "Videos/Test.wmv", [](const QString& p) { writeWmvVideo(p, {.title = "WMV-Test"}); });
}

}  // namespace

void addMedia(InstallationBuilder& b, const Ids& ids) {
  Media m{b, ids};
  addPictures(m);
  addOtherMedia(m);
  addServiceTestMedia(b);
}

}  // namespace tools::content
