/*
 * Puts an unpacked update into the encyclopedia's database and defines the program's globals.
 * Datenbank_Aktualisieren drives the helpers above it: Update_Pruefen judges update.mdb by its
 * schema and returns the tables to take over, then Tabelle_Ersetzen empties and refills them in
 * Lexikon.mdb inside one transaction. Update_Tabellen is the shared list behind the check, the
 * order and the copied fields. A refusal travels as plat::Error and gets its final wording in
 * Datenbank_Aktualisieren.
 */
#include "service/Module1.h"

#include <QHash>
#include <QSet>

#include "platform/core/Strings.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Launch.h"

// Module1.def is expanded with a different Globale each time: extern in the header, definitions
// here, assignments in Globale_Zuruecksetzen. __VA_ARGS__ lets a start value contain commas or be
// absent, which gives the type's empty value.
#define Globale(Typ, Name, ...) Typ Name{__VA_ARGS__};
#include "service/Module1.def"
#undef Globale

void Globale_Zuruecksetzen() {
#define Globale(Typ, Name, ...) Name = Typ{__VA_ARGS__};
#include "service/Module1.def"
#undef Globale
}

QString Pfad_Bereinigen(const QString& text) { return plat::collapseBackslashes(text); }

// An empty Teil gives the folder with its closing backslash. If appPath already ends in one, as in
// C:\, the doubled backslash of C:\\Lexikon.mdb is reduced to C:\Lexikon.mdb.
QString Installationsdatei(const QString& Teil) { return Pfad_Bereinigen(plat::appPath() + u'\\' + Teil); }

