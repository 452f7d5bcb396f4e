/*
 * Checks the helpers that fill and clear the list table keyed by CHAVE. Each value must be stored
 * in the column that matches its type. Unsupported types must be rejected with a ServiceError
 * before anything is written. Clearing one key must leave the rows of other keys. The rows helper
 * reads a key's rows back in ROWID order, as "column=value" texts for the columns that are not
 * null.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "services/ClausulaIn.h"
#include "services/ServiceError.h"
#include "ServicesDb.h"

namespace pcp::services {
namespace {

class ClausulaIn : public test::ServicesDb {
 protected:
  // "column=value" of the rows under the key, in insertion order.
  QStringList rows(int chave) {
    // Ordering by ROWID gives insertion order, and the expected lists depend on it.
    db::Query query(connection, "SELECT NUMERO, DATA, CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE"
                                " ORDER BY ROWID");
    query.bind("CHAVE", chave);
    query.exec();
    QStringList found;
    while (query.next()) {
      for (const char* column : {"NUMERO", "DATA", "CARACTER"}) {
        // Null columns are skipped, so each row should yield exactly one entry; a value written to
        // two columns would show up as two entries.
        if (!query.isNull(column)) found << QStringLiteral("%1=%2").arg(column, query.value(column).toString());
      }
    }
    return found;
  }
};

TEST_F(ClausulaIn, EachKindOfValueGoesToItsColumn) {
  LimpaClausulaIn(connection, 11);
  InsereClausulaIn(connection, 11, 42);
  // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so reading it back unchanged
  // shows the integer reached NUMERO without passing through a double.
  InsereClausulaIn(connection, 11, qlonglong(9007199254740993));  // beyond a double's exact integers
  InsereClausulaIn(connection, 11, 2.5);
  InsereClausulaIn(connection, 11, QVariant::fromValue<short>(7));
  InsereClausulaIn(connection, 11, QDate(2024, 3, 9));
  InsereClausulaIn(connection, 11, QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6)));
  InsereClausulaIn(connection, 11, QStringLiteral("O'Brien"));
  EXPECT_EQ(rows(11), (QStringList{"NUMERO=42", "NUMERO=9007199254740993", "NUMERO=2.5", "NUMERO=7",
                                   "DATA=2024-03-09 00:00:00", "DATA=2024-03-09 14:05:06", "CARACTER=O'Brien"}));

  // Running an IN subquery over NUMERO shows the stored list can be read from other SQL; the count
  // expected is 0.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP IN"
                  " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 11)")
                .toInt(),
            0)
      << "the list is readable by the callers' SQL";
}

TEST_F(ClausulaIn, AnUnsupportedKindIsRefusedBeforeWriting) {
  LimpaClausulaIn(connection, 99);
  // Boolean, invalid, byte-array and string-list values must each throw, and rows(99) staying
  // empty confirms no row was written for any of them.
  for (const QVariant& bad : {QVariant(true), QVariant(), QVariant(QByteArray("x")), QVariant(QStringList{"a"})}) {
    try {
      InsereClausulaIn(connection, 99, bad);
      ADD_FAILURE() << "accepted " << bad.typeName();
    } catch (const ServiceError& e) {
      EXPECT_EQ(e.message(), "Tipo de dado inválido!");
    }
  }
  EXPECT_TRUE(rows(99).isEmpty());
}

TEST_F(ClausulaIn, ClearingAKeyLeavesTheOthers) {
  InsereClausulaIn(connection, 11, 1);
  InsereClausulaIn(connection, 99, 2);
  LimpaClausulaIn(connection, 11);
  EXPECT_TRUE(rows(11).isEmpty());
  EXPECT_EQ(rows(99), QStringList{"NUMERO=2"});
}

}  // namespace
}  // namespace pcp::services
