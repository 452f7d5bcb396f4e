// Closing production samples the pre-labels of lots whose slaughter
// destination collects samples.

#include "ClosingFixture.h"
#include "scheduling/PreLabelSampling.h"

namespace pcp::test {
namespace {

using scheduling::PreLabelChange;
using scheduling::PreLabelRow;
using scheduling::decideSampling;

// A box of lot `lote` with the destination's sampling: first box, random
// boxes (qtde per lot), last box, and a weight limit of 600 kg per lot.
PreLabelRow box(qlonglong id, qlonglong lote, int sequencia, double peso, int ultima = 0) {
  PreLabelRow row;
  row.idPreEtiqueta = id;
  row.idLoteSeparacao = lote;
  row.sequenciaEtiqueta = sequencia;
  row.pesoLiquido = peso;
  row.ultimaEtiquetaLote = ultima;
  row.coletaPrimeiraCaixa = 1;
  row.coletaAleatoriaCaixa = 1;
  row.coletaUltimaCaixa = 1;
  row.qtdeCaixaColeta = 2;
  row.pesoLimiteLote = 600;
  return row;
}

TEST(PreLabelSampling, RoundsHalfToEven) {
  EXPECT_EQ(scheduling::roundHalfEven(0.5), 0);
  EXPECT_EQ(scheduling::roundHalfEven(1.5), 2);
  EXPECT_EQ(scheduling::roundHalfEven(2.5), 2);
  EXPECT_EQ(scheduling::roundHalfEven(2.51), 3);
}

TEST(PreLabelSampling, ChoosesTheSamplesOfEachLot) {
  struct Case {
    const char* name;
    std::vector<PreLabelRow> rows;
    std::vector<PreLabelChange> changes;
  };
  // 600 kg over 1 + 1 + 2 - 1 = 3 samples: a step of 200 kg. After the first
  // box the next sample falls where the lot reaches 200 kg, then 400 kg.
  std::vector<PreLabelRow> lot{box(1, 7, 1, 50), box(2, 7, 2, 100), box(3, 7, 3, 60), box(4, 7, 4, 100),
                               box(5, 7, 5, 99.5), box(6, 7, 6, 10)};
  std::vector<PreLabelRow> lastMarked = lot;
  lastMarked.back().ultimaEtiquetaLote = 6;
  std::vector<PreLabelRow> alreadySampled = lot;
  alreadySampled[1].amostra = true;  // box 2 was taken by hand
  std::vector<PreLabelRow> twoLots{box(1, 7, 1, 300), box(2, 8, 1, 300), box(3, 8, 2, 300)};
  std::vector<PreLabelRow> noDivisor{box(1, 7, 1, 700)};
  noDivisor[0].coletaPrimeiraCaixa = 0;
  noDivisor[0].coletaUltimaCaixa = 0;
  noDivisor[0].qtdeCaixaColeta = 1;  // 0 + 0 + 1 - 1 = 0: no step
  const std::vector<Case> cases{
      {"first box, then at 200 and 400 kg", lot, {{1, true, false}, {3, true, false}, {5, true, false}}},
      {"the last box and its mark put right", lastMarked,
       {{1, true, false}, {3, true, false}, {5, true, false}, {6, true, true}}},
      {"a sample already there counts: the next falls at 400 kg", alreadySampled, {{1, true, false}, {5, true, false}}},
      {"the count restarts with each lot", twoLots, {{1, true, false}, {2, true, false}, {3, true, false}}},
      {"no step without boxes to sample", noDivisor, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decideSampling(c.rows).changes, c.changes);
  }
}

TEST(PreLabelSampling, SamplesWithoutCollectionArePending) {
  std::vector<PreLabelRow> rows{box(1, 7, 1, 10), box(2, 8, 1, 10), box(3, 8, 2, 10)};
  rows[0].amostra = true;
  rows[0].coletada = true;
  rows[1].amostra = true;
  rows[1].coletada = true;
  rows[2].amostra = true;  // lot 8's second box is still to collect
  for (auto& r : rows) r.coletaPrimeiraCaixa = r.coletaAleatoriaCaixa = r.coletaUltimaCaixa = 0;
  scheduling::SamplingDecision d = decideSampling(rows);
  EXPECT_TRUE(d.pendentes);
  EXPECT_EQ(d.lotes, (QList<qlonglong>{7, 8}));
  // Only a lot whose first pre-label waits is marked as waiting.
  EXPECT_TRUE(d.lotesInconclusos.isEmpty());
  rows[1].coletada = false;
  d = decideSampling(rows);
  EXPECT_EQ(d.lotesInconclusos, QList<qlonglong>{8});
  rows[1].coletada = rows[2].coletada = true;
  EXPECT_FALSE(decideSampling(rows).pendentes);
}

class PendingSamples : public ClosingFixture {};

TEST_F(PendingSamples, RefuseTheClosingOnceAndKeepOnlyTheSampling) {
  addProcessedOrder(1);
  addSamplingDestination();
  run("INSERT INTO ZELTA_PCP.LOTE_SEPARACAO (ID_LOTE_SEPARACAO, SITUACAO, PESO_LIMITE_LOTE) VALUES "
      "(1, 'F', 100), (2, 'F', 100)");
  // Lot 1's first box becomes a sample now (not collected yet); lot 2's was
  // collected.
  run("INSERT INTO ZELTA_PCP.PRE_ETIQUETA (ID_PRE_ETIQUETA, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_LOTE_SEPARACAO, "
      "PESO_LIQUIDO, AMOSTRA, SEQUENCIA_ETIQUETA, DATA_COLETA_AMOSTRA) VALUES "
      "(1, 1, 300, 1, 20, 'N', 1, NULL), (2, 1, 300, 2, 20, 'S', 1, '2024-03-15 08:00:00')");
  showClosing();
  tick(1);
  person.answerYesNo(true);
  click(scheduling::SchedulingCommand::Encerrar);
  const QStringList errors = person.shownTexts().filter("Coleta de Amostras pendentes");
  EXPECT_EQ(errors, QStringList{"ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro "
                                "de Lotes de Separação"});
  EXPECT_EQ(field(1, "SITUACAO").toString(), "A");
  EXPECT_TRUE(field(1, "DATA_ENCERRAMENTO").isNull());
  EXPECT_EQ(value("SELECT GROUP_CONCAT(SITUACAO, ',') FROM (SELECT SITUACAO FROM ZELTA_PCP.LOTE_SEPARACAO "
                  "ORDER BY ID_LOTE_SEPARACAO)")
                .toString(),
            "I,A");
  EXPECT_EQ(value("SELECT AMOSTRA || AMOSTRA_AUTOMATICA || AMOSTRA_SETADA_ENC_OP || USER_SEPARACAO_AMOSTRA "
                  "FROM ZELTA_PCP.PRE_ETIQUETA WHERE ID_PRE_ETIQUETA = 1")
                .toString(),
            "S11PLANEJADOR");
  EXPECT_TRUE(audit().isEmpty());
}

}  // namespace
}  // namespace pcp::test