namespace {

struct Update_Tabelle {
  QString Name;
  QStringList Felder;
};

// Aktuell first: Artikel_Aktuell refers to its rows.
const QList<Update_Tabelle>& Update_Tabellen() {
  static const QList<Update_Tabelle> Tabellen = {
      {QStringLiteral("Aktuell"),
       {QStringLiteral("ID"), QStringLiteral("Info"), QStringLiteral("Ueberschrift"),
        QStringLiteral("Datumtext")}},
      {QStringLiteral("Artikel_Aktuell"),
       {QStringLiteral("ID"), QStringLiteral("Artikel_ID"), QStringLiteral("Aktuell_ID")}},
  };
  return Tabellen;
}

[[noreturn]] void Update_Abweisen(const QString& Grund) {
  throw plat::Error(QStringLiteral("Die Update-Datenbank „update.mdb“ wird nicht installiert: ") + Grund);
}

bool Ist_Update_Tabelle(const QString& Name) {
  for (const Update_Tabelle& t : Update_Tabellen())
    if (Name.compare(t.Name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The engine's own bookkeeping tables, which hold no code.
bool Ist_Verwaltungstabelle(const QString& Name) {
  static const QSet<QString> Namen = {QStringLiteral("sqlite_sequence"), QStringLiteral("sqlite_stat1"),
                                      QStringLiteral("sqlite_stat4")};
  return Namen.contains(Name.toLower());
}

// Reads only the schema: whatever else the file holds is refused before any
// query touches it. Returns the update tables it holds.
QList<Update_Tabelle> Update_Pruefen(const plat::Database& Update) {
  for (const plat::Database::SchemaObject& o : Update.schemaObjects()) {
    // Virtual tables also have the type "table" in the schema, so their SQL text has to tell them
    // apart.
    if (o.type == QLatin1String("table")) {
      if (o.sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        Update_Abweisen(QStringLiteral("Die Tabelle „%1“ ist eine virtuelle Tabelle.").arg(o.name));
      if (!Ist_Update_Tabelle(o.name) && !Ist_Verwaltungstabelle(o.name))
        Update_Abweisen(QStringLiteral("Sie enthält die unerwartete Tabelle „%1“.").arg(o.name));
    } else if (o.type == QLatin1String("index")) {
      // An index is judged by the table it belongs to, since its own name may be anything.
      if (!Ist_Update_Tabelle(o.tableName))
        Update_Abweisen(QStringLiteral("Sie enthält den unerwarteten Index „%1“.").arg(o.name));
    } else {
      // Views, triggers and any type not handled above end here.
      Update_Abweisen(
          QStringLiteral("Sie enthält „%1“ (%2); das wird nicht ausgeführt.").arg(o.name, o.type));
    }
  }
  // The result follows Update_Tabellen and not the order in the file, so Aktuell is replaced
  // first.
  QList<Update_Tabelle> Vorhanden;
  for (const Update_Tabelle& t : Update_Tabellen()) {
    if (!Update.tableExists(t.Name)) continue;
    const QStringList Felder = Update.fieldNames(t.Name);
    // Extra fields are tolerated, because Tabelle_Ersetzen copies just the listed ones.
    for (const QString& Feld : t.Felder)
      if (!Felder.contains(Feld, Qt::CaseInsensitive))
        Update_Abweisen(QStringLiteral("Der Tabelle „%1“ fehlt das Feld „%2“.").arg(t.Name, Feld));
    Vorhanden << t;
  }
  // A file with nothing but bookkeeping tables passes both loops and is refused here.
  if (Vorhanden.isEmpty())
    Update_Abweisen(QStringLiteral("Sie enthält keine der Tabellen „Aktuell“ und „Artikel_Aktuell“."));
  return Vorhanden;
}

void Tabelle_Ersetzen(plat::Database& Ziel, plat::Database& Quelle, const Update_Tabelle& t) {
  const QString Abfrage = QStringLiteral("SELECT * FROM %1;").arg(t.Name);
  // The source is opened before the delete, so a query that fails here has not touched the target
  // yet.
  auto Von = Quelle.OpenRecordset(Abfrage, plat::dbOpenSnapshot);
  Ziel.Execute(QStringLiteral("DELETE * FROM %1;").arg(t.Name));
  auto Nach = Ziel.OpenRecordset(Abfrage, plat::dbOpenDynaset);
  // An empty source table leaves the target table empty; MoveFirst needs a row.
  if (Von->Bof() && Von->Eof()) return;
  for (Von->MoveFirst(); !Von->Eof(); Von->MoveNext()) {
    Nach->AddNew();
    // ID is copied like the other fields, so that Aktuell_ID still matches the rows of Aktuell.
    for (const QString& Feld : t.Felder) Nach->setField(Feld, Von->Field(Feld));
    Nach->Update();
  }
}

}  // namespace

void Datenbank_Aktualisieren() {
  try {
    auto Update = plat::Database::open(Installationsdatei(QStringLiteral("update\\update.mdb")), false, true);
    const QList<Update_Tabelle> Tabellen = Update_Pruefen(*Update);
    auto Lexikon =
        plat::Database::open(Installationsdatei(QStringLiteral("Lexikon.mdb")), false, false,
                             QStringLiteral(";pwd=") + plat::setting(QStringLiteral("Lexikon_Passwort")));
    plat::Transaction Aenderung(Lexikon);
    for (const Update_Tabelle& t : Tabellen) Tabelle_Ersetzen(*Lexikon, *Update, t);
    // Reached once all tables are copied; an error before it skips the commit and goes to the
    // catch.
    Aenderung.commit();
  } catch (const plat::Error& e) {
    throw plat::Error(QStringLiteral("Das Update konnte nicht installiert werden; die bisherigen Einträge "
                                     "bleiben erhalten.") +
                      Zeilenumbruch + e.text());
  }
}

void Lexikon_Neustart() {
  if (!plat::startProgram(Installationsdatei(QStringLiteral("Lexikon.exe")), {}, Installationsdatei({})))
    plat::MsgBox(QStringLiteral("Es trat ein Fehler beim Starten des Lexikons auf.") + Zeilenumbruch +
                     QStringLiteral("Bitte starten Sie es manuell."),
                 plat::vbOKOnly, QStringLiteral("Fehler"));
  // Runs after a successful start as well as after the message, so the function does not return.
  plat::End();
}
