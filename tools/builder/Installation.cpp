/*
 * Collects the contents of an installation in memory and writes them to a folder in one go. The
 * add and set methods fill tables_, settings_ and files_, and most rows pass through addRow, which
 * checks the field names and keeps track of the IDs used. Generated entries are an exception: only
 * their ID ranges are noted, and their rows are made while the database is written. build() then
 * empties the folder and writes settings, databases, files, bitmaps and program links in that
 * order. Anything added after build() is missing from the folder until it runs again.
 */
#include "tools/builder/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/TextIndex.h"
#include "tools/builder/DbWriter.h"
#include "tools/builder/Dictionary.h"
#include "tools/builder/Files.h"
#include "tools/builder/Generated.h"
#include "tools/builder/Sample.h"
#include "tools/builder/Settings.h"
#include "tools/builder/Text.h"
#include "tools/media/FileOutput.h"

namespace tools {

namespace {

// Day 7 becomes "07". Zero or less means unknown and gives a null string, which the database
// writer stores as empty text and not as Null.
QString twoDigits(int n) { return n <= 0 ? QString() : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// An unknown year, given as 0, becomes an invalid QVariant and so Null in the database.
QVariant yearValue(int year) { return year == 0 ? QVariant() : QVariant(qint64(year)); }

}  // namespace

// The folder is made absolute at once, so a later change of the working directory does not move
// the installation. The programs are expected beside the running program unless setProgramDir says
// otherwise.
InstallationBuilder::InstallationBuilder(QString folder, Content content)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath())),
      programDir_(QCoreApplication::applicationDirPath()),
      settings_(defaultSettings()) {
  // Registers each fixed table even if it never gets a row, so that it is created in the file, and
  // fixes the order of creation. It also makes addTable refuse a page with the name of a fixed
  // table.
  for (const TableDef& t : schema()) table(t.db, t.name);
  addDefaultSettingsRows(*this);
  if (content == Content::Sample) addSampleContent(*this);
}

InstallationBuilder& InstallationBuilder::setEdition(const QString& code) {
  return setProgramm(QStringLiteral("Programm_Version"), code);
}

// Works on the first row of `Programm` and creates it if there is none. Unlike addRow it does not
// check the field name, so the caller must pass an existing field.
InstallationBuilder& InstallationBuilder::setProgramm(const QString& field, const QVariant& value) {
  auto& rows = table(Db::Support, QStringLiteral("Programm")).rows;
  if (rows.empty()) rows.emplace_back();
  Row& row = rows.front();
  // Compared without regard to case, as a second spelling would put the same column into the
  // INSERT twice.
  for (auto& [name, v] : row)
    if (name.compare(field, Qt::CaseInsensitive) == 0) {
      v = value;
      return *this;
    }
  row.emplace_back(field, value);
  return *this;
}

// Keys are compared exactly, including case. A known key keeps its place in the list and takes the
// new value; a new one goes to the end.
InstallationBuilder& InstallationBuilder::setSetting(const QString& key, const QString& value) {
  for (auto& [k, v] : settings_)
    if (k == key) {
      v = value;
      return *this;
    }
  settings_.emplace_back(key, value);
  return *this;
}

QString InstallationBuilder::setting(const QString& key) const {
  for (const auto& [k, v] : settings_)
    if (k == key) return v;
  return {};
}

// Taken as given; it is not made absolute as folder_ is.
InstallationBuilder& InstallationBuilder::setProgramDir(const QString& dir) {
  programDir_ = dir;
  return *this;
}

InstallationBuilder& InstallationBuilder::withBitmaps(bool on) {
  bitmaps_ = on;
  return *this;
}

InstallationBuilder& InstallationBuilder::withFullTextIndex(bool on) {
  fullTextIndex_ = on;
  return *this;
}

