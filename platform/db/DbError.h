// The error of the database layer: a plat::Error whose German text names the
// file (and, for a failed statement, the statement), with a kind for callers
// that tell failures apart and the Jet/DAO error number as number().
#pragma once

#include "platform/core/Error.h"

namespace plat {

class DbError : public Error {
 public:
  enum class Kind {
    FileNotFound,     // 3024: the database file does not exist
    WrongPassword,    // 3031: the file is encrypted and the password does not open it
    NotADatabase,     // 3343: the file is no database (or damaged)
    Locked,           // 3045: the file is in use / locked by another program
    NoSuchTable,      // 3078: a table or query named in a statement does not exist
    NoSuchField,      // 3265: a field named in a statement or by Field() does not exist
    NoCurrentRecord,  // 3021: BOF or EOF, or an empty recordset
    RecordDeleted,    // 3167: the current record was deleted
    NotUpdatable,     // 3027: snapshot, read-only database or query, or a computed field
    NoEditMode,       // 3020: Update or setField without AddNew or Edit
    InvalidArgument,  // 3001: position, bookmark or other argument out of range
    BadPattern,       // 3075: malformed LIKE pattern or criteria text
    Closed,           // 3420: the recordset or database was closed
    Statement,        // 3000: any other failure of a statement (text has the engine's message)
  };

  DbError(Kind kind, QString text, QString file = {}, QString statement = {});

  Kind kind() const { return kind_; }
  // The file the error concerns (path as given to open); empty when unknown.
  const QString& file() const { return file_; }
  // The statement (as the caller wrote it) that failed; empty when none.
  const QString& statement() const { return statement_; }

  static int numberOf(Kind kind);

 private:
  Kind kind_;
  QString file_;
  QString statement_;
};

}  // namespace plat
