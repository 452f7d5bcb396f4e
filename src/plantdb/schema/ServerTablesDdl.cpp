#include "plantdb/schema/ServerTablesDdl.h"

#include "plantdb/schema/SequenceKeys.h"

namespace pcp::plantdb {

QStringList serverTablesDdl() {
  QStringList ddl = {
      // Sequences: shared by every connection of the file. LAST_NUMBER is the
      // last value handed out. ALL_SEQUENCES is the catalog view by which the
      // module can check a sequence name before it names it in SQL.
      R"(CREATE TABLE PLANTDB_SEQUENCE (
        SEQUENCE_OWNER TEXT NOT NULL,
        SEQUENCE_NAME TEXT NOT NULL,
        LAST_NUMBER INTEGER NOT NULL DEFAULT 0,
        INCREMENT_BY INTEGER NOT NULL DEFAULT 1 CHECK (INCREMENT_BY <> 0),
        PRIMARY KEY (SEQUENCE_OWNER, SEQUENCE_NAME)) WITHOUT ROWID)",
      R"(CREATE VIEW ALL_SEQUENCES AS
        SELECT SEQUENCE_OWNER, SEQUENCE_NAME, 1 AS MIN_VALUE, INCREMENT_BY, LAST_NUMBER
          FROM PLANTDB_SEQUENCE)",

      // The server clock's shift from the system clock, one row for the file.
      R"(CREATE TABLE PLANTDB_CLOCK (
        ID INTEGER PRIMARY KEY CHECK (ID = 1),
        OFFSET_SECONDS INTEGER NOT NULL DEFAULT 0))",
      "INSERT INTO PLANTDB_CLOCK (ID, OFFSET_SECONDS) VALUES (1, 0)",

      // Database users: salted PBKDF2-HMAC-SHA256 hashes (hex), the iteration
      // count of each hash, and the company a login starts in.
      R"(CREATE TABLE PLANTDB_USER (
        USER_ID INTEGER PRIMARY KEY,
        USER_NAME TEXT NOT NULL UNIQUE CHECK (USER_NAME = UPPER(TRIM(USER_NAME)) AND USER_NAME <> ''),
        PASSWORD_SALT TEXT NOT NULL,
        PASSWORD_HASH TEXT NOT NULL,
        ITERATIONS INTEGER NOT NULL CHECK (ITERATIONS >= 1),
        DEFAULT_COMPANY INTEGER))",

      // What PKG_ZELTA.get_NO_INSERT/NO_UPDATE/NO_DELETE answer per user;
      // no row or NULL means allowed.
      R"(CREATE TABLE PLANTDB_USER_PERMISSION (
        USER_NAME TEXT PRIMARY KEY REFERENCES PLANTDB_USER (USER_NAME) ON DELETE CASCADE,
        NO_INSERT INTEGER CHECK (NO_INSERT IN (0, 1)),
        NO_UPDATE INTEGER CHECK (NO_UPDATE IN (0, 1)),
        NO_DELETE INTEGER CHECK (NO_DELETE IN (0, 1))))",
  };
  for (const schema::SequenceKey& key : schema::sequenceKeys()) {
    const QString owner = key.sequence.section(QLatin1Char('.'), 0, 0).toUpper();
    const QString name = key.sequence.section(QLatin1Char('.'), 1).toUpper();
    // Names come from the schema's own list of sequences.
    ddl << QStringLiteral("INSERT INTO PLANTDB_SEQUENCE (SEQUENCE_OWNER, SEQUENCE_NAME) VALUES ('%1', '%2')")
               .arg(owner, name);
  }
  return ddl;
}

}  // namespace pcp::plantdb
