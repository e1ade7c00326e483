// The frames of the main window beside the update: the controls of the system
// check, the diagnosis sheet with printing and copying, the media and link
// tests, and the copy page that copies the media tree to a hard disk.
#include <QDateTime>

#include "platform/core/Numbers.h"
#include "platform/draw/Color.h"
#include "platform/mm/Mci.h"
#include "platform/richtext/PrintTarget.h"
#include "platform/richtext/Printer.h"
#include "platform/sys/Clipboard.h"
#include "platform/sys/Drives.h"
#include "platform/sys/Files.h"
#include "platform/sys/FolderCopy.h"
#include "platform/sys/Installation.h"
#include "service/Diagnose.h"
#include "service/Entwurf.h"
#include "service/Medientests.h"
#include "service/Module1.h"
#include "service/frm_Hauptform.h"

namespace {

const long Grau = plat::rgb(192, 192, 192);

// Sets the bold font that the diagnosis and test buttons share, so that a call gives only text and
// place.
void Knopf(plat::CommandButton* b, const QString& Text, double x, double y, double w, double h) {
  b->setCaption(Text);
  b->setFontName(QStringLiteral("MS Sans Serif"));
  b->setFontSize(8.25);
  b->setFontBold(true);
  b->Move(x, y, w, h);
}

void Grauer_Knopf(plat::CommandButton* b, const QString& Text, double x, double y, double w, double h) {
  Knopf(b, Text, x, y, w, h);
  // The style comes before the colour: as in Visual Basic, a command button shows its own back
  // colour only in the graphical style 1.
  b->setStyle(1);
  b->setBackColor(Grau);
}

}  // namespace

// Each button does nothing until its handler is set here. The handlers capture this, so they may
// run only while the form exists.
void frm_Hauptform::Pruefungen_Verbinden() {
  Cmd_Syscheck.Click = [this] { Cmd_Syscheck_Click(); };
  Cmd_Diagnose_in_Clipboard.Click = [this] { Cmd_Diagnose_in_Clipboard_Click(); };
  Cmd_DDrucken.Click = [this] { Cmd_DDrucken_Click(); };
  Cmd_Derneut.Click = [this] { Cmd_Derneut_Click(); };
  Cmd_CDSuchen.Click = [this] { Cmd_CDSuchen_Click(); };
  Cmd_MMWMV.Click = [this] { Cmd_MMWMV_Click(); };
  Cmd_Internet.Click = [this] { Cmd_Internet_Click(); };
  Cmd_MMMP3.Click = [this] { Cmd_MMMP3_Click(); };
  Cmd_MMAVI.Click = [this] { Cmd_MMAVI_Click(); };
  Cmd_Media_stop.Click = [this] { Cmd_Media_stop_Click(); };
  cmd_StartMedienKopieren.Click = [this] { cmd_StartMedienKopieren_Click(); };
}

