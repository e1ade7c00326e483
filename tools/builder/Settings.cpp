/*
 * Supplies what an installation needs besides its articles: the key and value pairs of the
 * settings, the ini file made from them, and the starting rows and files given to the builder. The
 * pairs from defaultSettings are meant for writeInstallationIni, which adds the drive map and
 * writes to disk at once, while addDefaultSettingsRows only hands rows, texts and a folder to the
 * InstallationBuilder. Both halves use the same folder constants, so the drive map and the folders
 * made for the drives agree. The calls do not depend on each other's order.
 */
#include "tools/builder/Settings.h"

#include <QDir>
#include <QFile>

#include "platform/core/Error.h"
#include "tools/builder/Installation.h"
#include "tools/media/BitmapPainter.h"
#include "tools/media/FileOutput.h"

namespace tools {

namespace {

// Values with blanks at either end are written in quotes, which the reader removes.
QByteArray iniLine(const QString& key, const QString& value) {
  // Trimming changes a value only if it has blanks at an end, so a value with blanks just in the
  // middle stays unquoted. The two notices in defaultSettings start with three blanks and end with
  // 21, so both are written in quotes.
  const bool quote = value != value.trimmed();
  return (key + '=' + (quote ? '"' + value + '"' : value) + QStringLiteral("\r\n")).toUtf8();
}

// The blanks at both ends are part of the value and survive the ini file only because iniLine
// quotes them. Both placeholders are filled in one arg call, so a percent sign in the first text
// could not be taken for the second placeholder.
QString notice(const QString& years, const QString& town) {
  return QStringLiteral("   © %1 Lindenblatt Verlag %2").arg(years, town) + QString(21, ' ');
}

// The position in this array is the ID of the colour row, so reordering the names would give a
// section the colours of another. The names are plain ASCII, as sectionOfColourIndex reads them as
// Latin-1.
const char* const kSections[] = {"Kernbuch",    "Computerlex", "Englischlex", "Fremdwortlex", "Laenderlex",
                                 "Personenlex", "Tierlex",     "Medizinlex",  "Boersenlex",   "Olympialex"};

// Gives each file extension a media device type, and systemIni gives the type its driver. The type
// names must be the same in both texts: mp3 leads to MPEGVideo here and from there to mciqtz.drv,
// wav to waveaudio and then to mciwave.drv.
QByteArray winIni() {
  return "[windows]\r\nload=\r\nrun=\r\n\r\n[mci extensions]\r\nmp3=MPEGVideo\r\nmpg=MPEGVideo\r\n"
         "mpeg=MPEGVideo\r\nwav=waveaudio\r\navi=avivideo\r\n";
}

QByteArray systemIni() {
  return "[boot]\r\nshell=Explorer.exe\r\n\r\n[drivers]\r\nwave=mmdrv.dll\r\ntimer=timer.drv\r\n\r\n[mci]\r\n"
         "waveaudio=mciwave.drv\r\navivideo=mciavi.drv\r\nMPEGVideo=mciqtz.drv\r\nsequencer=mciseq.drv\r\n";
}

}  // namespace

// Windows_Verzeichnis must name the folder in which addDefaultSettingsRows puts win.ini and
// system.ini, so a change here needs the same change in the two paths there.
std::vector<std::pair<QString, QString>> defaultSettings() {
  return {
      {"Lexikon_Passwort", "Kernbuch-7319"},
      {"Hotspot_Passwort", "Themenseite-4826"},
      {"Support_Passwort", "Support-5170"},
      {"Quiz_Passwort", "Quiz-2693"},
      {"Mail_Skript_Adresse", "http://127.0.0.1:8931/mail.php"},
      // Scheme and host only: the web search appends "/search?q=" and the words.
      {"Websuche_Adresse", "http://127.0.0.1:8931"},
      {"Linktest_Adresse", "http://127.0.0.1:8931/"},
      {"Urheber_Zeile", "©2024 Lindenblatt Verlag, Bamberg"},
      {"Druck_Vermerk", notice("1998, 2003, 2024", "Bamberg")},
      {"Druck_Linienvermerk", notice("1997, 2001, 2024", "Coburg")},
      {"Zugangsphrase", "FALK MERODI"},
      {"Sondermodus_Kennung", "moosgarten2"},
      {"Windows_Verzeichnis", "Windows"},
  };
}

// The whole text is built in memory first and written with one call, so nothing touches the disk
// until it is complete. The folder must exist already, as opening a file does not create
// directories.
void writeInstallationIni(const QString& folder, const std::vector<std::pair<QString, QString>>& settings) {
  QByteArray text = "[Installation]\r\n";
  for (const auto& [key, value] : settings) text += iniLine(key, value);
  text += "\r\n[Laufwerke]\r\n; Buchstabe=Art;Ordner  (Art: Festplatte, CDROM oder Wechsellaufwerk)\r\n";
  // Gives the line C=Festplatte;Laufwerk_C, the kind of drive and its folder parted by a semicolon
  // as the comment line in the file describes.
  text += iniLine("C", QStringLiteral("Festplatte;") + kHardDiskFolder);
  text += iniLine("D", QStringLiteral("CDROM;") + kDiscFolder);
  const QString path = QDir(folder).filePath(QStringLiteral("Installation.ini"));
  // The file holds the database passwords: created private before anything is written.
  QFile file(path);
  // The order of the conditions matters: opening creates or empties the file, then the rights are
  // narrowed, and only then is the text written. Each step runs only if the one before succeeded.
  // Comparing the count with the size catches a short write as well as the -1 of a failed one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(text) != text.size())
    throw plat::Error(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(path));
}

// An index outside 0 to 9 gives an empty string instead of reading past the array. The loop over
// the colour rows relies on this for its last index.
QString sectionOfColourIndex(int index) {
  return index >= 0 && index < 10 ? QString::fromLatin1(kSections[index]) : QString();
}

void addDefaultSettingsRows(InstallationBuilder& b) {
  b.setProgramm("Programm_Titel", "Lexikon");
  b.setProgramm("Programm_Version", "3");
  b.setProgramm("Update_anzeigen", true);
  b.setProgramm("Startseite_anzeigen", true);
  b.setProgramm("Starteintrag", "willkommen");
  b.setProgramm("CD_DVD_Selector", 2);
  b.setProgramm("Update_Verzeichnis", "http://127.0.0.1:8931/update/update.zip");
  b.addRow(Db::Support, "Lexikon_Medienauswahl",
           {{"Bild", true},
            {"Klang", true},
            {"Video", true},
            {"Objekt3D", true},
            {"Zusatztext", true},
            {"Internetlink", true}});
  // Runs one step past the ten sections on purpose of the bound: index 10 has no section, so its
  // row gets the colours that defaultSectionColours returns for an empty key. The table thus has
  // eleven rows, with IDs 0 to 10.
  for (int i = 0; i <= 10; ++i) {
    // The table keeps the red, green and blue parts of a colour in separate columns, so the three
    // colours of a section spread over nine fields beside the ID.
    const SectionColours c = defaultSectionColours(sectionOfColourIndex(i));
    b.addRow(Db::Support, "Lexikon_Farben",
             {{"ID", i},
              {"rot1", c.farbe1.red()},
              {"gruen1", c.farbe1.green()},
              {"blau1", c.farbe1.blue()},
              {"rot2", c.farbe2.red()},
              {"gruen2", c.farbe2.green()},
              {"blau2", c.farbe2.blue()},
              {"rot3", c.farbe3.red()},
              {"gruen3", c.farbe3.green()},
              {"blau3", c.farbe3.blue()}});
  }
  b.addTextFile("Windows/win.ini", winIni());
  b.addTextFile("Windows/system.ini", systemIni());
  // The callback makes a directory at the path instead of writing a file, so the folder of drive
  // C: can exist although nothing is put into it here.
  b.addFile(kHardDiskFolder, [](const QString& path) { QDir().mkpath(path); });
  // The disc in drive D: carries the markers of discs 0 (previews), 1 and 2 (quiz
  // media, disc pages); only their existence counts.
  for (int disc = 0; disc <= 2; ++disc)
    b.addTextFile(QStringLiteral("%1/MM_Medien/CD_%2.ID").arg(kDiscFolder).arg(disc),
                  QStringLiteral("Lexikon CD %1\r\n").arg(disc).toLatin1());
}

}  // namespace tools
