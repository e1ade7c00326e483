// Where a printout goes: the system's default printer queue when there is
// one, else a PDF file in the user's documents folder, which the program
// names to the user after the job.
#pragma once

#include <QString>

namespace plat {

// For the lifetime of one print job: without a printer queue (and without an
// output file set already) every printer job goes to a new PDF file named
// after `pdfStem` ("Lexikon_Ausdruck.pdf", or "Lexikon_Ausdruck_2.pdf" when
// that exists already).
class PrintTarget {
 public:
  explicit PrintTarget(const QString& pdfStem);
  ~PrintTarget();
  PrintTarget(const PrintTarget&) = delete;
  PrintTarget& operator=(const PrintTarget&) = delete;
  // The PDF file the job goes to; empty when it goes to a printer (or to a
  // file the caller chose).
  const QString& pdfFile() const { return file_; }
  // What the user is told once the job went into the PDF file.
  QString pdfNotice() const;

 private:
  QString file_;
};

// Whether a printout can go anywhere: a printer queue, a set output file or
// the documents folder.
bool printTargetAvailable();

}  // namespace plat
