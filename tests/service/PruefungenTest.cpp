// The checks of the service program: the system check with its backups and
// repairs of WIN.INI and SYSTEM.INI, the INI reader and the diagnosis sheet,
// the disc detection, the media and link tests, and the media copy.
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "ServiceTestSupport.h"
#include "platform/core/Format.h"
#include "platform/forms/Forms.h"
#include "platform/mm/Mci.h"
#include "platform/mm/RecordingBackend.h"
#include "platform/richtext/Printer.h"
#include "platform/sys/Clipboard.h"
#include "platform/sys/Drives.h"
#include "platform/sys/FolderCopy.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Profile.h"
#include "platform/sys/SystemInfo.h"
#include "platform/sys/WriteHooks.h"
#include "service/Diagnose.h"
#include "service/MCI_Eintraege.h"
#include "service/Medientests.h"
#include "service/Module1.h"
#include "service/WinINI.h"
#include "service/frm_Hauptform.h"
#include "service/frm_Multimedia.h"
#include "tools/media/Sounds.h"
#include "tools/media/Videos.h"

using namespace servicetest;

namespace {

// The state that the system check accepts: all three extensions name MPEGVideo, so a check has no
// reason to rewrite the file.
const QByteArray kWinIni =
    "[windows]\r\nload=\r\n\r\n[mci extensions]\r\nmp3=MPEGVideo\r\nmpg=MPEGVideo\r\nmpeg=MPEGVideo\r\n";
// The matching state of SYSTEM.INI. Some tests compare whole files with these two constants, so
// each byte counts, line ends included.
const QByteArray kSystemIni =
    "[boot]\r\nshell=Explorer.exe\r\n\r\n[mci]\r\nwaveaudio=mciwave.drv\r\navivideo=mciavi.drv\r\n"
    "MPEGVideo=mciqtz.drv\r\nsequencer=mciseq.drv\r\n";

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file is
// never taken for an empty one.
QByteArray Lesen(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}
// Creates the folder as well. The data is flushed when `f` goes out of scope, so the file is
// complete once the function has returned.
void Schreiben(const QString& datei, const QByteArray& inhalt) {
  QDir().mkpath(QFileInfo(datei).path());
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(inhalt);
}

// Runs the main window against a temporary installation with its own Windows folder. Message boxes
// are answered and collected by the hook; modal forms go to BeiFenster.
class PruefungenTest : public ::testing::Test {
 protected:
  std::unique_ptr<Installation> Inst;
  // Answers of the message boxes in turn; without one, OK or Yes.
  QList<int> Antworten;
  // Holds message boxes only; requests to show a form are not recorded here.
  QList<plat::ModalRequest> Kaesten;
  std::function<void(plat::ModalRequest&)> BeiFenster;
  std::unique_ptr<plat::ModalHook> Hook;

  void SetUp() override {
    // 1024 x 768 at 96 dpi is a setting about which the system check gives no hint, so extra boxes
    // in a test have another cause.
    plat::Screen::setSizeForTests(1024, 768);
    plat::Screen::setDpiForTests(96);
    // The media files are short texts with the right names, which is enough for tests that only
    // look for or copy them.
    Inst = std::make_unique<Installation>(QString(), [](tools::InstallationBuilder& b) {
      b.addTextFile(QStringLiteral("CD1/MM_Medien/Sounds/Test.mp3"), "mp3");
      b.addTextFile(QStringLiteral("CD1/MM_Medien/Videos/Test.mpg"), "mpg");
      b.addTextFile(QStringLiteral("CD1/MM_Medien/Videos/Test.wmv"), "wmv");
    });
    Schreiben(Win(QStringLiteral("win.ini")), kWinIni);
    Schreiben(Win(QStringLiteral("system.ini")), kSystemIni);
    // The hook has to be in place before the main window loads, or a box shown by the loading
    // would not be answered.
    Hook = std::make_unique<plat::ModalHook>([this](plat::ModalRequest& r) {
      if (r.kind == plat::ModalRequest::Kind::Form) {
        // Without BeiFenster a form request returns at once, so no test hangs on a modal window it
        // did not expect.
        if (BeiFenster) BeiFenster(r);
        return 0;
      }
      Kaesten << r;
      if (!Antworten.isEmpty()) return Antworten.takeFirst();
      // The low three bits of the style hold the kind of buttons. vbYesNo + vbQuestion is 4 + 32 =
      // 36, and 36 & 7 gives 4 again, so the answer is Yes.
      return (r.style & 7) == plat::vbYesNo ? plat::vbYes : plat::vbOK;
    });
    frm_Hauptform_().Load();
    // Boxes from loading do not count; a test sees only those it causes itself.
    Kaesten.clear();
  }
  // The forms are discarded while the hook still answers message boxes. The globals, the program
  // end and the screen values are shared by the whole process and would otherwise reach the next
  // test.
  void TearDown() override {
    plat::Form::discardAll();
    Hook.reset();
    frm_Hauptform_().hDownload.reset();
    plat::resetEndForTests();
    Update_Modus = false;
    CD_Gefunden = false;
    CD_Laufwerk.clear();
    Windows_Verzeichnis.clear();
    plat::Screen::setSizeForTests(0, 0);
    plat::Screen::setDpiForTests(0);
  }