void frm_Hauptform::Pruefungen_Entwerfen() {
  // The rows stand in screen order, 480 apart, while Index is the number under which the system
  // check addresses the box. So box 5 comes first at 3840 and box 0 follows at 4320. The doubled
  // && shows as one ampersand, since a single one would mark an access key.
  const struct {
    int Index;
    const char* Text;
    double y, w;
  } Felder[] = {{5, "Schriftgröße  && Auflösung", 3840, 2715},
                {0, "Sicherheitskopien erstellen", 4320, 2835},
                {1, "WIN.INI prüfen", 4800, 2715},
                {2, "WIN.INI  wurde geändert", 5280, 2895},
                {3, "SYSTEM.INI prüfen", 5760, 2235},
                {4, "SYSTEM.INI wurde geändert", 6240, 3315}};
  for (const auto& f : Felder) {
    plat::CheckBox* c = Check1(f.Index);
    c->setCaption(QString::fromUtf8(f.Text));
    c->setFontName(QStringLiteral("MS Sans Serif"));
    c->setFontSize(9.75);
    c->setBackColor(Grau);
    // The boxes start out disabled because they show progress and take no input.
    // Cmd_Syscheck_Click enables a box when its step begins and ticks it when the step is done.
    c->setEnabled(false);
    c->Move(3240, f.y, f.w, 375);
  }
  Schaltflaeche_Entwerfen(Cmd_Syscheck, QStringLiteral("Systemcheck durchführen"), 900, 4800, 1455, 795,
                          Grau);
  // The font is set after the shared button design so that these values are the ones that remain.
  Cmd_Syscheck->setFontName(QStringLiteral("Arial"));
  Cmd_Syscheck->setFontSize(9.75);
  Cmd_Syscheck->setFontBold(true);

  Grauer_Knopf(Cmd_Diagnose_in_Clipboard, QStringLiteral("Diagnose kopieren"), 240, 3420, 2115, 495);
  Grauer_Knopf(Cmd_DDrucken, QStringLiteral("Diagnose drucken"), 2640, 3420, 2115, 495);
  Grauer_Knopf(Cmd_Derneut, QStringLiteral("Diagnose erneut erstellen"), 5040, 3420, 2115, 495);
  D_DText->setMultiLine(true);
  D_DText->setFontName(QStringLiteral("Courier New"));
  D_DText->setFontSize(8.25);
  D_DText->Move(240, 4140, 6975, 2715);

  Knopf(Cmd_CDSuchen, QStringLiteral("CD 1 erkennen"), 420, 4740, 2115, 495);
  Knopf(Cmd_MMWMV, QStringLiteral("WMV Video abspielen"), 2640, 4740, 2115, 495);
  Knopf(Cmd_Internet, QStringLiteral("Internetlink testen"), 4860, 4740, 2115, 495);
  Knopf(Cmd_MMMP3, QStringLiteral("MP3-Audio abspielen"), 420, 5400, 2115, 495);
  Knopf(Cmd_MMAVI, QStringLiteral("MPG Video abspielen"), 2640, 5400, 2115, 495);
  Knopf(Cmd_Media_stop, QStringLiteral("Medien stoppen"), 4860, 5400, 2115, 495);

  lbl_MedKopieren->setMultiLine(true);
  // Locked, because the drive table is only for reading. Kopierseite_Aufbauen writes it anew.
  lbl_MedKopieren->setLocked(true);
  lbl_MedKopieren->setFontName(QStringLiteral("Courier New"));
  lbl_MedKopieren->setFontSize(8.25);
  lbl_MedKopieren->Move(360, 4740, 4755, 1695);
  Label2->setCaption(QStringLiteral("Ziellaufwerk"));
  Label2->setBackColor(Grau);
  Label2->Move(5340, 4800, 3075, 255);
  // Style 2 is a pure drop-down list, so the target can only be an entry that Kopierseite_Aufbauen
  // has added, not typed text.
  cmb_drives->setStyle(2);
  cmb_drives->Move(5340, 5100, 1695, 315);
  cmd_StartMedienKopieren->setCaption(QStringLiteral("Kopieren starten"));
  cmd_StartMedienKopieren->Move(5340, 5880, 1755, 555);
  // The copy controls have different types and are cast to their common base to fit into one list.
  // They stay hidden until Kopierseite_Aufbauen shows them.
  for (plat::Control* c :
       {static_cast<plat::Control*>(lbl_MedKopieren.get()), static_cast<plat::Control*>(Label2.get()),
        static_cast<plat::Control*>(cmb_drives.get()),
        static_cast<plat::Control*>(cmd_StartMedienKopieren.get())})
    c->setVisible(false);
}

// --- the diagnosis sheet ---

void frm_Hauptform::Diagnose_Erstellen() { D_DText->setText(Diagnoseblatt(QDateTime::currentDateTime())); }

void frm_Hauptform::Cmd_Derneut_Click() { Cmd_Diagnose_Click(); }

// Copies the text as it stands in the box; the diagnosis is not made again for it.
void frm_Hauptform::Cmd_Diagnose_in_Clipboard_Click() { plat::setClipboardText(D_DText->Text()); }

// Without a printer queue the sheet goes into a PDF file in the documents folder, which the user is told.
void frm_Hauptform::Cmd_DDrucken_Click() {
  // Declared outside the try block because the message at the end still asks it whether the sheet
  // went into a PDF file.
  const plat::PrintTarget Ziel(QStringLiteral("Service_Diagnose"));
  try {
    plat::Printer Drucker;
    Drucker.setOrientation(plat::Printer::Portrait);
    // Prints line by line. An empty sheet still gives one blank line, since splitting an empty
    // string returns one empty part.
    for (const QString& Zeile : D_DText->Text().split(Zeilenumbruch)) Drucker.print(Zeile);
    // Ending the document belongs inside the try block, so that an error on finishing the job is
    // reported like one during printing.
    Drucker.endDoc();
  } catch (const std::exception&) {
    plat::MsgBox(QStringLiteral("Es trat ein Fehler beim Drucken auf."), plat::vbOKOnly + plat::vbExclamation,
                 QStringLiteral("Druckerfehler"));
    return;
  }
  plat::DoEvents();
  plat::MsgBox(Ziel.pdfFile().isEmpty() ? QStringLiteral("Die Datei wurde an den Drucker gesendet.")
                                        : Ziel.pdfNotice(),
               plat::vbOKOnly, QStringLiteral("Hinweis"));
}

// --- the media and link tests ---

