// A recordset as DAO has it: a keyset cursor over the rows of a query (row ids
// collected in query order when opened, each row read when it becomes current),
// with DAO's navigation, Find methods with Jet criteria, and AddNew/Edit/Update.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/db/Database.h"

namespace plat {

enum class EditMode { None, Edit, AddNew };

class Recordset {
 public:
  // Opened by Database::OpenRecordset.
  struct Impl;
  explicit Recordset(std::unique_ptr<Impl> impl);
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // --- Position (as DAO; EOF is the C library's macro, hence Bof/Eof) ---
  // Bof: before the first row; Eof: after the last; both for an empty recordset.
  bool Bof() const;
  bool Eof() const;
  // These throw DbError NoCurrentRecord as DAO does: MoveFirst/MoveLast on an
  // empty recordset, MoveNext at Eof, MovePrevious at Bof. Moving past the last
  // (first) row sets Eof (Bof). Moving drops a pending AddNew/Edit.
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // Moves rows forward (negative: back) from the current row.
  void Move(int rows);
  // 0-based position of the current row; -1 when there is none (Bof, Eof, deleted).
  int AbsolutePosition() const;
  // DbError InvalidArgument unless 0 <= position < RecordCount().
  void setAbsolutePosition(int position);
  // The number of rows. Always exact (the keyset is complete when the recordset
  // opens), so it equals DAO's count after MoveLast; rows added by this recordset
  // count at once, deleted ones no longer.
  int RecordCount() const;

  // --- Find (DAO's FindFirst/FindNext/FindPrevious/FindLast) ---
  // criteria is a Jet WHERE condition on the recordset's table ("ID = ?",
  // "Sorthaupt LIKE ?", "Titel = 'x' AND Lexikon = ?"), values bound from params.
  // A match becomes the current row and NoMatch() is false; without a match
  // NoMatch() is true and the current row stays where it was. FindFirst searches
  // from the first row, FindNext from the row after the current one (from the
  // first when there is none), FindPrevious backwards from the row before the
  // current one, FindLast backwards from the last row. An invalid criterion or
  // LIKE pattern throws DbError (BadPattern, NoSuchField, Statement).
  void FindFirst(const QString& criteria, const DbParams& params = {});
  void FindNext(const QString& criteria, const DbParams& params = {});
  void FindPrevious(const QString& criteria, const DbParams& params = {});
  void FindLast(const QString& criteria, const DbParams& params = {});
  bool NoMatch() const;

  // --- Fields (names without regard to case, as Jet) ---
  // The value of a field of the current row (or of the row being edited/added).
  // Null is an invalid QVariant, never the empty text. Whole numbers come as
  // qint64, Yes/No fields as bool, DATETIME fields as QDateTime, others as stored.
  // DbError NoSuchField for an unknown name, NoCurrentRecord without a current
  // row, RecordDeleted on a deleted row.
  QVariant Field(const QString& name) const;
  QVariant Field(int index) const;
  // Sets a field of the row being edited or added (DbError NoEditMode otherwise;
  // NotUpdatable for a read-only recordset or a computed field).
  void setField(const QString& name, const QVariant& value);
  void setField(int index, const QVariant& value);
  int FieldCount() const;
  QString FieldName(int index) const;
  QStringList FieldNames() const;
  bool hasField(const QString& name) const;

  // --- Changes ---
  // Begins a new row. Its AutoNumber field (the table's INTEGER PRIMARY KEY,
  // COUNTER in Jet DDL, usually "ID") already holds its number and can be read
  // before Update; a cancelled AddNew uses the number up, as Jet does. Setting
  // that field yourself (copying rows with their IDs) stores your value.
  void AddNew();
  // Begins editing the current row.
  void Edit();
  // Stores the new or edited row. After AddNew the current row stays the one
  // before AddNew (as DAO); the new row is appended to this recordset's rows and
  // LastModified() names it.
  void Update();
  // Drops a pending AddNew or Edit.
  void CancelUpdate();
  // Deletes the current row; it is then no longer in the recordset and there is
  // no current row until the next move (MoveNext goes to the row after it).
  void Delete();
  EditMode editMode() const;
  bool Updatable() const;

  // --- Bookmarks and the rest ---
  // The current row's bookmark (its row id); DbError NoCurrentRecord without one.
  qint64 Bookmark() const;
  // Makes the row with this bookmark current; DbError InvalidArgument if it is
  // not (or no longer) in the recordset.
  void setBookmark(qint64 bookmark);
  // The bookmark of the row last stored by Update (added or edited).
  qint64 LastModified() const;
  // Runs the query again; the first row becomes current.
  void Requery();
  // Releases the rows; any later call throws DbError Closed.
  void Close();
  bool isOpen() const;

  const std::shared_ptr<Database>& database() const;
  // The Jet SQL the recordset was opened with.
  const QString& source() const;

 private:
  std::unique_ptr<Impl> d;
};

}  // namespace plat
