// The service program's windows: start-up by command line, the frame
// protocol, closing, the update frame and the automatic-update window with
// its countdown and the restart of the encyclopedia.
#include <QDir>
#include <QFile>
#include <iostream>

#include "ServiceTestSupport.h"
#include "platform/draw/Color.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Files.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Profile.h"
#include "platform/sys/SystemInfo.h"
#include "service/Module1.h"
#include "service/frm_AutoUpdate.h"
#include "service/frm_Hauptform.h"

using namespace servicetest;

namespace {

// Screenshots go into one folder of this test run, named on the console.
void Bildschirmfoto(QWidget* fenster, const QString& name) {
  // The lambda runs once, at the first screenshot, so the whole run shares one folder. With
  // auto-removal off, the pictures are still there when the run is over.
  static QTemporaryDir* ordner = [] {
    auto* d = new QTemporaryDir();
    d->setAutoRemove(false);
    std::cout << "Bildschirmfotos: " << d->path().toStdString() << std::endl;
    return d;
  }();
  fenster->grab().save(ordner->filePath(name + QStringLiteral(".png")));
}

// The forms are reached through functions such as frm_Hauptform_() and the settings through
// globals. Both outlive a single test, so TearDown has to put them back.
class FensterTest : public ::testing::Test {
 protected:
  HttpServer Server;
  std::unique_ptr<Installation> Inst;

  // The installation gets the address of the local server, which the main window reads into
  // Update_URL when it loads.
  void SetUp() override { Inst = std::make_unique<Installation>(Server.url(QStringLiteral("/update.zip"))); }
  // BefehlszeileWaehltDenStart also calls this between its cases, so it must bear running more
  // than once in a test. It drops the forms and downloads, lifts the program end and resets the
  // globals.
  void TearDown() override {
    plat::Form::discardAll();
    frm_Hauptform_().hDownload.reset();
    frm_AutoUpdate_().hDownload.reset();
    plat::resetEndForTests();
    Globale_Zuruecksetzen();
  }

  // Loads the main window with the command line; `imFenster` runs while the
  // automatic-update window is shown modally. Whether the program ended.
  bool Starten(const QString& zeile, const std::function<void(frm_AutoUpdate&)>& imFenster = {}) {
    // The command line has to be in place before Load, which picks the kind of start from it.
    Befehlszeile = zeile;
    // The hook lives only until Starten returns, so a test that expects message boxes later needs
    // a hook of its own. `imFenster` runs inside the modal request, while Load of the main window
    // has not yet returned.
    plat::ModalHook hook([&](plat::ModalRequest& r) {
      Anfragen << r;
      if (r.kind == plat::ModalRequest::Kind::Form && imFenster) imFenster(frm_AutoUpdate_());
      return plat::vbOK;
    });
    try {
      // The end of the program can show in two ways: as ProgramEnd thrown out of Load, or as the
      // flag left behind after Load has returned normally.
      frm_Hauptform_().Load();
    } catch (const plat::ProgramEnd&) {
      return true;
    }
    return plat::isEnding();
  }
  // Filled by each Starten and not cleared in between, so a test that starts twice finds the
  // requests of both runs here.
  QList<plat::ModalRequest> Anfragen;

