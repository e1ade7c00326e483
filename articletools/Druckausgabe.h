// Where a printout goes: the system's default printer queue when there is
// one, else a PDF file in the user's documents folder, whose name the print
// preview tells the user after the job.
#pragma once

#include <QString>

// For the lifetime of one print job: without a printer queue (and without an
// output file set already) every printer job goes to a new PDF file.
class Druckziel {
 public:
  Druckziel();
  ~Druckziel();
  Druckziel(const Druckziel&) = delete;
  Druckziel& operator=(const Druckziel&) = delete;
  // The PDF file the job goes to; empty when it goes to a printer (or to a
  // file the caller chose).
  const QString& Pdf_Datei() const { return Datei_; }

 private:
  QString Datei_;
};

// Whether a printout can go anywhere: a printer queue, a set output file or
// the documents folder.
bool Druckziel_vorhanden();
