/*
 * Redirects a print job to a new PDF file when no printer exists, by setting the printer layer's
 * output file in the constructor and clearing it in the destructor.
 */
#include "articletools/Druckausgabe.h"

#include "platform/richtext/Printer.h"
#include "platform/sys/Files.h"
#include "platform/sys/Folders.h"

namespace {

// "Lexikon_Ausdruck.pdf", or with a number when that file exists already.
QString Neue_Pdf_Datei() {
  const QString Ordner = plat::documentsFolder() + u'/';
  QString Datei = Ordner + QStringLiteral("Lexikon_Ausdruck.pdf");
  // Counting starts at 2: if Lexikon_Ausdruck.pdf exists, Lexikon_Ausdruck_2.pdf is tried next,
  // then _3.
  for (int n = 2; plat::fileExists(Datei); ++n)
    Datei = Ordner + QStringLiteral("Lexikon_Ausdruck_%1.pdf").arg(n);
  return Datei;
}

}  // namespace

Druckziel::Druckziel() {
  if (!plat::Printer::outputFile().isEmpty() || plat::Printer::printerCount() > 0) return;
  Datei_ = Neue_Pdf_Datei();
  plat::Printer::setOutputFile(Datei_);
}

Druckziel::~Druckziel() {
  // An empty Datei_ means that this object set no output file, so one chosen by the caller stays.
  if (!Datei_.isEmpty()) plat::Printer::setOutputFile(QString());
}

bool Druckziel_vorhanden() { return plat::Printer::printerCount() > 0 || !plat::documentsFolder().isEmpty(); }
