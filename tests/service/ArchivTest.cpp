// Downloads against a local HTTP server: the good archive installs, every
// faulty or crafted archive is refused whole with nothing written and the old
// rows kept.
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include "ServiceTestSupport.h"
#include "platform/forms/Label.h"
#include "platform/sys/Files.h"
#include "platform/sys/SystemInfo.h"
#include "service/HttpDownload.h"
#include "service/Module1.h"

using namespace servicetest;

namespace {

// One download run as the update windows start it; the codes it reported.
struct Lauf {
  // Declared before Download, so the transfer whose address init receives is destroyed after it.
  plat::HttpTransfer Inet;
  HttpDownload Download;
  QList<int> Codes;

  // 5000 is the minimum archive length in bytes: 4999 bytes end in Zu_Kurz, 5000 go on to be read
  // as an archive. The status handler captures this, so a Lauf must stay where it was built and
  // not be copied or moved.
  explicit Lauf(const Installation& inst) {
    Download.init(&Inet, 5000, nullptr, nullptr, nullptr);
    Download.prozessStatus = [this](int c) { Codes << c; };
    Zip = inst.Datei(QStringLiteral("update.zip"));
    Ziel = inst.Datei(QStringLiteral("update"));
  }
  // Download_Fertig is an intermediate code, with the installation still to follow, so the wait
  // goes on until some other code is the last one. Codes is not cleared here: a second download on
  // the same Lauf could return at once on the old result, which is why the tests build a new Lauf
  // for each address.
  void Herunterladen(const QString& url) {
    Download.startInstall(Zip, Ziel, true, url);
    EXPECT_TRUE(Warten([this] { return !Codes.isEmpty() && Codes.back() != HttpDownload::Download_Fertig; }));
  }
  // An empty address means that the archive already lies at Zip. The false keeps it there after
  // the installation; with true it is deleted.
  void Installieren() { Download.startInstall(Zip, Ziel, false, QString()); }
  // -1 stands for no code reported so far.
  int Code() const { return Codes.isEmpty() ? -1 : Codes.back(); }
  QString Zip, Ziel;
};

class ArchivTest : public ::testing::Test {
 protected:
  // Must stay declared before Inst, whose initializer asks the running server for its address.
  HttpServer Server;
  Installation Inst{Server.url(QStringLiteral("/update/update.zip"))};
};

// Two codes are expected in this order, the finished download and then the installation. The check
// against the old rows makes sure that the new notes differ from them, since otherwise the
// comparison before it would also hold if nothing had been installed. The archive is deleted,
// while the unpacked update.mdb stays in the folder.
TEST_F(ArchivTest, GutesArchivErsetztDieZeilenUndLoeschtDasArchiv) {
  Server.serve(QStringLiteral("/update/update.zip"), Gutes_Archiv());
  Lauf l(Inst);
  l.Herunterladen(Server.url(QStringLiteral("/update/update.zip")));
  EXPECT_EQ(l.Codes, (QList<int>{HttpDownload::Download_Fertig, HttpDownload::Erfolg}));
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Zeilen_von(Neue_Notizen()));
  EXPECT_NE(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
  EXPECT_FALSE(QFile::exists(l.Zip));
  EXPECT_EQ(Inst.Update_Ordner(), QStringList{QStringLiteral("update.mdb")});
}

TEST_F(ArchivTest, DasArchivIstByteFuerByteDieAntwort) {
  // 1024-byte chunks plus a last chunk of one byte.
  QByteArray zip =
      Archiv({{QStringLiteral("update.mdb"), Update_Datenbank(Neue_Notizen())}}, QByteArray(100, 'k'));
  // Brings the size to one byte over a multiple of 1024. With 10000 bytes the remainder is 784, so
  // 1024 - 784 + 1 = 241 zeros are added and 10241 = 10 * 1024 + 1. A size that is already a
  // multiple gets 1025 zeros and also ends with remainder 1.
  zip += QByteArray(1024 - zip.size() % 1024 + 1, '\0');
  ASSERT_EQ(zip.size() % 1024, 1);
  Server.serve(QStringLiteral("/a.zip"), zip);
  Lauf l(Inst);
  // Replaces the handler set by Lauf, so it has to append to Codes itself, or Herunterladen would
  // wait in vain. The file is compared inside the handler, at Download_Fertig, because a
  // successful installation deletes the archive before Herunterladen returns.
  l.Download.prozessStatus = [&](int c) {
    l.Codes << c;
    if (c == HttpDownload::Download_Fertig) {
      QFile f(l.Zip);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), zip);
    }
  };
  l.Herunterladen(Server.url(QStringLiteral("/a.zip")));
  EXPECT_EQ(l.Codes.first(), HttpDownload::Download_Fertig);
}

