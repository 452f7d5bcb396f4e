// Cached updates: writing the posted changes through the update object,
// marking them done after the caller's commit, or undoing them all.

#include <algorithm>

#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace pcp::db {

namespace {

// A procedure call reports no affected rows of its own; what it wrote is the
// procedure's business.
bool isProcedureBlock(const QString& sql) {
  return sql.trimmed().startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive);
}

}  // namespace

bool Dataset::updatesPending() const {
  if (!deleted_.empty()) return true;
  return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.status != UpdateStatus::Unmodified; });
}

QVariantMap Dataset::bindsFor(const Row& row) const {
  QVariantMap binds;
  for (int i = 0; i < fieldCount(); ++i) {
    const QString name = fields_[size_t(i)].def.name.toUpper();
    binds.insert(name, cellsOf(row)[i]);
    binds.insert(QStringLiteral("OLD_") + name, originalValue(row, i));
  }
  return binds;
}

void Dataset::applyRow(const Row& row) {
  const QString& sql = row.status == UpdateStatus::Inserted   ? updates_.insertSql
                       : row.status == UpdateStatus::Modified ? updates_.modifySql
                                                              : updates_.deleteSql;
  Query query(connection_, sql);
  query.bind(bindsFor(row));
  query.exec();
  if (row.status != UpdateStatus::Inserted && !isProcedureBlock(sql) && query.rowsAffected() == 0) {
    throw StaleRowError();
  }
}

void Dataset::applyUpdates() {
  requireOpen();
  if (!hasUpdateObject_ || cachedOnly_) {
    throw DatasetError(QStringLiteral("Este conjunto de dados não grava suas alterações no banco de dados."));
  }
  checkBrowseMode();
  std::vector<const Row*> pending;
  for (const Row& row : rows_) {
    if (row.status != UpdateStatus::Unmodified) pending.push_back(&row);
  }
  for (const Row& row : deleted_) pending.push_back(&row);
  std::sort(pending.begin(), pending.end(), [](const Row* a, const Row* b) { return a->changeOrder < b->changeOrder; });
  for (const Row* row : pending) applyRow(*row);
}

void Dataset::commitUpdates() {
  requireOpen();
  if (isEditing()) throw DatasetError(QStringLiteral("Grave ou cancele o registro antes de confirmar as atualizações."));
  for (size_t i = 0; i < rows_.size(); ++i) {
    Row& row = rows_[i];
    row.status = UpdateStatus::Unmodified;
    row.original.clear();
    row.baseOrder = int(i);
  }
  deleted_.clear();
}

void Dataset::cancelUpdates() {
  requireOpen();
  cancel();
  const Bookmark position = bookmark();
  const int rowBefore = current_;
  notify([](DatasetObserver& o) { o.aboutToReset(); });

  std::erase_if(rows_, [](const Row& row) { return row.status == UpdateStatus::Inserted; });
  for (Row& row : deleted_) rows_.push_back(std::move(row));
  deleted_.clear();
  // Rows keep their relative order between commits, so the order of the last
  // open or commit puts the deleted ones back where they were.
  std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.baseOrder < b.baseOrder; });
  for (int i = 0; i < recordCount(); ++i) {
    Row& row = rows_[size_t(i)];
    if (row.status == UpdateStatus::Unmodified) continue;
    setValues(row, row.original);
    row.original.clear();
    row.status = UpdateStatus::Unmodified;
    runCalcFields(i);
  }

  notify([](DatasetObserver& o) { o.reset(); });
  bof_ = eof_ = rows_.empty();
  enterRow(rowAfterReset(position, rowBefore));
}

}  // namespace pcp::db
