/*
 * Carries an update run from the download to the installed database, driven by the transfer's
 * events. startInstall starts the transfer, myInet_StateChanged follows it and calls Daten_Lesen
 * once data is ready, and archivEntpacken checks, unpacks and installs; without an address the run
 * begins at archivEntpacken. The steps share aktuellerStatus, in which Erfolg also means "still
 * running": another code makes later events and cancel requests drop out. Runs end in
 * downloadAbschliessen, which cleans up and reports the code.
 */
#include "service/HttpDownload.h"

#include "platform/core/Numbers.h"
#include "platform/draw/Color.h"
#include "platform/forms/Application.h"
#include "platform/sys/Desktop.h"
#include "service/Module1.h"

// The position in the list is the code, so the order must match the enum Code: entry 7, for
// example, belongs to Datentraeger_Voll.
const QStringList HttpDownload::fehlerMeldungen = {
    QStringLiteral("Archiv erfolgreich entpackt und Update installiert"),
    QStringLiteral("Die init-Routine wurde falsch aufgerufen"),
    QStringLiteral("Es ist ein Fehler beim Download aufgetreten."),
    QStringLiteral("Der Download wurde abgebrochen."),
    QStringLiteral("Datei ist kein reguläres ZIP-Archiv."),
    QStringLiteral("Download erfolgreich beendet."),
    QStringLiteral(
        "Sie sind nicht mit dem Internet verbunden!\rStellen Sie eine Verbindung her und versuchen Sie "
        "es erneut."),
    QStringLiteral("Der Datenträger ist voll!"),
    QStringLiteral("Die Datei unter der gegebenen URL existiert nicht."),
    QStringLiteral("Die Datei wurde nicht gefunden."),
    QStringLiteral("Das Update konnte nicht installiert werden."),
};

namespace {

const QString Update_Datenbank = QStringLiteral("update.mdb");

}  // namespace

void HttpDownload::init(plat::HttpTransfer* mInet, int mminFileLen, plat::Label* lStatus,
                        plat::Label* lProzent, plat::PictureBox* box) {
  // Without a transfer control startInstall ends with Init_Fehler, even when the archive is
  // already on the disk.
  initOK = mInet != nullptr;
  aktuellerStatus = Erfolg;
  minDateiLaenge = mminFileLen;
  myInet = mInet;
  // The handler holds a bare pointer to this object, which must therefore outlive the transfer's
  // events.
  if (myInet) myInet->StateChanged = [this](int State) { myInet_StateChanged(State); };
  lblStatus = lStatus;
  lblProzent = lProzent;
  picBalken = box;
  if (picBalken) picBalken->setVisible(false);
}

void HttpDownload::startInstall(const QString& myTempDatei, const QString& myZielDir, bool myDeleteTemp,
                                const QString& myURL) {
  fehlerGrund.clear();
  if (!initOK) {
    aktuellerStatus = Init_Fehler;
    downloadAbschliessen();
    return;
  }
  aktuellerStatus = Erfolg;
  downloadURL = myURL.trimmed();
  tempDatei = myTempDatei.trimmed();
  zielDir = myZielDir.trimmed();
  deleteTemp = myDeleteTemp;
  if (myURL.isEmpty()) {
    archivEntpacken();
    return;
  }
  // Sets the percent label to 0 and empties the bar, which then stays hidden until archivEntpacken
  // shows it for the unpacking.
  fortschrittsBalken(0);
  if (picBalken) picBalken->setVisible(false);
  zustandsZaehler = 0;
  netzVerbindung = std::make_unique<CNetConn>();
  if (!netzVerbindung->IsConnected()) {
    aktuellerStatus = Keine_Verbindung;
    downloadAbschliessen();
    return;
  }
  // A file that cannot be replaced or opened shows when the first chunk is written.
  plat::tryStep([this] { plat::removeFile(tempDatei); });
  plat::tryStep([this] { datei.open(tempDatei); });
  myInet->Execute(downloadURL, QStringLiteral("GET"));
}

