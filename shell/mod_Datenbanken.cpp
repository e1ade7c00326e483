/*
 * Opens the three password-protected databases and fills the program's globals from their tables.
 * Opens started early wait in a static slot until the real opening takes them out. Once the
 * connections are in their globals, the shared recordsets are opened and then the settings are
 * read. This main path reads its tables through a small wrapper class that turns database errors
 * and bad values into German messages. Its errors leave as exceptions, while the early open and
 * the early title read swallow theirs.
 */
#include "shell/mod_Datenbanken.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Color.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

const QString Lexikon_Datei = QStringLiteral("Lexikon.mdb");
const QString Hotspot_Datei = QStringLiteral("Hotspot.mdb");
const QString Support_Datei = QStringLiteral("Support.mdb");
const QString Zeile = QStringLiteral("\r\n");

// An installation folder that ends in a backslash gives two in a row here, which Pfad_Bereinigen
// reduces to one.
QString Datenbank_Pfad(const QString& Datei) { return Pfad_Bereinigen(App_Pfad + u'\\' + Datei); }

plat::Error Nicht_Geoeffnet(const QString& Pfad, const plat::Error& e) {
  return plat::Error(
      QStringLiteral("Die Datenbank „%1“ kann nicht geöffnet werden.").arg(plat::displayPath(Pfad)) + Zeile +
      e.text());
}

// Opens one database outside the shared globals and the early opens. The password is read before
// the try, so a missing setting keeps its own message instead of being reported as a file that
// cannot be opened.
std::shared_ptr<plat::Database> Datenbank_Oeffnen(const QString& Datei, const QString& Passwortschluessel,
                                                  bool nurLesen = false) {
  const QString Passwort = plat::setting(Passwortschluessel);
  try {
    return plat::Database::open(Datenbank_Pfad(Datei), false, nurLesen, QStringLiteral(";pwd=") + Passwort);
  } catch (const plat::Error& e) {
    throw Nicht_Geoeffnet(Datenbank_Pfad(Datei), e);
  }
}

// The opens of the three files for the installation folder, with the
// setting of the first password missing, if any (the files before it only).
std::vector<plat::Database::OpenRequest> Anfragen(const QString& Ordner,
                                                  std::exception_ptr& Einstellungsfehler) {
  const std::pair<QString, const char*> Dateien[] = {{Lexikon_Datei, "Lexikon_Passwort"},
                                                     {Hotspot_Datei, "Hotspot_Passwort"},
                                                     {Support_Datei, "Support_Passwort"}};
  std::vector<plat::Database::OpenRequest> Liste;
  for (const auto& [Datei, Schluessel] : Dateien) {
    try {
      Liste.push_back({Pfad_Bereinigen(Ordner + u'\\' + Datei), false, false,
                       QStringLiteral(";pwd=") + plat::setting(QString::fromLatin1(Schluessel))});
    } catch (const plat::Error&) {
      // Kept rather than raised, so that the caller can first open the files already listed. With
      // Hotspot_Passwort missing, the list holds Lexikon.mdb alone.
      Einstellungsfehler = std::current_exception();
      break;
    }
  }
  return Liste;
}

// The opens Datenbanken_Vorbereiten started, until Datenbanken_Oeffnen takes them.
std::unique_ptr<plat::Database::PendingAll>& Vorab_Geoeffnet() {
  static std::unique_ptr<plat::Database::PendingAll> Vorab;
  return Vorab;
}

// The three files at once (deriving each key takes most of the start). As
// when opened one after another, the first file that fails is reported, and a
// missing password setting only after the files before it have opened.
void Drei_Datenbanken_Oeffnen() {
  std::exception_ptr Einstellungsfehler;
  const auto Liste = Anfragen(App_Pfad, Einstellungsfehler);
  std::vector<std::shared_ptr<plat::Database>> DBs;
  try {
    // The exchange empties the slot, so early opens are used at most once; a null pointer is
    // passed when there are none.
    DBs = plat::Database::openAll(Liste, std::exchange(Vorab_Geoeffnet(), nullptr));
  } catch (const plat::DbError& e) {
    throw Nicht_Geoeffnet(e.file(), e);
  }
  // Must come before the assignments: with a password missing the list has fewer than three
  // entries, so DBs[2] would not exist. Raising here leaves the three globals as they were.
  if (Einstellungsfehler) std::rethrow_exception(Einstellungsfehler);
  DB_Lexikon = DBs[0];
  DB_Hotspot = DBs[1];
  DB_Support = DBs[2];
}