// Finds a table or registers it on first use. A fixed table is filed under the spelling of the
// schema, whatever spelling the caller used. Tables that came from addTable are unknown to the
// schema and are found by the comparison without case. Any other name throws, so a topic page or
// slide show needs addTable before its first row.
InstallationBuilder::TableRows& InstallationBuilder::table(Db db, const QString& name) {
  const TableDef* def = findTable(db, name);
  const QString key = def ? def->name : name;
  auto it = tables_.find({db, key});
  if (it != tables_.end()) return it->second;
  for (auto& [k, t] : tables_)
    if (k.first == db && k.second.compare(name, Qt::CaseInsensitive) == 0) return t;
  if (!def)
    throw plat::Error(QStringLiteral("Die Tabelle „%1“ ist in %2 nicht angelegt.").arg(name, fileName(db)));
  // tableOrder_ and tables_ have to grow together: writeDatabase walks the order and looks up each
  // key with at(), which throws if the key is missing.
  tableOrder_.push_back({db, key});
  return tables_[{db, key}] = TableRows{def->fields, {}};
}

// Unlike table(), this registers nothing and does not throw; an unknown table gives a shared empty
// list.
const std::vector<Row>& InstallationBuilder::rows(Db db, const QString& name) const {
  for (const auto& [k, t] : tables_)
    if (k.first == db && k.second.compare(name, Qt::CaseInsensitive) == 0) return t.rows;
  static const std::vector<Row> none;
  return none;
}

// Names that differ only in case count as the same table. Topic pages and slide shows share one
// database, so they cannot have the same name either.
void InstallationBuilder::addTable(Db db, const QString& name, const std::vector<FieldDef>& fields) {
  for (const auto& [k, t] : tables_)
    if (k.first == db && k.second.compare(name, Qt::CaseInsensitive) == 0)
      throw plat::Error(QStringLiteral("Die Tabelle „%1“ gibt es in %2 schon.").arg(name, fileName(db)));
  tableOrder_.push_back({db, name});
  tables_[{db, name}] = TableRows{fields, {}};
}

// Rejects unknown fields while the content is being put together, and not only when the SQL runs
// in build(). The row is appended after all its fields have passed.
void InstallationBuilder::addRow(Db db, const QString& name, const Row& row) {
  TableRows& t = table(db, name);
  for (const auto& [field, value] : row) {
    if (!findField(t.fields, field))
      throw plat::Error(QStringLiteral("Die Tabelle „%1“ hat kein Feld „%2“.").arg(name, field));
    if (field.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
      // Holds the highest ID used so far, not the next free one: after the IDs 5 and 3 it is 5,
      // and next() gives 6. The name is in lower case so that all spellings share one counter.
      qint64& used = nextIds_[{db, name.toLower()}];
      used = std::max(used, value.toLongLong());
    }
  }
  t.rows.push_back(row);
}

// The old rows are gone before the new ones are read, so rows must not be the list that rows()
// returned for this same table. The ID counter is not reset, so next() does not hand out the
// removed IDs again.
void InstallationBuilder::setRows(Db db, const QString& name, const std::vector<Row>& rows) {
  table(db, name).rows.clear();
  for (const Row& r : rows) addRow(db, name, r);
}

// Reserves nothing: until addRow has stored a row with the ID, a second call gives the same
// number. The first ID of an empty table is 1.
qint64 InstallationBuilder::next(Db db, const QString& name) { return nextIds_[{db, name.toLower()}] + 1; }

// Headwords, English entries, foreign words and generated entries draw on this one counter,
// because their articles share one table. An ID of 100 moves it to at least 101; a smaller ID
// never moves it back.
void InstallationBuilder::useArticleId(qint64 id) { nextArticleId_ = std::max(nextArticleId_, id + 1); }

// Without an article the Artikel field is Null, but the row for the full-text search is still
// written, from an empty text.
void InstallationBuilder::addArticle(qint64 id, const std::optional<QString>& artikel) {
  addRow(Db::Lexikon, QStringLiteral("Lexikon_Artikel"),
         {{"ID", id}, {"Artikel", artikel ? QVariant(*artikel) : QVariant()}});
  addRow(Db::Lexikon, QStringLiteral("Volltextsuche"),
         {{"ID", id}, {"Artikel_NurText", fullText(artikel.value_or(QString()))}});
}