void frm_Hauptform::Cmd_CDSuchen_Click() { CD_Suchen(QStringLiteral("CD1:")); }
void frm_Hauptform::Cmd_MMWMV_Click() { WMV_Abspielen(); }
void frm_Hauptform::Cmd_MMMP3_Click() { MP3_Abspielen(); }
void frm_Hauptform::Cmd_MMAVI_Click() { MPG_Abspielen(); }
// The test media share the alias media0, so one command stops whichever is open. The result is
// dropped, so a press with nothing open brings no message.
void frm_Hauptform::Cmd_Media_stop_Click() { plat::mciSendString(QStringLiteral("close media0")); }

void frm_Hauptform::Cmd_Internet_Click() {
  Internetseite_Oeffnen(QStringLiteral("Kernbuch"), plat::setting(QStringLiteral("Linktest_Adresse")));
}

// --- the copy page ---

namespace {

// Whole megabytes, a half to the even number.
QString Megabytes(quint64 Bytes) { return QString::number(qint64(plat::Round(double(Bytes) / 1048576.0))); }

// The first CD-ROM drive of the list whose media tree carries a disc marker.
QString Quelllaufwerk(const QStringList& CDROM_Laufwerke) {
  for (const QString& Wurzel : CDROM_Laufwerke) {
    // Kopierseite_Aufbauen empties the slots it does not need. Without this test an empty root
    // would give the relative path MM_Medien\CD_0.ID, which would be looked up in the current
    // folder.
    if (Wurzel.isEmpty()) continue;
    // Tries the markers CD_0.ID to CD_8.ID, for example D:\MM_Medien\CD_1.ID; the first one that
    // exists decides for the drive.
    for (int Disc = 0; Disc <= 8; ++Disc)
      if (plat::fileExists(Wurzel + QStringLiteral("MM_Medien\\CD_%1.ID").arg(Disc))) return Wurzel;
  }
  return {};
}

}  // namespace

void frm_Hauptform::Kopierseite_Aufbauen() {
  // A finished copy leaves this button disabled, so building the page again is what allows the
  // next copy.
  cmd_StartMedienKopieren->setEnabled(true);
  QString Tabelle = QStringLiteral("Laufwerk        freier/gesamter Speicher") + Zeilenumbruch;
  for (plat::Frame* f : {frame_Willkommen.get(), frame_Multimedia.get(), frame_Diagnose.get(),
                         frame_Syscheck.get(), frame_Update.get()})
    f->setVisible(f == frame_Willkommen.get());
  cmb_drives->setVisible(true);
  lbl_MedKopieren->setVisible(true);
  cmd_StartMedienKopieren->setVisible(true);
  Label2->setVisible(true);
  plat::props(RTF_Willkommen).setHeight(4215);
  int Festplatten = 0, CDROMs = 0;
  // The search begins at C, so drives A and B are never offered as a target or read as a source.
  for (char16_t Buchstabe = u'C'; Buchstabe <= u'Z'; ++Buchstabe) {
    const QString Wurzel = QString(QChar(Buchstabe)) + QStringLiteral(":\\");
    const plat::DriveType Typ = plat::driveType(Wurzel);
    if (Typ == plat::DriveType::Fixed) {
      const std::optional<plat::DiskSpace> Platz = plat::diskSpace(Wurzel);
      // A hard disk whose space can't be read is left out of both the table and the target list,
      // so the two show the same drives.
      if (!Platz) continue;
      // A disk with 52428800 bytes free shows 50 MB. A half goes to the even number, so 2.5 MB
      // shows as 2.
      Tabelle += Wurzel + QString(17, u' ') + Megabytes(Platz->freeToCaller) + QStringLiteral(" MB /") +
                 Megabytes(Platz->total) + QStringLiteral(" MB") + Zeilenumbruch;
      Festplatten_Laufwerke[Festplatten++] = Wurzel;
    } else if (Typ == plat::DriveType::CdRom && CDROMs < CDROM_Laufwerke.size()) {
      CDROM_Laufwerke[CDROMs++] = Wurzel;
    }
  }
  lbl_MedKopieren->setText(Tabelle);
  cmb_drives->Clear();
  // The entries are added in array order, so the list index is also the index into
  // Festplatten_Laufwerke. cmd_StartMedienKopieren_Click relies on this.
  for (int i = 0; i < Festplatten; ++i) cmb_drives->AddItem(Festplatten_Laufwerke[i]);
  // With no hard disk nothing is selected, and the start button then reports that there is no
  // target.
  if (Festplatten > 0) cmb_drives->setListIndex(0);
  // The copy reads only the drives of this press.
  for (int i = CDROMs; i < CDROM_Laufwerke.size(); ++i) CDROM_Laufwerke[i].clear();
  RTF_Willkommen->loadFile(Installationsdatei(QStringLiteral("support\\medien_kopieren.rtf")));
}

