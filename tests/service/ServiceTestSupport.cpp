/*
 * Sets up both ends of an update test and reads back the result. The HTTP server hands out
 * archives, intact or deliberately broken, while an installation built in a temporary folder
 * stands ready to be updated. Expected rows are made from the notes and actual rows are read from
 * Lexikon.mdb, both as the same bar-separated texts, so comparing two Zeilen is enough.
 * Constructing an installation sets the application path of the whole process, so the one built
 * last is in force.
 */
#include "ServiceTestSupport.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTest>

#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Installation.h"

namespace servicetest {

HttpServer::HttpServer() {
  // Port 0 lets the system pick a free port, so parallel test runs don't collide; url() asks the
  // server which one it got.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
      connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
      connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
  });
}

void HttpServer::serve(const QString& path, const Response& response) { responses_[path] = response; }

QString HttpServer::url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void HttpServer::answer(QTcpSocket* s) {
  // A request may arrive in pieces, so the bytes so far are kept on the socket, and nothing is
  // answered before the blank line that ends the header. The second property keeps later bytes
  // from causing another answer or count.
  QByteArray request = s->property("request").toByteArray() + s->readAll();
  s->setProperty("request", request);
  if (!request.contains("\r\n\r\n") || s->property("answered").toBool()) return;
  s->setProperty("answered", true);
  ++requests_;
  const QString path = QString::fromLatin1(request.split(' ').value(1));
  const auto it = responses_.constFind(path);
  const Response r = it != responses_.cend() ? *it : Response{404, "<html>Nicht gefunden</html>"};
  // Content-Length states the whole body even when less is sent, which lets the client notice that
  // a cut or held answer is incomplete.
  QByteArray head =
      "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Fehler") +
      "\r\nContent-Type: application/zip\r\nContent-Length: " + QByteArray::number(r.body.size()) +
      "\r\nConnection: close\r\n\r\n";
  if (r.hold) {
    s->write(head + r.body.left(100));
    return;
  }
  // A limit of 0 sends just the header. disconnectFromHost lets pending bytes go out before the
  // socket closes.
  s->write(head + (r.cutAfter >= 0 ? r.body.left(r.cutAfter) : r.body));
  s->disconnectFromHost();
}

Zeilen Zeilen_Lesen(const QString& ordner) {
  auto db = plat::Database::open(QDir(ordner).filePath(QStringLiteral("Lexikon.mdb")), false, true,
                                 QStringLiteral(";pwd=") + plat::setting(QStringLiteral("Lexikon_Passwort")));
  Zeilen z;
  // Sorting by ID gives the lists a fixed order for comparison. The three texts go in with one arg
  // call, so a %1 inside a note is not taken for a placeholder.
  for (auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Aktuell ORDER BY ID"), plat::dbOpenSnapshot);
       !rs->Eof(); rs->MoveNext())
    z.Aktuell << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs->Field(QStringLiteral("ID")).toLongLong())
                     .arg(plat::asText(rs->Field(QStringLiteral("Datumtext"))),
                          plat::asText(rs->Field(QStringLiteral("Ueberschrift"))),
                          plat::asText(rs->Field(QStringLiteral("Info"))));
  for (auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Artikel_Aktuell ORDER BY ID"),
                                   plat::dbOpenSnapshot);
       !rs->Eof(); rs->MoveNext())
    z.Artikel_Aktuell << QStringLiteral("%1|%2|%3")
                             .arg(rs->Field(QStringLiteral("ID")).toLongLong())
                             .arg(rs->Field(QStringLiteral("Artikel_ID")).toLongLong())
                             .arg(rs->Field(QStringLiteral("Aktuell_ID")).toLongLong());
  return z;
}

Zeilen Zeilen_von(const std::vector<tools::UpdateNote>& notes) {
  Zeilen z;
  // Link IDs count from 1 across the notes, not per note: Neue_Notizen(2) gives 1|1|500, 2|2|500,
  // 3|2|501 and 4|2|501.
  qint64 link = 0;
  for (const tools::UpdateNote& n : notes) {
    z.Aktuell << QStringLiteral("%1|%2|%3|%4").arg(n.id).arg(n.datumtext, n.ueberschrift, n.info);
    for (qint64 a : n.articleIds)
      z.Artikel_Aktuell << QStringLiteral("%1|%2|%3").arg(++link).arg(a).arg(n.id);
  }
  return z;
}