qint64 InstallationBuilder::addHeadword(const Headword& h) {
  // An ID of 0 asks for the next free number; a given ID pushes the counter past itself.
  const qint64 id = h.id ? h.id : nextArticleId_;
  useArticleId(id);
  // A sort key that is passed in wins. Otherwise it is formed from the headword followed by the
  // first name, so "Bach" with "Johann" is sorted as "Bach Johann".
  const QString key = !h.sorthaupt.isEmpty()
                          ? h.sorthaupt
                          : sortKey(h.vorname.isEmpty() ? h.druckwort : h.druckwort + ' ' + h.vorname);
  Row row{
      {"ID", id},         {"Druckwort", h.druckwort}, {"vorname", h.vorname}, {"Druckwort_Anhang", h.anhang},
      {"Sorthaupt", key}, {"Sort1", h.sort1},         {"Sort2", h.sort2},     {"Sort3", h.sort3}};
  // Each section is a Yes/No column. Those not named here are set to No when the row is written,
  // and an unknown one makes addRow throw.
  for (const QString& s : h.sections) row.emplace_back(s, true);
  addRow(Db::Lexikon, QStringLiteral("Lexikon_Druckwort"), row);
  addArticle(id, h.artikel);
  return id;
}

qint64 InstallationBuilder::addEnglish(const QString& druckwort, QChar de, const QString& artikel,
                                       qint64 id) {
  if (!id) id = nextArticleId_;
  useArticleId(id);
  addRow(Db::Lexikon, QStringLiteral("Englisch_Druckwort"),
         {{"ID", id}, {"Druckwort", druckwort}, {"Sorthaupt", sortKey(druckwort)}, {"DE", QString(de)}});
  addArticle(id, artikel);
  return id;
}

// Writes the word twice under one ID: as a headword with the section Fremdwortlex and as a row of
// `Fremdwort_Druckwort`. The ID is settled first because both rows need it. The article comes from
// addHeadword and must not be added again.
qint64 InstallationBuilder::addForeignWord(const QString& druckwort, const QString& artikel, qint64 id) {
  if (!id) id = nextArticleId_;
  addHeadword(
      {.id = id, .druckwort = druckwort, .sections = {QStringLiteral("Fremdwortlex")}, .artikel = artikel});
  addRow(Db::Lexikon, QStringLiteral("Fremdwort_Druckwort"),
         {{"ID", id}, {"Druckwort", druckwort}, {"Sorthaupt", sortKey(druckwort)}});
  return id;
}

// Fills all eight columns: three points leave punkt4 to punkt8 as empty text, and points after the
// eighth are dropped.
void InstallationBuilder::addOutline(qint64 articleId, const QStringList& punkte) {
  Row row{{"Artikel_ID", articleId}};
  for (int i = 0; i < 8; ++i)
    row.emplace_back(QStringLiteral("punkt%1").arg(i + 1),
                     i < punkte.size() ? QVariant(punkte[i]) : QVariant(""));
  addRow(Db::Lexikon, QStringLiteral("Gliederung"), row);
}

// Media are numbered by their own table, independently of the articles. One medium can belong to
// several articles through a row of `Artikel_Medien` for each; without articles it is stored
// unlinked.
qint64 InstallationBuilder::addMedium(const Medium& m, const std::vector<qint64>& articleIds) {
  const qint64 id = m.id ? m.id : next(Db::Lexikon, QStringLiteral("Medien"));
  addRow(Db::Lexikon, QStringLiteral("Medien"),
         {{"ID", id},
          {"Medien_Art", m.art},
          {"Dateiname", m.dateiname},
          {"CD", m.cd},
          {"Beschreibung", m.beschreibung},
          {"Unterschrift", m.unterschrift},
          {"Sort", m.sort}});
  for (qint64 a : articleIds)
    addRow(Db::Lexikon, QStringLiteral("Artikel_Medien"), {{"Artikel_ID", a}, {"Medien_ID", id}});
  return id;
}

qint64 InstallationBuilder::addLink(const QString& url, const QString& ueberschrift, const QString& info,
                                    const std::vector<qint64>& articleIds) {
  const qint64 id = next(Db::Lexikon, QStringLiteral("Links"));
  addRow(Db::Lexikon, QStringLiteral("Links"),
         {{"ID", id}, {"URL", url}, {"Ueberschrift", ueberschrift}, {"Info", info}});
  for (qint64 a : articleIds)
    addRow(Db::Lexikon, QStringLiteral("Artikel_Links"), {{"Artikel_ID", a}, {"Link_ID", id}});
  return id;
}

