#pragma once
// What the database lets the current user do with records, as the plant's
// permission package answers it. Read anew whenever a form shows or opens a
// record, never cached across shows.

#include <QVariant>

#include "db/Connection.h"

namespace pcp::framework {

struct Permissions {
  bool noInsert = false;  // NO_Insert
  bool noUpdate = false;  // NO_Update
  bool noDelete = false;  // NO_Delete

  // Each flag is set exactly when its answer equals 1; Null counts as allowed.
  static Permissions fromAnswers(const QVariant& noInsert, const QVariant& noUpdate, const QVariant& noDelete);
  // One throw-away query on the connection. Throws DbError.
  static Permissions read(const db::Connection& connection);

  bool operator==(const Permissions&) const = default;
};

}  // namespace pcp::framework