// Checks target, source and free space in this order, and each failed check ends with a message
// before anything is written. Only then is the window locked for the copy.
void frm_Hauptform::cmd_StartMedienKopieren_Click() {
  const QString& Z = Zeilenumbruch;
  const int Index = cmb_drives->ListIndex();
  if (Index < 0) {
    plat::MsgBox(QStringLiteral("Es wurde keine Festplatte gefunden, auf die kopiert werden kann."),
                 plat::vbOKOnly, QStringLiteral("Service"));
    return;
  }
  // The marker is looked for at the press, so a disc inserted after the page was built is found as
  // long as its drive was listed then.
  const QString Quelle = Quelllaufwerk(CDROM_Laufwerke);
  if (Quelle.isEmpty()) {
    plat::MsgBox(QStringLiteral("Es wurde keine Lexikon-CD gefunden.") + Z +
                     QStringLiteral("Bitte legen Sie die CD in ein Laufwerk und versuchen Sie es erneut."),
                 plat::vbOKOnly, QStringLiteral("Service"));
    return;
  }
  const QString Ziel = Festplatten_Laufwerke[Index];
  const QString Von = Quelle + QStringLiteral("MM_Medien"), Nach = Ziel + QStringLiteral("MM_Medien");
  const std::optional<plat::DiskSpace> Platz = plat::diskSpace(Ziel);
  const qint64 Bedarf = plat::treeCopyBytes(Von, Nach);
  const QString Voll =
      QStringLiteral("Auf dem Laufwerk %1 ist nicht genügend Platz für die Medien frei.").arg(Ziel);
  // Bedarf is signed and must be positive before the cast, or a negative value would turn into a
  // huge one. If the free space is unknown the copy starts anyway, and a full disk is then
  // reported through its status. A need of 734003200 bytes with 524288000 free stops here and
  // names 700 and 500 MB; an exact fit passes.
  if (Platz && Bedarf > 0 && quint64(Bedarf) > Platz->freeToCaller) {
    plat::MsgBox(Voll + Z +
                     QStringLiteral("Benötigt werden %1 MB, frei sind %2 MB.")
                         .arg(Megabytes(quint64(Bedarf)), Megabytes(Platz->freeToCaller)),
                 plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Service"));
    return;
  }
  // The copy handles window events while it runs, so a second click could otherwise start another
  // copy inside the first.
  cmd_StartMedienKopieren->setEnabled(false);
  Spalte_Freigeben(false);
  Kopie_Laeuft = true;
  plat::Screen::setMousePointer(plat::vbHourglass);
  const QString Kopie_entfernt =
      QStringLiteral("Die Dateien, die diese Kopie neu angelegt hatte, wurden wieder entfernt.");
  // The disc markers come last: a drive that holds one counts as holding the whole media tree.
  const plat::TreeCopyResult Ergebnis =
      plat::copyTree(Von, Nach, {QStringLiteral("CD_*.ID")}, [] { plat::DoEvents(); });
  // Pointer, flag and column are restored before the result is shown, so the window is usable
  // again whatever the status. The start button is left out here and depends on the status below.
  plat::Screen::setMousePointer(plat::vbDefault);
  Kopie_Laeuft = false;
  Spalte_Freigeben(true);
  switch (Ergebnis.status) {
    case plat::TreeCopyResult::Status::Done:
      plat::MsgBox(QStringLiteral("Die Medien wurden von %1 nach %2 kopiert (%3 Dateien).")
                       .arg(Von, Nach + u'\\')
                       .arg(Ergebnis.files),
                   plat::vbOKOnly + plat::vbInformation, QStringLiteral("Service"));
      break;
    case plat::TreeCopyResult::Status::DiskFull:
      // After a failure the button is enabled again for another try, which the Done case does not
      // do.
      cmd_StartMedienKopieren->setEnabled(true);
      // Each part fills its own %1 before the parts are joined; otherwise the drive would also
      // land in the place of the file name.
      plat::MsgBox(QStringLiteral("Das Laufwerk %1 ist voll.").arg(Ziel) + Z +
                       QStringLiteral("Die Datei „%1“ konnte nicht mehr kopiert werden.").arg(Ergebnis.file) +
                       Z + Kopie_entfernt,
                   plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Service"));
      break;
    case plat::TreeCopyResult::Status::Failed:
      cmd_StartMedienKopieren->setEnabled(true);
      plat::MsgBox(QStringLiteral("Die Datei „%1“ konnte nicht kopiert werden.").arg(Ergebnis.file) + Z +
                       Kopie_entfernt,
                   plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Service"));
      break;
  }
}