// Antwort is a function so that the archives are built when a case runs, not when the cases are
// registered. Name becomes part of the test name and must therefore be unique and made of letters,
// digits or underscores.
struct Fehlerfall {
  const char* Name;
  std::function<HttpServer::Response()> Antwort;
  int Code;
};

class FehlerhafteAntwort : public ArchivTest, public ::testing::WithParamInterface<Fehlerfall> {};

// The planted update.mdb is a complete database with notes of its own. If a failed download still
// went on to install whatever lies in the folder, the rows would change and the comparison with
// the old ones would fail. The planted file may stay, but nothing may join it, and the refused
// archive must be gone.
TEST_P(FehlerhafteAntwort, LaesstDieAltenZeilen) {
  // An earlier update.mdb in the folder "update" is never installed again.
  QDir().mkpath(Inst.Datei(QStringLiteral("update")));
  QFile alt(Inst.Datei(QStringLiteral("update/update.mdb")));
  ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
  alt.write(Update_Datenbank(Neue_Notizen(7)));
  alt.close();
  Server.serve(QStringLiteral("/f.zip"), GetParam().Antwort());
  Lauf l(Inst);
  l.Herunterladen(Server.url(QStringLiteral("/f.zip")));
  EXPECT_EQ(l.Code(), GetParam().Code);
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
  EXPECT_EQ(Inst.Update_Ordner(), QStringList{QStringLiteral("update.mdb")});
  EXPECT_FALSE(QFile::exists(l.Zip));
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, FehlerhafteAntwort,
    ::testing::Values(Fehlerfall{"NichtGefunden",
                                 [] {
                                   // The body of 6000 bytes is above the minimum length, so the
                                   // refusal has to come from the status and not from the size.
                                   return HttpServer::Response{404, QByteArray(6000, 'x')};
                                 },
                                 HttpDownload::Download_Fehler},
                      Fehlerfall{"Serverfehler",
                                 [] {
                                   // The body is a good archive that would install, so the status
                                   // alone has to stop it.
                                   return HttpServer::Response{500, Gutes_Archiv()};
                                 },
                                 HttpDownload::Download_Fehler},
                      Fehlerfall{"VerbindungBrichtAb",
                                 [] {
                                   HttpServer::Response r{200, Gutes_Archiv()};
                                   // The connection ends after half of the body, which counts as a
                                   // failed download. The next case sends the same half as a
                                   // complete answer: that download succeeds, and the archive is
                                   // refused when it is read.
                                   r.cutAfter = r.body.size() / 2;
                                   return r;
                                 },
                                 HttpDownload::Download_Fehler},
                      Fehlerfall{
                          "AbgeschnittenesArchiv",
                          [] {
                            return HttpServer::Response{200, Gutes_Archiv().left(Gutes_Archiv().size() / 2)};
                          },
                          HttpDownload::Kein_Archiv},
                      Fehlerfall{"UnterMindestlaenge",
                                 [] {
                                   // One byte below the minimum of 5000. The length is checked
                                   // before the content, hence Zu_Kurz and not Kein_Archiv for
                                   // this cut archive.
                                   return HttpServer::Response{200, Gutes_Archiv().left(4999)};
                                 },
                                 HttpDownload::Zu_Kurz},
                      Fehlerfall{"OhneEintraege",
                                 [] {
                                   return HttpServer::Response{200, Leeres_Archiv(6000)};
                                 },
                                 HttpDownload::Kein_Archiv},
                      Fehlerfall{"KeinZip",
                                 [] {
                                   return HttpServer::Response{200, QByteArray(8000, 'h')};
                                 },
                                 HttpDownload::Kein_Archiv},
                      Fehlerfall{"OhneUpdateDatenbank",
                                 [] {
                                   // A readable archive that lacks the database: it passes as an
                                   // archive and fails at the installation, so the code differs
                                   // from that of the broken ones.
                                   return HttpServer::Response{
                                       200,
                                       Archiv({{QStringLiteral("liesmich.txt"), QByteArray(6000, 't')}})};
                                 },
                                 HttpDownload::Nicht_Installiert}),
    [](const auto& info) { return std::string(info.param.Name); });

