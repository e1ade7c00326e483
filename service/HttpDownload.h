// One run of the update: the archive update.zip fetched by HTTP (or, without
// an address, taken from where the user saved it), checked, unpacked into the
// folder "update" and installed into Lexikon.mdb (Datenbank_Aktualisieren),
// with a status label, a percent label and a progress bar kept up to date.
// Every run ends with one prozessStatus event whose code indexes
// fehlerMeldungen; code 0 comes only after the new rows are committed.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/sys/Files.h"
#include "platform/sys/HttpTransfer.h"
#include "service/CNetConn.h"
#include "service/cUnzip.h"

class HttpDownload {
 public:
  // The status codes of a run (the index into fehlerMeldungen).
  enum Code {
    Erfolg = 0,
    Init_Fehler = 1,
    Download_Fehler = 2,
    Abgebrochen = 3,
    Kein_Archiv = 4,
    Download_Fertig = 5,
    Keine_Verbindung = 6,
    Datentraeger_Voll = 7,
    Zu_Kurz = 8,
    Nicht_Gefunden = 9,
    Nicht_Installiert = 10,
  };
  static const QStringList fehlerMeldungen;

  // Binds the transfer control, the minimum archive length and the display
  // controls; each may be absent (nullptr). A given bar is hidden at once.
  void init(plat::HttpTransfer* mInet, int mminFileLen, plat::Label* lStatus, plat::Label* lProzent,
            plat::PictureBox* box);
  // Starts a run: a download from myURL into myTempDatei, or, when myURL is
  // empty, the installation of the archive already at myTempDatei. The
  // archive is unpacked into myZielDir; with myDeleteTemp it is deleted when
  // the run ends. A download goes on in the transfer's events; the
  // installation has ended when this returns.
  void startInstall(const QString& myTempDatei, const QString& myZielDir, bool myDeleteTemp,
                    const QString& myURL);
  // Cancels a download in progress (code 3).
  void cancelDownload();
  // Shows the percentage in the percent label and, from 0 to 100, in the bar.
  void fortschrittsBalken(int Prozent);

  // The end of every run, and once 5 when a download completed.
  std::function<void(int code)> prozessStatus;

  int Status() const { return aktuellerStatus; }

 private:
  void myInet_StateChanged(int State);
  void Daten_Lesen();
  void archivEntpacken();
  void Installieren();
  void downloadAbschliessen();
  void statusAnzeigen(const QString& text);
  void unzp_Progress();

  plat::HttpTransfer* myInet = nullptr;
  std::unique_ptr<cUnzip> unzp;
  std::unique_ptr<CNetConn> netzVerbindung;
  bool initOK = false;
  int minDateiLaenge = 0;
  QPointer<plat::Label> lblStatus, lblProzent;
  QPointer<plat::PictureBox> picBalken;
  int aktuellerStatus = 0;
  QString downloadURL, tempDatei, zielDir;
  bool deleteTemp = false;
  plat::OutputFile datei;
  int zustandsZaehler = 0;
  int dateiAnzahl = 0;
  int fortschrittsZaehler = 0;
  QString fehlerGrund;  // what went wrong, shown after the code's text
};
