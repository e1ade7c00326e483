// A database file in place of a Jet database opened through DAO: an SQLCipher
// file keyed by the password of the Jet connect string, which runs Jet SQL as
// the callers write it (translated by JetSql) with every value bound.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <future>
#include <memory>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"

struct sqlite3;

namespace plat {

class Recordset;
class StatementCache;

enum class RecordsetType {
  Dynaset,   // updatable keyset cursor (read-only for joins, DISTINCT, GROUP BY, aggregates)
  Snapshot,  // read-only
};
inline constexpr RecordsetType dbOpenDynaset = RecordsetType::Dynaset;
inline constexpr RecordsetType dbOpenSnapshot = RecordsetType::Snapshot;

// Values for bound parameters: one per "?" in the SQL text, in order. An invalid
// QVariant binds Null; bool binds -1 / 0 as Jet stores Yes/No values.
using DbParams = QVariantList;

// Told after a Rollback, so that an open cursor drops the rows the rollback undid.
class RollbackListener {
 public:
  virtual ~RollbackListener() = default;
  virtual void rolledBack() = 0;
};

class Database : public std::enable_shared_from_this<Database> {
  // One file on its way to being open (Database.cpp).
  struct Opening;

 public:
  // How long a statement waits for a lock that another program holds on the
  // file before it fails with DbError Locked (and changes nothing).
  static constexpr int kBusyTimeoutMs = 3000;
  // Decrypted pages kept per connection: both directions of a 412 000-headword
  // dictionary with their index ranges fit, so switching between them reads
  // nothing again; more would mostly hold article texts read once per page.
  static constexpr int kPageCacheKiB = 16384;

  // Paths are taken as the programs build them and mapped inside (Paths.h).
  // Opens an existing database file (DAO's OpenDatabase). connect is a Jet
  // connect string; the text after ";pwd=" (any case, up to the end of the
  // string) is the password, and an empty or missing password opens an
  // unencrypted file. A file without encryption also opens with a password.
  // exclusive keeps other programs out while it is open; readOnly refuses writes.
  // Throws DbError (FileNotFound, WrongPassword, NotADatabase, Locked).
  static std::shared_ptr<Database> open(const QString& path, bool exclusive = false, bool readOnly = false,
                                        const QString& connect = {});
  // The arguments of open, for opening several files at once.
  struct OpenRequest {
    QString path;
    bool exclusive = false;
    bool readOnly = false;
    QString connect;
    bool operator==(const OpenRequest&) const = default;
  };
  // Opens the files of requests at the same time, each on a thread of its own
  // (deriving an encrypted file's key takes most of its open time), and
  // returns them in the order of requests. Each opens as open opens it; when
  // any fails, the others are closed again and the error of the first failing
  // request in that order is thrown, the DbError open would throw for it.
  static std::vector<std::shared_ptr<Database>> openAll(const std::vector<OpenRequest>& requests);
  class PendingAll;
  // openAll, taking the opens prepared ahead when they were started for the
  // same requests and all succeeded; otherwise (also when one failed) the
  // files open anew, so that an error is that of this moment.
  static std::vector<std::shared_ptr<Database>> openAll(const std::vector<OpenRequest>& requests,
                                                        std::unique_ptr<PendingAll> prepared);
  // An open running on a thread of its own, for a file needed a little later.
  // take waits for it and gives the database, or throws the DbError open
  // would throw; an open never taken is closed when the Pending ends.
  class Pending {
   public:
    explicit Pending(OpenRequest request);
    ~Pending();
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    const OpenRequest& request() const { return request_; }
    std::shared_ptr<Database> take();

   private:
    OpenRequest request_;
    std::future<std::unique_ptr<Opening>> opening_;
  };
  // Opens of several files started at once, one Pending each. take gives the
  // databases in the order of the requests, or throws the DbError of the
  // first that fails, as openAll does.
  class PendingAll {
   public:
    explicit PendingAll(const std::vector<OpenRequest>& requests);
    std::vector<OpenRequest> requests() const;
    std::vector<std::shared_ptr<Database>> take();

