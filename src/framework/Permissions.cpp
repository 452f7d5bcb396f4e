/*
 * Reads the insert, update and delete bans from the database's permission package in one query and
 * turns each answer into a flag.
 */
#include "framework/Permissions.h"

#include "db/Query.h"

namespace pcp::framework {

namespace {
// Only a non-null answer equal to 1 bans the action; 0, 2 and Null all allow it.
bool answersOne(const QVariant& answer) { return !answer.isNull() && answer.toInt() == 1; }
}  // namespace

Permissions Permissions::fromAnswers(const QVariant& noInsert, const QVariant& noUpdate, const QVariant& noDelete) {
  return {answersOne(noInsert), answersOne(noUpdate), answersOne(noDelete)};
}

Permissions Permissions::read(const db::Connection& connection) {
  db::Query query(connection,
                  QStringLiteral("SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
                                 "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
                                 "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL"));
  query.exec();
  // With no row returned, the default Permissions, all allowed, is the result.
  if (!query.next()) return {};
  return fromAnswers(query.value(QStringLiteral("NO_INSERT")), query.value(QStringLiteral("NO_UPDATE")),
                     query.value(QStringLiteral("NO_DELETE")));
}

}  // namespace pcp::framework