  QString Win(const QString& name) const { return Inst->Datei(QStringLiteral("Windows/") + name); }
  // Joins title and text of each box, so that a test can compare number, order and wording of the
  // boxes in one step.
  QStringList Texte() const {
    QStringList t;
    for (const auto& k : Kaesten) t << k.title + QStringLiteral(": ") + k.text;
    return t;
  }
  // Replaces everything from [Laufwerke] to the end of Installation.ini, so sections behind it
  // would be lost. Each line names a letter, a kind and after the semicolon the folder that plays
  // the drive; a CD-ROM drive without a folder is empty.
  void Laufwerke(const QByteArray& zeilen) {
    QByteArray ini = Lesen(Inst->Datei(QStringLiteral("Installation.ini")));
    ini.truncate(ini.indexOf("[Laufwerke]"));
    Schreiben(Inst->Datei(QStringLiteral("Installation.ini")), ini + "[Laufwerke]\r\n" + zeilen);
  }
  // 1 means ticked. The system check has six boxes, numbered 0 to 5, and ticks them as its steps
  // are done.
  static int Haken(int i) { return frm_Hauptform_().Check1(i)->Value(); }
  static bool Frei(int i) { return frm_Hauptform_().Check1(i)->Enabled(); }
};

// --- the system check ---

TEST_F(PruefungenTest, SystemcheckOhneAbweichungSchreibtNichtsUndMeldetDenAbschluss) {
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Systeminfos_Click();
  // Opening the page disables the boxes; a step enables its box when the check gets there.
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(Frei(i)) << i;
  f.Cmd_Syscheck_Click();
  ASSERT_EQ(Kaesten.size(), 1) << Texte().join(u'|').toStdString();
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Vorgang abgeschlossen"));
  EXPECT_EQ(Kaesten[0].style, plat::vbOKOnly + plat::vbInformation);
  EXPECT_EQ(Kaesten[0].text,
            QStringLiteral("Es wurden keine Auffälligkeiten entdeckt, \r\npotenzielle "
                           "Fehlerquellen wurden beseitigt.\r\nSollten noch Fehler auftreten, so "
                           "starten Sie \r\nIhren Computer bitte neu."));
  // Boxes 2 and 4 belong to the corrections. They are enabled because the step was reached but
  // stay unticked, since no value had to be written.
  for (int i : {5, 0, 1, 3}) EXPECT_EQ(Haken(i), 1) << i;
  for (int i : {2, 4}) {
    EXPECT_TRUE(Frei(i)) << i;
    EXPECT_EQ(Haken(i), 0) << i;
  }
  EXPECT_EQ(Lesen(Win(QStringLiteral("win.ini"))), kWinIni);
  EXPECT_EQ(Lesen(Win(QStringLiteral("system.ini"))), kSystemIni);
  // The backups are made even when there is nothing to repair.
  EXPECT_EQ(Lesen(Win(QStringLiteral("WIN_ALT.ini"))), kWinIni);
  EXPECT_EQ(Lesen(Win(QStringLiteral("SYSTEM_ALT.ini"))), kSystemIni);
}

TEST_F(PruefungenTest, WerteDerWinIniWerdenGenauVerglichen) {
  // A value counts as correct if the whole of it matches without regard to case. "MPEGVideo2"
  // begins correctly but is rewritten, and so is a missing entry.
  const struct {
    const char* Zeile;
    bool Umgeschrieben;
  } Faelle[] = {{"mpg=mpegvideo\r\n", false},
                {"mpg=MpEgViDeO\r\n", false},
                {"mpg=MPEGVideo2\r\n", true},
                {"mpg=mciqtz.drv\r\n", true},
                {"", true}};
  for (const auto& fall : Faelle) {
    const QByteArray Inhalt =
        "[mci extensions]\r\nmp3=MPEGVideo\r\n" + QByteArray(fall.Zeile) + "mpeg=MPEGVideo\r\n";
    Schreiben(Win(QStringLiteral("win.ini")), Inhalt);
    Kaesten.clear();
    frm_Hauptform_().Cmd_Syscheck_Click();
    const QString Wert = plat::getProfileString(QStringLiteral("mci extensions"), QStringLiteral("mpg"), {});
    if (fall.Umgeschrieben) {
      EXPECT_EQ(Wert, QStringLiteral("MPEGVideo")) << fall.Zeile;
      EXPECT_EQ(Haken(2), 1) << fall.Zeile;
    } else {
      // A value in another spelling is left as it stands: the file must be the same byte for byte.
      EXPECT_EQ(Lesen(Win(QStringLiteral("win.ini"))), Inhalt) << fall.Zeile;
    }
    ASSERT_FALSE(Kaesten.isEmpty());
    EXPECT_EQ(Kaesten.last().title, QStringLiteral("Vorgang abgeschlossen")) << fall.Zeile;
  }
}

TEST_F(PruefungenTest, ReparaturSichertVorherUndEinZweiterLaufBehaeltDieSicherungDesOriginals) {
  // Here mp3 is right, mpeg is wrong and mpg is missing, so the repair has to keep, replace and
  // add a value in one section.
  const QByteArray WinFalsch = "[windows]\r\nrun=x\r\n[mci extensions]\r\nmp3=MPEGVideo\r\nmpeg=avivideo\r\n";
  // The value of avivideo lacks its ending and MPEGVideo is missing altogether. The comment line
  // is there to show that the repair keeps lines it does not understand.
  const QByteArray SystemFalsch = "[mci]\r\n; Treiber\r\nwaveaudio=mciwave.drv \r\navivideo=mciavi\r\n";
  Schreiben(Win(QStringLiteral("win.ini")), WinFalsch);
  Schreiben(Win(QStringLiteral("system.ini")), SystemFalsch);
  // An old backup of another state is replaced by the copy made before this repair.
  Schreiben(Win(QStringLiteral("WIN_ALT.ini")), "alt");
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Syscheck_Click();
  EXPECT_EQ(Lesen(Win(QStringLiteral("WIN_ALT.ini"))), WinFalsch);
  EXPECT_EQ(Lesen(Win(QStringLiteral("SYSTEM_ALT.ini"))), SystemFalsch);
  const QByteArray WinNeu = Lesen(Win(QStringLiteral("win.ini")));
  EXPECT_TRUE(WinNeu.startsWith("[windows]\r\nrun=x\r\n[mci extensions]\r\nmp3=MPEGVideo\r\n"))
      << WinNeu.constData();
  EXPECT_TRUE(WinNeu.contains("mpeg=MPEGVideo\r\n"));
  EXPECT_TRUE(WinNeu.contains("mpg=MPEGVideo\r\n"));
  for (const char* k : {"waveaudio", "avivideo", "MPEGVideo"}) {
    const QString Wert = plat::getPrivateProfileString(QStringLiteral("mci"), QLatin1String(k), {},
                                                       QStringLiteral("system.ini"));
    // The comparison ignores case. Expected are MCIWAVE.DRV for waveaudio, MCIAVI.DRV for avivideo
    // and MCIQTZ.DRV for MPEGVideo.
    EXPECT_EQ(Wert.toUpper(), QStringLiteral("MCI%1.DRV")
                                  .arg(QLatin1String(k) == QLatin1String("waveaudio")  ? "WAVE"
                                       : QLatin1String(k) == QLatin1String("avivideo") ? "AVI"
                                                                                       : "QTZ"))
        << k;
  }
  EXPECT_TRUE(Lesen(Win(QStringLiteral("system.ini"))).contains("; Treiber\r\n"));
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Haken(i), 1) << i;
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Vorgang abgeschlossen"));

  // The second run finds nothing to repair and keeps the copies of the originals.
  const QByteArray SystemNeu = Lesen(Win(QStringLiteral("system.ini")));
  Kaesten.clear();
  f.Cmd_Syscheck_Click();
  // If the second run copied again, the backup would hold the repaired file and the state before
  // the repair would be lost.
  EXPECT_EQ(Lesen(Win(QStringLiteral("WIN_ALT.ini"))), WinFalsch);
  EXPECT_EQ(Lesen(Win(QStringLiteral("SYSTEM_ALT.ini"))), SystemFalsch);
  EXPECT_EQ(Lesen(Win(QStringLiteral("win.ini"))), WinNeu);
  EXPECT_EQ(Lesen(Win(QStringLiteral("system.ini"))), SystemNeu);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Haken(i), 1) << i;
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Vorgang abgeschlossen"));
}

// Runs `lauf` in a child process that is killed just before the n-th file it
// writes takes the place of the old one; false when the run ended first.
bool Abgebrochen_beim(int n, const std::function<void()>& lauf) {
  // The child works on a copy of the whole process, forms and globals included. Only what it does
  // to the files reaches the parent.
  const pid_t Kind = ::fork();
  if (Kind == 0) {
    ::alarm(60);  // a child that hangs ends with SIGALRM, which the parent reports
    int Zaehler = 0;
    plat::testing::setBeforeReplace([&](const QString&) {
      // SIGKILL lets no destructor or cleanup run, so the files stay exactly as they are at this
      // moment, as after a sudden crash.
      if (++Zaehler == n) ::kill(::getpid(), SIGKILL);
    });
    // If the run finishes before the n-th replacement, the child leaves by _exit and does not go
    // on with the rest of the test or with the exit handlers.
    lauf();
    ::_exit(0);
  }
  int Status = 0;
  EXPECT_EQ(::waitpid(Kind, &Status, 0), Kind);
  // Two ends are accepted: killed by SIGKILL, or exit code 0. The SIGALRM of a hanging child is
  // neither and fails here.
  EXPECT_TRUE(WIFSIGNALED(Status) ? WTERMSIG(Status) == SIGKILL : WEXITSTATUS(Status) == 0) << Status;
  return WIFSIGNALED(Status);
}

TEST_F(PruefungenTest, EinAbgebrochenerLaufLaesstDieSicherungDesOriginalsStehen) {
  const QByteArray WinFalsch = "[mci extensions]\r\nmp3=foo\r\nmpg=bar\r\nmpeg=baz\r\n";
  const QByteArray SystemFalsch = "[mci]\r\nwaveaudio=x\r\navivideo=y\r\nMPEGVideo=z\r\n";
  int Abbrueche = 0;
  // Each round stops the run one replacement later than the one before. The bound of 20 only keeps
  // the loop finite should the run never finish.
  for (int n = 1; n < 20; ++n) {
    SCOPED_TRACE(n);
    Schreiben(Win(QStringLiteral("win.ini")), WinFalsch);
    Schreiben(Win(QStringLiteral("system.ini")), SystemFalsch);
    // Without the backups of the round before, each round starts from the same state and the
    // interrupted run has to make its own.
    QFile::remove(Win(QStringLiteral("WIN_ALT.ini")));
    QFile::remove(Win(QStringLiteral("SYSTEM_ALT.ini")));
    // The first round in which the run ends by itself closes the loop: there is no further
    // replacement to interrupt.
    if (!Abgebrochen_beim(n, [] { frm_Hauptform_().Cmd_Syscheck_Click(); })) break;
    ++Abbrueche;
    // Each file is as it was or wholly repaired.
    for (bool System_INI : {false, true})
      EXPECT_TRUE(!MCI_Abweichend(System_INI) ||
                  Lesen(Win(System_INI ? QStringLiteral("system.ini") : QStringLiteral("win.ini"))) ==
                      (System_INI ? SystemFalsch : WinFalsch))
          << System_INI;
    // The next run finishes the repair and keeps the copies of the originals.
    Kaesten.clear();
    // This run takes place in the parent, on the files the killed child left behind.
    frm_Hauptform_().Cmd_Syscheck_Click();
    EXPECT_EQ(Lesen(Win(QStringLiteral("WIN_ALT.ini"))), WinFalsch);
    EXPECT_EQ(Lesen(Win(QStringLiteral("SYSTEM_ALT.ini"))), SystemFalsch);
    EXPECT_FALSE(MCI_Abweichend(false));
    EXPECT_FALSE(MCI_Abweichend(true));
    ASSERT_FALSE(Kaesten.isEmpty());
    EXPECT_EQ(Kaesten.last().title, QStringLiteral("Vorgang abgeschlossen"));
  }
  // Two backups and one write of each repaired file.
  EXPECT_EQ(Abbrueche, 4);
}

