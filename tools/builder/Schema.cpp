/*
 * Keeps the table layouts of the five databases as plain data and turns them into Jet SQL. One
 * function per database lists its tables, buildSchema joins the lists, and schema() keeps the
 * result for the rest of the run, so the lookups can hand out pointers into it. Topic pages and
 * slide shows have only field lists here, since each of their tables gets its own name. A caller
 * runs the text from createTableSql before that from createIndexSql, as an index needs its table.
 */
#include "tools/builder/Schema.h"

#include <QStringList>

namespace tools {

namespace {

using T = FieldType;

// The fields keep the order of the names, which is also the column order in the CREATE TABLE
// statement.
std::vector<FieldDef> yesNo(std::initializer_list<const char*> names) {
  std::vector<FieldDef> fields;
  for (const char* n : names) fields.push_back({n, T::YesNo});
  return fields;
}

// Takes the first list by value, so it can be extended in place without touching the caller's
// list.
std::vector<FieldDef> concat(std::vector<FieldDef> a, const std::vector<FieldDef>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Used for the `Aktuell` table of both Lexikon.mdb and update.mdb, so a change here alters both
// alike.
std::vector<FieldDef> aktuellFields() {
  return {{"ID", T::Long}, {"Datumtext", T::Text}, {"Ueberschrift", T::Text}, {"Info", T::Memo}};
}

// Also shared by both databases, but the indexes are not: only the Lexikon table gets one on
// `Artikel_ID`.
std::vector<FieldDef> artikelAktuellFields() {
  return {{"ID", T::Long}, {"Artikel_ID", T::Long}, {"Aktuell_ID", T::Long}};
}

std::vector<TableDef> lexikonTables() {
  // One Yes/No column per section, so a single headword row can belong to several sections at
  // once.
  const auto sections = yesNo({"kernbuch", "Computerlex", "Laenderlex", "Personenlex", "Tierlex",
                               "Medizinlex", "Boersenlex", "olympialex", "Fremdwortlex"});
  std::vector<FieldDef> outline{{"Artikel_ID", T::Long}};
  // Adds punkt1 to punkt8, which with `Artikel_ID` makes nine columns; a longer outline needs a
  // higher limit here.
  for (int i = 1; i <= 8; ++i) outline.push_back({QStringLiteral("punkt%1").arg(i), T::Text});
  // The two lists after the fields are told apart by position alone: first the unique indexes,
  // then the plain ones. Where a table has only plain indexes, an empty {} must hold the first
  // place. Without it, `Artikel_ID` of `Artikel_Medien` would become unique and a second medium
  // for the same article would be refused.
  return {
      {Db::Lexikon,
       "Lexikon_Druckwort",
       concat({{"ID", T::Long},
               {"Druckwort", T::Text},
               {"vorname", T::Text},
               {"Druckwort_Anhang", T::Text},
               {"Sorthaupt", T::Text},
               {"Sort1", T::Text},
               {"Sort2", T::Text},
               {"Sort3", T::Text}},
              sections),
       {"ID"},
       {"Sorthaupt", "Druckwort"}},
      {Db::Lexikon,
       "Englisch_Druckwort",
       {{"ID", T::Long}, {"Druckwort", T::Text}, {"Sorthaupt", T::Text}, {"DE", T::Text}},
       {"ID"},
       // The dictionary lists one direction in the order of the sort key, and
       // the search field looks for headwords of that direction: both read
       // the row ids from an index alone.
       {"Sorthaupt", "Druckwort", "DE, Sorthaupt", "DE, Druckwort"}},
      {Db::Lexikon,
       "Fremdwort_Druckwort",
       {{"ID", T::Long}, {"Druckwort", T::Text}, {"Sorthaupt", T::Text}},
       {"ID"},
       {"Sorthaupt", "Druckwort"}},
      {Db::Lexikon, "Lexikon_Artikel", {{"ID", T::Long}, {"Artikel", T::Memo}}, {"ID"}},
      {Db::Lexikon, "Gliederung", outline, {}, {"Artikel_ID"}},
      {Db::Lexikon,
       "Medien",
       {{"ID", T::Long},
        {"Medien_Art", T::Integer},
        {"Dateiname", T::Text},
        {"CD", T::Text},
        {"Beschreibung", T::Text},
        {"Unterschrift", T::Text},
        {"Sort", T::Long}},
       {"ID"}},
      {Db::Lexikon, "Artikel_Medien", {{"Artikel_ID", T::Long}, {"Medien_ID", T::Long}}, {}, {"Artikel_ID"}},
      {Db::Lexikon,
       "Links",
       {{"ID", T::Long}, {"URL", T::Text}, {"Ueberschrift", T::Text}, {"Info", T::Memo}},
       {"ID"}},
      {Db::Lexikon, "Artikel_Links", {{"Artikel_ID", T::Long}, {"Link_ID", T::Long}}, {}, {"Artikel_ID"}},
      {Db::Lexikon, "Aktuell", aktuellFields(), {"ID"}},
      {Db::Lexikon, "Artikel_Aktuell", artikelAktuellFields(), {"ID"}, {"Artikel_ID"}},
      {Db::Lexikon, "Volltextsuche", {{"ID", T::Long}, {"Artikel_NurText", T::Memo}}, {"ID"}},
      {Db::Lexikon, "Referate", {{"ID", T::Counter}, {"Sort", T::Long}, {"Artikel_Druckwort", T::Text}}},
      {Db::Lexikon,
       "WasGeschah",
       {{"Tag", T::Text}, {"Monat", T::Text}, {"Jahr", T::Long}, {"Txt", T::Memo}},
       {},
       {"Monat"}},
      {Db::Lexikon,
       "Heilige",
       {{"TT", T::Text}, {"MM", T::Text}, {"Name", T::Text}, {"Heiliger", T::Memo}, {"Lexikon_ID", T::Long}}},
      {Db::Lexikon,
       "Gedenktage",
       {{"geboren_TT", T::Text},
        {"geboren_MM", T::Text},
        {"geboren_jjjj", T::Long},
        {"gestorben_TT", T::Text},
        {"gestorben_MM", T::Text},
        {"gestorben_jjjj", T::Long},
        {"Linktext", T::Memo}}},
  };
}

std::vector<TableDef> hotspotTables() {
  return {{Db::Hotspot,
           "Themenseiten_Menu",
           {{"ID", T::Long},
            {"Titel", T::Text},
            {"Seitenname", T::Text},
            {"Lexikon", T::Text},
            {"Sort", T::Long}},
           {"ID"}}};
}

// None of these tables has an index, so the database itself accepts duplicate rows in them.
std::vector<TableDef> supportTables() {
  return {
      {Db::Support,
       "Programm",
       {{"Programm_Titel", T::Text},
        {"Programm_Version", T::Text},
        {"Update_anzeigen", T::YesNo},
        {"Startseite_anzeigen", T::YesNo},
        {"Starteintrag", T::Text},
        {"CD_DVD_Selector", T::Integer},
        {"Update_Verzeichnis", T::Text}}},
      {Db::Support, "Lexikon_Medienauswahl",
       yesNo({"Bild", "Klang", "Video", "Objekt3D", "Zusatztext", "Internetlink"})},
      {Db::Support,
       "Lexikon_Farben",
       {{"ID", T::Long},
        {"rot1", T::Integer},
        {"gruen1", T::Integer},
        {"blau1", T::Integer},
        {"rot2", T::Integer},
        {"gruen2", T::Integer},
        {"blau2", T::Integer},
        {"rot3", T::Integer},
        {"gruen3", T::Integer},
        {"blau3", T::Integer}}},
      {Db::Support,
       "Verlauf",
       {{"Lexikon", T::Byte}, {"Eintrag", T::Double}, {"Text", T::Text}, {"Zusatz", T::Text}}},
      {Db::Support,
       "Lexikon_Hilfe",
       {{"thema", T::Text}, {"Sort", T::Long}, {"Hilfethema", T::Text}, {"Datei", T::Text}}},
      {Db::Support,
       "Memos",
       {{"Lexikon", T::Text},
        {"Artikel_ID", T::Long},
        {"Artikel_Druckwort", T::Text},
        {"memo_text", T::Memo}}},
  };
}

std::vector<TableDef> quizTables() {
  return {{Db::Quiz,
           "Quizfragen",
           {{"ID", T::Long},
            {"Frage", T::Memo},
            {"antwortrichtig", T::Text},
            {"antwort1", T::Text},
            {"antwort2", T::Text},
            {"antwort3", T::Text},
            {"B_ID", T::Long},
            {"pic", T::Text},
            {"Snd", T::Text},
            {"Info", T::Memo}},
           {"ID"}}};
}

std::vector<TableDef> buildSchema() {
  std::vector<TableDef> all;
  // The order of the lists becomes the order of schema(), and so the order in which anything that
  // walks it meets the tables.
  for (auto part : {lexikonTables(), hotspotTables(), supportTables(), quizTables()})
    all.insert(all.end(), part.begin(), part.end());
  // These two names also occur in Lexikon.mdb, so a table is identified only by database and name
  // together.
  all.push_back({Db::Update, "Aktuell", aktuellFields(), {"ID"}});
  all.push_back({Db::Update, "Artikel_Aktuell", artikelAktuellFields(), {"ID"}});
  return all;
}

}  // namespace

const std::vector<TableDef>& schema() {
  // Built on the first call and never changed afterwards, which keeps references and pointers into
  // it valid until the program ends.
  static const std::vector<TableDef> tables = buildSchema();
  return tables;
}

const std::vector<FieldDef>& hotspotPageFields() {
  // The coordinates are Single, so a double written to them keeps only about seven significant
  // digits.
  static const std::vector<FieldDef> fields{{"Zusatz", T::Memo},  {"X1", T::Single}, {"X2", T::Single},
                                            {"Y1", T::Single},    {"Y2", T::Single}, {"MouseMov", T::Memo},
                                            {"MouseClk", T::Memo}};
  return fields;
}

const std::vector<FieldDef>& slideShowFields() {
  static const std::vector<FieldDef> fields{
      {"Aktion", T::Integer}, {"Datei", T::Text},       {"Pos_X", T::Long},       {"Pos_Y", T::Long},
      {"Effekt", T::Integer}, {"Start_HH", T::Integer}, {"Start_SS", T::Integer}, {"Start_MM", T::Integer}};
  return fields;
}

// The database must match as well as the name: Db::Update with "aktuell" skips the Lexikon table
// listed earlier and finds the one of update.mdb. The result points into schema() and must not be
// deleted.
const TableDef* findTable(Db db, const QString& name) {
  for (const TableDef& t : schema())
    if (t.db == db && t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// The result points into the caller's own list, so it is valid only while that list lives and is
// not changed; don't pass a temporary and keep the pointer.
const FieldDef* findField(const std::vector<FieldDef>& fields, const QString& name) {
  for (const FieldDef& f : fields)
    if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

QString fileName(Db db) {
  switch (db) {
    case Db::Lexikon:
      return QStringLiteral("Lexikon.mdb");
    case Db::Hotspot:
      return QStringLiteral("Hotspot.mdb");
    case Db::Support:
      return QStringLiteral("Support.mdb");
    case Db::Quiz:
      return QStringLiteral("quiz.mdb");
    case Db::Update:
      return QStringLiteral("update.mdb");
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers can
  // warn when a new database is not handled.
  return {};
}

QString passwordKey(Db db) {
  switch (db) {
    case Db::Lexikon:
      return QStringLiteral("Lexikon_Passwort");
    case Db::Hotspot:
      return QStringLiteral("Hotspot_Passwort");
    case Db::Support:
      return QStringLiteral("Support_Passwort");
    case Db::Quiz:
      return QStringLiteral("Quiz_Passwort");
    case Db::Update:
      return {};
  }
  return {};
}

QString ddlType(FieldType type) {
  switch (type) {
    case T::Text:
      // 255 characters is the most a Jet text column can hold; longer content needs Memo.
      return QStringLiteral("TEXT(255)");
    case T::Memo:
      return QStringLiteral("MEMO");
    case T::Byte:
      return QStringLiteral("BYTE");
    case T::Integer:
      // In Jet SQL the word INTEGER means a 32-bit column, so the 16-bit type has to be written as
      // SHORT.
      return QStringLiteral("SHORT");
    case T::Long:
      return QStringLiteral("LONG");
    case T::Single:
      return QStringLiteral("SINGLE");
    case T::Double:
      return QStringLiteral("DOUBLE");
    case T::YesNo:
      return QStringLiteral("YESNO");
    case T::Counter:
      return QStringLiteral("COUNTER");
  }
  return {};
}

// Joins name and type of each field in list order: `Artikel_Links` gives "CREATE TABLE
// Artikel_Links (Artikel_ID LONG, Link_ID LONG)". Names go in without brackets, so they must be
// ones Jet accepts bare.
QString createTableSql(const QString& table, const std::vector<FieldDef>& fields) {
  QStringList columns;
  for (const FieldDef& f : fields) columns << f.name + ' ' + ddlType(f.type);
  // Both values go into one arg() call, so a percent sign in the first is not taken for a
  // placeholder of the second.
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
}

std::vector<QString> createIndexSql(const TableDef& table) {
  std::vector<QString> sql;
  // Builds the index name from table and fields: "DE, Sorthaupt" on `Englisch_Druckwort` becomes
  // Englisch_Druckwort_DE_Sorthaupt. Only a comma followed by one space is replaced, so another
  // separator would leave a comma in the name. It works on a copy because replace() changes the
  // string itself.
  const auto name = [&](const QString& fields) {
    return table.name + u'_' + QString(fields).replace(QStringLiteral(", "), QStringLiteral("_"));
  };
  // When the rows are already stored, creating a unique index fails if two of them share a key. A
  // field list should stand in only one of the two lists, as both loops would give it the same
  // index name.
  for (const QString& f : table.uniqueIndexes)
    sql.push_back(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)").arg(name(f), table.name, f));
  for (const QString& f : table.indexes)
    sql.push_back(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(name(f), table.name, f));
  return sql;
}

}  // namespace tools