void HttpDownload::myInet_StateChanged(int State) {
  // After a failure, a cancellation or a completed download, late states must not overwrite the
  // final message or end the run a second time.
  if (aktuellerStatus != Erfolg) return;
  static const char* const Texte[] = {
      "None",      "Löse DNS-Namen auf...", "DNS-Namen aufgelöst", "Verbinde...",
      "Verbunden", "Fordere an...",         "Angefordert",         "Empfange Daten..."};
  if (State >= 0 && State <= 7) {
    statusAnzeigen(QString::fromUtf8(Texte[State]));
  } else if (State == 8) {
    // The dots grow from none to five and start again after 25 events: at a count of 13, 13 / 5 =
    // 2.6 gives three dots, at 25 the remainder 0 gives none.
    const int Punkte = int(plat::Round((zustandsZaehler % 25) / 5.0));
    statusAnzeigen(QStringLiteral("Daten empfangen") + QString(Punkte, u'.'));
    ++zustandsZaehler;
  } else if (State == 9) {
    statusAnzeigen(QStringLiteral("Trenne Verbindung..."));
  } else if (State == 10) {
    statusAnzeigen(QStringLiteral("Verbindung getrennt"));
  } else if (State == 11) {
    // The code is set before Cancel, so that states raised by the cancelling are ignored. The
    // reason is fetched first, while the failed request is still in place.
    aktuellerStatus = Download_Fehler;
    fehlerGrund = myInet->ResponseInfo();
    downloadAbschliessen();
    myInet->Cancel();
  } else if (State == 12) {
    Daten_Lesen();
  }
}

// Writes the data to the temporary file in pieces of up to 1024 bytes until an empty piece marks
// the end, then goes straight on to the unpacking. A write error ends the run here, with a full
// disk told apart from other failures.
void HttpDownload::Daten_Lesen() {
  try {
    QByteArray Stueck = myInet->GetChunk(1024);
    // Lets a waiting click on cancel through; cancelDownload then changes the status, and the loop
    // below does not start.
    plat::DoEvents();
    while (!Stueck.isEmpty() && aktuellerStatus == Erfolg) {
      datei.write(Stueck);
      Stueck = myInet->GetChunk(1024);
    }
    datei.close();
  } catch (const plat::Error& e) {
    aktuellerStatus = e.number() == plat::kErrDiskFull ? Datentraeger_Voll : Download_Fehler;
    fehlerGrund = e.text();
    downloadAbschliessen();
    return;
  }
  // A cancelled run has already been ended and reported by cancelDownload; going on would report
  // it twice and try to unpack a deleted file.
  if (aktuellerStatus != Erfolg) return;
  fortschrittsBalken(100);
  // From here on cancelDownload has no effect, as it acts only on the status Erfolg. The status
  // must be set before statusAnzeigen, which picks its text by it.
  aktuellerStatus = Download_Fertig;
  statusAnzeigen({});
  if (prozessStatus) prozessStatus(Download_Fertig);
  // Keeps the message of the completed download for half a second before the unpacking replaces
  // it.
  plat::Sleep(500);
  archivEntpacken();
}

// Checks the archive from the cheapest test to the dearest: existence, length, list of contents.
// Both the download and the manual installation pass through here, the first with Download_Fertig,
// the second with Erfolg.
void HttpDownload::archivEntpacken() {
  const auto Datei = plat::fileStamp(tempDatei);
  if (!Datei) {
    aktuellerStatus = Nicht_Gefunden;
    downloadAbschliessen();
    return;
  }
  // With a minimum of 1000, a file of 999 bytes ends the run and one of 1000 passes.
  if (Datei->size < minDateiLaenge) {
    aktuellerStatus = Zu_Kurz;
    downloadAbschliessen();
    return;
  }
  if (aktuellerStatus != Erfolg && aktuellerStatus != Download_Fertig) return;
  if (picBalken) picBalken->setVisible(true);
  fortschrittsBalken(0);
  statusAnzeigen(QStringLiteral("Entpacke Archiv..."));
  fortschrittsZaehler = 0;
  try {
    unzp = std::make_unique<cUnzip>();
    unzp->Progress = [this](int, const QString&) { unzp_Progress(); };
    unzp->setZipFile(tempDatei);
    unzp->setUnzipFolder(zielDir);
    unzp->setOverwriteExisting(true);
    // Reads the list of contents, on which FileCount and Filename depend. The count later serves
    // unzp_Progress as the 100 percent mark.
    unzp->Directory();
    dateiAnzahl = unzp->FileCount();
    bool Mit_Datenbank = false;
    // The archive's entries are numbered from 1, not from 0.
    for (int i = 1; i <= dateiAnzahl; ++i)
      Mit_Datenbank = Mit_Datenbank || unzp->Filename(i).compare(Update_Datenbank, Qt::CaseInsensitive) == 0;
    if (dateiAnzahl < 1) {
      aktuellerStatus = Kein_Archiv;
      fehlerGrund = unzp->Verweigert();
    } else if (!Mit_Datenbank) {
      // Tested before Unzip, so that an archive without the database overwrites nothing in the
      // target folder.
      aktuellerStatus = Nicht_Installiert;
      fehlerGrund = QStringLiteral("Das Archiv enthält keine Update-Datenbank „update.mdb“.");
    } else if (!unzp->Unzip()) {
      aktuellerStatus = Kein_Archiv;
      fehlerGrund = unzp->Verweigert();
    } else {
      Installieren();
    }
  } catch (const plat::Error& e) {
    aktuellerStatus = e.number() == plat::kErrFileNotFound ? Nicht_Gefunden
                      : e.number() == plat::kErrDiskFull   ? Datentraeger_Voll
                                                           : Nicht_Installiert;
    fehlerGrund = e.text();
  }
  downloadAbschliessen();
}

