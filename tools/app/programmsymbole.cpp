// Programmsymbole_Erstellen <Ordner>: writes the icons of both programs at
// every size as PNG files ("lexikon_32.png", "service_256.png").
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/media/ProgramIcons.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Wrong usage ends with 2 and a file that cannot be written with 1, so a calling script can tell
  // them apart.
  if (argc != 2) {
    std::fputs("Aufruf: Programmsymbole_Erstellen <Ordner>\n", stderr);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const tools::ProgramIcon which : {tools::ProgramIcon::Lexikon, tools::ProgramIcon::Service})
    for (const int size : tools::programIconSizes()) {
      const QString file =
          folder.filePath(QStringLiteral("%1_%2.png").arg(tools::programIconStem(which)).arg(size));
      // The folder is not created here, so a missing one fails on the first file. The first
      // failure ends the run and leaves the icons already written in place.
      if (!tools::paintProgramIcon(which, size).save(file, "PNG")) {
        std::fprintf(stderr, "Die Datei %s kann nicht geschrieben werden.\n", qPrintable(file));
        return 1;
      }
    }
  return 0;
}