qint64 InstallationBuilder::addAktuell(const QString& datumtext, const QString& ueberschrift,
                                       const QString& info, const std::vector<qint64>& articleIds) {
  const qint64 id = next(Db::Lexikon, QStringLiteral("Aktuell"));
  addRow(Db::Lexikon, QStringLiteral("Aktuell"),
         {{"ID", id}, {"Datumtext", datumtext}, {"Ueberschrift", ueberschrift}, {"Info", info}});
  for (qint64 a : articleIds) {
    // These link rows have an ID of their own, unlike those for media and links. It has to be
    // fetched anew in each pass, after addRow has raised the counter.
    const qint64 linkId = next(Db::Lexikon, QStringLiteral("Artikel_Aktuell"));
    addRow(Db::Lexikon, QStringLiteral("Artikel_Aktuell"),
           {{"ID", linkId}, {"Artikel_ID", a}, {"Aktuell_ID", id}});
  }
  return id;
}

// The year goes in as a number even if it is 0, while yearValue would turn 0 into Null.
void InstallationBuilder::addEvent(int day, int month, int year, const QString& txt) {
  addRow(Db::Lexikon, QStringLiteral("WasGeschah"),
         {{"Tag", twoDigits(day)}, {"Monat", twoDigits(month)}, {"Jahr", qint64(year)}, {"Txt", txt}});
}

// A lexikonId of 0 means that no article belongs to the name and is stored as Null.
void InstallationBuilder::addNameDay(int day, int month, const QString& name, const QString& heiliger,
                                     qint64 lexikonId) {
  addRow(Db::Lexikon, QStringLiteral("Heilige"),
         {{"TT", twoDigits(day)},
          {"MM", twoDigits(month)},
          {"Name", name},
          {"Heiliger", heiliger},
          {"Lexikon_ID", lexikonId ? QVariant(lexikonId) : QVariant()}});
}

// Any part of either date may be 0 for unknown: days and months then become empty text, years
// Null.
void InstallationBuilder::addMemorial(int bornDay, int bornMonth, int bornYear, int diedDay, int diedMonth,
                                      int diedYear, const QString& linktext) {
  addRow(Db::Lexikon, QStringLiteral("Gedenktage"),
         {{"geboren_TT", twoDigits(bornDay)},
          {"geboren_MM", twoDigits(bornMonth)},
          {"geboren_jjjj", yearValue(bornYear)},
          {"gestorben_TT", twoDigits(diedDay)},
          {"gestorben_MM", twoDigits(diedMonth)},
          {"gestorben_jjjj", yearValue(diedYear)},
          {"Linktext", linktext}});
}

qint64 InstallationBuilder::addQuizQuestion(const QuizQuestion& q) {
  const qint64 id = q.id ? q.id : next(Db::Quiz, QStringLiteral("Quizfragen"));
  addRow(Db::Quiz, QStringLiteral("Quizfragen"),
         {{"ID", id},
          {"Frage", q.frage},
          {"antwortrichtig", q.richtig},
          {"antwort1", q.falsch1},
          {"antwort2", q.falsch2},
          {"antwort3", q.falsch3},
          {"B_ID", q.bId},
          {"pic", q.pic},
          {"Snd", q.snd},
          {"Info", q.info}});
  return id;
}

// A topic page is a row in the menu and a table of its own named after seitenname, with one row
// per hotspot.
qint64 InstallationBuilder::addTopicPage(const TopicPage& page) {
  const qint64 id = page.id ? page.id : next(Db::Hotspot, QStringLiteral("Themenseiten_Menu"));
  addRow(Db::Hotspot, QStringLiteral("Themenseiten_Menu"),
         {{"ID", id},
          {"Titel", page.titel},
          {"Seitenname", page.seitenname},
          {"Lexikon", page.lexikon},
          {"Sort", page.sort}});
  // The table must exist before the first hotspot is added, or addRow throws. A name already in
  // use throws here.
  addTable(Db::Hotspot, page.seitenname, hotspotPageFields());
  for (const Hotspot& h : page.rows)
    addRow(Db::Hotspot, page.seitenname,
           {{"Zusatz", h.zusatz},
            {"X1", h.x1},
            {"X2", h.x2},
            {"Y1", h.y1},
            {"Y2", h.y2},
            {"MouseMov", h.mouseMov},
            {"MouseClk", h.mouseClk}});
  return id;
}