// Without the Windows folder in Installation.ini the check and the sheet say
// so, and nothing outside the installation is written, ~/.wine least of all.
TEST_F(PruefungenTest, OhneWindowsVerzeichnisWirdNichtsGeaendert) {
  QByteArray ini = Lesen(Inst->Datei(QStringLiteral("Installation.ini")));
  const qsizetype Zeile = ini.indexOf("Windows_Verzeichnis=");
  ASSERT_GE(Zeile, 0);
  // The added 1 takes the line feed along, so no empty line stays where the entry was.
  ini.remove(Zeile, ini.indexOf('\n', Zeile) + 1 - Zeile);
  Schreiben(Inst->Datei(QStringLiteral("Installation.ini")), ini);
  const QByteArray Heim = qgetenv("HOME");
  // Points HOME into the installation, so a fallback to ~/.wine would hit the file prepared below
  // and not the home folder of whoever runs the test.
  qputenv("HOME", Inst->Datei(QStringLiteral("heim")).toLocal8Bit());
  const QString Wine = Inst->Datei(QStringLiteral("heim/.wine/drive_c/windows"));
  const QByteArray WinFalsch = "[mci extensions]\r\nmp3=foo\r\n";
  Schreiben(Wine + QStringLiteral("/win.ini"), WinFalsch);
  // Windows_Verzeichnis is filled when the main window loads, so the form must be loaded again to
  // see the changed Installation.ini.
  plat::Form::discardAll();
  frm_Hauptform& f = frm_Hauptform_();
  f.Load();
  EXPECT_EQ(Windows_Verzeichnis, QString());
  Kaesten.clear();
  f.Cmd_Syscheck_Click();
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Hinweis"));
  EXPECT_EQ(Kaesten[0].text, QStringLiteral("In der Datei Installation.ini ist kein Windows-Verzeichnis "
                                            "(Windows_Verzeichnis) eingetragen.\r\nDer Systemcheck prüft "
                                            "deshalb nichts und ändert nichts."));
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Haken(i), 0) << i;
  // The sheet gives the same message under both headings, so neither section is silently left
  // empty.
  const QString Blatt = Diagnoseblatt(QDateTime::currentDateTime());
  EXPECT_TRUE(
      Blatt.endsWith(QStringLiteral("2. WIN.INI:\r\nIn der Datei Installation.ini ist kein "
                                    "Windows-Verzeichnis (Windows_Verzeichnis) eingetragen.\r\n\r\n"
                                    "3. SYSTEM.INI:\r\nIn der Datei Installation.ini ist kein "
                                    "Windows-Verzeichnis (Windows_Verzeichnis) eingetragen.\r\n")))
      << Blatt.toStdString();
  qputenv("HOME", Heim);
  // The one file in the folder is the prepared win.ini: no backup and no SYSTEM.INI were created
  // beside it.
  EXPECT_EQ(QDir(Wine).entryList(QDir::Files | QDir::Hidden), QStringList{"win.ini"});
  EXPECT_EQ(Lesen(Wine + QStringLiteral("/win.ini")), WinFalsch);
  EXPECT_EQ(Lesen(Win(QStringLiteral("win.ini"))), kWinIni);
  EXPECT_FALSE(QFileInfo::exists(Win(QStringLiteral("WIN_ALT.ini"))));
}

TEST_F(PruefungenTest, SchriftgroesseUndAufloesungGebenHinweise) {
  // 800 x 600 and 1024 x 768 pass; a larger and a smaller size both bring the hint. The font size
  // follows from the dpi: 120 / 96 = 1.25, shown as 125 %.
  const struct {
    int b, h;
    double dpi;
    QStringList Hinweise;
  } Faelle[] = {
      {1024, 768, 96, {}},
      {800, 600, 96, {}},
      {1024,
       768,
       120,
       {QStringLiteral(
           "Hinweis: Die eingestellte Schriftgrösse liegt bei  125 %.\r\nBitte stellen Sie sie in der "
           "Systemsteuerung unter \r\nAnzeige auf 100 %.\r\nWiederholen Sie dann den Check.")}},
      {1280,
       1024,
       96,
       {QStringLiteral(
           "Hinweis: Die eingestellte Auflösung ist nicht optimal.\r\nDas Lexikon ist optimiert für "
           "1024x768.")}},
      {640,
       480,
       96,
       {QStringLiteral(
           "Hinweis: Die eingestellte Auflösung ist nicht optimal.\r\nDas Lexikon ist optimiert für "
           "1024x768.")}},
  };
  for (const auto& fall : Faelle) {
    plat::Screen::setSizeForTests(fall.b, fall.h);
    plat::Screen::setDpiForTests(fall.dpi);
    Kaesten.clear();
    frm_Hauptform_().Cmd_Syscheck_Click();
    QStringList t = Texte();
    ASSERT_FALSE(t.isEmpty());
    // The closing box comes last in each case, because a hint does not stop the check. Taking it
    // off leaves just the hints to compare.
    EXPECT_TRUE(t.takeLast().startsWith(QStringLiteral("Vorgang abgeschlossen")));
    EXPECT_EQ(t, fall.Hinweise) << fall.b << "x" << fall.h << " " << fall.dpi;
  }
}

TEST_F(PruefungenTest, FehlerFragenObEsWeitergeht) {
  // A folder in place of win.ini: it can be neither copied nor rewritten.
  QFile::remove(Win(QStringLiteral("win.ini")));
  QDir().mkpath(Win(QStringLiteral("win.ini")));
  frm_Hauptform& f = frm_Hauptform_();
  // The answer No ends the check at once: box 0 is not ticked, box 1 is never enabled and the
  // second backup is not made.
  Antworten = {plat::vbNo};
  f.Cmd_Syscheck_Click();
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Fehler"));
  EXPECT_EQ(Kaesten[0].style, plat::vbYesNo + plat::vbQuestion);
  EXPECT_TRUE(Kaesten[0].text.startsWith(
      QStringLiteral("Es trat ein Fehler beim Anlegen der Sicherheitskopien auf.")));
  EXPECT_EQ(Haken(0), 0);
  EXPECT_FALSE(Frei(1));
  EXPECT_FALSE(QFile::exists(Win(QStringLiteral("SYSTEM_ALT.ini"))));

  // Yes goes on: the second backup, then the one write of the three WIN.INI values fails and asks.
  Kaesten.clear();
  // The one answer was used up by the first run, so the hook now answers each question with Yes.
  f.Cmd_Syscheck_Click();
  QStringList Titel;
  for (const auto& k : Kaesten) Titel << k.title;
  // The failed backup and the failed correction each ask once. After an error the closing box has
  // another title, text and icon than after a run without errors.
  EXPECT_EQ(Titel, (QStringList{"Fehler", "Fehler", "Vorgang beendet"}));
  ASSERT_EQ(Kaesten.size(), 3);
  EXPECT_TRUE(
      Kaesten[1].text.startsWith(QStringLiteral("Es trat ein Fehler bei der Korrektur der WIN.INI auf.")));
  EXPECT_EQ(Kaesten[2].text,
            QStringLiteral("Es traten Fehler während der Korrektur auf.\r\nEs wird empfohlen die "
                           "Korrekturen von Hand vorzunehmen."));
  EXPECT_EQ(Kaesten[2].style, plat::vbOKOnly + plat::vbExclamation);
  EXPECT_EQ(Lesen(Win(QStringLiteral("SYSTEM_ALT.ini"))), kSystemIni);
  for (int i : {0, 1, 3}) EXPECT_EQ(Haken(i), 1) << i;
  EXPECT_EQ(Haken(2), 0);
}

