#pragma once
// What the closing routines read from the database: the order as stored, its
// last production day, its pre-labels that take part in lot sampling, and
// the statements behind them.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "scheduling/OrderClosing.h"
#include "scheduling/PreLabelSampling.h"

namespace pcp::scheduling {

// The order's row as stored now (not as the screen read it), with its line's
// closing settings.
struct StoredOrder {
  qlonglong id = 0;
  QString situacao;
  QDateTime dataEncerramento;
  QDateTime dataFechamento;
  QString usuarioFechamento;
  QDateTime dataFinalizacaoConsumo;
  QDateTime dataProgramacao;
  QString operacao;
  qlonglong codigoEmpresa = 0;
  qlonglong idLinhaProducao = 0;
  QString tipoProcesso;          // of the line
  int reaberturaProducao = 0;    // of the line; empty counts 0
  bool fechada() const { return dataFechamento.isValid() && !usuarioFechamento.trimmed().isEmpty(); }
};

StoredOrder readStoredOrder(const db::Connection& connection, qlonglong idTabelaPcp);

std::optional<LastProduction> lastProductionOf(const db::Connection& connection, const QList<qlonglong>& orders);

QString statusEncerramentoParcialSql();
QString possuiPesagemComposicaoSql();
QString validaDestinoPreEtiquetaSql();
void declarePreLabelFields(db::Dataset& preEtiquetas);
// The open dataset's rows, in its order.
std::vector<PreLabelRow> preLabelRows(const db::Dataset& preEtiquetas);

}  // namespace pcp::scheduling