// The reason after the status text is German, also where a library reports it.
TEST_F(ArchivTest, DieGruendeSindDeutsch) {
  // The three addresses cover three sources of a reason: the reading of the archive, the HTTP
  // status and the failed connection. Nothing is expected to listen on port 1 of the local
  // machine, so that connection is refused at once.
  Server.serve(QStringLiteral("/h.zip"), QByteArray(8000, 'h'));
  Server.serve(QStringLiteral("/n.zip"), HttpServer::Response{404, QByteArray(6000, 'x')});
  const struct {
    QString Adresse;
    QString Grund;
  } Faelle[] = {
      {Server.url(QStringLiteral("/h.zip")),
       QStringLiteral("Die Datei ist kein gültiges ZIP-Archiv (kein ZIP-Archiv).")},
      {Server.url(QStringLiteral("/n.zip")), QStringLiteral("Der Server antwortet mit dem Status 404.")},
      {QStringLiteral("http://127.0.0.1:1/update.zip"),
       QStringLiteral("Die Verbindung ist fehlgeschlagen (der Server hat die Verbindung abgelehnt).")},
  };
  for (const auto& Fall : Faelle) {
    Lauf l(Inst);
    plat::Label Status;
    // A second init on the same transfer, now with a label for the status text. The handler that
    // Lauf set has to survive it, because Herunterladen waits for the codes that it collects.
    l.Download.init(&l.Inet, 5000, &Status, nullptr, nullptr);
    l.Herunterladen(Fall.Adresse);
    EXPECT_TRUE(Status.Caption().endsWith(Zeilenumbruch + Fall.Grund)) << Status.Caption().toStdString();
  }
}

// The minimum itself is accepted: 5000 bytes get past the length check and are refused for their
// content, whereas 4999 would give Zu_Kurz.
TEST_F(ArchivTest, GenauMindestlaengeGehtZurListe) {
  Server.serve(QStringLiteral("/f.zip"), QByteArray(5000, 'h'));
  Lauf l(Inst);
  l.Herunterladen(Server.url(QStringLiteral("/f.zip")));
  EXPECT_EQ(l.Code(), HttpDownload::Kein_Archiv);
}

// --- crafted archives ---

QByteArray mdb() { return Update_Datenbank(Neue_Notizen()); }

// Builds a valid archive and then overwrites one field, breite bytes wide, in the local header, in
// the central directory or in both. Changing one place makes the two records contradict each
// other; changing both makes them agree on a value that the data does not bear out. The 6000 bytes
// passed along are above the minimum length, so that the case is not refused as too short.
QByteArray Gepatcht(int versatz, int breite, quint32 wert, bool lokal, bool zentral, bool deflate = false) {
  QByteArray z = Archiv({{QStringLiteral("update.mdb"), mdb(), 0100644, deflate}}, QByteArray(6000, 'k'));
  Feld_Setzen(z, versatz, breite, wert, lokal, zentral);
  return z;
}

QByteArray Bombe() {
  // 300 MB of zeros pack into a few hundred kilobytes; the cap is 256 MB.
  QTemporaryDir dir;
  const QString nullen = dir.filePath(QStringLiteral("nullen"));
  QFile f(nullen);
  f.open(QIODevice::WriteOnly);
  // 300 << 20 is 314572800 bytes, above the cap of 256 << 20 = 268435456. Resizing extends the
  // file with zeros, so they need not be held in memory.
  f.resize(qint64(300) << 20);
  f.close();
  const QString path = dir.filePath(QStringLiteral("b.zip"));
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  zip_file_add(z, "update.mdb", zip_source_file(z, QFile::encodeName(nullen).constData(), 0, -1), 0);
  // libzip reads the source file only here, so the zeros must still exist at this point. The
  // temporary folder goes away on return, after the finished archive has been read into the
  // result.
  zip_close(z);
  return Datei_Lesen(path);
}

// Inhalt is called inside the test, so the costly archives, above all the 300 MB one, are built
// only for the case that needs them.
struct Boeses_Archiv {
  const char* Name;
  std::function<QByteArray()> Inhalt;
};

class BoesesArchiv : public ArchivTest, public ::testing::WithParamInterface<Boeses_Archiv> {};

