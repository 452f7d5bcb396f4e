/*
 * Adopts open Qt SQL connections by name and keeps one shared ConnectionState per name in a
 * registry of weak references. Every Connection for that name then sees the same scope count,
 * pending writes and translation cache. adopt() makes a new state when none is alive or the Qt
 * connection now has another driver. The state also caches the dialect's translations of Oracle
 * text. inTransaction() asks SQLite directly where it can.
 */
#include "db/Connection.h"

#include <sqlite3.h>

#include <QHash>
#include <QMutex>
#include <memory>

#include "db/ConnectionState.h"
#include "db/DbError.h"
#include "db/SqliteHandle.h"

namespace pcp::db {

namespace {

constexpr qsizetype kTranslationCacheLimit = 4000;

QMutex registryMutex;
QHash<QString, std::weak_ptr<ConnectionState>>& registry() {
  static QHash<QString, std::weak_ptr<ConnectionState>> states;
  return states;
}

}  // namespace

QList<TranslatedStatement> ConnectionState::translate(const QString& oracleSql) {
  auto found = translations_.constFind(oracleSql);
  if (found != translations_.constEnd()) return *found;
  QList<TranslatedStatement> statements = dialect->translate(oracleSql);
  // At 4000 cached texts the whole cache is emptied rather than trimmed, and it refills from the
  // statements that follow.
  if (translations_.size() >= kTranslationCacheLimit) translations_.clear();
  translations_.insert(oracleSql, statements);
  return statements;
}

Connection Connection::adopt(const QString& qtConnectionName) {
  QSqlDatabase db = QSqlDatabase::database(qtConnectionName, false);
  if (!db.isValid() || !db.isOpen()) {
    throw DbError(QStringLiteral("No open database connection named '%1'").arg(qtConnectionName));
  }
  QMutexLocker lock(&registryMutex);
  std::shared_ptr<ConnectionState> state = registry().value(qtConnectionName).lock();
  // A different driver pointer under the same name gets a fresh state, so scope counts and cached
  // translations from the old driver are not carried over.
  if (!state || state->driver != db.driver()) {
    state = std::make_shared<ConnectionState>();
    state->name = qtConnectionName;
    state->driver = db.driver();
    state->dialect = dialectForDriver(db.driverName());
    // Expired entries are purged only when a new state is registered.
    registry().removeIf([](const auto& entry) { return entry.value().expired(); });
    registry().insert(qtConnectionName, state);
  }
  Connection connection;
  connection.state_ = std::move(state);
  return connection;
}

QString Connection::name() const { return state_ ? state_->name : QString(); }

QSqlDatabase Connection::database() const {
  return state_ ? QSqlDatabase::database(state_->name, false) : QSqlDatabase();
}

const SqlDialect& Connection::dialect() const { return *state_->dialect; }

bool Connection::inTransaction() const {
  if (!state_) return false;
  // SQLite's autocommit flag is 0 inside any open transaction, including one begun outside the
  // module.
  if (sqlite3* handle = sqliteHandle(database())) return sqlite3_get_autocommit(handle) == 0;
  // Other drivers do not tell; only the module's own scopes are known.
  return state_->openScopes > 0;
}

}  // namespace pcp::db
