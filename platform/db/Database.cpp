/*
 * Opens SQLCipher files and runs Jet SQL on them, turning engine failures into DbError with German
 * text. Opening has three steps in fixed order: prepare checks the file, engineOpen talks to the
 * engine and records its result codes, finish judges them and builds the Database. The first two
 * may run on a thread of their own, so several files open side by side while errors reach the
 * caller in request order. Once open, statements go through translate and Statement, and
 * transactionDepth_ decides whether a transaction is a real one or a savepoint.
 */
#include "platform/db/Database.h"

// Has to stand before the include: the header declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>
#include <future>

#include "platform/db/JetExpr.h"
#include "platform/db/JetSql.h"
#include "platform/db/JetText.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/db/Statement.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {

using Kind = DbError::Kind;

// The file name of a path in either style.
QString shortName(const QString& path) {
  // Without a separator both searches give -1, and -1 + 1 takes the whole path.
  return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

// The password of a Jet connect string: what follows ";pwd=" up to the end.
QString passwordOf(const QString& connect) {
  // Since everything behind "pwd=" is taken, a semicolon may be part of the password, and no other
  // entry can follow it.
  const int at = int(connect.indexOf(QLatin1String("pwd="), 0, Qt::CaseInsensitive));
  return at < 0 ? QString() : connect.mid(at + 4);
}

// A file that cannot be read also counts as not plain, so prepare then treats it as encrypted. The
// 16 bytes compared are 15 characters and the closing zero.
bool hasPlainHeader(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Runs a statement that takes no values and returns no rows; the engine's result code.
int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The text must be complete before the call, because the engine's message belongs to the handle
// closed here. A null handle is harmless to sqlite3_close_v2.
[[noreturn]] void openFailure(sqlite3* db, Kind kind, const QString& text, const QString& path) {
  sqlite3_close_v2(db);
  throw DbError(kind, text, path);
}

// German text for the engine's messages that are no Jet error of their own;
// empty for one not known here.
QString germanText(int code, const QString& msg, const QString& file) {
  static const QRegularExpression near(QStringLiteral("^near \"(.*)\": syntax error$"));
  static const QRegularExpression function(QStringLiteral("^no such function: (.+)$"));
  static const QRegularExpression ambiguous(QStringLiteral("^ambiguous column name: (.+)$"));
  static const QRegularExpression exists(QStringLiteral("^(?:table|index) \"?(.+?)\"? already exists$"));
  if (auto m = near.match(msg); m.hasMatch())
    return QStringLiteral("Syntaxfehler in der SQL-Anweisung bei „%1“.").arg(m.captured(1));
  // Comes after the "near" pattern, whose messages also contain "syntax error" but name the place.
  if (msg.contains(QLatin1String("incomplete input")) || msg.contains(QLatin1String("syntax error")))
    return QStringLiteral("Syntaxfehler in der SQL-Anweisung: Sie ist unvollständig.");
  if (auto m = function.match(msg); m.hasMatch())
    return QStringLiteral("Die Funktion „%1“ ist in einem Ausdruck unbekannt.").arg(m.captured(1));
  if (auto m = ambiguous.match(msg); m.hasMatch())
    return QStringLiteral("Das Feld „%1“ kommt in mehreren Tabellen vor; nennen Sie die Tabelle dazu.")
        .arg(m.captured(1));
  if (auto m = exists.match(msg); m.hasMatch())
    return QStringLiteral("„%1“ gibt es in der Datenbank „%2“ schon.").arg(m.captured(1), file);
  if (msg.startsWith(QLatin1String("wrong number of arguments")))
    return QStringLiteral("Eine Funktion wurde mit der falschen Zahl von Argumenten aufgerufen.");
  // The low byte of an extended code is the primary one: SQLITE_IOERR_READ is 266, and 266 & 0xFF
  // is 10, SQLITE_IOERR.
  switch (code & 0xFF) {
    case SQLITE_CANTOPEN:
      return QStringLiteral(
                 "Die Datenbank „%1“ lässt sich nicht öffnen: Der Ordner oder die Datei ist nicht "
                 "zugänglich oder schreibgeschützt.")
          .arg(file);
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return QStringLiteral("Der Zugriff auf die Datenbank „%1“ wurde verweigert.").arg(file);
    case SQLITE_FULL:
      return QStringLiteral("Auf dem Datenträger ist kein Platz mehr für die Datenbank „%1“.").arg(file);
    case SQLITE_IOERR:
      return QStringLiteral("Beim Lesen oder Schreiben der Datenbank „%1“ ist ein Fehler aufgetreten.")
          .arg(file);
    case SQLITE_TOOBIG:
      return QStringLiteral("Ein Wert ist zu groß für die Datenbank „%1“.").arg(file);
    case SQLITE_MISMATCH:
      return QStringLiteral("Ein Wert passt nicht zum Datentyp seines Feldes.");
    default:
      return {};
  }
}

// Why the engine could not open or create the file, in German.
QString cantOpenText(sqlite3* db, const QString& path) {
  // Without a handle there is no message to ask for, so the code for a file that cannot be opened
  // stands in.
  const QString reason =
      germanText(db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN,
                 db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(), displayPath(path));
  return reason.isEmpty()
             ? QStringLiteral("Die Datenbankdatei „%1“ lässt sich nicht öffnen.").arg(displayPath(path))
             : reason;
}

// German text for the engine's message, with the kind it belongs to.
std::pair<Kind, QString> describe(int code, const QString& msg, const QString& file) {
  // Texts are matched before codes because a missing table and a missing column both arrive as
  // plain SQLITE_ERROR. The optional "main." keeps the schema name out of the message:
  // "main.Kunden" is reported as "Kunden".
  static const QRegularExpression table(QStringLiteral("^no such table: (?:main\\.)?(.+)$"));
  static const QRegularExpression column(QStringLiteral("^no such column: (.+)$"));
  static const QRegularExpression unique(QStringLiteral("^UNIQUE constraint failed: (.+)$"));
  static const QRegularExpression notNull(QStringLiteral("^NOT NULL constraint failed: (.+)$"));
  // Behind the marker stands a finished text for the user, so it is passed on unchanged.
  if (msg.startsWith(QLatin1String(jet::kBadPatternMarker)))
    return {Kind::BadPattern, msg.mid(int(qstrlen(jet::kBadPatternMarker)))};
  if (auto m = table.match(msg); m.hasMatch())
    return {Kind::NoSuchTable,
            QStringLiteral("Die Tabelle oder Abfrage „%1“ gibt es in der Datenbank „%2“ nicht.")
                .arg(m.captured(1), file)};
  if (auto m = column.match(msg); m.hasMatch())
    return {Kind::NoSuchField,
            QStringLiteral("Das Feld „%1“ gibt es in der Datenbank „%2“ nicht.").arg(m.captured(1), file)};
  if (auto m = unique.match(msg); m.hasMatch())
    return {Kind::Statement,
            QStringLiteral("Der Wert für „%1“ ist schon vorhanden; doppelte Werte sind dort nicht erlaubt.")
                .arg(m.captured(1))};
  if (auto m = notNull.match(msg); m.hasMatch())
    return {Kind::Statement, QStringLiteral("Das Feld „%1“ muss einen Wert haben.").arg(m.captured(1))};
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {Kind::Locked,
              QStringLiteral("Die Datenbank „%1“ wird gerade von einem anderen Programm benutzt.").arg(file)};
    case SQLITE_READONLY:
      return {Kind::NotUpdatable, QStringLiteral("Die Datenbank „%1“ ist schreibgeschützt.").arg(file)};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {
          Kind::NotADatabase,
          QStringLiteral("Die Datei „%1“ ist keine gültige Datenbank oder sie ist beschädigt.").arg(file)};
    default:
      break;
  }
  // The last resort below quotes the engine's own message, so it is used only when germanText
  // knows nothing better.
  if (const QString german = germanText(code, msg, file); !german.isEmpty()) return {Kind::Statement, german};
  return {
      Kind::Statement,
      QStringLiteral("Fehler in der Datenbank „%1“ (Meldung des Datenbankprogramms: „%2“).").arg(file, msg)};
}

}  // namespace

