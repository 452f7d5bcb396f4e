// Finding rows: by key (bookmarks), by field values (locate), and the row to
// return to after the rows were read anew.

#include <algorithm>

#include "db/Dataset.h"
#include "db/DatasetValues.h"

namespace pcp::db {

Bookmark Dataset::bookmark() const {
  Bookmark mark;
  // With no current row the Bookmark stays as default-constructed.
  if (current_ < 0) return mark;
  mark.row = current_;
  // With no key fields the key list stays empty, and the bookmark is only a position that
  // gotoBookmark follows by index.
  for (const QString& key : keyFieldNames_) mark.key << fieldValue(key);
  return mark;
}

bool Dataset::gotoBookmark(const Bookmark& mark) {
  requireOpen();
  if (!mark.isValid()) return false;
  if (mark.key.isEmpty()) {
    if (mark.row >= recordCount()) return false;
    moveTo(mark.row);
    return true;
  }
  return locate(keyFieldNames_, mark.key);
}

int Dataset::findRow(const QStringList& fields, const QVariantList& values, bool caseInsensitive) const {
  if (fields.size() != values.size()) throw DatasetError(QStringLiteral("Locate: campos e valores não correspondem."));
  std::vector<int> indexes;
  QVariantList wanted;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    indexes.push_back(requireField(fields[i]));
    // The wanted values are converted to each field's declared type before comparing, so they
    // match cells of that type. A value that does not convert throws from here.
    wanted << normalizedValue(values[i], field(indexes.back()).type);
  }
  // A linear scan where the first match wins, so duplicate keys find the lowest row.
  for (int row = 0; row < recordCount(); ++row) {
    const QVariant* rowValues = cellsOf(rows_[size_t(row)]);
    bool matches = true;
    for (size_t i = 0; i < indexes.size() && matches; ++i) {
      matches = sameValue(rowValues[indexes[i]], wanted.at(qsizetype(i)), caseInsensitive);
    }
    if (matches) return row;
  }
  return -1;
}

bool Dataset::locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive) {
  requireOpen();
  checkBrowseMode();
  const int row = findRow(fields, values, caseInsensitive);
  if (row < 0) return false;
  bof_ = eof_ = false;
  setCurrent(row);
  return true;
}

bool Dataset::locate(const QString& field, const QVariant& value, bool caseInsensitive) {
  return locate(QStringList{field}, QVariantList{value}, caseInsensitive);
}

// Picks the row to return to after the rows were read again: the row whose key matches, otherwise
// the old position clamped. For example, old row 7 with 5 rows left gives row 4.
int Dataset::rowAfterReset(const Bookmark& before, int rowBefore) const {
  if (rows_.empty()) return -1;
  if (!before.key.isEmpty()) {
    const int row = findRow(keyFieldNames_, before.key);
    if (row >= 0) return row;
  }
  return std::clamp(rowBefore, 0, recordCount() - 1);
}

}  // namespace pcp::db