// --- the INI reader and the diagnosis sheet ---

TEST_F(PruefungenTest, WinIniLiestEinenAbschnittWieErSteht) {
  // A section is given back from its header to the next header, with CR LF after each line.
  // Blanks, empty lines and comments inside it are kept, but the blanks around the header are cut.
  // An indented header ends a section too, and of two sections with the same name only the first
  // counts.
  const struct {
    const char* Inhalt;
    const char* Abschnitt;
    const char* Ergebnis;
  } Faelle[] = {
      {"[a]\r\nx=1\r\n[mci]\r\n  w=1 \r\n\r\n; k\r\n[b]\r\ny=2\r\n", "mci", "[mci]\r\n  w=1 \r\n\r\n; k\r\n"},
      // Sections are found as the repair finds them: names without regard to
      // case, and lines ended by CR LF, LF or CR alone.
      {"[MCI]\r\nw=1\r\n", "mci", "[MCI]\r\nw=1\r\n"},
      {"[a]\rx=1\r[MCI Extensions]\rmp3=foo\r\r[b]\r", "mci extensions",
       "[MCI Extensions]\r\nmp3=foo\r\n\r\n"},
      {"[mci] ; Treiber\nw=1\n", "mci", "[mci] ; Treiber\r\nw=1\r\n"},
      {"  [mci]  \r\nw=1\r\n", "mci", "[mci]\r\nw=1\r\n"},
      {"[mci]\r\nw=1\r\n  [x]\r\n[mci]\r\nw=2\r\n", "mci", "[mci]\r\nw=1\r\n"},
      {"x=1\r\n[mci]", "mci", "[mci]\r\n"},
      {"x=1\nw=2\n[mci]\nz=3\n", "mci", "[mci]\r\nz=3\r\n"},
      {"", "mci", ""},
  };
  for (const auto& fall : Faelle) {
    Schreiben(Inst->Datei(QStringLiteral("t.ini")), fall.Inhalt);
    // A new reader for each case keeps lines of one file out of the next; findeTag is asked
    // between oeffne and schliesse.
    WinINI ini;
    ini.oeffne(Inst->Datei(QStringLiteral("t.ini")));
    EXPECT_EQ(ini.findeTag(QLatin1String(fall.Abschnitt)), QLatin1String(fall.Ergebnis)) << fall.Inhalt;
    ini.schliesse();
  }
}

TEST_F(PruefungenTest, DiagnoseblattZeigtSystemUndMultimediaAbschnitte) {
  // Without [mci extensions] the part for WIN.INI has nothing to show, which the checks further
  // down rely on.
  Schreiben(Win(QStringLiteral("win.ini")), "[windows]\r\nload=\r\n");
  // A fixed time makes the second line predictable. The single digits in 5.3. and 14:3:7 show that
  // each part is filled up to two places.
  const QString Blatt = Diagnoseblatt(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 7)));
  const QStringList Z = Blatt.split(QStringLiteral("\r\n"));
  // The lines below are read by index, so a sheet that is too short must stop the test here.
  ASSERT_GE(Z.size(), 22);
  EXPECT_EQ(Z[0], QStringLiteral("DIAGNOSE-BLATT"));
  EXPECT_EQ(Z[1], QStringLiteral("erstellt: 05.03.2026, 14:03:07"));
  EXPECT_EQ(Z[2], QString());
  EXPECT_EQ(Z[3], QStringLiteral("1. System-Informationen:"));
  EXPECT_EQ(Z[4], QStringLiteral("   Schriftgrösse:           100 %"));
  EXPECT_EQ(Z[5], QStringLiteral("   Auflösung:               1024 x 768"));
  // The colours the screen shows, not the size of a palette it does not have.
  EXPECT_EQ(Z[6], QStringLiteral("   Farben                   %1").arg(plat::displayColorCount()));
  EXPECT_GE(plat::displayColorCount(), 65536);
  const plat::MemoryStatus m = plat::globalMemoryStatus();
  EXPECT_EQ(Z[7], QStringLiteral("   Phys. Speicher (gesamt)  ") +
                      plat::Format(m.totalPhys, QStringLiteral("#,#")) + QStringLiteral(" Byte"));
  // Three blanks, a label column of 25 characters and then the number in groups of three separated
  // by dots, as in 1.234.567 Byte.
  EXPECT_TRUE(Z[7].contains(QRegularExpression(QStringLiteral("^ {3}.{25}\\d{1,3}(\\.\\d{3})+ Byte$"))))
      << Z[7].toStdString();
  // Free memory can change between the sheet and a second query, so this line is checked by its
  // label alone.
  EXPECT_TRUE(Z[8].startsWith(QStringLiteral("   Phys. Speicher (frei)    ")));
  EXPECT_TRUE(Z[9].startsWith(QStringLiteral("   Auslagerungsspeicher     ")));
  EXPECT_TRUE(Z[10].startsWith(QStringLiteral("   Auslagerungssp. (frei)   ")));
  EXPECT_EQ(Z[11], QStringLiteral("   Windowsverzeichnis       ") + plat::windowsDirectory());
  EXPECT_EQ(Windows_Verzeichnis, plat::windowsDirectory());
  EXPECT_EQ(QDir(Windows_Verzeichnis).canonicalPath(),
            QDir(Inst->Datei(QStringLiteral("Windows"))).canonicalPath());
  EXPECT_EQ(Z[12], QStringLiteral("   Systemverzeichnis        ") + plat::systemDirectory());
  EXPECT_EQ(Z[13],
            QStringLiteral("   Zahl d. Prozessoren      %1").arg(plat::systemInfo().numberOfProcessors));
  EXPECT_EQ(Z[14], QStringLiteral("   Prozessor Ident.         %1").arg(plat::systemInfo().processorType));
  // Values start at index 28, after 3 blanks and 25 characters of label. A blank there would mean
  // that a line is out of the column.
  for (int i = 4; i <= 14; ++i) EXPECT_NE(Z[i][28], u' ') << i;
  EXPECT_EQ(Z[15], QString());
  EXPECT_EQ(Z[16], QStringLiteral("2. WIN.INI:"));
  // Without its section WIN.INI gives nothing: the blank line follows at once.
  EXPECT_EQ(Z[17], QString());
  EXPECT_EQ(Z[18], QStringLiteral("3. SYSTEM.INI:"));
  // The empty last piece comes from the line end after the last entry.
  EXPECT_EQ(Z.mid(19), (QStringList{"[mci]", "waveaudio=mciwave.drv", "avivideo=mciavi.drv",
                                    "MPEGVideo=mciqtz.drv", "sequencer=mciseq.drv", ""}));

  // A WIN.INI with CR line ends and its section in capitals: the sheet shows
  // the entries that the system check reads.
  Schreiben(Win(QStringLiteral("win.ini")), "[windows]\rload=\r[MCI Extensions]\rmp3=foo\r");
  EXPECT_TRUE(
      Diagnoseblatt(QDateTime::currentDateTime())
          .contains(QStringLiteral("2. WIN.INI:\r\n[MCI Extensions]\r\nmp3=foo\r\n\r\n3. SYSTEM.INI:")));
  EXPECT_EQ(plat::getProfileString(QStringLiteral("mci extensions"), QStringLiteral("mp3"), {}),
            QStringLiteral("foo"));
}

TEST(Farben, ZweiHochBitsJePunktHoechstens24) {
  // The count is 2 to the power of the bits, so 8 bits give 256. Above 24 it no longer grows: 32
  // bits give the same 16777216 as 24. A depth of 0 gives 0, not 1.
  const std::pair<int, qint64> Faelle[] = {{0, 0},      {1, 2},         {4, 16},       {8, 256},
                                           {16, 65536}, {24, 16777216}, {32, 16777216}};
  for (const auto& [Bits, Farben] : Faelle) EXPECT_EQ(plat::colorCount(Bits), Farben) << Bits;
}

