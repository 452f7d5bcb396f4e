#pragma once
// The connection parameters the host leaves in ZELTA.ZELTA_SESSION before
// DBSync: one row per parameter, NAME = "*BDE*" + parameter name, C_VALUE its
// value, N_VALUE its position. The module takes them once: reading deletes them.

#include <QString>
#include <QStringList>

#include "db/Connection.h"

namespace pcp::module {

// The literal prefix of a session parameter row's NAME (the asterisks are
// ordinary characters, matched case-sensitively).
inline constexpr auto kSessionParameterPrefix = "*BDE*";

// Reads the parameter rows in ascending N_VALUE as "NAME=VALUE" lines (the
// prefix removed from the name), then deletes them. Throws DbError.
QStringList takeSessionParameters(const db::Connection& connection);

// A list of NAME=VALUE lines, as a database component keeps its parameters.
class ConnectionParameters {
 public:
  ConnectionParameters() = default;
  explicit ConnectionParameters(QStringList lines) : lines_(std::move(lines)) {}

  const QStringList& lines() const { return lines_; }
  // The value of the first line with that name (any letter case); empty
  // when there is none.
  QString value(const QString& name) const;

 private:
  QStringList lines_;
};

}  // namespace pcp::module