// A table's rows and the questions asked of them, with messages that name
// the table, the field and the file.
class Tabelle {
 public:
  // The SQL alone decides which rows are read; Datei and Name serve the messages. Both are stored
  // before the open because Fehler needs them when it fails.
  Tabelle(const std::shared_ptr<plat::Database>& DB, const QString& Datei, const QString& Name,
          const QString& SQL)
      : Datei_(Datei), Name_(Name) {
    try {
      RS = DB->OpenRecordset(SQL, plat::dbOpenDynaset);
    } catch (const plat::Error& e) {
      throw Fehler(QStringLiteral("kann nicht gelesen werden."), e);
    }
  }

  // Shared ownership lets the recordset outlive its Tabelle, which Datenbanken_Oeffnen relies on
  // when it takes RS from a temporary.
  std::shared_ptr<plat::Recordset> RS;

  // Moves to the first row; an empty table stops the start.
  void Erste_Zeile() {
    // Both together mean that there are no rows; Eof alone is also true after the last row of a
    // filled table.
    if (RS->Bof() && RS->Eof())
      throw plat::Error(QStringLiteral("Die Tabelle „%1“ in „%2“ enthält keine Zeile.").arg(Name_, Datei_));
    RS->MoveFirst();
  }

  // Returns the current row's value, which may be Null, and translates database errors by their
  // kind. A caller that skips Erste_Zeile, as Einstellungen_Lesen does, still gets the message
  // about an empty table through NoCurrentRecord.
  QVariant Feld(const QString& Name) const {
    try {
      return RS->Field(Name);
    } catch (const plat::DbError& e) {
      if (e.kind() == plat::DbError::Kind::NoCurrentRecord)
        throw plat::Error(QStringLiteral("Die Tabelle „%1“ in „%2“ enthält keine Zeile.").arg(Name_, Datei_));
      if (e.kind() == plat::DbError::Kind::NoSuchField)
        throw Fehler(QStringLiteral("hat kein Feld „%1“.").arg(Name), e);
      throw Fehler(QStringLiteral("kann nicht gelesen werden (Feld „%1“).").arg(Name), e);
    }
  }

  // A field that must hold a value.
  QVariant Wert(const QString& Name) const {
    const QVariant v = Feld(Name);
    if (plat::isNull(v)) throw Ungueltig(Name, QStringLiteral("hat keinen Wert"));
    return v;
  }
  bool Ja_Nein(const QString& Name) const { return plat::asBool(Wert(Name)); }

  // A whole number within [von, bis].
  qint64 Ganzzahl(const QString& Name, qint64 von, qint64 bis) const {
    // Rounding comes before the range test: with bis at 255, a stored 255.3 is accepted as 255 and
    // 256 is refused. Text that is no number clears ok and ends in the same message.
    const QVariant v = Wert(Name);
    bool ok = false;
    const double Zahl = plat::Round(v.toDouble(&ok));
    if (!ok || Zahl < von || Zahl > bis)
      throw Ungueltig(Name, QStringLiteral("hat den ungültigen Wert „%1“ (erlaubt sind %2 bis %3)")
                                .arg(plat::asText(v))
                                .arg(von)
                                .arg(bis));
    return qint64(Zahl);
  }

 private:
  plat::Error Fehler(const QString& Was, const plat::Error& e) const {
    return plat::Error(QStringLiteral("Die Tabelle „%1“ in „%2“ ").arg(Name_, Datei_) + Was + Zeile +
                       e.text());
  }
  plat::Error Ungueltig(const QString& Feldname, const QString& Was) const {
    return plat::Error(
        QStringLiteral("Das Feld „%1“ der Tabelle „%2“ in „%3“ %4.").arg(Feldname, Name_, Datei_, Was));
  }

  QString Datei_;
  QString Name_;
};

// Title and version go through Feld and may be Null; the other four settings must hold a value, or
// the start stops.
void Einstellungen_Lesen(const Tabelle& Programm) {
  Programm_Titel = plat::asText(Programm.Feld(QStringLiteral("Programm_Titel")));
  Programm_Version = plat::asText(Programm.Feld(QStringLiteral("Programm_Version")));
  Update_anzeigen = Programm.Ja_Nein(QStringLiteral("Update_anzeigen"));
  Startseite_anzeigen = Programm.Ja_Nein(QStringLiteral("Startseite_anzeigen"));
  Starteintrag = plat::asText(Programm.Wert(QStringLiteral("Starteintrag")));
  CD_DVD_Selector = int(Programm.Ganzzahl(QStringLiteral("CD_DVD_Selector"), -32768, 32767));
}

