#include "plantdb/schema/Migrations.h"

#include "plantdb/schema/Ddl.h"
#include "plantdb/schema/ServerTablesDdl.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace pcp::plantdb {

namespace {

struct Migration {
  int version;
  QStringList (*statements)();
};

// Version 1: the whole plant schema as the module first met it.
QStringList schemaV1() {
  QStringList all;
  all << schema::peopleDdl() << schema::linesDdl() << schema::productsDdl() << schema::salesDdl()
      << schema::cattleDdl() << schema::ordersDdl() << schema::orderLinesDdl()
      << schema::stockDdl() << schema::accountingDdl() << serverTablesDdl();
  return all;
}

// Version 2: the next priority of a line is read for every new order.
QStringList schemaV2() {
  return {
      "CREATE INDEX ZELTA_PCP.IX_TABELA_PCP_LINHA_PRIORIDADE "
      "ON ZELTA_PCP.TABELA_PCP (ID_LINHA_PRODUCAO, PRIORIDADE)",
  };
}

// Version 3: the server clock can be stopped at a fixed time (tests of a
// boundary, demos); NULL is the running clock.
QStringList schemaV3() {
  return {
      "ALTER TABLE PLANTDB_CLOCK ADD COLUMN FIXED_AT TEXT",
  };
}

// Version 4: the scheduling screen reads, for every order it lists, the
// hours-history state and the processed flag from these indexes alone.
QStringList schemaV4() {
  return {
      "DROP INDEX ZELTA_PCP.IX_HISTORICO_HORAS_OP",
      "CREATE INDEX ZELTA_PCP.IX_HISTORICO_HORAS_OP ON ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP "
      "(ID_TABELA_PCP, DATA_FIM, SITUACAO)",
      "DROP INDEX ZELTA_PCP.IX_NECESSIDADE_BRUTA_OP",
      "CREATE INDEX ZELTA_PCP.IX_NECESSIDADE_BRUTA_OP ON ZELTA_PCP.NECESSIDADE_BRUTA (ID_TABELA_PCP, PROCESSADO)",
  };
}

// Version 5: a customer order's item says whether it is counted in units
// ("U", boxes) or weighed ("P", kilograms).
QStringList schemaV5() {
  return {
      "ALTER TABLE ZELTA_VEN.ITEM_PEDIDO ADD COLUMN TIPO_UNIDADE_MEDIDA TEXT DEFAULT 'P' "
      "CHECK (TIPO_UNIDADE_MEDIDA IN ('U', 'P'))",
  };
}

// Version 6: the stock balance per company, material and warehouse, which
// the cost closing compares an order's consumption with (no row: nothing in
// stock).
QStringList schemaV6() {
  return {
      R"(CREATE TABLE ZELTA_MAT.SALDO_ESTOQUE (
        CODIGO_EMPRESA INTEGER NOT NULL,
        CODIGO_MATERIAL TEXT NOT NULL,
        CODIGO_ALMOXARIFADO INTEGER NOT NULL,
        QUANTIDADE REAL NOT NULL DEFAULT 0,
        PRIMARY KEY (CODIGO_EMPRESA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)))",
  };
}

// Version 7: the items page reads each item's distribution and produced
// lots, and the orders of a sales order, by index.
QStringList schemaV7() {
  return {
      "CREATE INDEX ZELTA_VEN.IX_ITEM_DISTRIBUICAO_OV ON ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO "
      "(ID_ORDEM_VENDA, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO)",
      "CREATE INDEX ZELTA_PCP.IX_TABELA_PCP_OV ON ZELTA_PCP.TABELA_PCP (ID_ORDEM_VENDA)",
      "CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_ITEM ON ZELTA_PCP.LOTE_ENTRADA (ID_ITEM_TABELA_PCP, PRODUCAO, PESO)",
  };
}

