#pragma once
// A small plant for the scheduling screen: company 1 with a deboning line
// (10) and a processed-products line (20) that uses shifts, company 2 with a
// line (30) and no generic orders, shifts 1 and 3, one family, and the
// planner PLANEJADOR who may work with all three lines. Orders and mother
// orders are added by each test.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QVariantMap>
#include <memory>

#include "db/Connection.h"
#include "db/Query.h"
#include "scheduling/SchedulingScreen.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::test {

inline constexpr qlonglong kLinhaDesossa = 10;
inline constexpr qlonglong kLinhaIndustrializados = 20;
inline constexpr qlonglong kLinhaOutraEmpresa = 30;

// One order to add; built as OrderRow::of(1).comLinha(20).comLiberado(1).
struct OrderRow {
  static OrderRow of(qlonglong orderId) {
    OrderRow row;
    row.id = orderId;
    return row;
  }
  OrderRow& comLinha(qlonglong v) { linha = v; return *this; }
  OrderRow& comOrigem(const QString& v) { origem = v; return *this; }
  OrderRow& comSituacao(const QString& v) { situacao = v; return *this; }
  OrderRow& comProgramacao(const QDateTime& v) { programacao = v; return *this; }
  OrderRow& comPrioridade(int v) { prioridade = v; return *this; }
  OrderRow& comLiberado(int v) { liberado = v; return *this; }
  OrderRow& comMae(qlonglong v) { mae = v; return *this; }

  qlonglong id = 0;
  qlonglong linha = kLinhaDesossa;
  QString origem = QStringLiteral("P");
  QString situacao = QStringLiteral("A");
  QDateTime programacao;  // invalid: a generic order
  int prioridade = 1;
  int liberado = 0;
  QVariant mae;  // ID_TABELA_PCP_MAE
};

class SchedulingFixture : public ::testing::Test {
 protected:
  explicit SchedulingFixture(PlantDb::Storage storage = PlantDb::Storage::Memory);
  ~SchedulingFixture() override;

  void logInAs(const QString& user);
  // Another planner's connection to the same plant (TempFile storage only),
  // logged in as PLANEJADOR.
  db::Connection secondPlanner();
  int run(const QString& sql, const QVariantMap& binds = {}) { return db::Query::execute(connection, sql, binds); }
  QVariant value(const QString& sql, const QVariantMap& binds = {}) { return db::Query::scalar(connection, sql, binds); }

  void addOrder(const OrderRow& order);
  void addMother(qlonglong id, qlonglong linha, const QDateTime& programacao);
  // An hours-history period of an order; open when it has no end.
  void addPeriod(qlonglong order, const QString& situacao, bool open);

  // A fresh screen, shown (FormShow) with the server clock on `today`.
  scheduling::SchedulingScreen& showScreen(const QDate& today = QDate(2024, 3, 15));
  // Selects a line and the tab of its scheduled orders.
  void showLine(qlonglong line);
  // The MainTable row of an order (or mother order); -1 when not listed.
  int rowOf(qlonglong id, bool mae = false);

  PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
  ScriptedInteraction person;
  std::unique_ptr<scheduling::SchedulingScreen> screen;
};

}  // namespace pcp::test
