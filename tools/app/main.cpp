// Installation_Erstellen: writes the sample installation into a folder.
//
//   Installation_Erstellen <Ordner> [--edition N] [--scale N [--scale-section Spalte] [--scale-words N]]
//                          [--scale-english N] [--update-zip <Datei>]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "platform/core/Error.h"
#include "tools/builder/Installation.h"
#include "tools/builder/UpdateArchive.h"

namespace {

// Turns the command line into a set of options, builds the installation if a folder is given and
// writes the update archive if a path for it is given. The two outputs are independent, but at
// least one must be requested. Wrong arguments are thrown as errors while parsing, before anything
// is written; main catches them together with errors from the writing, prints the text to stderr
// and returns 1.
struct Options {
  QString folder;
  // Kept as text; empty leaves the builder's own default in place.
  QString edition;
  int scale = 0;
  QString scaleSection = QStringLiteral("kernbuch");
  int scaleWords = 0;
  // Counted for each direction, so 50 means 100 headwords.
  int scaleEnglish = 0;
  QString updateZip;
};

void print(FILE* out, const QString& text) { std::fputs(qPrintable(text + '\n'), out); }

const char* const kUsage =
    "Aufruf: Installation_Erstellen <Ordner> [--edition 1-6] [--scale Anzahl [--scale-section Spalte]\n"
    "                               [--scale-words Anzahl]]\n"
    "                               [--scale-english Anzahl] [--update-zip <Datei>]\n"
    "Schreibt die Beispielinstallation in den Ordner (ein vorhandener Installationsordner wird ersetzt).\n"
    "--edition        Ausgabe in Programm.Programm_Version (Vorgabe 3: alle Lexika)\n"
    "--scale          fügt so viele erzeugte Stichwörter mit Artikeln hinzu (für Messungen)\n"
    "--scale-section  Lexikon-Spalte der erzeugten Stichwörter (Vorgabe kernbuch)\n"
    "--scale-words    ungefähre Wortzahl deutschen Fließtexts je erzeugtem Artikel (Vorgabe 0: zwei Sätze)\n"
    "--scale-english  schreibt ein Englisch-Wörterbuch mit so vielen Stichwörtern je Richtung\n"
    "                 (Englisch und Deutsch, je mit Artikel; für Messungen)\n"
    "--update-zip     schreibt außerdem ein Update-Archiv update.zip an diese Stelle";

Options parse(const QStringList& args) {
  Options o;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the next argument and moves the loop past it. Whatever follows counts as the value: in
    // "--scale --edition" the second word is read as the number and refused.
    const auto value = [&]() {
      if (i + 1 >= args.size()) throw plat::Error(QStringLiteral("Zu „%1“ fehlt der Wert.").arg(a));
      return args[++i];
    };
    if (a == QLatin1String("--edition")) {
      o.edition = value();
      // The comparison is one of strings, in which "35" also lies between "1" and "6"; the length
      // check limits it to a single digit.
      if (o.edition.size() != 1 || o.edition < QLatin1String("1") || o.edition > QLatin1String("6"))
        throw plat::Error(QStringLiteral("Die Ausgabe muss 1 bis 6 sein, nicht „%1“.").arg(o.edition));
    } else if (a == QLatin1String("--scale")) {
      bool ok = false;
      o.scale = value().toInt(&ok);
      // A failed conversion also yields 0, which is a valid count, so the flag has to be checked
      // as well.
      if (!ok || o.scale < 0) throw plat::Error(QStringLiteral("--scale erwartet eine Anzahl."));
    } else if (a == QLatin1String("--scale-section")) {
      o.scaleSection = value();
    } else if (a == QLatin1String("--scale-words")) {
      bool ok = false;
      o.scaleWords = value().toInt(&ok);
      if (!ok || o.scaleWords < 0) throw plat::Error(QStringLiteral("--scale-words erwartet eine Anzahl."));
    } else if (a == QLatin1String("--scale-english")) {
      bool ok = false;
      o.scaleEnglish = value().toInt(&ok);
      if (!ok || o.scaleEnglish < 0)
        throw plat::Error(QStringLiteral("--scale-english erwartet eine Anzahl."));
    } else if (a == QLatin1String("--update-zip")) {
      o.updateZip = value();
    } else if (a.startsWith(QLatin1String("--")) || !o.folder.isEmpty()) {
      // A second plain argument ends here too, since just one folder can be given.
      throw plat::Error(QStringLiteral("Unbekanntes Argument „%1“.").arg(a));
    } else {
      o.folder = a;
    }
  }
  // Options such as --edition alone request no output, so they lead to the usage text as well.
  if (o.folder.isEmpty() && o.updateZip.isEmpty()) throw plat::Error(QString::fromUtf8(kUsage));
  return o;
}

void buildInstallation(const Options& o) {
  QElapsedTimer timer;
  timer.start();
  tools::InstallationBuilder b(o.folder);
  if (!o.edition.isEmpty()) b.setEdition(o.edition);
  b.addGeneratedHeadwords(o.scale, o.scaleSection, o.scaleWords);
  b.addGeneratedDictionary(o.scaleEnglish);
  b.build();
  // The generated headwords are not in the counted rows and are added by number: --scale 100 with
  // --scale-english 50 adds 100 + 2 * 50 = 200. The 64-bit factor keeps the doubling from
  // overflowing an int.
  print(stdout, QStringLiteral("Installation in %1 geschrieben (%2 Stichwörter, %3 ms).")
                    .arg(b.folder())
                    .arg(b.rows(tools::Db::Lexikon, QStringLiteral("Lexikon_Druckwort")).size() +
                         b.rows(tools::Db::Lexikon, QStringLiteral("Englisch_Druckwort")).size() + o.scale +
                         2 * qint64(o.scaleEnglish))
                    .arg(timer.elapsed()));
}

}  // namespace

int main(int argc, char** argv) {
  // The bitmaps are painted with fonts, which need a GUI application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt chooses its platform when this object is created, so the variable must be set before it.
  QGuiApplication app(argc, argv);
  try {
    // Read from the application, not from argv, so Qt's own options are already taken out.
    const Options o = parse(app.arguments());
    if (!o.folder.isEmpty()) buildInstallation(o);
    if (!o.updateZip.isEmpty()) {
      tools::writeUpdateArchive(o.updateZip, tools::sampleUpdateNotes());
      print(stdout, QStringLiteral("Update-Archiv %1 geschrieben.").arg(o.updateZip));
    }
    return 0;
  } catch (const std::exception& e) {
    print(stderr, plat::errorText(e));
    return 1;
  }
}