// Only the table is created, with the steps in the given order; no menu row refers to it.
void InstallationBuilder::addSlideShow(const QString& name, const std::vector<SlideStep>& steps) {
  addTable(Db::Hotspot, name, slideShowFields());
  for (const SlideStep& s : steps)
    addRow(Db::Hotspot, name,
           {{"Aktion", s.aktion},
            {"Datei", s.datei},
            {"Pos_X", s.posX},
            {"Pos_Y", s.posY},
            {"Effekt", s.effekt},
            {"Start_HH", s.startHH},
            {"Start_SS", s.startSS},
            {"Start_MM", s.startMM}});
}

void InstallationBuilder::addHistory(int lexikon, double eintrag, const QString& text,
                                     const QString& zusatz) {
  addRow(Db::Support, QStringLiteral("Verlauf"),
         {{"Lexikon", lexikon}, {"Eintrag", eintrag}, {"Text", text}, {"Zusatz", zusatz}});
}

void InstallationBuilder::addMemo(const QString& lexikon, qint64 artikelId, const QString& druckwort,
                                  const QString& text) {
  addRow(Db::Support, QStringLiteral("Memos"),
         {{"Lexikon", lexikon},
          {"Artikel_ID", artikelId},
          {"Artikel_Druckwort", druckwort},
          {"memo_text", text}});
}

void InstallationBuilder::addHelpTopic(const QString& thema, int sort, const QString& hilfethema,
                                       const QString& datei, const QString& title,
                                       const QStringList& paragraphs) {
  addRow(Db::Support, QStringLiteral("Lexikon_Hilfe"),
         {{"thema", thema}, {"Sort", sort}, {"Hilfethema", hilfethema}, {"Datei", datei}});
  // The same datei goes into the row and into the path, so that the topic and its document match.
  // The document itself is written by build().
  addFile(QStringLiteral("Support/") + datei, rtfWriter(title, paragraphs));
}

// Only reserves the IDs: with the counter at 500, a count of 1000 takes 500 to 1499 and the next
// headword gets 1500. IDs given explicitly later must stay out of that range, as nothing compares
// them with it.
void InstallationBuilder::addGeneratedHeadwords(int count, const QString& section, int words) {
  const TableDef* headwords = findTable(Db::Lexikon, QStringLiteral("Lexikon_Druckwort"));
  const FieldDef* column = findField(headwords->fields, section);
  if (!column || column->type != FieldType::YesNo)
    throw plat::Error(
        QStringLiteral("„%1“ ist keine Spalte eines Lexikons in Lexikon_Druckwort.").arg(section));
  if (count <= 0) return;
  // Keeps the schema's spelling of the column, since this name later becomes part of an SQL
  // statement.
  generated_.push_back({nextArticleId_, count, column->name, words});
  nextArticleId_ += count;
}

void InstallationBuilder::addGeneratedDictionary(int perDirection) {
  if (perDirection <= 0) return;
  dictionaries_.emplace_back(nextArticleId_, perDirection);
  // Both directions take IDs from the same range: perDirection = 1000 uses 2000 of them.
  nextArticleId_ += 2 * qint64(perDirection);
}

// Nothing is written yet; the writer is called by build() with the full path, so whatever it
// captures must live until then.
void InstallationBuilder::addFile(const QString& relativePath, FileWriter writer) {
  files_.emplace_back(relativePath, std::move(writer));
}

void InstallationBuilder::addTextFile(const QString& relativePath, const QByteArray& content) {
  addFile(relativePath, [content](const QString& path) { writeBytes(path, content); });
}

