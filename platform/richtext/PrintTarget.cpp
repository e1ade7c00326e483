/*
 * Redirects Printer's shared output file for the lifetime of an object. The object has to exist
 * before the job starts, since Printer reads the setting then.
 */
#include "platform/richtext/PrintTarget.h"

#include "platform/richtext/Printer.h"
#include "platform/sys/Files.h"
#include "platform/sys/Folders.h"

namespace plat {

namespace {

QString newPdfFile(const QString& stem) {
  const QString folder = documentsFolder() + u'/';
  QString file = folder + stem + QStringLiteral(".pdf");
  // With X.pdf and X_2.pdf present the result is X_3.pdf.
  for (int n = 2; fileExists(file); ++n) file = folder + stem + QStringLiteral("_%1.pdf").arg(n);
  return file;
}

}  // namespace

PrintTarget::PrintTarget(const QString& pdfStem) {
  if (!Printer::outputFile().isEmpty() || Printer::printerCount() > 0) return;
  file_ = newPdfFile(pdfStem);
  Printer::setOutputFile(file_);
}

PrintTarget::~PrintTarget() {
  // An empty file_ means this object changed nothing, so a file set by the caller stays.
  if (!file_.isEmpty()) Printer::setOutputFile(QString());
}

QString PrintTarget::pdfNotice() const {
  return QStringLiteral(
             "Es ist kein Drucker eingerichtet.\r\nDer Ausdruck wurde als PDF-Datei gespeichert:\r\n") +
         file_;
}

// printerCount() is 1 while an output file is set, which covers that case.
bool printTargetAvailable() { return Printer::printerCount() > 0 || !documentsFolder().isEmpty(); }

}  // namespace plat
