// Shared set-up of the service program's tests: a small HTTP server on
// 127.0.0.1, installations with old current-events rows, crafted archives,
// and a look at the rows of Lexikon.mdb.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <vector>

#include "tools/builder/Installation.h"
#include "tools/builder/UpdateArchive.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace servicetest {

// Answers GET requests for the paths it was given; unknown paths get 404.
class HttpServer : public QObject {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    // Sends only this many bytes of the body (and then closes), though the
    // header announces all of it; -1 sends it whole.
    qsizetype cutAfter = -1;
    // Sends the header and the first bytes, then keeps the connection open.
    bool hold = false;
  };
  HttpServer();
  void serve(const QString& path, const Response& response);
  void serve(const QString& path, const QByteArray& body) { serve(path, Response{200, body}); }
  QString url(const QString& path) const;
  int requests() const { return requests_; }

 private:
  void answer(QTcpSocket* socket);
  QTcpServer server_;
  QHash<QString, Response> responses_;
  int requests_ = 0;
};

// The current-events rows of Lexikon.mdb, one text per row.
struct Zeilen {
  QStringList Aktuell;
  QStringList Artikel_Aktuell;
  bool operator==(const Zeilen&) const = default;
};
Zeilen Zeilen_Lesen(const QString& ordner);
Zeilen Zeilen_von(const std::vector<tools::UpdateNote>& notes);

// An installation with two old notes and `url` as the update address; it
// becomes the installation folder of the process.
class Installation {
 public:
  explicit Installation(const QString& url = {},
                        const std::function<void(tools::InstallationBuilder&)>& anpassen = {});
  const QString& Ordner() const { return ordner_; }
  QString Datei(const QString& relativ) const;
  // The files in the folder "update" (none when it is missing).
  QStringList Update_Ordner() const;
  Zeilen Alte_Zeilen() const { return alt_; }

 private:
  QTemporaryDir dir_;
  QString ordner_;
  Zeilen alt_;
};

QByteArray Datei_Lesen(const QString& pfad);

// The notes of the test update (new rows for the old ones).
std::vector<tools::UpdateNote> Neue_Notizen(int anzahl = 3);
// update.mdb with the notes, as the builder writes it inside update.zip.
QByteArray Update_Datenbank(const std::vector<tools::UpdateNote>& notes);
// A good update archive (over the minimum length).
QByteArray Gutes_Archiv(const std::vector<tools::UpdateNote>& notes = Neue_Notizen());

// One file of a crafted archive.
struct Eintrag {
  QString name;
  QByteArray data;
  int unixMode = 0100644;  // S_IFREG | 0644; S_IFLNK, S_IFIFO for the crafted kinds
  bool deflate = false;
  bool encrypt = false;
};
// An archive of the entries, written with libzip; `comment` pads it.
QByteArray Archiv(const std::vector<Eintrag>& eintraege, const QByteArray& comment = {});
// An archive without entries, padded by its comment.
QByteArray Leeres_Archiv(int kommentarLaenge);

// Overwrites a field of the first entry's headers: `versatz` is its offset
// in the local header (the central record holds it two bytes further on),
// `breite` 2 or 4 bytes; in the local header, the central record or both.
void Feld_Setzen(QByteArray& zip, int versatz, int breite, quint32 wert, bool lokal, bool zentral);
constexpr int kMethode = 8, kCrc = 14, kGepackt = 18, kGroesse = 22;

// Waits until the predicate holds (events running), at most 20 s.
bool Warten(const std::function<bool()>& erledigt);

}  // namespace servicetest