// prepareFolder has to come first, since it deletes whatever an earlier build left in the folder.
// With bitmaps switched on, `Programm` must have at least one row, because its first row supplies
// the title.
void InstallationBuilder::build() {
  prepareFolder();
  writeSettings();
  writeDatabases();
  writeFiles();
  if (bitmaps_) {
    QString title;
    for (const auto& [field, value] : rows(Db::Support, QStringLiteral("Programm")).front())
      if (field == QLatin1String("Programm_Titel")) title = value.toString();
    writeBitmaps(folder_, rows(Db::Support, QStringLiteral("Lexikon_Farben")), title);
  }
  linkPrograms();
}

// A folder with content is deleted only if it holds an Installation.ini; otherwise the build stops
// before touching it. Hidden and system files count as content too. A missing or empty folder is
// accepted.
void InstallationBuilder::prepareFolder() const {
  QDir dir(folder_);
  if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    if (!QFileInfo::exists(dir.filePath(QStringLiteral("Installation.ini"))))
      throw plat::Error(
          QStringLiteral(
              "Der Ordner „%1“ ist nicht leer und enthält keine Installation; er wird nicht überschrieben.")
              .arg(folder_));
    if (!dir.removeRecursively())
      throw plat::Error(
          QStringLiteral("Die alte Installation in „%1“ konnte nicht gelöscht werden.").arg(folder_));
  }
  // Removing the old installation takes the folder itself away as well, so it is created again
  // here. mkpath also succeeds if the folder is already there.
  if (!QDir().mkpath(folder_))
    throw plat::Error(QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden.").arg(folder_));
}

void InstallationBuilder::writeSettings() const { writeInstallationIni(folder_, settings_); }

void InstallationBuilder::writeDatabases() const {
  for (Db db : {Db::Lexikon, Db::Hotspot, Db::Support, Db::Quiz}) writeDatabase(db);
}

void InstallationBuilder::writeDatabase(Db db) const {
  std::vector<TableSpec> specs;
  for (const auto& key : tableOrder_) {
    if (key.first != db) continue;
    const TableRows& t = tables_.at(key);
    const TableDef* def = findTable(db, key.second);
    // The specification points into tables_ and copies no rows, so the tables must stay unchanged
    // until writeDatabaseFile has returned.
    specs.push_back({key.second, &t.fields, &t.rows, def});
  }
  // Stays empty for the other databases and when nothing is to be generated; writeDatabaseFile
  // then skips the call.
  std::function<void(plat::Database&)> extra;
  if (db == Db::Lexikon && (!generated_.empty() || !dictionaries_.empty()))
    extra = [this](plat::Database& file) {
      for (const Generated& g : generated_)
        writeGeneratedHeadwords(file, g.firstId, g.count, g.section, g.words);
      for (const auto& [firstId, perDirection] : dictionaries_)
        writeGeneratedDictionary(file, firstId, perDirection);
    };
  const QString path = QDir(folder_).filePath(fileName(db));
  writeDatabaseFile(path, setting(passwordKey(db)), specs, extra);
  // The index covers the generated articles too, so it is built once the file is complete and
  // closed. The file is opened again with the password it was created with.
  if (db == Db::Lexikon && fullTextIndex_) {
    auto file = plat::Database::open(path, false, false, QStringLiteral(";pwd=") + setting(passwordKey(db)));
    plat::createTextIndex(*file, {QStringLiteral("Volltextsuche_Index"), QStringLiteral("Volltextsuche"),
                                  QStringLiteral("ID"), QStringLiteral("Artikel_NurText")});
    file->Close();
  }
}

void InstallationBuilder::writeFiles() const {
  for (const auto& [relative, writer] : files_) {
    const QString path = QDir(folder_).filePath(relative);
    // Relative paths may contain subfolders such as "Support/", which have to exist before the
    // writer opens its file.
    QDir().mkpath(QFileInfo(path).path());
    writer(path);
  }
}

void InstallationBuilder::linkPrograms() const {
  for (const QString& program :
       {QStringLiteral("Lexikon"), QStringLiteral("Service"), QStringLiteral("3D_Objekte")}) {
    const QString link = QDir(folder_).filePath(program);
    // QFile::link does not replace an existing file, so anything of that name has to go first.
    QFile::remove(link);
    if (!QFile::link(QDir(programDir_).filePath(program), link))
      throw plat::Error(QStringLiteral("Die Verknüpfung „%1“ konnte nicht angelegt werden.").arg(link));
  }
}

}  // namespace tools