  static bool Sichtbar(plat::Frame* f) { return plat::props(f).Visible(); }
};

TEST_F(FensterTest, NormalerStartZeigtDenWillkommenstext) {
  EXPECT_FALSE(Starten(QString()));
  frm_Hauptform& f = frm_Hauptform_();
  EXPECT_EQ(f.Caption(), QStringLiteral("Service-Center"));
  EXPECT_EQ(f.RTF_Willkommen->text(), QStringLiteral("Hilfetext willkommen"));
  EXPECT_TRUE(Sichtbar(f.frame_Willkommen));
  EXPECT_FALSE(Sichtbar(f.frame_Update));
  EXPECT_EQ(Update_URL, Server.url(QStringLiteral("/update.zip")));
  EXPECT_EQ(Windows_Verzeichnis, plat::windowsDirectory());
  EXPECT_FALSE(Windows_Verzeichnis.isEmpty());
  EXPECT_TRUE(Anfragen.isEmpty());
  // The client area of 9600 x 7200 twips.
  EXPECT_EQ(f.window()->surface()->size(), QSize(640, 480));
  EXPECT_EQ(f.Cmd_Schliessen->Caption(), QStringLiteral("Service-Center &beenden"));
  f.Show();
  Bildschirmfoto(f.window(), QStringLiteral("hauptform_willkommen"));
}

TEST_F(FensterTest, BefehlszeileWaehltDenStart) {
  // Only the bare word "update" in any mix of capitals starts the automatic update. With a second
  // word it is treated like unknown text: neither the automatic window nor the welcome text
  // appears.
  const struct {
    const char* Zeile;
    bool Automatisch;
    bool Willkommen;
  } Faelle[] = {{"update", true, true},         {"UPDATE", true, true},      {"UpDaTe", true, true},
                {"update jetzt", false, false}, {"irgendwas", false, false}, {"", false, true}};
  for (const auto& fall : Faelle) {
    // Reported as offline, the automatic update stops at its message, so no case has to wait for a
    // download.
    plat::ConnectionStateForTests offline(false);
    bool imFenster = false;
    Starten(QString::fromUtf8(fall.Zeile), [&](frm_AutoUpdate&) { imFenster = true; });
    EXPECT_EQ(imFenster, fall.Automatisch) << fall.Zeile;
    EXPECT_EQ(frm_Hauptform_().RTF_Willkommen->text().isEmpty(), !fall.Willkommen) << fall.Zeile;
    EXPECT_FALSE(Windows_Verzeichnis.isEmpty()) << fall.Zeile;
    // The next case needs an unloaded main window and fresh globals; gtest itself calls TearDown
    // only once, after the last case.
    TearDown();
  }
}

TEST_F(FensterTest, NullImUpdateVerzeichnisGibtEineLeereAdresse) {
  // An invalid QVariant stands for NULL in the two settings.
  Inst = std::make_unique<Installation>(QString(), [](tools::InstallationBuilder& b) {
    b.setProgramm(QStringLiteral("Update_Verzeichnis"), QVariant());
    b.setProgramm(QStringLiteral("Programm_Titel"), QVariant());
  });
  // The old values make the test meaningful: the globals end up empty only if loading really
  // overwrites them with the NULL settings.
  Update_URL = QStringLiteral("alt");
  Programm_Titel = QStringLiteral("alt");
  EXPECT_FALSE(Starten(QString()));
  EXPECT_EQ(Update_URL, QString());
  EXPECT_EQ(Programm_Titel, QString());
}

TEST_F(FensterTest, RahmenprotokollZeigtEinenRahmenUndLaedtSeinenText) {
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  // Cmd_Medien_kopieren has no frame of its own: it reuses the welcome frame and loads another
  // text into it.
  const struct {
    plat::CommandButton* Knopf;
    plat::Frame* Rahmen;
    plat::RichTextBox* Text;
    const char* Datei;
  } Faelle[] = {{f.Cmd_Systeminfos, f.frame_Syscheck, f.RTF_Systemcheck, "system_check"},
                {f.Cmd_Multimedia, f.frame_Multimedia, f.RTF_Multimedia, "multimedia_check"},
                {f.Cmd_Diagnose, f.frame_Diagnose, f.RTF_Diagnose, "Diagnose"},
                {f.Cmd_Medien_kopieren, f.frame_Willkommen, f.RTF_Willkommen, "medien_kopieren"},
                {f.Cmd_Update, f.frame_Update, f.RTF_Update, "Update"}};
  for (const auto& fall : Faelle) {
    // The second click meets a frame that is already visible and must load the text again all the
    // same. The altered text set before each click shows whether that happened.
    for (int mal = 0; mal < 2; ++mal) {
      fall.Text->setText(QStringLiteral("verändert"));
      fall.Knopf->fireClick();
      EXPECT_EQ(fall.Text->text(), QStringLiteral("Hilfetext ") + QLatin1String(fall.Datei));
      for (plat::Frame* r : {f.frame_Willkommen.get(), f.frame_Syscheck.get(), f.frame_Diagnose.get(),
                             f.frame_Multimedia.get(), f.frame_Update.get()})
        EXPECT_EQ(Sichtbar(r), r == fall.Rahmen) << fall.Datei << " " << r->Name().toStdString();
    }
  }
}

TEST_F(FensterTest, SchliessenWaehrendDerInstallationWirdVerweigert) {
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  // Setting the flag is enough to play a running installation; nothing is installed here.
  Update_Laeuft = true;
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  f.Cmd_Schliessen->fireClick();
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_EQ(hook.messageBoxes()[0].text,
            QStringLiteral("Während der Lexikon-Aktualisierung kann nicht beendet werden."));
  EXPECT_EQ(hook.messageBoxes()[0].title, QStringLiteral("Hinweis"));
  EXPECT_EQ(hook.messageBoxes()[0].style, plat::vbOKOnly + plat::vbInformation);
  EXPECT_FALSE(plat::isEnding());
  // Closing through the window is refused without a second message, so the count of boxes stays at
  // one.
  f.window()->close();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(hook.messageBoxes().size(), 1);
  Update_Laeuft = false;
  f.window()->close();
  EXPECT_FALSE(f.isLoaded());
  // The close above unloaded the form, so it has to be loaded again before its button can be
  // tried.
  Starten(QString());
  f.Cmd_Schliessen->fireClick();
  EXPECT_TRUE(plat::isEnding());
}

// The order of this list is the key to the expected lists in the tests: first Cmd_Download,
// Command1 and Cmd_UpdateStart, then the five buttons that switch pages, and Cmd_Schliessen last.
QList<bool> Knoepfe(frm_Hauptform& f) {
  QList<bool> an;
  for (plat::CommandButton* b : {f.Cmd_Download.get(), f.Command1.get(), f.Cmd_UpdateStart.get(),
                                 f.Cmd_Systeminfos.get(), f.Cmd_Multimedia.get(), f.Cmd_Diagnose.get(),
                                 f.Cmd_Medien_kopieren.get(), f.Cmd_Update.get(), f.Cmd_Schliessen.get()})
    an << b->Enabled();
  return an;
}

TEST_F(FensterTest, DownloadImUpdateRahmen) {
  Server.serve(QStringLiteral("/update.zip"), Gutes_Archiv());
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  f.Show();
  f.Cmd_Update->fireClick();
  EXPECT_EQ(Knoepfe(f), (QList<bool>{true, false, true, true, true, true, true, true, true}));
  EXPECT_FALSE(f.Fortschritt->Visible());
  QList<int> codes;
  // The recorder takes the place of the form's own handler, so it has to pass each code on;
  // otherwise the window would not show the result or set its buttons.
  f.hDownload->prozessStatus = [&](int c) {
    codes << c;
    f.hDownload_prozessStatus(c);
  };
  f.Cmd_Download->fireClick();
  EXPECT_TRUE(Update_Modus);
  // While the download runs, Command1 is the only enabled button of the nine.
  EXPECT_EQ(Knoepfe(f), (QList<bool>{false, true, false, false, false, false, false, false, false}));
  ASSERT_TRUE(Warten([&] { return codes.contains(HttpDownload::Erfolg); }));
  EXPECT_EQ(codes, (QList<int>{HttpDownload::Download_Fertig, HttpDownload::Erfolg}));
  EXPECT_EQ(f.Fortschritt_Status->Caption(),
            QStringLiteral("Archiv erfolgreich entpackt und Update installiert"));
  EXPECT_EQ(f.Prozent->Caption(), QStringLiteral("100%"));
  // After a success the three buttons of the update frame stay disabled, whereas a failed download
  // enables Cmd_Download and Cmd_UpdateStart again.
  EXPECT_EQ(Knoepfe(f), (QList<bool>{false, false, false, true, true, true, true, true, true}));
  EXPECT_EQ(Zeilen_Lesen(Inst->Ordner()), Zeilen_von(Neue_Notizen()));
  Bildschirmfoto(f.window(), QStringLiteral("hauptform_update_fertig"));
}

TEST_F(FensterTest, FehlgeschlagenerDownloadGibtDieStartknoepfeFrei) {
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  // Nothing is served at the address, so the server answers with 404 and the download fails.
  f.Cmd_Update->fireClick();
  f.Cmd_Download->fireClick();
  // Cmd_Schliessen is disabled for the whole run, so its return marks the end of the download.
  ASSERT_TRUE(Warten([&] { return f.Cmd_Schliessen->Enabled(); }));
  EXPECT_TRUE(f.Fortschritt_Status->Caption().startsWith(
      QStringLiteral("Es ist ein Fehler beim Download aufgetreten.")));
  EXPECT_TRUE(f.Fortschritt_Status->Caption().contains(QStringLiteral("404")));
  EXPECT_EQ(Knoepfe(f), (QList<bool>{true, false, true, true, true, true, true, true, true}));
  EXPECT_EQ(Zeilen_Lesen(Inst->Ordner()), Inst->Alte_Zeilen());
}

// The status of a failed run shows whole, its reason included, above the scale and the bar.
TEST_F(FensterTest, DerStatusEinesFehlschlagsIstGanzZuLesen) {
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  f.Show();
  f.Cmd_Update->fireClick();
  plat::Label* Status = f.Fortschritt_Status;
  const int Zeile = plat::TextMetrics(Status->textFont(), 96).lineHeight();
  // One short reason and one long enough to wrap. The line break before the reason already gives
  // two lines in the short case.
  for (const QString& Grund :
       {QStringLiteral("Der Server antwortet mit dem Status 404."),
        QStringLiteral(
            "Die Verbindung ist fehlgeschlagen (der Server hat die Verbindung vorzeitig beendet).")}) {
    Status->setCaption(HttpDownload::fehlerMeldungen[HttpDownload::Download_Fehler] + Zeilenumbruch + Grund);
    const QStringList Zeilen = Status->shownLines();
    EXPECT_GE(Zeilen.size(), 2);
    EXPECT_LE(Zeilen.size() * Zeile, Status->height()) << Zeilen.join(u'|').toStdString();
    // simplified() turns line breaks and wrap points into single blanks, so equal texts mean that
    // no word was cut off.
    EXPECT_EQ(Zeilen.join(u' ').simplified(), Status->Caption().simplified());
    EXPECT_LE(Status->geometry().bottom(), f.Label1(1)->geometry().top());
    EXPECT_LE(Status->geometry().bottom(), f.Shape1->geometry().top());
  }
  Bildschirmfoto(f.window(), QStringLiteral("hauptform_update_fehler"));
}

TEST_F(FensterTest, ManuelleInstallationOhneArchiv) {
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Update->fireClick();
  // Starts as true so that the check below also fails if the status handler never runs.
  bool schliessbar = true;
  f.hDownload->prozessStatus = [&](int c) {
    EXPECT_TRUE(Update_Laeuft);
    // Tries to close the window from inside the installation, the moment at which Update_Laeuft
    // has to prevent it.
    f.window()->close();
    schliessbar = !f.isLoaded();
    f.hDownload_prozessStatus(c);
  };
  // The manual installation is finished when the click returns, so the results can be checked
  // without waiting.
  f.Cmd_UpdateStart->fireClick();
  EXPECT_FALSE(schliessbar);
  EXPECT_FALSE(Update_Laeuft);
  EXPECT_EQ(f.Fortschritt_Status->Caption(), QStringLiteral("Die Datei wurde nicht gefunden."));
  EXPECT_EQ(Knoepfe(f), (QList<bool>{true, false, true, true, true, true, true, true, true}));
}

TEST_F(FensterTest, ManuelleInstallationEinesGespeichertenArchivs) {
  QFile zip(Inst->Datei(QStringLiteral("update.zip")));
  ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
  zip.write(Gutes_Archiv());
  zip.close();
  Starten(QString());
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Update->fireClick();
  f.Cmd_UpdateStart->fireClick();
  EXPECT_EQ(f.Fortschritt_Status->Caption(),
            QStringLiteral("Archiv erfolgreich entpackt und Update installiert"));
  EXPECT_EQ(Zeilen_Lesen(Inst->Ordner()), Zeilen_von(Neue_Notizen()));
  // An archive the user saved is kept after the manual installation; the automatic update deletes
  // the one it downloaded.
  EXPECT_TRUE(QFile::exists(Inst->Datei(QStringLiteral("update.zip"))));
}

// --- the automatic update ---

TEST_F(FensterTest, AutomatischesUpdateZaehltHerunterUndStartetDasLexikon) {
  Server.serve(QStringLiteral("/update.zip"), Gutes_Archiv());
  // Records program starts instead of carrying them out, so it has to exist before the countdown
  // can end.
  plat::ProgramStartRecorder starts;
  QStringList Beschriftungen;
  const bool beendet = Starten(QStringLiteral("update"), [&](frm_AutoUpdate& a) {
    EXPECT_EQ(a.cmd_Abbrechen->Caption(), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(a.cmd_Abbrechen->Enabled());
    EXPECT_FALSE(a.lbl_Beenden->Visible());
    EXPECT_FALSE(frm_Hauptform_().window()->isVisible());
    // A failed ASSERT leaves only this lambda; Starten and the checks after it still run.
    ASSERT_TRUE(Warten([&] { return a.Timer1->Enabled(); }));
    // The rows are in place before the countdown starts.
    EXPECT_EQ(Zeilen_Lesen(Inst->Ordner()), Zeilen_von(Neue_Notizen()));
    EXPECT_EQ(a.Fortschritt_Status->Caption(),
              QStringLiteral("Archiv erfolgreich entpackt und Update installiert"));
    EXPECT_TRUE(a.lbl_Beenden->Visible());
    EXPECT_FALSE(a.cmd_Ins_Lexikon->Visible());
    EXPECT_EQ(a.Timer1->Interval(), 1000);
    Bildschirmfoto(a.window(), QStringLiteral("autoupdate_countdown"));
    // The ticks are fired by hand instead of waiting for seconds to pass. The caption is read
    // before each tick, which gives 5, 4, 3, 2, 1, and the fifth tick starts the encyclopedia.
    for (int i = 0; i < 5 && !plat::isEnding(); ++i) {
      Beschriftungen << a.cmd_Abbrechen->Caption();
      EXPECT_TRUE(starts.starts().isEmpty());
      a.Timer1->fireTimer();
    }
  });
  EXPECT_TRUE(beendet);
  EXPECT_EQ(Beschriftungen, (QStringList{QStringLiteral("Lexikon startet in 5 Sekunden."),
                                         QStringLiteral("Lexikon startet in 4 Sekunden."),
                                         QStringLiteral("Lexikon startet in 3 Sekunden."),
                                         QStringLiteral("Lexikon startet in 2 Sekunden."),
                                         QStringLiteral("Lexikon startet in 1 Sekunden.")}));
  ASSERT_EQ(starts.starts().size(), 1);
  EXPECT_EQ(QFileInfo(starts.starts()[0].program).fileName(), QStringLiteral("Lexikon"));
  EXPECT_EQ(QFileInfo(starts.starts()[0].program).absolutePath(),
            QFileInfo(Inst->Ordner()).absoluteFilePath());
  EXPECT_TRUE(starts.starts()[0].arguments.isEmpty());
  EXPECT_FALSE(QFile::exists(Inst->Datei(QStringLiteral("update.zip"))));
}

TEST_F(FensterTest, CountdownKnopfStartetSofort) {
  Server.serve(QStringLiteral("/update.zip"), Gutes_Archiv());
  plat::ProgramStartRecorder starts;
  Starten(QStringLiteral("update"), [&](frm_AutoUpdate& a) {
    ASSERT_TRUE(Warten([&] { return a.Timer1->Enabled(); }));
    a.Timer1->fireTimer();
    a.Timer1->fireTimer();
    EXPECT_EQ(a.cmd_Abbrechen->Caption(), QStringLiteral("Lexikon startet in 3 Sekunden."));
    // During the countdown the cancel button starts the encyclopedia at once. Two ticks have
    // brought it from 5 to 3, and there must still be only one start.
    a.cmd_Abbrechen->fireClick();
  });
  EXPECT_EQ(starts.starts().size(), 1);
}

TEST_F(FensterTest, OhneVerbindungBietetServiceCenterUndLexikonAn) {
  plat::ConnectionStateForTests offline(false);
  plat::ProgramStartRecorder starts;
  const bool beendet = Starten(QStringLiteral("update"), [&](frm_AutoUpdate& a) {
    EXPECT_EQ(
        a.Fortschritt_Status->Caption(),
        QStringLiteral("Sie sind nicht mit dem Internet verbunden!\rStellen Sie eine Verbindung her und "
                       "versuchen Sie es erneut."));
    EXPECT_EQ(a.cmd_Abbrechen->Caption(), QStringLiteral("Zum Service-Center"));
    EXPECT_TRUE(a.cmd_Ins_Lexikon->Visible());
    EXPECT_TRUE(a.lbl_Beenden->Visible());
    Bildschirmfoto(a.window(), QStringLiteral("autoupdate_offline"));
    // The click unloads this window and lets Load of the main window go on, so the program does
    // not end and the welcome page appears.
    a.cmd_Abbrechen->fireClick();
    EXPECT_FALSE(a.isLoaded());
  });
  EXPECT_FALSE(beendet);
  frm_Hauptform& f = frm_Hauptform_();
  EXPECT_TRUE(f.window()->isVisible());
  EXPECT_EQ(f.RTF_Willkommen->text(), QStringLiteral("Hilfetext willkommen"));
  EXPECT_FALSE(Windows_Verzeichnis.isEmpty());
  EXPECT_TRUE(starts.starts().isEmpty());
}

TEST_F(FensterTest, ZurueckInsLexikonNachFehler) {
  plat::ProgramStartRecorder starts;
  const bool beendet = Starten(QStringLiteral("update"), [&](frm_AutoUpdate& a) {
    // Nothing is served here, so the download fails and the window offers the way back.
    ASSERT_TRUE(Warten([&] { return a.cmd_Ins_Lexikon->Visible(); }));
    EXPECT_TRUE(
        a.Fortschritt_Status->Caption().startsWith(QStringLiteral("Es ist ein Fehler beim Download")));
    a.cmd_Ins_Lexikon->fireClick();
  });
  EXPECT_TRUE(beendet);
  EXPECT_EQ(starts.starts().size(), 1);
}

TEST_F(FensterTest, ArchivOhneEintraegeLaesstNurDasKreuz) {
  Server.serve(QStringLiteral("/update.zip"), Leeres_Archiv(6000));
  plat::ProgramStartRecorder starts;
  const bool beendet = Starten(QStringLiteral("update"), [&](frm_AutoUpdate& a) {
    ASSERT_TRUE(Warten([&] { return a.lbl_Beenden->Visible(); }));
    EXPECT_TRUE(
        a.Fortschritt_Status->Caption().startsWith(QStringLiteral("Datei ist kein reguläres ZIP-Archiv.")));
    // An archive without entries leaves neither a retry nor a way into the encyclopedia;
    // lbl_Beenden is the only control left, and it ends the program without starting anything.
    EXPECT_FALSE(a.cmd_Abbrechen->Enabled());
    EXPECT_FALSE(a.cmd_Ins_Lexikon->Visible());
    a.lbl_Beenden->fireClick();
  });
  EXPECT_TRUE(beendet);
  EXPECT_TRUE(starts.starts().isEmpty());
}

TEST_F(FensterTest, AbbrechenImAutomatischenUpdate) {
  HttpServer::Response r{200, Gutes_Archiv()};
  // The held response keeps the transfer in the receiving state, which leaves time to cancel it.
  r.hold = true;
  Server.serve(QStringLiteral("/update.zip"), r);
  Starten(QStringLiteral("update"), [&](frm_AutoUpdate& a) {
    ASSERT_TRUE(Warten(
        [&] { return a.Fortschritt_Status->Caption().startsWith(QStringLiteral("Daten empfangen")); }));
    // The cancel takes effect within the click: status, buttons and the missing update.zip are
    // checked without waiting.
    a.cmd_Abbrechen->fireClick();
    EXPECT_EQ(a.Fortschritt_Status->Caption(), QStringLiteral("Abbruch auf Benutzerwunsch"));
    EXPECT_EQ(a.cmd_Abbrechen->Caption(), QStringLiteral("Zum Service-Center"));
    EXPECT_TRUE(a.cmd_Ins_Lexikon->Visible());
    EXPECT_FALSE(a.Timer1->Enabled());
    EXPECT_FALSE(QFile::exists(Inst->Datei(QStringLiteral("update.zip"))));
    a.lbl_Beenden->fireClick();
  });
  EXPECT_EQ(Zeilen_Lesen(Inst->Ordner()), Inst->Alte_Zeilen());
}

TEST_F(FensterTest, FehlgeschlagenerNeustartWirdGemeldet) {
  // With false each start is reported as failed. The program must still end after the message.
  plat::ProgramStartRecorder starts(false);
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  frm_AutoUpdate a;
  a.Load();
  a.cmd_Ins_Lexikon->fireClick();
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_EQ(
      hook.messageBoxes()[0].text,
      QStringLiteral("Es trat ein Fehler beim Starten des Lexikons auf.\r\nBitte starten Sie es manuell."));
  EXPECT_EQ(hook.messageBoxes()[0].title, QStringLiteral("Fehler"));
  EXPECT_EQ(hook.messageBoxes()[0].style, plat::vbOKOnly);
  EXPECT_TRUE(plat::isEnding());
}

// --- the status texts and the bar ---

TEST(Fortschritt, PunkteBeimDatenempfangUndDerBalken) {
  plat::HttpTransfer t;
  plat::Label status;
  plat::Label prozent;
  plat::PictureBox balken;
  balken.Move(0, 0, 1500, 300);
  balken.setBackColor(plat::rgb(255, 255, 255));
  HttpDownload d;
  d.init(&t, 5000, &status, &prozent, &balken);
  EXPECT_FALSE(balken.Visible());
  QList<int> punkte;
  // The dots are counted as the length beyond "Daten empfangen". The first three events add none,
  // then each group of five adds one more, and the 26th event begins again without dots.
  for (int i = 0; i < 26; ++i) {
    t.StateChanged(8);
    punkte << int(status.Caption().size() - QStringLiteral("Daten empfangen").size());
  }
  EXPECT_EQ(punkte,
            (QList<int>{0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 0}));
  t.StateChanged(3);
  EXPECT_EQ(status.Caption(), QStringLiteral("Verbinde..."));
  // At 50 percent a point at a quarter of the width is filled and one at three quarters still has
  // the background colour.
  d.fortschrittsBalken(50);
  const QImage bild = balken.Image().image();
  EXPECT_EQ(bild.pixelColor(bild.width() / 4, bild.height() / 2), QColor(180, 180, 255));
  EXPECT_EQ(bild.pixelColor(bild.width() * 3 / 4, bild.height() / 2), QColor(255, 255, 255));
  // Above 100 the label shows the number as given, while the picture of the bar stays as it was at
  // 50.
  d.fortschrittsBalken(150);
  EXPECT_EQ(prozent.Caption(), QStringLiteral("150%"));
  EXPECT_EQ(balken.Image().image(), bild);
}

}  // namespace