// Runs after Einstellungen_Lesen, because the last entry copies Update_anzeigen. Entries 0 to 5
// follow the order of Arten, so reordering that list changes what each index means.
void Medienauswahl_Lesen() {
  Tabelle Auswahl(DB_Support, Support_Datei, QStringLiteral("Lexikon_Medienauswahl"),
                  QStringLiteral("SELECT * FROM Lexikon_Medienauswahl;"));
  Auswahl.Erste_Zeile();
  const char* const Arten[] = {"Bild", "Klang", "Video", "Objekt3D", "Zusatztext", "Internetlink"};
  for (int i = 0; i < 6; ++i) Medienauswahl[i] = Auswahl.Ja_Nein(QString::fromLatin1(Arten[i]));
  Medienauswahl[6] = Update_anzeigen;
}

// Builds one colour from three numbered fields: n = 2 reads rot2, gruen2 and blau2, each limited
// to 0 to 255.
long Farbe(const Tabelle& Farben, int n) {
  const auto Anteil = [&](const char* Name) {
    return int(Farben.Ganzzahl(QString::fromLatin1(Name) + QString::number(n), 0, 255));
  };
  return plat::rgb(Anteil("rot"), Anteil("gruen"), Anteil("blau"));
}

void Farben_Lesen() {
  Tabelle Farben(DB_Support, Support_Datei, QStringLiteral("Lexikon_Farben"),
                 QStringLiteral("SELECT * FROM Lexikon_Farben;"));
  // Cleared first, so an ID without a row keeps 0, which is black.
  Lexikon_Farbtabelle1.fill(0);
  Lexikon_Farbtabelle2.fill(0);
  Lexikon_Farbtabelle3.fill(0);
  for (Farben.Erste_Zeile(); !Farben.RS->Eof(); Farben.RS->MoveNext()) {
    // The range is checked before the ID serves as an index; an ID of 11 raises an error. If an ID
    // occurs twice, the row read later wins.
    const auto Index = size_t(Farben.Ganzzahl(QStringLiteral("ID"), 0, 10));
    Lexikon_Farbtabelle1[Index] = Farbe(Farben, 1);
    Lexikon_Farbtabelle2[Index] = Farbe(Farben, 2);
    Lexikon_Farbtabelle3[Index] = Farbe(Farben, 3);
  }
}

}  // namespace

void Datenbanken_Oeffnen() {
  Drei_Datenbanken_Oeffnen();
  RS_Memos = Tabelle(DB_Support, Support_Datei, QStringLiteral("Memos"),
                     QStringLiteral("SELECT * FROM Memos ORDER BY Artikel_Druckwort ASC;"))
                 .RS;
  RS_Referate = Tabelle(DB_Lexikon, Lexikon_Datei, QStringLiteral("Referate"),
                        QStringLiteral("SELECT * FROM Referate  ORDER BY Sort ASC;"))
                    .RS;
  RS_Verlauf =
      Tabelle(DB_Support, Support_Datei, QStringLiteral("Verlauf"), QStringLiteral("SELECT * FROM Verlauf;"))
          .RS;
  RS_Gliederung = Tabelle(DB_Lexikon, Lexikon_Datei, QStringLiteral("Gliederung"),
                          QStringLiteral("SELECT * FROM Gliederung;"))
                      .RS;
  const Tabelle Programm(DB_Support, Support_Datei, QStringLiteral("Programm"),
                         QStringLiteral("SELECT * FROM Programm;"));
  RS_Programm = Programm.RS;
  Einstellungen_Lesen(Programm);
  Medienauswahl_Lesen();
  Farben_Lesen();
}

void Datenbanken_Vorbereiten() {
  plat::tryStep([] {
    std::exception_ptr Einstellungsfehler;
    const auto Liste = Anfragen(plat::appPath(), Einstellungsfehler);
    // With a password missing, the error is dropped here; Datenbanken_Oeffnen meets it again when
    // it builds its own list.
    if (!Einstellungsfehler) Vorab_Geoeffnet() = std::make_unique<plat::Database::PendingAll>(Liste);
  });
}

QString Programm_Titel_Vorab() {
  QString Titel;
  // Titel lives outside the step, so a title already read is returned even if closing fails
  // afterwards.
  plat::tryStep([&] {
    const auto DB = Datenbank_Oeffnen(Support_Datei, QStringLiteral("Support_Passwort"), true);
    const auto RS = DB->OpenRecordset(QStringLiteral("SELECT * FROM Programm;"), plat::dbOpenSnapshot);
    if (!RS->Eof()) Titel = plat::asText(RS->Field(QStringLiteral("Programm_Titel")));
    RS->Close();
    DB->Close();
  });
  return Titel;
}
