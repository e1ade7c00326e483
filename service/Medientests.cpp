/*
 * Runs the media tests of the service program and opens internet pages by way of a local
 * connection page. The sound test first looks for the CD through CD_Suchen, which leaves its
 * result in the globals CD_Gefunden and CD_Laufwerk; the film tests hand over to frm_Multimedia.
 * Internetseite_Oeffnen writes Start.html, which forwards the browser to the address, and takes
 * its wording from the global Update_Modus.
 */
#include "service/Medientests.h"

#include <QStringList>

#include "platform/core/Ansi.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/mm/Mci.h"
#include "platform/sys/Drives.h"
#include "platform/sys/Files.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Paths.h"
#include "service/Module1.h"
#include "service/frm_Hauptform.h"
#include "service/frm_Multimedia.h"

// Finds the drive that holds the marker file of the CD and tells the user the result. The third
// character of Ort is the CD's number: "CD1:" leads to CD_1.ID in the folder MM_Medien.
void CD_Suchen(const QString& Ort) {
  const QString Marke = QStringLiteral("CD_") + Ort.mid(2, 1) + QStringLiteral(".ID");
  // A result left from an earlier search would end the loop before its first drive.
  CD_Gefunden = false;
  QChar Gefunden;
  for (char16_t Buchstabe = u'C'; Buchstabe <= u'Z' && !CD_Gefunden; ++Buchstabe) {
    Gefunden = QChar(Buchstabe);
    const plat::DriveType Typ = plat::driveType(QString(Gefunden) + QStringLiteral(":\\"));
    // Fixed disks count too, so a copy of the CD's folder in the root of a hard disk is also
    // recognised. Other kinds of drive are passed over without a look for the file.
    if (Typ != plat::DriveType::CdRom && Typ != plat::DriveType::Fixed) continue;
    if (!plat::fileExists(QString(Gefunden) + QStringLiteral(":\\MM_Medien\\") + Marke)) continue;
    plat::DoEvents();
    CD_Gefunden = true;
  }
  if (CD_Gefunden) {
    // Kept without a backslash, as in "D:"; paths built on it have to add their own.
    CD_Laufwerk = QString(Gefunden) + u':';
    plat::MsgBox(QStringLiteral("Die CD wurde erkannt im Laufwerk ") + CD_Laufwerk, plat::vbOKOnly,
                 QStringLiteral("Hinweis"));
  } else {
    plat::MsgBox(QStringLiteral("Die CD Nr.1 konnte nicht erkannt werden.") + Zeilenumbruch +
                     QStringLiteral("Bitte legen Sie die CD in ein Laufwerk und") + Zeilenumbruch +
                     QStringLiteral("versuchen Sie es erneut."),
                 plat::vbOKOnly, QStringLiteral("Hinweis"));
  }
}

// Turns an MCI return code into a yes or no. 0 means success and shows nothing; another code
// brings up a message with MCI's own explanation.
bool Wiedergabe_Gelungen(int Fehler, const QString& Datei) {
  if (Fehler == 0) return true;
  plat::MsgBox(QStringLiteral("Die Testdatei „%1“ kann nicht abgespielt werden.").arg(Datei) + Zeilenumbruch +
                   plat::mciGetErrorString(Fehler),
               plat::vbExclamation, QStringLiteral("Medien Fehler"));
  return false;
}

void MP3_Abspielen() {
  CD_Suchen(QStringLiteral("CD1:"));
  if (!CD_Gefunden) return;
  const QString Datei = QStringLiteral("Test.mp3");
  // Frees the alias left by an earlier test, as a second open under the same alias would fail. The
  // result is ignored, since at the first test there is nothing to close.
  plat::mciSendString(QStringLiteral("close media0"));
  if (!Wiedergabe_Gelungen(
          plat::mciSendString(QStringLiteral("open ") +
                              plat::mciQuote(CD_Laufwerk + QStringLiteral("\\MM_Medien\\Sounds\\") + Datei) +
                              QStringLiteral(" type mpegvideo alias media0")),
          Datei))
    return;
  plat::DoEvents();
  // Without the word "wait" MCI returns at once and the sound plays on in the background, so what
  // is reported here is a failure to start.
  Wiedergabe_Gelungen(plat::mciSendString(QStringLiteral("play media0")), Datei);
}

namespace {

// Shared course of both film tests; the caller passes the method of frm_Multimedia that starts its
// film.
void Video_Test(void (frm_Multimedia::*Abspielen)()) {
  frm_Multimedia& Fenster = frm_Multimedia_();
  // A window that is already visible cannot be shown modally, so it is hidden first.
  Fenster.Hide();
  (Fenster.*Abspielen)();
  // Comes after the start of the film, because a modal Show returns only once the window is closed
  // or hidden.
  Fenster.Show(plat::vbModal, &frm_Hauptform_());
}

}  // namespace

void MPG_Abspielen() { Video_Test(&frm_Multimedia::Play_MPG); }
void WMV_Abspielen() { Video_Test(&frm_Multimedia::Play_WMV); }