Database::Database(sqlite3* db, QString path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly), cache_(std::make_unique<StatementCache>(db)) {}

Database::~Database() { Close(); }

// One file on its way to being open: what the checks before the engine found,
// then the engine's handle and its answers. Closes the handle unless finish
// took it.
struct Database::Opening {
  QString path;
  QByteArray file;  // the mapped path, encoded for the file system
  QByteArray key;   // empty for an unencrypted file
  int flags = 0;
  bool exclusive = false;
  bool readOnly = false;
  sqlite3* db = nullptr;
  int openRc = SQLITE_OK;
  // Stays SQLITE_OK when the open itself failed, so openRc must be looked at first.
  int readRc = SQLITE_OK;

  Opening() = default;
  // Swapping with the fresh members leaves the source with a null handle, so its destructor closes
  // nothing and the connection has one owner.
  Opening(Opening&& o) noexcept { *this = std::move(o); }
  Opening& operator=(Opening&& o) noexcept {
    std::swap(path, o.path);
    std::swap(file, o.file);
    std::swap(key, o.key);
    flags = o.flags;
    exclusive = o.exclusive;
    readOnly = o.readOnly;
    std::swap(db, o.db);
    openRc = o.openRc;
    readRc = o.readRc;
    return *this;
  }
  ~Opening() {
    if (db) sqlite3_close_v2(db);
  }
};