// Each archive must be refused as a whole, even where it also holds a good update.mdb. The
// listings of the installation and of its parent folder are taken before the download and compared
// afterwards, which shows a file that escaped by way of "..". The folder "update" may have been
// created meanwhile and is left out of the comparison, but it must be empty. The last check looks
// for the target of the case with the absolute path.
TEST_P(BoesesArchiv, WirdGanzAbgewiesen) {
  const QString aussen = QDir(Inst.Ordner()).filePath(QStringLiteral(".."));
  const QStringList vorher = QDir(aussen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const QStringList installation = QDir(Inst.Ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  Server.serve(QStringLiteral("/b.zip"), GetParam().Inhalt());
  Lauf l(Inst);
  l.Herunterladen(Server.url(QStringLiteral("/b.zip")));
  EXPECT_EQ(l.Code(), HttpDownload::Kein_Archiv);
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
  EXPECT_TRUE(Inst.Update_Ordner().isEmpty()) << Inst.Update_Ordner().join(u',').toStdString();
  EXPECT_EQ(QDir(aussen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
  QStringList nachher = QDir(Inst.Ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  nachher.removeAll(QStringLiteral("update"));
  EXPECT_EQ(nachher, installation);
  EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/lexikon-absolut.mdb")));
}

INSTANTIATE_TEST_SUITE_P(
    Archive, BoesesArchiv,
    ::testing::Values(
        Boeses_Archiv{"ElternOrdner",
                      [] {
                        return Archiv({{QStringLiteral("../update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"ElternOrdnerInDerMitte",
                      [] {
                        // Starts inside a folder but climbs two levels from a depth of one, so it
                        // ends outside the target. A check of the beginning of the name alone
                        // would miss it.
                        return Archiv({{QStringLiteral("update/../../update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"AbsoluterPfad",
                      [] {
                        return Archiv({{QStringLiteral("/tmp/lexikon-absolut.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"Laufwerksbuchstabe",
                      [] {
                        return Archiv({{QStringLiteral("C:/update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"RueckstrichElternOrdner",
                      [] {
                        return Archiv({{QStringLiteral("..\\update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"RueckstrichOrdner",
                      [] {
                        // This name does not lead out of the folder, yet it is refused too: a
                        // backslash is a separator on Windows and an ordinary character of a file
                        // name on Linux.
                        return Archiv({{QStringLiteral("sub\\update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"Steuerzeichen",
                      [] {
                        // A name with an umlaut is stored as UTF-8, which keeps the control character.
                        QByteArray z = Archiv({{QStringLiteral("updXate-ä.mdb"), mdb()}});
                        // The literal is split because a hex escape takes in all the hex digits
                        // that follow, and "\x01ate" would swallow the "a". The new name has 7
                        // bytes like the old one, so the name lengths and offsets stored in the
                        // archive stay right. The replacement reaches the local header and the
                        // central directory alike.
                        return z.replace("updXate", QByteArray("upd\x01"
                                                               "ate",
                                                               7));
                      }},
        Boeses_Archiv{"NullImNamen",
                      [] {
                        // Cut at the NUL the name would be the harmless "ok.txt".
                        QByteArray z = Archiv({{QStringLiteral("update.mdb"), mdb()},
                                               {QStringLiteral("ok.txtX../x"), QByteArray(10, 'x')}});
                        // The length 11 is given explicitly because QByteArray would otherwise
                        // stop at the NUL. It is 6 for "ok.txt", 1 for the NUL and 4 for "../x",
                        // the same as the name it replaces, so the stored lengths still fit.
                        return z.replace("ok.txtX../x", QByteArray("ok.txt\0../x", 11));
                      }},
        Boeses_Archiv{"Verknuepfung",
                      [] {
                        // The content of a symbolic link is its target, so unpacking it as one
                        // would make update.mdb point at a system file. The 6000 bytes of x.txt
                        // bring the archive above the minimum length.
                        return Archiv({{QStringLiteral("update.mdb"), "/etc/passwd", S_IFLNK | 0777},
                                       {QStringLiteral("x.txt"), QByteArray(6000, 'x')}});
                      }},
        Boeses_Archiv{"VerknuepfungNebenDatenbank",
                      [] {
                        // Here the database itself is fine, but a link to ".." beside it would
                        // give later entries a way out of the folder.
                        return Archiv({{QStringLiteral("link"), "..", S_IFLNK | 0777},
                                       {QStringLiteral("update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"Geraetedatei",
                      [] {
                        return Archiv({{QStringLiteral("fifo"), {}, S_IFIFO | 0644},
                                       {QStringLiteral("update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"DoppelterNameAndereSchreibung",
                      [] {
                        // The names differ only in case and would be the same file where the file
                        // system ignores case.
                        return Archiv({{QStringLiteral("update.mdb"), mdb()},
                                       {QStringLiteral("UPDATE.MDB"), QByteArray(10, 'x')}});
                      }},
        Boeses_Archiv{"DoppelterNameInOrdnern",
                      [] {
                        // The full paths differ, but the file name is the same, and it must be
                        // clear which update.mdb is to be installed.
                        return Archiv({{QStringLiteral("a/update.mdb"), mdb()},
                                       {QStringLiteral("b/update.mdb"), mdb()}});
                      }},
        Boeses_Archiv{"GroesseNurImVerzeichnisAnders",
                      [] { return Gepatcht(kGroesse, 4, quint32(mdb().size() - 100), false, true); }},
        Boeses_Archiv{"GroesseKleinerAlsDieDaten",
                      [] { return Gepatcht(kGroesse, 4, quint32(mdb().size() - 100), true, true, true); }},
        Boeses_Archiv{"GroesseGroesserAlsDieDaten",
                      [] { return Gepatcht(kGroesse, 4, quint32(mdb().size() + 100), true, true, true); }},
        Boeses_Archiv{"FalschePruefsumme", [] { return Gepatcht(kCrc, 4, 0x12345678u, true, true); }},
        Boeses_Archiv{"UnbekanntesPackverfahren", [] { return Gepatcht(kMethode, 2, 99, true, true); }},
        Boeses_Archiv{"Verschluesselt",
                      [] {
                        return Archiv({{QStringLiteral("update.mdb"), mdb(), 0100644, false, true}});
                      }},
        Boeses_Archiv{"ZuVieleEintraege",
                      [] {
                        // 1001 tiny entries and the database make 1002. Their data is small, so
                        // the number of entries is what leads to the refusal and not the unpacked
                        // size.
                        std::vector<Eintrag> e;
                        for (int i = 0; i < 1001; ++i) e.push_back({QStringLiteral("d%1.txt").arg(i), "x"});
                        e.push_back({QStringLiteral("update.mdb"), mdb()});
                        return Archiv(e);
                      }},
        Boeses_Archiv{"BombeUeberDerGrenze", Bombe}),
    [](const auto& info) { return std::string(info.param.Name); });

// The server holds the answer open, so the download cannot finish by itself before it is
// cancelled. The test waits for the first received data and checks that the partial file exists,
// since otherwise its absence after the cancelling would prove nothing. The code is checked
// directly after cancelDownload, with no event loop in between, so it must be reported before that
// call returns.
TEST_F(ArchivTest, AbbrechenLoeschtDasTeilarchiv) {
  HttpServer::Response r{200, Gutes_Archiv()};
  r.hold = true;
  Server.serve(QStringLiteral("/h.zip"), r);
  Lauf l(Inst);
  bool empfangen = false;
  // The download's own handler is bound by init; listen beside it.
  auto eigener = l.Inet.StateChanged;
  // Passes each state on to the handler of the download; without that call nothing would process
  // the received data. The flag stays set once the state was seen, even if others follow before
  // Warten looks at it.
  l.Inet.StateChanged = [&](int s) {
    empfangen = empfangen || s == plat::HttpTransfer::ResponseReceived;
    eigener(s);
  };
  l.Download.startInstall(l.Zip, l.Ziel, true, Server.url(QStringLiteral("/h.zip")));
  ASSERT_TRUE(Warten([&] { return empfangen; }));
  EXPECT_TRUE(plat::fileExists(l.Zip));
  l.Download.cancelDownload();
  EXPECT_EQ(l.Codes, QList<int>{HttpDownload::Abgebrochen});
  EXPECT_FALSE(plat::fileExists(l.Zip));
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
}

// A server that takes the connection and sends nothing, or stops after the
// first bytes, does not keep the download waiting: after the idle time it
// gives up with a German reason, and nothing of it stays.
TEST_F(ArchivTest, EinSchweigenderServerBeendetDenDownload) {
  // Listens but is given no code to answer, so a client connects and then waits for a reply that
  // does not come.
  QTcpServer Stumm;
  ASSERT_TRUE(Stumm.listen(QHostAddress::LocalHost));
  Server.serve(QStringLiteral("/h.zip"), HttpServer::Response{200, Gutes_Archiv(), -1, true});
  for (const QString& Adresse : {QStringLiteral("http://127.0.0.1:%1/update.zip").arg(Stumm.serverPort()),
                                 Server.url(QStringLiteral("/h.zip"))}) {
    SCOPED_TRACE(Adresse.toStdString());
    Lauf l(Inst);
    // Keeps the test short; the limit of 500 ms appears in the expected reason as 1 s. The default
    // of 30000 ms is checked separately at the end, because each run here overrides it.
    l.Inet.setIdleTimeout(500);
    l.Herunterladen(Adresse);
    EXPECT_EQ(l.Codes, QList<int>{HttpDownload::Download_Fehler});
    EXPECT_EQ(
        l.Inet.ResponseInfo(),
        QStringLiteral("Der Server hat seit 1 s keine Daten gesendet; der Download wurde abgebrochen."));
    EXPECT_FALSE(plat::fileExists(l.Zip));
    EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
  }
  EXPECT_EQ(plat::HttpTransfer::kIdleTimeoutMs, 30000);
}

// The archive is served and could be fetched, so zero requests show that the connection state is
// checked before the server is contacted. There is no waiting here: the code has to be there when
// startInstall returns.
TEST_F(ArchivTest, OhneVerbindungMeldetCode6SofortUndFragtNichts) {
  plat::ConnectionStateForTests offline(false);
  Server.serve(QStringLiteral("/update/update.zip"), Gutes_Archiv());
  Lauf l(Inst);
  l.Download.startInstall(l.Zip, l.Ziel, true, Server.url(QStringLiteral("/update/update.zip")));
  EXPECT_EQ(l.Codes, QList<int>{HttpDownload::Keine_Verbindung});
  EXPECT_EQ(Server.requests(), 0);
}

// Without a transfer object the start ends with Init_Fehler, again before startInstall returns.
TEST_F(ArchivTest, OhneTransferMeldetCode1) {
  HttpDownload d;
  QList<int> codes;
  d.init(nullptr, 5000, nullptr, nullptr, nullptr);
  d.prozessStatus = [&](int c) { codes << c; };
  d.startInstall(Inst.Datei(QStringLiteral("update.zip")), Inst.Datei(QStringLiteral("update")), true,
                 QStringLiteral("http://127.0.0.1/"));
  EXPECT_EQ(codes, QList<int>{HttpDownload::Init_Fehler});
}

// --- the manual installation of a saved archive ---

void Speichern(const QString& datei, const QByteArray& inhalt) {
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

// Erfolg is the sole code, as no download precedes it that could report Download_Fertig.
TEST_F(ArchivTest, ManuelleInstallationBehaeltDasArchiv) {
  Lauf l(Inst);
  Speichern(l.Zip, Gutes_Archiv());
  l.Installieren();
  EXPECT_EQ(l.Codes, QList<int>{HttpDownload::Erfolg});
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Zeilen_von(Neue_Notizen()));
  EXPECT_TRUE(plat::fileExists(l.Zip));
}

// Both runs share one Lauf and the codes add up, so the second check looks at the last code
// instead of the whole list. A saved archive that is refused stays in place, unlike a downloaded
// one.
TEST_F(ArchivTest, ManuelleInstallationOhneArchivUndMitKurzemArchiv) {
  Lauf l(Inst);
  l.Installieren();
  EXPECT_EQ(l.Codes, QList<int>{HttpDownload::Nicht_Gefunden});
  Speichern(l.Zip, Gutes_Archiv().left(4999));
  l.Installieren();
  EXPECT_EQ(l.Code(), HttpDownload::Zu_Kurz);
  EXPECT_TRUE(plat::fileExists(l.Zip));
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
}

// The true decides about the deletion, not the way the archive arrived: this one was saved by hand
// and is removed after the installation all the same.
TEST_F(ArchivTest, LeereAdresseInstalliertUndLoeschtDasArchiv) {
  Lauf l(Inst);
  Speichern(l.Zip, Gutes_Archiv());
  l.Download.startInstall(l.Zip, l.Ziel, true, QString());
  EXPECT_EQ(l.Codes, QList<int>{HttpDownload::Erfolg});
  EXPECT_FALSE(plat::fileExists(l.Zip));
}

}  // namespace