TEST_F(PruefungenTest, DiagnoseRahmenErstelltKopiertUndDrucktDasBlatt) {
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Diagnose_Click();
  EXPECT_TRUE(plat::props(f.frame_Diagnose).Visible());
  EXPECT_EQ(f.RTF_Diagnose->text(), QStringLiteral("Hilfetext Diagnose"));
  const QString Blatt = f.D_DText->Text();
  EXPECT_TRUE(Blatt.startsWith(QStringLiteral("DIAGNOSE-BLATT\r\nerstellt: ")));
  EXPECT_TRUE(Blatt.contains(QStringLiteral("2. WIN.INI:\r\n[mci extensions]\r\nmp3=MPEGVideo\r\n")));

  // Both lines are put in by hand to show that the clipboard gets the text as it stands in the box
  // and not a newly made sheet.
  f.D_DText->setText(QStringLiteral("bearbeitet\r\nzweite Zeile"));
  f.Cmd_Diagnose_in_Clipboard_Click();
  EXPECT_EQ(plat::clipboardText(), QStringLiteral("bearbeitet\r\nzweite Zeile"));
  EXPECT_TRUE(Kaesten.isEmpty());

  const QString Pdf = Inst->Datei(QStringLiteral("druck.pdf"));
  // Sends the printout to a file. The setting belongs to the whole process and is therefore
  // cleared again right after the click.
  plat::Printer::setOutputFile(Pdf);
  f.Cmd_DDrucken_Click();
  plat::Printer::setOutputFile({});
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Hinweis"));
  EXPECT_EQ(Kaesten[0].text, QStringLiteral("Die Datei wurde an den Drucker gesendet."));
  EXPECT_EQ(Kaesten[0].style, plat::vbOKOnly);
  EXPECT_TRUE(Lesen(Pdf).startsWith("%PDF"));

  // A printer that cannot be written to.
  Kaesten.clear();
  // The folder does not exist, so the file cannot be created and printing has to fail.
  plat::Printer::setOutputFile(Inst->Datei(QStringLiteral("fehlt/ordner/druck.pdf")));
  f.Cmd_DDrucken_Click();
  plat::Printer::setOutputFile({});
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Druckerfehler"));
  EXPECT_EQ(Kaesten[0].text, QStringLiteral("Es trat ein Fehler beim Drucken auf."));

  // Builds the sheet anew and so replaces the edited text from above.
  f.Cmd_Derneut_Click();
  EXPECT_TRUE(f.D_DText->Text().startsWith(QStringLiteral("DIAGNOSE-BLATT")));
}

// --- disc detection, media and link tests ---

class MedientestTest : public PruefungenTest {
 protected:
  // Only a view of the recorder: setBackend takes ownership of it, so this pointer must not be
  // used once the backend has been replaced.
  plat::mm::RecordingBackend* Rekorder = nullptr;
  void SetUp() override {
    // The base class first sets up the installation and loads the window; the recorder then takes
    // over the playing before a test can click.
    PruefungenTest::SetUp();
    Rekorder = new plat::mm::RecordingBackend;
    plat::mm::setBackend(std::unique_ptr<plat::mm::MediaBackend>(Rekorder));
  }
  void TearDown() override {
    plat::mm::setBackend(nullptr);
    PruefungenTest::TearDown();
  }
  // Written as title and text in one string, the form in which Texte() returns a box.
  QString Nicht_Erkannt() const {
    return QStringLiteral(
        "Hinweis: Die CD Nr.1 konnte nicht erkannt werden.\r\nBitte legen Sie die CD in ein "
        "Laufwerk und\r\nversuchen Sie es erneut.");
  }
};

