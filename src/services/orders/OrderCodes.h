#pragma once
// The codes of a production order and the rules that turn them into what the
// screens show. Pure functions: every screen decodes through these, so a
// text is written once.

#include <QString>

namespace pcp::services::orders {

// SITUACAO: "A" "Ativa", "C" "Concluída", "P" "Pausa", "W" "Ag.Aprovação",
// "X" "Cancelada"; empty for any other code.
QString descricaoSituacao(const QString& situacao);

// OPERACAO: "P" "Produção", "R" "Reprocesso", "C" "Reclassificação".
QString descricaoOperacao(const QString& operacao);

// TIPO_PROCESSO of a line: "D" "Desossa", "M" "Miúdos", "T" "Tendal",
// "E" "Embutidos", "I" "Industrializado".
QString descricaoTipoProcesso(const QString& tipoProcesso);

// ORIGEM of an order: "P" "Produção", "M" "Miúdos", "T" "Tendal",
// "E" "Embutidos", "I" "Industrializado".
QString descricaoOrigem(const QString& origem);

// The origin of the orders of a line: deboning lines ("D") produce origin
// "P", the other process types their own letter; empty for an unknown type.
QString origemPorTipoProcesso(const QString& tipoProcesso);

// What the screens show as an order's situation (SITUACAO_TABELA_PCP), from
// the hours-history package's two answers.
struct SituacaoHistorico {
  QString origem;
  // SITUACAO_TABELA_PCP of the history package (only its first 30 characters count)
  // ("Programada", "Iniciada", "Finalizada", ...).
  QString dSituacaoTabelaPcp;
  // SITUACAO_HISTORICO of the package (only its first character counts: "A", "E", "S", "P").
  QString situacaoHistorico;
  bool temDataEncerramento = false;  // DATA_ENCERRAMENTO set
  bool temDataFechamento = false;    // DATA_FECHAMENTO set
};
QString situacaoTabelaPcp(const SituacaoHistorico& s);

// Entry and exit situations of an order: "A" while the order waits for
// approval ("W"), "I" (active) when the history situation has the flow on
// ("A" or "E" for the entry, "A" or "S" for the exit), else "F".
QString situacaoEntrada(const QString& situacaoOrdem, const QString& situacaoHistorico);
QString situacaoSaida(const QString& situacaoOrdem, const QString& situacaoHistorico);

// TIPO_ENCERRAMENTO of a partial-closing record.
inline const QString kEncerramentoParcial = QStringLiteral("E");
inline const QString kEncerramentoFinal = QStringLiteral("F");

// PESO_TOTAL = QUANTIDADE x PESO_MEDIO of the family;
// PESO_LIQUIDO = PESO_TOTAL x RENDIMENTO_TOTAL / 100.
double pesoTotal(double quantidade, double pesoMedio);
double pesoLiquido(double pesoTotal, double rendimentoTotal);

}  // namespace pcp::services::orders