// Catches its own errors, so that a failure in the database gives Nicht_Installiert whatever its
// number; in the handler of archivEntpacken a full disk would become Datentraeger_Voll instead.
void HttpDownload::Installieren() {
  try {
    Datenbank_Aktualisieren();
    aktuellerStatus = Erfolg;
  } catch (const plat::Error& e) {
    aktuellerStatus = Nicht_Installiert;
    fehlerGrund = e.text();
  }
}

void HttpDownload::downloadAbschliessen() {
  // The file is closed first, since Windows does not delete a file that is held open.
  plat::tryStep([this] { datei.close(); });
  // These three codes remove the file even when the caller wanted to keep it. After
  // Nicht_Installiert, for instance, it stays unless deleteTemp is set.
  if (deleteTemp || aktuellerStatus == Abgebrochen || aktuellerStatus == Download_Fehler ||
      aktuellerStatus == Datentraeger_Voll)
    plat::tryStep([this] { plat::removeFile(tempDatei); });
  unzp.reset();
  netzVerbindung.reset();
  statusAnzeigen({});
  // Comes last, so that the receiver finds the file closed and the final text on display.
  if (prozessStatus) prozessStatus(aktuellerStatus);
}

// An empty text stands for the message of the current status, with the reason on a second line if
// the run failed.
void HttpDownload::statusAnzeigen(const QString& text) {
  if (!lblStatus) return;
  if (!text.isEmpty()) {
    lblStatus->setCaption(text);
    return;
  }
  QString Meldung = fehlerMeldungen.value(aktuellerStatus);
  if (aktuellerStatus != Erfolg && aktuellerStatus != Download_Fertig && !fehlerGrund.isEmpty())
    Meldung += Zeilenumbruch + fehlerGrund;
  lblStatus->setCaption(Meldung);
}

void HttpDownload::fortschrittsBalken(int Prozent) {
  if (!initOK) return;
  if (lblProzent) {
    lblProzent->setAutoSize(true);
    lblProzent->setCaption(QString::number(Prozent) + u'%');
  }
  if (!picBalken || Prozent < 0 || Prozent > 100) return;
  picBalken->setAutoRedraw(true);
  // Clearing first lets the bar shrink as well, as when the unpacking starts again at 0. At 40
  // percent a box 2000 units wide is filled up to 800.
  picBalken->Cls();
  if (Prozent > 0)
    picBalken->FillBox(0, 0, picBalken->ScaleWidth() * Prozent / 100.0, picBalken->ScaleHeight(),
                       plat::rgb(180, 180, 255));
}

void HttpDownload::unzp_Progress() {
  // Without a file count there is nothing to divide by. Otherwise each event counts as one file:
  // the first of three gives 33 percent.
  if (dateiAnzahl == 0) return;
  ++fortschrittsZaehler;
  fortschrittsBalken(int(plat::Round(fortschrittsZaehler * 100.0 / dateiAnzahl)));
}

void HttpDownload::cancelDownload() {
  if (aktuellerStatus != Erfolg) return;
  // Set before Cancel, so that myInet_StateChanged ignores what the cancelling raises and the run
  // is reported once, by the call below.
  aktuellerStatus = Abgebrochen;
  myInet->Cancel();
  downloadAbschliessen();
}