Database::Opening Database::prepare(const QString& path, bool exclusive, bool readOnly,
                                    const QString& connect) {
  const QString real = mapPath(path);
  const QFileInfo info(real);
  // Also turns away a folder, which exists but is no file.
  if (!info.exists() || !info.isFile())
    throw DbError(Kind::FileNotFound,
                  QStringLiteral("Die Datenbankdatei „%1“ wurde nicht gefunden.").arg(displayPath(path)),
                  path);
  const QString name = shortName(path);
  QString password = passwordOf(connect);
  // An unencrypted file needs no key; an encrypted one is a whole number of pages.
  const bool plain = hasPlainHeader(real);
  // With a key the engine would try to decrypt plain pages and reject the file, so a password
  // given for an unencrypted file is ignored.
  if (plain) password.clear();
  // 512 bytes is SQLite's smallest page size: 4096 bytes pass, 1000 leave a remainder of 488 and
  // are refused. An empty file is refused here because SQLite would accept it as a new, empty
  // database.
  if (!plain && (info.size() == 0 || info.size() % 512 != 0))
    throw DbError(Kind::NotADatabase, QStringLiteral("Die Datei „%1“ ist keine Datenbank.").arg(name), path);
  if (!plain && password.isEmpty())
    throw DbError(
        Kind::WrongPassword,
        QStringLiteral("Die Datenbank „%1“ ist mit einem Kennwort geschützt (oder sie ist keine gültige "
                       "Datenbank); es wurde kein Kennwort angegeben.")
            .arg(name),
        path);
  Opening o;
  o.path = path;
  o.file = QFile::encodeName(real);
  o.key = password.toUtf8();
  o.flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  o.exclusive = exclusive;
  o.readOnly = readOnly;
  return o;
}

