#pragma once
// The WHERE of an update object's modify and delete that must not overwrite
// another planner's change: the key and the old value of every column the
// save writes, compared with the column as the screen's query reads it,
// null-safe (an empty text counts as null, as Oracle has it). A second save
// of the same row then touches no row and the dataset raises its stale-row
// error.

#include <QString>
#include <vector>

namespace pcp::db {

// One column a save writes: what it is set to, how the screen's query reads
// it (so the old value compares with what the person saw) and the old value
// as the statement sees it.
struct WrittenColumn {
  QString name;
  QString newValue;
  QString asRead;
  QString oldValue;
  bool text = false;
};

// Written as :NAME, read as the column itself.
WrittenColumn writtenColumn(const QString& name);
WrittenColumn writtenText(const QString& name);

// "NAME = newValue" for each column, for an UPDATE's SET.
QString assignmentsOf(const std::vector<WrittenColumn>& columns);
// The row as it was read: its key and every written column, null-safe.
QString unchangedSinceRead(const QString& keyColumn, const std::vector<WrittenColumn>& columns);

}  // namespace pcp::db