Installation::Installation(const QString& url,
                           const std::function<void(tools::InstallationBuilder&)>& anpassen) {
  ordner_ = dir_.filePath(QStringLiteral("inst"));
  tools::InstallationBuilder b(ordner_, tools::Content::SettingsOnly);
  b.setProgramDir(QStringLiteral(LEXIKON_BINARY_DIR "/bin"));
  b.withBitmaps(false);
  const qint64 a = b.addHeadword({.druckwort = QStringLiteral("Alpen")});
  const qint64 z = b.addHeadword({.druckwort = QStringLiteral("Zugspitze")});
  b.addAktuell(QStringLiteral("01.12.2024"), QStringLiteral("Alte Meldung"), QStringLiteral("Alter Text"),
               {a, z});
  b.addAktuell(QStringLiteral("02.12.2024"), QStringLiteral("Zweite alte Meldung"),
               QStringLiteral("Noch einer"), {z});
  b.setProgramm(QStringLiteral("Update_Verzeichnis"), url);
  for (const char* hilfe :
       {"willkommen", "medien_kopieren", "system_check", "Diagnose", "multimedia_check", "Update"})
    b.addTextFile(QStringLiteral("Support/%1.rtf").arg(QLatin1String(hilfe)),
                  QByteArray("{\\rtf1\\ansi Hilfetext ") + hilfe + "}");
  // Runs after the defaults and before build(), so a test can still change what gets built.
  if (anpassen) anpassen(b);
  b.build();
  plat::setAppPath(ordner_);
  alt_ = Zeilen_Lesen(ordner_);
}

QString Installation::Datei(const QString& relativ) const { return QDir(ordner_).filePath(relativ); }

QStringList Installation::Update_Ordner() const {
  return QDir(Datei(QStringLiteral("update")))
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray Datei_Lesen(const QString& pfad) {
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
  return f.readAll();
}

// The day stays within 01 to 28: i = 27 gives 28.01.2025, and i = 28 starts again at 01.01.2025.
// Notes with odd i link article 2 twice.
std::vector<tools::UpdateNote> Neue_Notizen(int anzahl) {
  std::vector<tools::UpdateNote> notes;
  for (int i = 0; i < anzahl; ++i)
    notes.push_back({500 + i,
                     QStringLiteral("%1.01.2025").arg(i % 28 + 1, 2, 10, QChar(u'0')),
                     QStringLiteral("Neue Meldung %1").arg(i),
                     QStringLiteral("<B_F>Neu<D> Text der Meldung %1 mit Umlauten äöü.").arg(i),
                     {qint64(1 + i % 2), qint64(2)}});
  return notes;
}

QByteArray Update_Datenbank(const std::vector<tools::UpdateNote>& notes) {
  QTemporaryDir dir;
  const QString mdb = dir.filePath(QStringLiteral("update.mdb"));
  tools::writeUpdateDatabase(mdb, notes);
  return Datei_Lesen(mdb);
}

QByteArray Gutes_Archiv(const std::vector<tools::UpdateNote>& notes) {
  QTemporaryDir dir;
  const QString zip = dir.filePath(QStringLiteral("u.zip"));
  tools::writeUpdateArchive(zip, notes);
  return Datei_Lesen(zip);
}

QByteArray Archiv(const std::vector<Eintrag>& eintraege, const QByteArray& comment) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.zip"));
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // libzip doesn't copy these buffers and reads them in zip_close, so keep must live until then.
  // Growing the vector moves the QByteArrays but not the bytes they point to.
  std::vector<QByteArray> keep;
  for (const Eintrag& e : eintraege) {
    keep.push_back(e.data);
    zip_source_t* src = zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
    const QByteArray name = e.name.toUtf8();
    const zip_int64_t i = zip_file_add(z, name.constData(), src, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(i, 0) << zip_strerror(z) << " " << name.constData();
    zip_set_file_compression(z, zip_uint64_t(i), e.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    // The Unix file mode sits in the upper 16 bits: 0100644 becomes 0x81A40000.
    zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(e.unixMode) << 16);
    if (e.encrypt) zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_TRAD_PKWARE, "geheim");
  }
  if (!comment.isEmpty()) zip_set_archive_comment(z, comment.constData(), zip_uint16_t(comment.size()));
  EXPECT_EQ(zip_close(z), 0);
  return Datei_Lesen(path);
}

QByteArray Leeres_Archiv(int kommentarLaenge) {
  // Just the end record of a ZIP file, whose last field is the comment length, low byte first. A
  // length of 300 gives the bytes 2C 01 and 322 bytes in total; the field holds at most 65535.
  QByteArray z("PK\x05\x06", 4);
  z += QByteArray(16, '\0');
  z += char(kommentarLaenge & 0xFF);
  z += char(kommentarLaenge >> 8);
  return z + QByteArray(kommentarLaenge, 'c');
}

void Feld_Setzen(QByteArray& zip, int versatz, int breite, quint32 wert, bool lokal, bool zentral) {
  const auto setzen = [&](qsizetype at) {
    for (int i = 0; i < breite; ++i) zip[at + i] = char((wert >> (8 * i)) & 0xFF);
  };
  if (lokal) setzen(versatz);
  // Takes the first central signature found in the bytes, so stored entry data must not contain
  // it. kCrc, 14 in the local header, lands at 16 in the central record.
  if (zentral) setzen(zip.indexOf(QByteArray("PK\x01\x02", 4)) + versatz + 2);
}

// The wait runs the event loop, which HttpServer needs to answer on the same thread; a blocking
// wait would starve it.
bool Warten(const std::function<bool()>& erledigt) { return QTest::qWaitFor(erledigt, 20000); }

}  // namespace servicetest