void Database::engineOpen(Opening& o) {
  // Each connection is used from one thread at a time.
  o.openRc = sqlite3_open_v2(o.file.constData(), &o.db, o.flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // The handle may exist even after a failure; it stays in o so that finish can read the message
  // from it and close it.
  if (o.openRc != SQLITE_OK) return;
  // The key must be set before the first read. This call does not test the password; a wrong one
  // shows up as SQLITE_NOTADB in readRc.
  if (!o.key.isEmpty()) sqlite3_key(o.db, o.key.constData(), int(o.key.size()));
  jet::registerTextFunctions(o.db);
  jet::registerExpressionFunctions(o.db);
  // Set ahead of the first read, so that this read too waits for another program's lock.
  sqlite3_busy_timeout(o.db, kBusyTimeoutMs);
  // This takes no lock by itself. It makes the connection keep the locks it gets later, which
  // finish relies on.
  if (o.exclusive) run(o.db, "PRAGMA locking_mode = EXCLUSIVE");
  // The first read derives the key from the password, which takes most of the time.
  o.readRc = run(o.db, "SELECT count(*) FROM sqlite_master");
}

std::shared_ptr<Database> Database::finish(Opening& o) {
  const QString name = shortName(o.path);
  // From here o no longer closes the handle: the failures below do it through openFailure, and on
  // success the new Database owns it.
  sqlite3* db = std::exchange(o.db, nullptr);
  if (o.openRc != SQLITE_OK) openFailure(db, Kind::Locked, cantOpenText(db, o.path), o.path);
  // A wrong key and a damaged file look the same to the engine, so the text names both. Without a
  // key the same code goes to describe.
  if (o.readRc == SQLITE_NOTADB && !o.key.isEmpty())
    openFailure(db, Kind::WrongPassword,
                QStringLiteral("Die Datenbank „%1“ lässt sich mit dem angegebenen Kennwort nicht öffnen: "
                               "Das Kennwort ist falsch, oder die Datei ist keine gültige Datenbank.")
                    .arg(name),
                o.path);
  if (o.readRc != SQLITE_OK) {
    auto [kind, text] = describe(o.readRc, QString::fromUtf8(sqlite3_errmsg(db)), name);
    openFailure(db, kind, text, o.path);
  }
  run(db, "PRAGMA temp_store = MEMORY");
  // A negative cache_size counts KiB instead of pages, so the memory limit does not depend on the
  // page size.
  run(db, (QByteArrayLiteral("PRAGMA cache_size = -") + QByteArray::number(kPageCacheKiB)).constData());
  // The empty transaction takes the write lock, and the exclusive locking mode keeps it after
  // COMMIT, so other programs stay out until the file is closed. A read-only connection cannot
  // take that lock and skips this.
  if (o.exclusive && !o.readOnly && run(db, "BEGIN EXCLUSIVE; COMMIT") != SQLITE_OK)
    openFailure(
        db, Kind::Locked,
        QStringLiteral("Die Datenbank „%1“ wird gerade von einem anderen Programm benutzt.").arg(name),
        o.path);
  return std::shared_ptr<Database>(new Database(db, o.path, o.readOnly));
}

std::shared_ptr<Database> Database::open(const QString& path, bool exclusive, bool readOnly,
                                         const QString& connect) {
  Opening o = prepare(path, exclusive, readOnly, connect);
  engineOpen(o);
  return finish(o);
}

std::vector<std::shared_ptr<Database>> Database::openAll(const std::vector<OpenRequest>& requests) {
  // The constructor starts the opens together and take collects them, so the wait is nearer to the
  // slowest file than to the sum.
  return PendingAll(requests).take();
}

std::vector<std::shared_ptr<Database>> Database::openAll(const std::vector<OpenRequest>& requests,
                                                         std::unique_ptr<PendingAll> prepared) {
  // The prepared set counts only if it was made for the same requests in the same order.
  if (prepared && prepared->requests() == requests) {
    // An error in here may date from when the set was started, so it is dropped and the files are
    // opened afresh; a failure that persists is thrown by that second attempt.
    try {
      return prepared->take();
    } catch (const Error&) {
    }
  }
  prepared.reset();  // what it still holds is closed before the files open again
  return openAll(requests);
}

Database::Pending::Pending(OpenRequest request)
    : request_(std::move(request)), opening_(std::async(std::launch::async, [r = request_] {
        // An exception thrown by prepare is kept in the future and comes out in take, on the
        // caller's thread.
        auto o = std::make_unique<Opening>(prepare(r.path, r.exclusive, r.readOnly, r.connect));
        engineOpen(*o);
        return o;
      })) {}

Database::Pending::~Pending() = default;  // waits for the thread; the Opening closes its handle

// get waits for the thread and empties the future, so this works once per Pending. The Opening it
// returns lives until finish is done.
std::shared_ptr<Database> Database::Pending::take() { return finish(*opening_.get()); }

Database::PendingAll::PendingAll(const std::vector<OpenRequest>& requests) {
  // The threads start here, as each Pending is constructed.
  for (const OpenRequest& r : requests) pending_.push_back(std::make_unique<Pending>(r));
}

std::vector<Database::OpenRequest> Database::PendingAll::requests() const {
  std::vector<OpenRequest> r;
  for (const auto& p : pending_) r.push_back(p->request());
  return r;
}

std::vector<std::shared_ptr<Database>> Database::PendingAll::take() {
  // In order: the first failure is thrown, and the opens after it are closed
  // when this set ends.
  std::vector<std::shared_ptr<Database>> opened;
  for (const auto& p : pending_) opened.push_back(p->take());
  // Leaves the set empty: a later take or requests() gives an empty list.
  pending_.clear();
  return opened;
}

std::shared_ptr<Database> Database::create(const QString& path, const QString& password) {
  // SQLITE_OPEN_CREATE would also open an existing file, so this test is what protects one.
  // prepare cannot be used here, since it demands that the file exists.
  if (QFileInfo::exists(mapPath(path)))
    throw DbError(Kind::Statement,
                  QStringLiteral("Die Datenbankdatei „%1“ gibt es schon.").arg(displayPath(path)), path);
  Opening o;
  o.path = path;
  o.file = QFile::encodeName(mapPath(path));
  o.key = password.toUtf8();
  o.flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  engineOpen(o);
  auto db = finish(o);
  // Setting up the connection writes nothing, so the file would stay at 0 bytes and prepare would
  // refuse it later. This write stores the first page.
  if (run(db->db_, "PRAGMA user_version = 1") != SQLITE_OK) db->fail(QStringLiteral("(Datenbank anlegen)"));
  return db;
}

// May be called repeatedly, as the destructor does after an explicit Close. The cached statements
// go while the handle is still valid; afterwards the null db_ makes handle() throw.
void Database::Close() {
  if (!db_) return;
  cache_->clear();
  sqlite3_close_v2(db_);  // statements still held by recordsets are finalized by them
  db_ = nullptr;
}

sqlite3* Database::handle() const {
  if (!db_)
    throw DbError(Kind::Closed, QStringLiteral("Die Datenbank „%1“ ist geschlossen.").arg(fileName()), path_);
  return db_;
}

QString Database::fileName() const { return shortName(path_); }

// Reports the connection's last error, so it has to be called before another engine call on this
// connection replaces it.
void Database::fail(const QString& statement) const {
  auto [kind, text] =
      describe(sqlite3_extended_errcode(handle()), QString::fromUtf8(sqlite3_errmsg(db_)), fileName());
  if (!statement.isEmpty()) text += QStringLiteral("\nAnweisung: ") + statement;
  throw DbError(kind, text, path_, statement);
}

bool Database::isTextColumn(const QString& column) const {
  // SQLite raises schema_version when the schema changes, so the field types are read again only
  // if it differs from the last one seen. The statements here bypass translate, which would call
  // back into this method.
  Statement version(*this, QStringLiteral("PRAGMA schema_version"), {});
  version.step();
  const qint64 v = version.int64(0);
  if (v != schemaVersion_) {
    textColumns_.clear();
    for (const QString& table : tableNames()) {
      Statement info(*this, QStringLiteral("PRAGMA table_info(%1)").arg(jet::quoteName(table)), table);
      while (info.step()) {
        const QString type = info.value(2).toString().toUpper();
        // INT is tested first, as SQLite does when it derives a column's affinity: a type
        // containing both INT and CHAR is a number.
        const bool text = !type.contains(QLatin1String("INT")) &&
                          (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
                           type.contains(QLatin1String("TEXT")));
        const QString key = info.value(1).toString().toLower();
        // Fields are known by name without their table, so a name counts as text only if it is
        // text wherever it occurs: TEXT in one table and INTEGER in another gives false.
        textColumns_[key] = textColumns_.value(key, true) && text;
      }
    }
    // Stored last, so a rebuild broken off by an exception is repeated at the next call.
    schemaVersion_ = v;
  }
  return textColumns_.value(column.toLower(), false);
}

jet::Translation Database::translate(const QString& jetSql, const DbParams& params) const {
  return jet::translate(jetSql, params, [this](const QString& column) { return isTextColumn(column); });
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& sqlOrTableName, RecordsetType type,
                                                   const DbParams& params) {
  // Called for its check alone: a closed database is reported before anything else happens.
  handle();
  QString source = sqlOrTableName.trimmed();
  // A table or view name such as Kunden becomes SELECT * FROM [Kunden]; other text is taken as
  // SQL.
  if (tableExists(source)) source = QStringLiteral("SELECT * FROM [%1]").arg(source);
  // shared_from_this requires that the Database is itself held by a shared_ptr, as finish returns
  // it.
  auto impl = std::make_unique<Recordset::Impl>(shared_from_this(), sqlOrTableName, source, type, params);
  return std::make_shared<Recordset>(std::move(impl));
}

qint64 Database::Execute(const QString& sql, const DbParams& params) {
  const jet::Translation t = translate(sql, params);
  const QString verb = jet::statementVerb(t);
  if (verb == QLatin1String("SELECT"))
    throw DbError(
        Kind::Statement,
        QStringLiteral("Eine Auswahlabfrage lässt sich nicht ausführen; sie wird als Recordset geöffnet.\n"
                       "Anweisung: %1")
            .arg(sql),
        path_, sql);
  Statement s(*this, t.sql(), sql);
  s.bindAll(t.params);
  // Rows a statement may return are passed over, because it has finished only when step reports
  // the end.
  while (s.step()) {
  }
  noteChange();
  const bool dml = verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") ||
                   verb == QLatin1String("DELETE") || verb == QLatin1String("REPLACE");
  // sqlite3_changes keeps the count of the last data change, so a CREATE TABLE after an UPDATE of
  // five rows would report 5; other verbs therefore give 0.
  return dml ? sqlite3_changes(db_) : 0;
}

void Database::BeginTrans() {
  // IMMEDIATE takes the write lock now, so a busy file is noticed here and not halfway through the
  // changes; a read-only connection cannot take it. Two calls in a row send BEGIN IMMEDIATE and
  // SAVEPOINT jet_1, and the matching commits send RELEASE jet_1 and COMMIT.
  const QString sql = transactionDepth_ == 0 ? QString::fromLatin1(readOnly_ ? "BEGIN" : "BEGIN IMMEDIATE")
                                             : QStringLiteral("SAVEPOINT jet_%1").arg(transactionDepth_);
  Statement(*this, sql, QStringLiteral("BeginTrans")).step();
  ++transactionDepth_;
}

void Database::CommitTrans() {
  if (transactionDepth_ == 0)
    throw DbError(Kind::Statement,
                  QStringLiteral("CommitTrans ohne BeginTrans in der Datenbank „%1“.").arg(fileName()),
                  path_);
  const int level = transactionDepth_ - 1;
  Statement(*this, level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE jet_%1").arg(level),
            QStringLiteral("CommitTrans"))
      .step();
  // Lowered only after the engine agreed: when COMMIT fails because the file is busy, the
  // transaction is still open and can be committed again or rolled back.
  --transactionDepth_;
}

void Database::Rollback() {
  if (transactionDepth_ == 0)
    throw DbError(Kind::Statement,
                  QStringLiteral("Rollback ohne BeginTrans in der Datenbank „%1“.").arg(fileName()), path_);
  const int level = transactionDepth_ - 1;
  if (level == 0) {
    Statement(*this, QStringLiteral("ROLLBACK"), QStringLiteral("Rollback")).step();
  } else {
    // ROLLBACK TO undoes the changes but leaves the savepoint standing, so RELEASE must follow to
    // bring the engine back to the level counted here.
    Statement(*this, QStringLiteral("ROLLBACK TO jet_%1").arg(level), QStringLiteral("Rollback")).step();
    Statement(*this, QStringLiteral("RELEASE jet_%1").arg(level), QStringLiteral("Rollback")).step();
  }
  --transactionDepth_;
  noteChange();
  // Listeners are told last, when the data is restored and the depth already lowered.
  for (RollbackListener* listener : rollbackListeners_) listener->rolledBack();
}

// NOCASE folds ASCII letters only: KUNDEN finds Kunden, but a name with Ä is not found by one with
// ä.
bool Database::tableExists(const QString& name) const {
  Statement s(*this,
              QStringLiteral(
                  "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE"),
              QStringLiteral("(Tabelle suchen)"));
  s.bind(1, name);
  return s.step();
}

QStringList Database::tableNames() const {
  // Leaves out SQLite's internal tables. substr is used because the underscore would be a wildcard
  // in LIKE.
  Statement s(*this,
              QStringLiteral(
                  "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
                  "ORDER BY rowid"),
              QStringLiteral("(Tabellen auflisten)"));
  QStringList names;
  while (s.step()) names << s.value(0).toString();
  return names;
}

QStringList Database::fieldNames(const QString& table) const {
  Statement s(*this, QStringLiteral("PRAGMA table_info(%1)").arg(jet::quoteName(table)), table);
  QStringList names;
  while (s.step()) names << s.value(1).toString();
  if (names.isEmpty())
    throw DbError(
        Kind::NoSuchTable,
        QStringLiteral("Die Tabelle „%1“ gibt es in der Datenbank „%2“ nicht.").arg(table, fileName()),
        path_);
  return names;
}

QList<Database::SchemaObject> Database::schemaObjects() const {
  // Indexes that SQLite creates itself for UNIQUE or PRIMARY KEY have NULL in the sql column,
  // which gives an empty text.
  Statement s(*this, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"),
              QStringLiteral("(Schema lesen)"));
  QList<SchemaObject> objects;
  while (s.step())
    objects.push_back(
        {s.value(0).toString(), s.value(1).toString(), s.value(2).toString(), s.value(3).toString()});
  return objects;
}

QString Database::integrityCheck() const {
  // A sound file gives the single line "ok", otherwise there is a line for each problem found.
  Statement s(*this, QStringLiteral("PRAGMA integrity_check"), QStringLiteral("(Datenbank prüfen)"));
  QStringList lines;
  while (s.step()) lines << s.value(0).toString();
  return lines.join(u'\n');
}

// If BeginTrans throws, the object does not come into being and its destructor does not run, so no
// rollback is sent without a begin. Nested objects must end in reverse order, since commit and
// rollback act on the innermost level.
Transaction::Transaction(std::shared_ptr<Database> db) : db_(std::move(db)) { db_->BeginTrans(); }

Transaction::~Transaction() {
  if (!done_) tryStep([this] { db_->Rollback(); });
}

void Transaction::commit() {
  db_->CommitTrans();
  // Not reached when CommitTrans throws, so the destructor then rolls back.
  done_ = true;
}

ReadSnapshot::ReadSnapshot(Database& db) {
  sqlite3* h = db.isOpen() ? db.handle() : nullptr;
  // Holds one read transaction so that several reads see the same state. With a transaction
  // already open it starts none and leaves ending it to its owner. transactionDepth_ is not
  // raised, so BeginTrans must not be called meanwhile: at depth 0 it would send a second BEGIN,
  // which SQLite refuses.
  if (h && sqlite3_get_autocommit(h) && run(h, "BEGIN") == SQLITE_OK) db_ = h;
}

// Uses the raw handle, so the Database must stay open until then. The autocommit test skips the
// COMMIT when the transaction has already ended.
ReadSnapshot::~ReadSnapshot() {
  // Nothing was written, so ending it cannot lose anything.
  if (db_ && !sqlite3_get_autocommit(db_)) run(db_, "COMMIT");
}

}  // namespace plat
