/*
 * Turns an order's one-letter codes into the Portuguese labels the screens show, each through a
 * static table built on the first call. It also derives the shown situation, the entry and exit
 * flow states and the order's weights from raw values. Origins reuse the process-type table, so
 * "D" lines map to origin "P" and every other known type keeps its own letter. The functions keep
 * no state besides those const tables, so they can be called in any order.
 */
#include "services/orders/OrderCodes.h"

#include <QHash>

namespace pcp::services::orders {

namespace {

// QHash::value returns an empty QString for a key it lacks, so any unknown code decodes to empty
// text rather than failing.
QString decode(const QHash<QString, QString>& texts, const QString& code) { return texts.value(code); }

// The approval wait wins over the history: situacaoOrdem "W" gives "A" whatever the history says.
// Otherwise "A" or the flow's own letter gives "I"; e.g. for the exit (flowOn "S") a history of
// "E" falls through to "F". The history is compared whole, not by its first character.
QString flowSituation(const QString& situacaoOrdem, const QString& situacaoHistorico, const QString& flowOn) {
  if (situacaoOrdem == QLatin1String("W")) return QStringLiteral("A");
  if (situacaoHistorico == QLatin1String("A") || situacaoHistorico == flowOn) return QStringLiteral("I");
  return QStringLiteral("F");
}

}  // namespace

QString descricaoSituacao(const QString& situacao) {
  static const QHash<QString, QString> texts{{QStringLiteral("A"), QStringLiteral("Ativa")},
                                             {QStringLiteral("C"), QStringLiteral("Concluída")},
                                             {QStringLiteral("P"), QStringLiteral("Pausa")},
                                             {QStringLiteral("W"), QStringLiteral("Ag.Aprovação")},
                                             {QStringLiteral("X"), QStringLiteral("Cancelada")}};
  return decode(texts, situacao);
}

QString descricaoOperacao(const QString& operacao) {
  static const QHash<QString, QString> texts{{QStringLiteral("P"), QStringLiteral("Produção")},
                                             {QStringLiteral("R"), QStringLiteral("Reprocesso")},
                                             {QStringLiteral("C"), QStringLiteral("Reclassificação")}};
  return decode(texts, operacao);
}

QString descricaoTipoProcesso(const QString& tipoProcesso) {
  static const QHash<QString, QString> texts{{QStringLiteral("D"), QStringLiteral("Desossa")},
                                             {QStringLiteral("M"), QStringLiteral("Miúdos")},
                                             {QStringLiteral("T"), QStringLiteral("Tendal")},
                                             {QStringLiteral("E"), QStringLiteral("Embutidos")},
                                             {QStringLiteral("I"), QStringLiteral("Industrializado")}};
  return decode(texts, tipoProcesso);
}

QString descricaoOrigem(const QString& origem) {
  // The origin of deboning orders is "P" (production); the others share the
  // letter and the name of their line's process type.
  if (origem == QLatin1String("P")) return QStringLiteral("Produção");
  // "D" is a process type, not an origin: without this check it would decode to "Desossa", while
  // deboning orders carry "P".
  return origem == QLatin1String("D") ? QString() : descricaoTipoProcesso(origem);
}

QString origemPorTipoProcesso(const QString& tipoProcesso) {
  if (tipoProcesso == QLatin1String("D")) return QStringLiteral("P");
  // e.g. "M" comes back as "M" since it has a description; an unknown letter gives empty.
  return descricaoTipoProcesso(tipoProcesso).isEmpty() ? QString() : tipoProcesso;
}

QString situacaoTabelaPcp(const SituacaoHistorico& s) {
  // The screens read the package's answers cut to 30 characters and to one.
  const QString d = s.dSituacaoTabelaPcp.left(30);
  const QString h = s.situacaoHistorico.left(1);
  const bool iniciada = d == QLatin1String("Iniciada");
  // Outside origin "I" only one rewrite applies: "Iniciada" with a history other than "A" or "E"
  // (e.g. "P") is shown as "Programada".
  if (s.origem != QLatin1String("I")) {
    const bool flowing = h == QLatin1String("A") || h == QLatin1String("E");
    return iniciada && !flowing ? QStringLiteral("Programada") : d;
  }
  // The closing dates outrank the package's text; a cost closing without a production closing
  // matches neither test and falls through.
  if (s.temDataEncerramento && !s.temDataFechamento) return QStringLiteral("Encerrada");
  if (s.temDataEncerramento && s.temDataFechamento) return QStringLiteral("Fechada");
  if (iniciada && (h == QLatin1String("A") || h == QLatin1String("E") || h == QLatin1String("S"))) {
    return QStringLiteral("Ativa");
  }
  // e.g. "Finalizada" with history "P" shows "Desativada"; "Finalizada" with any other history
  // stays as it is.
  if (d == QLatin1String("Finalizada") && h == QLatin1String("P")) return QStringLiteral("Desativada");
  return d;
}

QString situacaoEntrada(const QString& situacaoOrdem, const QString& situacaoHistorico) {
  return flowSituation(situacaoOrdem, situacaoHistorico, QStringLiteral("E"));
}

QString situacaoSaida(const QString& situacaoOrdem, const QString& situacaoHistorico) {
  return flowSituation(situacaoOrdem, situacaoHistorico, QStringLiteral("S"));
}

double pesoTotal(double quantidade, double pesoMedio) { return quantidade * pesoMedio; }

// The yield is a percentage: 250 kg at 80 gives 250 × 80 / 100 = 200 kg.
double pesoLiquido(double pesoTotal, double rendimentoTotal) { return pesoTotal * rendimentoTotal / 100; }

}  // namespace pcp::services::orders
