#include "scheduling/OrderClosing.h"

#include "db/Query.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::scheduling {

OrderClosing::OrderClosing(SchedulingScreen& screen)
    : screen_(screen), statusParcial_(screen.connection(), QStringLiteral(R"(/*PRG# 7173*/
SELECT E.DATA_ENCERRAMENTO, E.DATA_FECHAMENTO, E.ID_TABELA_PCP_ENCERRAMENTO, E.DATA_FINALIZACAO_CONSUMO,
       E.TIPO_ENCERRAMENTO
  FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO E
 WHERE E.ID_TABELA_PCP = :ID_TABELA_PCP
   AND E.ID_TABELA_PCP_ENCERRAMENTO = (SELECT MAX(X.ID_TABELA_PCP_ENCERRAMENTO)
                                         FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO X
                                        WHERE X.ID_TABELA_PCP = :ID_TABELA_PCP))")) {
  statusParcial_.addFields({{"DATA_ENCERRAMENTO", db::FieldType::DateTime},
                            {"DATA_FECHAMENTO", db::FieldType::DateTime},
                            {"ID_TABELA_PCP_ENCERRAMENTO", db::FieldType::Integer},
                            {"DATA_FINALIZACAO_CONSUMO", db::FieldType::DateTime},
                            {"TIPO_ENCERRAMENTO", db::FieldType::Text}});
}

OrderClosing::~OrderClosing() = default;

bool OrderClosing::encerramentoParcialAtual(qlonglong idTabelaPcp) {
  statusParcial_.close();
  statusParcial_.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  statusParcial_.open();
  return !statusParcial_.isEmpty();
}

std::optional<LastProduction> OrderClosing::ultimaProducao(const QList<qlonglong>&) const { return std::nullopt; }
bool OrderClosing::PossuiPesagemComposicao(qlonglong) const { return false; }
void OrderClosing::B_EncerrarClick() {}
void OrderClosing::b_fecharClick() {}
void OrderClosing::B_InsumosClick() {}
void OrderClosing::EncerrarReabrirOP(qlonglong, const QDate&) {}
void OrderClosing::encerrarReatiavarOP(QChar, CaptionSink&) {}
ClosingWork OrderClosing::checkEncerrarReativar(QChar operacao) { return {operacao, 0, {}}; }
void OrderClosing::writeEncerrarReativar(const ClosingWork&, CaptionSink&) {}
void OrderClosing::rowCommitted() {}
void OrderClosing::FecharReabrirOP(QChar, CaptionSink&) {}
bool OrderClosing::FecharReabrirOPOriginal(QChar, CaptionSink&) { return false; }
void OrderClosing::EnviaWebhooks(const QString&, const QString&, const QString&) {}

}  // namespace pcp::scheduling