   private:
    std::vector<std::unique_ptr<Pending>> pending_;
  };
  // Creates a new, empty database file, encrypted with password unless it is
  // empty. An existing file of that name is an error (DbError Statement).
  static std::shared_ptr<Database> create(const QString& path, const QString& password);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // A recordset on a Jet SQL SELECT or on a table given by its name alone.
  // Values for "?" come from params. Criteria and SQL keep Jet's meaning:
  // True/False (a comparison or NOT used as a value is -1 or 0), LIKE with
  // * ? # [..], "&" taking Null for empty text and "+" joining two texts, text
  // compared and sorted without regard to case (German umlauts next to their base
  // letters), also through an expression or between literals; rows of a query without
  // ORDER BY come in insertion order. The recordset keeps this database alive.
  // An index on the ORDER BY column and on columns searched with LIKE "abc*"
  // (CREATE INDEX ... ON t (Sorthaupt)) keeps large selections fast.
  std::shared_ptr<Recordset> OpenRecordset(const QString& sqlOrTableName,
                                           RecordsetType type = RecordsetType::Dynaset,
                                           const DbParams& params = {});
  // Runs one action statement (DELETE, INSERT, UPDATE, CREATE/DROP TABLE or
  // INDEX, ALTER TABLE) and returns the number of rows it affected. Jet DDL types
  // (COUNTER, TEXT(n), MEMO, YESNO, LONG, DOUBLE, DATETIME, ...) are mapped; text
  // columns get the JET collation. A SELECT is refused (DbError Statement).
  qint64 Execute(const QString& sql, const DbParams& params = {});

  // Transactions as DAO's workspace has them; they nest (up to any depth).
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  int transactionDepth() const { return transactionDepth_; }
  // For the layer itself: the open recordsets that are told of a Rollback.
  void addRollbackListener(RollbackListener* listener) { rollbackListeners_.push_back(listener); }
  void removeRollbackListener(RollbackListener* listener) { std::erase(rollbackListeners_, listener); }

  bool tableExists(const QString& name) const;
  // Names of the user tables, in the order they were created.
  QStringList tableNames() const;
  // Field names of a table in their order; DbError NoSuchTable for an unknown table.
  QStringList fieldNames(const QString& table) const;

  // One entry of the file's schema, read without running any of it: its kind
  // ("table", "index", "view", "trigger"), its name, the table it belongs to
  // and the statement that created it (empty for the engine's own indexes).
  struct SchemaObject {
    QString type;
    QString name;
    QString tableName;
    QString sql;
  };
  QList<SchemaObject> schemaObjects() const;
  // The engine's full check of the file: "ok", or the problems it found.
  QString integrityCheck() const;

  // The path as given to open/create, and its file name alone (for messages).
  const QString& path() const { return path_; }
  QString fileName() const;
  bool readOnly() const { return readOnly_; }

  // Closes the file; later calls on it or on its recordsets throw DbError Closed.
  void Close();
  bool isOpen() const { return db_ != nullptr; }

  // For the layer itself: the engine handle, the statement cache and a counter
  // that rises with every write through this database (recordsets refetch their
  // current row when it changed).
  sqlite3* handle() const;
  StatementCache& statements() const { return *cache_; }
  quint64 changeCount() const { return changeCount_; }
  void noteChange() { ++changeCount_; }
  // A DbError for the engine's last failure on this database, naming the statement.
  [[noreturn]] void fail(const QString& statement) const;
  // Jet SQL to engine SQL, with LIKE narrowed on columns that hold text.
  jet::Translation translate(const QString& jetSql, const DbParams& params) const;
  // Whether every table that has this column declares it as text.
  bool isTextColumn(const QString& column) const;

 private:
  Database(sqlite3* db, QString path, bool readOnly);
  // Opening a file in three steps: the checks before the engine sees it
  // (they throw), the engine's part (on any thread; it never throws) and the
  // judgement of the engine's answers with the open database as its result.
  static Opening prepare(const QString& path, bool exclusive, bool readOnly, const QString& connect);
  static void engineOpen(Opening& o);
  static std::shared_ptr<Database> finish(Opening& o);

  sqlite3* db_ = nullptr;
  QString path_;
  bool readOnly_ = false;
  int transactionDepth_ = 0;
  quint64 changeCount_ = 0;
  std::unique_ptr<StatementCache> cache_;
  std::vector<RollbackListener*> rollbackListeners_;
  mutable qint64 schemaVersion_ = -1;
  mutable QHash<QString, bool> textColumns_;
};

// A transaction that rolls back unless committed: for a write of several rows
// that must succeed or leave the old rows (rewriting a table).
class Transaction {
 public:
  explicit Transaction(std::shared_ptr<Database> db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  std::shared_ptr<Database> db_;
  bool done_ = false;
};

// Several reads that see one state of the file and take its read lock once:
// for drawing a run of rows. Outside a transaction it opens a read-only one
// and ends it when it goes; inside one it does nothing. No write may run
// while it stands.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Database& db);
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace plat