TEST_F(MedientestTest, CdErkennungSuchtVonCBisZ) {
  frm_Hauptform_().Cmd_CDSuchen_Click();
  EXPECT_TRUE(CD_Gefunden);
  EXPECT_EQ(CD_Laufwerk, QStringLiteral("D:"));
  EXPECT_EQ(Texte(), QStringList{QStringLiteral("Hinweis: Die CD wurde erkannt im Laufwerk D:")});
  EXPECT_EQ(Kaesten[0].style, plat::vbOKOnly);

  // Disc 1 in the second CD-ROM drive; the first one is empty.
  QDir().mkpath(Inst->Datei(QStringLiteral("CD2")));
  // Moves the media together with the disc's marker, so that afterwards only the folder behind
  // drive E: is recognised as disc 1.
  ASSERT_TRUE(QDir().rename(Inst->Datei(QStringLiteral("CD1/MM_Medien")),
                            Inst->Datei(QStringLiteral("CD2/MM_Medien"))));
  Laufwerke("C=Festplatte;Laufwerk_C\r\nD=CDROM\r\nE=CDROM;CD2\r\n");
  Kaesten.clear();
  CD_Suchen(QStringLiteral("CD1:"));
  EXPECT_EQ(CD_Laufwerk, QStringLiteral("E:"));

  // A copy on the hard disk comes first.
  Schreiben(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/CD_1.ID")), "1");
  CD_Suchen(QStringLiteral("CD1:"));
  EXPECT_EQ(CD_Laufwerk, QStringLiteral("C:"));
  // Without this the search would go on stopping at C:, before the drives that the next steps are
  // about.
  QFile::remove(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/CD_1.ID")));

  // A removable drive is never searched, even with the disc's marker on it.
  Schreiben(Inst->Datei(QStringLiteral("USB/MM_Medien/CD_1.ID")), "1");
  Laufwerke("C=Festplatte;Laufwerk_C\r\nD=Wechsellaufwerk;USB\r\nE=CDROM;CD2\r\n");
  CD_Suchen(QStringLiteral("CD1:"));
  EXPECT_EQ(CD_Laufwerk, QStringLiteral("E:"));

  // Without the disc: the message, and the drive of the last find stays.
  Laufwerke("C=Festplatte;Laufwerk_C\r\nD=CDROM\r\n");
  Kaesten.clear();
  CD_Suchen(QStringLiteral("CD1:"));
  EXPECT_FALSE(CD_Gefunden);
  // A failed search clears CD_Gefunden but not the drive, so code that uses CD_Laufwerk has to
  // look at CD_Gefunden first.
  EXPECT_EQ(CD_Laufwerk, QStringLiteral("E:"));
  EXPECT_EQ(Texte(), QStringList{Nicht_Erkannt()});
}

TEST_F(MedientestTest, TonUndVideoSpielenVonDerCd) {
  // Real media files, so that a real backend could play them too.
  tools::writeMp3(Inst->Datei(QStringLiteral("CD1/MM_Medien/Sounds/Test.mp3")), tools::SoundKind::Melody,
                  500);
  tools::writeMpegVideo(Inst->Datei(QStringLiteral("CD1/MM_Medien/Videos/Test.mpg")),
                        {.title = QStringLiteral("T")});
  // The log shows resolved paths, so the expected path has its symbolic links resolved as well.
  const QString Medien = QDir(Inst->Datei(QStringLiteral("CD1/MM_Medien"))).canonicalPath();
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_MMMP3_Click();
  EXPECT_EQ(Rekorder->log(),
            (QStringList{QStringLiteral("open media0 mpegvideo \"%1/Sounds/Test.mp3\"").arg(Medien),
                         QStringLiteral("play media0")}));
  // A second test closes the sound still playing before it opens the file again.
  Rekorder->clearLog();
  f.Cmd_MMMP3_Click();
  EXPECT_EQ(Rekorder->log(),
            (QStringList{QStringLiteral("close media0"),
                         QStringLiteral("open media0 mpegvideo \"%1/Sounds/Test.mp3\"").arg(Medien),
                         QStringLiteral("play media0")}));
  // Two tests in a row leave one open device, not two, because the first one was closed.
  EXPECT_EQ(Rekorder->openDevices(), 1);
  Rekorder->clearLog();

  int Fenster = 0;
  QStringList BeimZeigen;
  // Runs while the video window would be on screen. It keeps the log up to that point and then
  // unloads the window, which is what ends the playback.
  BeiFenster = [&](plat::ModalRequest& r) {
    ++Fenster;
    EXPECT_EQ(r.form, &frm_Multimedia_());
    EXPECT_EQ(r.owner, &frm_Hauptform_());
    EXPECT_EQ(r.form->Caption(), QStringLiteral("Video"));
    BeimZeigen = Rekorder->log();
    r.form->Unload();
  };
  f.Cmd_MMAVI_Click();
  EXPECT_EQ(Fenster, 1);
  // The sound from before is closed first. The video is opened inside the form, placed in its area
  // and started before the window is shown.
  EXPECT_EQ(BeimZeigen,
            (QStringList{QStringLiteral("close media0"),
                         QStringLiteral("open media0 mpegvideo \"%1/Videos/Test.mpg\" parent").arg(Medien),
                         QStringLiteral("put media0 window at 0 0 316 236"), QStringLiteral("play media0")}));
  // Everything logged after the window was shown is a single close, caused by Unload.
  EXPECT_EQ(Rekorder->log().mid(BeimZeigen.size()), QStringList{QStringLiteral("close media0")});
  EXPECT_EQ(Rekorder->openDevices(), 0);

  Rekorder->clearLog();
  f.Cmd_MMWMV_Click();
  // The same BeiFenster ran again and replaced BeimZeigen, so this looks at the log of the second
  // video.
  EXPECT_TRUE(BeimZeigen.join(u' ').contains(QStringLiteral("/Videos/Test.wmv\" parent")));
  // The window has already closed its video, so the stop button finds nothing open and must cope
  // with that.
  f.Cmd_Media_stop_Click();
  EXPECT_EQ(Rekorder->openDevices(), 0);
}

TEST_F(MedientestTest, OhneCdSpieltNichtsUndDasVideofensterBleibtSchwarz) {
  // A disc is recognised by its marker file; the media files alone, which are still there, are not
  // enough.
  QFile::remove(Inst->Datei(QStringLiteral("CD1/MM_Medien/CD_1.ID")));
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_MMMP3_Click();
  EXPECT_EQ(Texte(), QStringList{Nicht_Erkannt()});
  int Fenster = 0;
  BeiFenster = [&](plat::ModalRequest& r) {
    ++Fenster;
    r.form->Unload();
  };
  f.Cmd_MMAVI_Click();
  // The video window opens even without a disc, but after the message nothing is sent to the
  // backend.
  EXPECT_EQ(Fenster, 1);
  EXPECT_EQ(Texte().size(), 2);
  EXPECT_EQ(Rekorder->openDevices(), 0);
  EXPECT_TRUE(Rekorder->log().isEmpty()) << Rekorder->log().join(u'|').toStdString();
}

TEST_F(PruefungenTest, OhneDruckerWirdDieDiagnoseEinePdfDateiImDokumentenordner) {
  // With a printer queue the printout would go there and no PDF file would be made, so there is
  // nothing to test on such a machine.
  if (plat::Printer::printerCount() > 0) GTEST_SKIP() << "a printer queue is set up here";
  QTemporaryDir Konfig;
  const QString Dokumente = Konfig.filePath(QStringLiteral("Dokumente"));
  Schreiben(Konfig.filePath(QStringLiteral("user-dirs.dirs")),
            "XDG_DOCUMENTS_DIR=\"" + Dokumente.toUtf8() + "\"\n");
  const QByteArray Alt = qgetenv("XDG_CONFIG_HOME");
  // The documents folder is looked up through user-dirs.dirs in this folder, so the PDF files land
  // in the temporary folder and not with the user.
  qputenv("XDG_CONFIG_HOME", Konfig.path().toUtf8());
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Diagnose_Click();
  // The second printout takes the next free name.
  f.Cmd_DDrucken_Click();
  f.Cmd_DDrucken_Click();
  qputenv("XDG_CONFIG_HOME", Alt);
  const QString Hinweis = QStringLiteral(
      "Es ist kein Drucker eingerichtet.\r\nDer Ausdruck wurde als PDF-Datei gespeichert:\r\n");
  EXPECT_EQ(Texte(),
            (QStringList{QStringLiteral("Hinweis: ") + Hinweis + Dokumente + "/Service_Diagnose.pdf",
                         QStringLiteral("Hinweis: ") + Hinweis + Dokumente + "/Service_Diagnose_2.pdf"}));
  EXPECT_TRUE(Lesen(Dokumente + "/Service_Diagnose.pdf").startsWith("%PDF"));
  EXPECT_TRUE(Lesen(Dokumente + "/Service_Diagnose_2.pdf").startsWith("%PDF"));
  // The file name was meant for one printout; left in place it would turn later ones into files as
  // well.
  EXPECT_TRUE(plat::Printer::outputFile().isEmpty());
}

// A test file that cannot be played is named in a message box with the reason.
TEST_F(MedientestTest, EineNichtAbspielbareTestdateiWirdGemeldet) {
  // Each case pairs a file on the disc with the click handler that plays it, held as a pointer to
  // a member function.
  const struct {
    QString Datei;
    void (frm_Hauptform::*Klick)();
  } Faelle[] = {{QStringLiteral("Sounds/Test.mp3"), &frm_Hauptform::Cmd_MMMP3_Click},
                {QStringLiteral("Videos/Test.mpg"), &frm_Hauptform::Cmd_MMAVI_Click},
                {QStringLiteral("Videos/Test.wmv"), &frm_Hauptform::Cmd_MMWMV_Click}};
  BeiFenster = [](plat::ModalRequest& r) { r.form->Unload(); };
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(Fall.Datei.toStdString());
    // The marker stays on the disc, so it is still recognised. The first box therefore reports the
    // drive, and the second one names the file that is missing.
    ASSERT_TRUE(QFile::remove(Inst->Datei(QStringLiteral("CD1/MM_Medien/") + Fall.Datei)));
    Kaesten.clear();
    (frm_Hauptform_().*Fall.Klick)();
    ASSERT_EQ(Kaesten.size(), 2) << Texte().join(u'|').toStdString();
    EXPECT_EQ(Kaesten[1].title, QStringLiteral("Medien Fehler"));
    EXPECT_EQ(Kaesten[1].text, QStringLiteral("Die Testdatei „%1“ kann nicht abgespielt werden.\r\n%2")
                                   .arg(QFileInfo(Fall.Datei).fileName(),
                                        plat::mciGetErrorString(plat::mcierr::FileNotFound)));
    EXPECT_EQ(Rekorder->openDevices(), 0);
  }
}

TEST_F(MedientestTest, OhneBrowserSagtDerLinktestDass) {
  // The recorder notes the address but reports that no browser could be started, so exactly one
  // attempt is made before the message.
  plat::BrowserRecorder Keiner(false);
  frm_Hauptform_().Cmd_Internet_Click();
  EXPECT_EQ(Keiner.opened().size(), 1);
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Hinweis"));
  EXPECT_TRUE(
      Kaesten[0].text.startsWith(QStringLiteral("Es konnte kein Internet-Browser gestartet werden.")));
}

TEST_F(MedientestTest, LinktestSchreibtDieVerbindungsseiteUndOeffnetSie) {
  plat::BrowserRecorder Browser;
  frm_Hauptform& f = frm_Hauptform_();
  Programm_Titel = QStringLiteral("Lexikon");
  f.Cmd_Internet_Click();
  const QString Seite = Inst->Datei(QStringLiteral("Start.html"));
  const QString Adresse = plat::setting(QStringLiteral("Linktest_Adresse"));
  // Kept as bytes, so that the page written after the update variant can be compared with it.
  const QByteArray Normal = Lesen(Seite);
  // The page declares iso-8859-1, so the expected text is compared in that encoding.
  EXPECT_EQ(Normal,
            (QStringLiteral("<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=iso-8859-1\">\r\n<META http-equiv=\"refresh\" content=\"1; URL=") +
             Adresse +
             QStringLiteral(
                 "\"> \r\n<TITLE>Lexikon (Verbindungsaufbau)</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR = "
                 "\"#FFFFFF\">\r\n<P ALIGN=\"center\">\r\n<FONT COLOR = \"#000000\" SIZE = \"5\" "
                 "FACE = \"Arial\">\r\n<BR><BR><BR><BR><BR>Lexikon<BR></FONT>\r\n<FONT COLOR = "
                 "\"#000000\" SIZE = \"5\" FACE = \"Arial\"><em>\r\n<BR>Die Verbindung zur "
                 "Internet-Seite \"Kernbuch\" wird aufgebaut..\r\n</EM></FONT></P></BODY>\r\n</HTML>\r\n"))
                .toLatin1());
  ASSERT_EQ(Browser.opened().size(), 1);
  // The browser gets a URL of a local file; resolving both paths makes the comparison independent
  // of symbolic links.
  EXPECT_EQ(QDir(Browser.opened()[0].toLocalFile()).canonicalPath(), QDir(Seite).canonicalPath());

  // After "Download starten" once the update variant, then the normal one again; the address trimmed.
  Update_Modus = true;
  Internetseite_Oeffnen(QStringLiteral("Kernbuch"), QStringLiteral("  http://x.test/a  "));
  const QString Update = QString::fromLatin1(Lesen(Seite));
  // The update page moves on after 7 seconds, the normal one after 1. The blanks around the
  // address are gone.
  EXPECT_TRUE(
      Update.contains(QStringLiteral("content=\"7; URL=http://x.test/a\"> \r\n<TITLE>Lexikon Update "
                                     "(Verbindungsaufbau)</TITLE>")));
  EXPECT_TRUE(
      Update.contains(QStringLiteral("Lexikon  Update-Download<BR><BR></FONT>\r\n<FONT COLOR = \"#000000\" "
                                     "SIZE = \"3\" FACE = \"Arial\"><em>\r\n")));
  // It names the file where the manual installation looks for it, as a path of this machine.
  const QString Archiv = QDir(Inst->Ordner()).filePath(QStringLiteral("update.zip"));
  EXPECT_TRUE(Update.contains(QStringLiteral("unter <B>\"") + Archiv +
                              QStringLiteral("\"</B> auf Ihrer Festplatte ab.<BR></I>")))
      << Update.toStdString();
  EXPECT_TRUE(Update.contains(QStringLiteral("<A HREF = http://x.test/a>manuell verbinden</A>.\r\n")));
  // Writing the page uses up the flag, which is why the next call gives the normal page again.
  EXPECT_FALSE(Update_Modus);
  Internetseite_Oeffnen(QStringLiteral("Kernbuch"), Adresse);
  EXPECT_EQ(Lesen(Seite), Normal);
  // One page from the button and two from the direct calls.
  EXPECT_EQ(Browser.opened().size(), 3);
}

// --- the media copy ---

class KopieTest : public PruefungenTest {
 protected:
  // The folder on which the RAM disk is mounted; empty when nothing has to be unmounted.
  QString Gemountet;
  // The space limit and the replace hook hold for the whole process. The disk is unmounted before
  // Inst is destroyed, since a folder with something mounted on it cannot be removed.
  void TearDown() override {
    plat::testing::setSpaceLimit(std::nullopt);
    plat::testing::setBeforeReplace({});
    if (!Gemountet.isEmpty()) ::umount(QFile::encodeName(Gemountet).constData());
    PruefungenTest::TearDown();
  }
  // A copy that stopped half-way said why and that it took away what it
  // added: no disc marker stays behind to send the encyclopedia to an
  // incomplete tree.
  void Abbruch_Pruefen() {
    // There is one box and no second one reporting success; the text names the drive and the file
    // at which the copy stopped.
    ASSERT_EQ(Kaesten.size(), 1);
    EXPECT_TRUE(Kaesten[0].text.startsWith(QStringLiteral("Das Laufwerk C:\\ ist voll.\r\nDie Datei „")))
        << Kaesten[0].text.toStdString();
    EXPECT_TRUE(Kaesten[0].text.endsWith(
        QStringLiteral("Die Dateien, die diese Kopie neu angelegt hatte, wurden wieder entfernt.")))
        << Kaesten[0].text.toStdString();
    // After a stopped copy the buttons work again, so the user can make room and repeat it or
    // leave the program.
    EXPECT_TRUE(frm_Hauptform_().cmd_StartMedienKopieren->Enabled());
    EXPECT_TRUE(frm_Hauptform_().Cmd_Schliessen->Enabled());
  }
  // A small RAM disk as drive C:; false when this machine does not allow it.
  bool Kleine_Platte(const char* optionen) {
    // Mounting hides what already lies in this folder, so files meant for the small disk have to
    // be written after this call.
    const QString Ordner = Inst->Datei(QStringLiteral("Laufwerk_C"));
    // Mounting needs rights that an ordinary user lacks; the tests are skipped then instead of
    // failing.
    if (::mount("tmpfs", QFile::encodeName(Ordner).constData(), "tmpfs", 0, optionen) != 0) return false;
    Gemountet = Ordner;
    return true;
  }
  // Lists files by their path below MM_Medien, hidden ones included. QDirIterator promises no
  // order, so the list is sorted; empty folders do not appear in it.
  QStringList Kopiert() const {
    QStringList l;
    const QDir z(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien")));
    QDirIterator it(z.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) l << z.relativeFilePath(it.next());
    l.sort();
    return l;
  }
};

TEST_F(KopieTest, KopierseiteZeigtDieFestplattenUndKopiertDieMedien) {
  // A hidden file has to be copied like the others, while the empty folder made next is not
  // carried over.
  Schreiben(Inst->Datei(QStringLiteral("CD1/MM_Medien/Bilder/.versteckt")), "h");
  QDir().mkpath(Inst->Datei(QStringLiteral("CD1/MM_Medien/Leer")));
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Medien_kopieren_Click();
  EXPECT_TRUE(plat::props(f.frame_Willkommen).Visible());
  EXPECT_TRUE(f.cmb_drives->Visible());
  EXPECT_TRUE(f.cmd_StartMedienKopieren->Enabled());
  EXPECT_EQ(f.RTF_Willkommen->text(), QStringLiteral("Hilfetext medien_kopieren"));
  EXPECT_DOUBLE_EQ(plat::props(f.RTF_Willkommen).Height(), 4215);
  const QStringList Tabelle = f.lbl_MedKopieren->Text().split(QStringLiteral("\r\n"));
  // The heading, one line for the only hard disk and an empty piece after the last line end.
  ASSERT_EQ(Tabelle.size(), 3);
  EXPECT_EQ(Tabelle[0], QStringLiteral("Laufwerk        freier/gesamter Speicher"));
  // The free space of a real disk moves while other tests write: it may differ by a little.
  const auto Platz = plat::diskSpace(QStringLiteral("C:\\"));
  ASSERT_TRUE(Platz);
  const QRegularExpression Zeile(QStringLiteral("^C:\\\\ {17}(\\d+) MB /(\\d+) MB$"));
  const QRegularExpressionMatch m = Zeile.match(Tabelle[1]);
  ASSERT_TRUE(m.hasMatch()) << Tabelle[1].toStdString();
  // Megabytes are bytes divided by 1048576, rounded. The total size is stable and can be compared
  // exactly.
  EXPECT_EQ(m.captured(2).toLongLong(), qRound64(double(Platz->total) / 1048576));
  EXPECT_NEAR(m.captured(1).toDouble(), double(Platz->freeToCaller) / 1048576, 64);
  EXPECT_EQ(Tabelle[2], QString());
  EXPECT_EQ(f.cmb_drives->ListCount(), 1);
  EXPECT_EQ(f.cmb_drives->Text(), QStringLiteral("C:\\"));
  EXPECT_EQ(f.CDROM_Laufwerke[0], QStringLiteral("D:\\"));

  // The disc markers come last, so that a drive holds them only with the whole tree.
  QStringList Reihenfolge;
  // Called each time just before a finished file is put in its place, so the list shows the order
  // in which the files appear on the drive.
  plat::testing::setBeforeReplace([&](const QString& p) {
    Reihenfolge << QDir(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien"))).relativeFilePath(p);
  });
  f.cmd_StartMedienKopieren_Click();
  plat::testing::setBeforeReplace({});
  // In alphabetical order the three markers would stand between Bilder and Sounds, as in the
  // sorted list below. Here they follow after the last video.
  EXPECT_EQ(Reihenfolge, (QStringList{"Bilder/.versteckt", "Sounds/Test.mp3", "Videos/Test.mpg",
                                      "Videos/Test.wmv", "CD_0.ID", "CD_1.ID", "CD_2.ID"}));
  EXPECT_EQ(Kopiert(), (QStringList{"Bilder/.versteckt", "CD_0.ID", "CD_1.ID", "CD_2.ID", "Sounds/Test.mp3",
                                    "Videos/Test.mpg", "Videos/Test.wmv"}));
  EXPECT_FALSE(QFileInfo::exists(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/Leer"))));
  EXPECT_EQ(Lesen(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/Videos/Test.wmv"))), "wmv");
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_EQ(Kaesten[0].title, QStringLiteral("Service"));
  // The count is made up of the hidden file, three media files and three markers.
  EXPECT_TRUE(Kaesten[0].text.contains(QStringLiteral("(7 Dateien)")));
  // A finished copy disables the button, so a second click cannot start the same copy again;
  // opening the page anew enables it.
  EXPECT_FALSE(f.cmd_StartMedienKopieren->Enabled());

  // A second copy replaces files, read-only ones too; the page built anew enables the button.
  QFile ziel(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/Sounds/Test.mp3")));
  ziel.setPermissions(QFileDevice::ReadOwner);
  Schreiben(Inst->Datei(QStringLiteral("CD1/MM_Medien/Sounds/Test.mp3")), "neu");
  f.Cmd_Medien_kopieren_Click();
  EXPECT_TRUE(f.cmd_StartMedienKopieren->Enabled());
  f.cmd_StartMedienKopieren_Click();
  EXPECT_EQ(Lesen(ziel.fileName()), "neu");
}

TEST_F(KopieTest, KopiertVonDerCdMitMarkeNichtVomErstenLaufwerk) {
  QDir().mkpath(Inst->Datei(QStringLiteral("CD2")));
  ASSERT_TRUE(QDir().rename(Inst->Datei(QStringLiteral("CD1/MM_Medien")),
                            Inst->Datei(QStringLiteral("CD2/MM_Medien"))));
  Laufwerke("C=Festplatte;Laufwerk_C\r\nD=CDROM\r\nE=CDROM;CD2\r\n");
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Medien_kopieren_Click();
  // Both CD-ROM drives are offered and the empty one comes first, so copying simply from the first
  // entry would find nothing.
  EXPECT_EQ(f.CDROM_Laufwerke.mid(0, 2), (QStringList{"D:\\", "E:\\"}));
  f.cmd_StartMedienKopieren_Click();
  EXPECT_TRUE(Kopiert().contains(QStringLiteral("CD_1.ID")));

  // Without any disc the copy says so and copies nothing.
  Laufwerke("C=Festplatte;Laufwerk_C\r\nD=CDROM\r\n");
  // Removes the tree of the copy above, because the check for an empty target would otherwise see
  // those files.
  QDir(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien"))).removeRecursively();
  f.Cmd_Medien_kopieren_Click();
  Kaesten.clear();
  f.cmd_StartMedienKopieren_Click();
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_TRUE(Kaesten[0].text.startsWith(QStringLiteral("Es wurde keine Lexikon-CD gefunden.")));
  EXPECT_TRUE(Kopiert().isEmpty());
  EXPECT_TRUE(f.cmd_StartMedienKopieren->Enabled());
}

TEST_F(KopieTest, EineZuKleinePlatteWirdGemeldet) {
  if (!Kleine_Platte("size=64k")) GTEST_SKIP() << "tmpfs kann hier nicht eingehängt werden";
  // 200 KB cannot fit on a disk of 64 KB, which shows before the first file is written; hence no
  // file may be found on the target.
  Schreiben(Inst->Datei(QStringLiteral("CD1/MM_Medien/Videos/Gross.mpg")), QByteArray(200 * 1024, 'x'));
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Medien_kopieren_Click();
  f.cmd_StartMedienKopieren_Click();
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_TRUE(Kaesten[0].text.startsWith(
      QStringLiteral("Auf dem Laufwerk C:\\ ist nicht genügend Platz für die Medien frei.")))
      << Kaesten[0].text.toStdString();
  EXPECT_TRUE(Kopiert().isEmpty());
  EXPECT_TRUE(f.cmd_StartMedienKopieren->Enabled());
}

// The room a file takes is counted in whole blocks: the bytes of these
// small files would fit, the blocks they take would not.
TEST_F(KopieTest, DerPlatzWirdInGanzenBloeckenGezaehlt) {
  // 40 files of 100 bytes are 4000 bytes. In blocks of 4096 bytes they take 40 x 4096 = 163840
  // bytes, more than a disk of 64 KB holds.
  for (int i = 0; i < 40; ++i)
    Schreiben(Inst->Datei(QStringLiteral("CD1/MM_Medien/Texte/t%1.txt").arg(i, 2, 10, QChar(u'0'))),
              QByteArray(100, 't'));
  if (!Kleine_Platte("size=64k")) GTEST_SKIP() << "tmpfs kann hier nicht eingehängt werden";
  const auto Platz = plat::diskSpace(QStringLiteral("C:\\"));
  ASSERT_TRUE(Platz);
  const qint64 Bedarf = plat::treeCopyBytes(QStringLiteral("D:\\MM_Medien"), QStringLiteral("C:\\MM_Medien"));
  // These two lines check the premise of the test: the plain bytes would fit, and the counted need
  // does not.
  EXPECT_LT(40 * 100, qint64(Platz->freeToCaller));
  EXPECT_GT(Bedarf, qint64(Platz->freeToCaller));
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Medien_kopieren_Click();
  f.cmd_StartMedienKopieren_Click();
  ASSERT_EQ(Kaesten.size(), 1);
  EXPECT_TRUE(Kaesten[0].text.startsWith(
      QStringLiteral("Auf dem Laufwerk C:\\ ist nicht genügend Platz für die Medien frei.")))
      << Kaesten[0].text.toStdString();
  EXPECT_TRUE(Kopiert().isEmpty());
  EXPECT_TRUE(f.cmd_StartMedienKopieren->Enabled());
}

// Files of an earlier copy stay.
TEST_F(KopieTest, EineWaehrendDesKopierensVollePlatteLaesstNurDieFruehereKopieZurueck) {
  // Stands for an earlier copy. The removal after the failure must tell it from the files that
  // this copy has added.
  Schreiben(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/Sounds/Alt.mp3")), "alt");
  // Each of the media files is 3 bytes long, so the limit of 6 lets two of them through and the
  // third one fails.
  plat::testing::setSpaceLimit(3 + 3);  // Test.mp3 and Test.mpg, then the disk is full
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Medien_kopieren_Click();
  f.cmd_StartMedienKopieren_Click();
  plat::testing::setSpaceLimit(std::nullopt);
  Abbruch_Pruefen();
  EXPECT_TRUE(Kaesten[0].text.contains(QStringLiteral("„Videos/Test.wmv“"))) << Kaesten[0].text.toStdString();
  EXPECT_EQ(Kopiert(), QStringList{"Sounds/Alt.mp3"});
  // The folder was created by this copy and goes away with its files, while Sounds stays because
  // of the earlier file.
  EXPECT_FALSE(QFileInfo::exists(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien/Videos"))));
}

// The same on a real small disk that another program fills while the copy runs.
TEST_F(KopieTest, EinePlatteDieSichWaehrendDesKopierensFuelltWirdGemeldet) {
  // 100 KB fit on the empty disk of 256 KB, so the check before the copy passes. Once the other
  // file has taken 200 KB, at most 56 KB are left and the copy fails.
  Schreiben(Inst->Datei(QStringLiteral("CD1/MM_Medien/Videos/Gross.mpg")), QByteArray(100 * 1024, 'x'));
  if (!Kleine_Platte("size=256k")) GTEST_SKIP() << "tmpfs kann hier nicht eingehängt werden";
  const QString Fremd = Inst->Datei(QStringLiteral("Laufwerk_C/fremd.dat"));
  // A timer of 0 ms fires when the event loop next runs. It has to be set after mounting, so that
  // the foreign file lands on the small disk.
  QTimer::singleShot(0, [&] { Schreiben(Fremd, QByteArray(200 * 1024, 'f')); });
  frm_Hauptform& f = frm_Hauptform_();
  f.Cmd_Medien_kopieren_Click();
  f.cmd_StartMedienKopieren_Click();
  Abbruch_Pruefen();
  EXPECT_TRUE(Kaesten[0].text.contains(QStringLiteral("„Videos/Gross.mpg“")))
      << Kaesten[0].text.toStdString();
  EXPECT_TRUE(Kopiert().isEmpty()) << Kopiert().join(u' ').toStdString();
  // MM_Medien itself did not exist before this copy, so it has to disappear as well.
  EXPECT_FALSE(QFileInfo::exists(Inst->Datei(QStringLiteral("Laufwerk_C/MM_Medien"))));
  // The foreign file keeps its full size: only what the copy itself has created is removed.
  EXPECT_EQ(QFileInfo(Fremd).size(), 200 * 1024);
}

}  // namespace