// A page that cannot be deleted is no reason to stop; the error is passed over.
void Verbindungsseite_Loeschen() {
  plat::tryStep([] { plat::removeFile(Installationsdatei(QStringLiteral("Start.html"))); });
}

namespace {

// Builds the lines of a page that forwards the browser by a meta refresh. In Update_Modus it waits
// 7 seconds instead of 1, which leaves time to read where the update file is to be saved.
QStringList Verbindungsseite(const QString& Name, const QString& Adresse) {
  const QString Q = QStringLiteral("\"");
  // The tag is left open at its end and %1 stands for the size: the places that use it fill in "5"
  // or "3" and add the closing bracket themselves.
  const QString Schrift = QStringLiteral("<FONT COLOR = ") + Q + QStringLiteral("#000000") + Q +
                          QStringLiteral(" SIZE = ") + Q + QStringLiteral("%1") + Q +
                          QStringLiteral(" FACE = ") + Q + QStringLiteral("Arial") + Q;
  QStringList Seite = {QStringLiteral("<HTML>"),
                       QStringLiteral("<HEAD>"),
                       QStringLiteral("<META http-equiv=") + Q + QStringLiteral("Content-Type") + Q +
                           QStringLiteral(" content=") + Q + QStringLiteral("text/html; charset=iso-8859-1") +
                           Q + QStringLiteral(">"),
                       QStringLiteral("<META http-equiv=") + Q + QStringLiteral("refresh") + Q +
                           QStringLiteral(" content=") + Q +
                           (Update_Modus ? QStringLiteral("7") : QStringLiteral("1")) +
                           QStringLiteral("; URL=") + Adresse + Q + QStringLiteral("> "),
                       QStringLiteral("<TITLE>") + Programm_Titel +
                           (Update_Modus ? QStringLiteral(" Update (Verbindungsaufbau)</TITLE>")
                                         : QStringLiteral(" (Verbindungsaufbau)</TITLE>")),
                       QStringLiteral("</HEAD>"),
                       QStringLiteral("<BODY BGCOLOR = ") + Q + QStringLiteral("#FFFFFF") + Q + u'>',
                       QStringLiteral("<P ALIGN=") + Q + QStringLiteral("center") + Q + u'>',
                       Schrift.arg(QStringLiteral("5")) + u'>'};
  // The update page also offers a link for a browser that does not follow the refresh; the other
  // page just names its destination.
  if (Update_Modus) {
    Seite << QStringLiteral("<BR><BR><BR><BR><BR>") + Programm_Titel +
                 QStringLiteral("  Update-Download<BR><BR></FONT>")
          << Schrift.arg(QStringLiteral("3")) + QStringLiteral("><em>")
          << QStringLiteral("<BR>Die Verbindung zur Update-Seite wird aufgebaut.<BR>")
          // The very file the manual installation opens, as this machine writes its path.
          << QStringLiteral("<I><BR>Bitte speichern Sie die Update Datei unter <B>") + Q +
                 plat::displayPath(Installationsdatei(QStringLiteral("update.zip"))).toHtmlEscaped() + Q +
                 QStringLiteral("</B> auf Ihrer Festplatte ab.<BR></I>")
          << QStringLiteral(
                 "<BR><BR>Sollte Ihr Browser Sie nicht automatisch verbinden, klicken Sie bitte auf "
                 "<A HREF = ") +
                 Adresse + QStringLiteral(">manuell verbinden</A>.");
  } else {
    Seite << QStringLiteral("<BR><BR><BR><BR><BR>") + Programm_Titel + QStringLiteral("<BR></FONT>")
          << Schrift.arg(QStringLiteral("5")) + QStringLiteral("><em>")
          << QStringLiteral("<BR>Die Verbindung zur Internet-Seite ") + Q + Name + Q +
                 QStringLiteral(" wird aufgebaut..");
  }
  Seite << QStringLiteral("</EM></FONT></P></BODY>") << QStringLiteral("</HTML>");
  return Seite;
}

}  // namespace

void Internetseite_Oeffnen(const QString& Name, const QString& Adresse) {
  // The old page goes first, so that a failed write does not leave the former address to be
  // opened.
  Verbindungsseite_Loeschen();
  const QString Seite = Installationsdatei(QStringLiteral("Start.html"));
  // The lines must be built before Update_Modus is reset below, as the wording and the waiting
  // time depend on it.
  const QStringList Zeilen = Verbindungsseite(Name, plat::Trim(Adresse));
  // Written in the ANSI code page to suit the single-byte character set that the page declares.
  plat::tryStep([&] { plat::writeFile(Seite, plat::toAnsi(Zeilen.join(Zeilenumbruch) + Zeilenumbruch)); });
  // The update wording holds for one call; whoever wants it again has to set the flag anew.
  Update_Modus = false;
  plat::tryStep([&] {
    if (!plat::openInBrowser(Installationsdatei(QStringLiteral("start.html"))))
      plat::MsgBox(plat::noBrowserMessage(), plat::vbExclamation, QStringLiteral("Hinweis"));
  });
}
