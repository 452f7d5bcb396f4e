#pragma once
// The plant schema is written the way the plant's server names it
// (ZELTA_PCP.TABELA_PCP); these helpers put it onto SQLite's single flat
// namespace (ZELTA_PCP__TABELA_PCP) and run it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace pcp::plantdb::schema {

// Rewrites every SCHEMA.OBJECT of a plant schema in a DDL text to its flat
// name. Other dotted names (aliases, NEW.column in triggers) are kept.
QString flattenQualifiedNames(const QString& ddl);

// Runs each statement after flattening; throws std::runtime_error naming
// the statement that failed.
void executeDdl(QSqlDatabase& db, const QStringList& statements);

// The DDL of the first schema version, by area.
QStringList ordersDdl();          // order header, mother orders, closings, history, release log
QStringList orderLinesDdl();      // items, raw material, inputs, mixes and their companions
QStringList linesDdl();           // production lines, processes, shifts, families, lots, parameters
QStringList productsDdl();        // products, materials, technical sheets, layouts, warehouses
QStringList stockDdl();           // entry lots, pre-labels, receptions, requisitions, stock moves
QStringList cattleDdl();          // slaughter lots, cattle purchases, deboning weighings
QStringList salesDdl();           // entities, sales and customer orders, invoices
QStringList peopleDdl();          // companies, users' companies, employees, configuration, audit
QStringList accountingDdl();      // ledger, cost objects, cost closing, integration service

}  // namespace pcp::plantdb::schema
