/*
 * Builds a database error by turning its kind into the Jet/DAO number that the base Error carries
 * beside the text.
 */
#include "platform/db/DbError.h"

namespace plat {

// The base is initialised before kind_, so the number must come from the parameter.
DbError::DbError(Kind kind, QString text, QString file, QString statement)
    : Error(std::move(text), numberOf(kind)),
      kind_(kind),
      file_(std::move(file)),
      statement_(std::move(statement)) {}

int DbError::numberOf(Kind kind) {
  switch (kind) {
    case Kind::FileNotFound:
      return 3024;
    case Kind::WrongPassword:
      return 3031;
    case Kind::NotADatabase:
      return 3343;
    case Kind::Locked:
      return 3045;
    case Kind::NoSuchTable:
      return 3078;
    case Kind::NoSuchField:
      return 3265;
    case Kind::NoCurrentRecord:
      return 3021;
    case Kind::RecordDeleted:
      return 3167;
    case Kind::NotUpdatable:
      return 3027;
    case Kind::NoEditMode:
      return 3020;
    case Kind::InvalidArgument:
      return 3001;
    case Kind::BadPattern:
      return 3075;
    case Kind::Closed:
      return 3420;
    // Leaves the switch for the shared 3000 below, which also catches a value outside the
    // enumerators.
    case Kind::Statement:
      break;
  }
  return 3000;
}

}  // namespace plat