// Version 8: the scheduling screen lists a line's orders of a period from
// this index alone. Orders of one line and month lie scattered over the whole
// table; read through the narrow (line, day) index, every listed order cost a
// page of its own, more than the page cache holds on a large plant. The wide
// index keeps them side by side and replaces the narrow one, whose every
// lookup it also serves.
QStringList schemaV8() {
  return {
      "CREATE INDEX ZELTA_PCP.IX_TABELA_PCP_LINHA_DATA_LISTA ON ZELTA_PCP.TABELA_PCP "
      "(ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, ID_TABELA_PCP, CODIGO_EMPRESA, SITUACAO, OPERACAO, "
      "JUSTIFICATIVA_REPROCESSO, ORIGEM, DESCRICAO, PRIORIDADE, DATA_ABERTURA, ID_FAMILIA, QUANTIDADE, "
      "FINALIZA_ORDEM_AUTOMATICO, LOTE_ABATE_ETIQUETA, TURNO1, TURNO2, TURNO3, TURNO4, ATIVA_ENTRADA, ATIVA_SAIDA, "
      "ID_ENTIDADE_TERCEIRA, ID_RECEPCAO_PRODUTO, PRODUCAO_CONJUNTA, ID_ORDEM_VENDA, ID_TABELA_PCP_MAE, LIBERADO, "
      "DATA_LIBERADO, USUARIO_LIBERADO, DATA_ENCERRAMENTO, DATA_FECHAMENTO, USUARIO_FECHAMENTO, "
      "DATA_FINALIZACAO_CONSUMO, USUARIO_FINALIZACAO_CONSUMO)",
      "DROP INDEX ZELTA_PCP.IX_TABELA_PCP_LINHA_DATA",
  };
}

// Version 9: a reprocessing order may print the slaughter date on the labels
// it produces (off unless a plant switches it on).
QStringList schemaV9() {
  return {
      "ALTER TABLE ZELTA.CONFIG_ZELTA ADD COLUMN PERMITE_DATA_ABATE_IMPRES_ETQ INTEGER DEFAULT 0",
  };
}

// Version 10: the planned total of a sales order reads the product's items
// by index.
QStringList schemaV10() {
  return {
      "CREATE INDEX ZELTA_PCP.IX_ITEM_TABELA_PCP_PRODUTO ON ZELTA_PCP.ITEM_TABELA_PCP "
      "(SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, ID_TABELA_PCP, QUANTIDADE_PRODUZIR)",
  };
}

// Version 11: the customer-order lists start from the few customer orders in
// production; without this index a plant without statistics read every
// production order item to find them.
QStringList schemaV11() {
  return {
      "CREATE INDEX ZELTA_VEN.IX_PEDIDO_SITUACAO_PRODUCAO ON ZELTA_VEN.PEDIDO (SITUACAO_PRODUCAO)",
  };
}

// Append new versions here; never edit a published one.
const std::vector<Migration>& migrations() {
  static const std::vector<Migration> list = {{1, schemaV1}, {2, schemaV2}, {3, schemaV3}, {4, schemaV4}, {5, schemaV5},
                                                {6, schemaV6}, {7, schemaV7}, {8, schemaV8}, {9, schemaV9},
                                                {10, schemaV10}, {11, schemaV11}};
  return list;
}

void execOrThrow(QSqlQuery& query, const QString& sql) {
  if (!query.exec(sql)) throw std::runtime_error(query.lastError().text().toStdString());
}

void applyOne(QSqlDatabase& db, const Migration& migration) {
  QSqlQuery query(db);
  execOrThrow(query, QStringLiteral("BEGIN IMMEDIATE"));
  try {
    schema::executeDdl(db, migration.statements());
    execOrThrow(query, QStringLiteral("PRAGMA user_version = %1").arg(migration.version));
    execOrThrow(query, QStringLiteral("COMMIT"));
  } catch (...) {
    query.exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

}  // namespace

int currentSchemaVersion() { return migrations().back().version; }

int schemaVersion(QSqlDatabase& db) {
  QSqlQuery query(db);
  execOrThrow(query, QStringLiteral("PRAGMA user_version"));
  return query.next() ? query.value(0).toInt() : 0;
}

void applyMigrations(QSqlDatabase& db) { applyMigrations(db, currentSchemaVersion()); }

void applyMigrations(QSqlDatabase& db, int targetVersion) {
  const int found = schemaVersion(db);
  if (found > currentSchemaVersion()) {
    throw std::runtime_error(QStringLiteral("plant database schema version %1 is newer than this program's %2")
                                 .arg(found)
                                 .arg(currentSchemaVersion())
                                 .toStdString());
  }
  for (const Migration& migration : migrations()) {
    if (migration.version > found && migration.version <= targetVersion) applyOne(db, migration);
  }
}

}  // namespace pcp::plantdb
