/*
 * Decides pre-label sampling over rows that are already grouped by separation lot. The first walk
 * keeps a running weight and a sample count per lot. For each row it asks becomesSample whether
 * the box is a first, last or weight-triggered random sample, and it records the changes. The
 * second walk uses the combined old and new sample marks to list every lot and to flag samples
 * that have not been collected.
 */
#include "scheduling/PreLabelSampling.h"

#include <cmath>

namespace pcp::scheduling {

// std::nearbyint follows the current rounding mode; under the default mode it rounds halves to
// even, e.g. 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

namespace {

// The running weight at which the next random sample falls in its lot.
double randomThreshold(const PreLabelRow& row, int amostras) {
  // E.g. first 1, last 1, three random boxes: divisor 4, so a 1000 limit gives a step of 250.
  const int divisor = row.coletaPrimeiraCaixa + row.coletaUltimaCaixa + row.qtdeCaixaColeta - 1;
  // A destination asking for no box at all has no step to sample by.
  if (divisor <= 0) return INFINITY;
  const double passo = roundHalfEven(row.pesoLimiteLote / divisor);
  const int k = amostras - row.coletaPrimeiraCaixa + 1;
  // With one sample already taken in a lot that samples its first box, k = 1 - 1 + 1 = 1, so the
  // threshold is 250. After two samples, k = 2 and the threshold is 500.
  return k > 1 ? k * passo : passo;
}

bool becomesSample(const PreLabelRow& row, double pesoLote, int amostras) {
  if (row.coletaPrimeiraCaixa == 1 && row.sequenciaEtiqueta == 1) return true;
  if (row.coletaUltimaCaixa == 1 && row.ultimaEtiquetaLote == row.sequenciaEtiqueta) return true;
  return row.coletaAleatoriaCaixa == 1 && pesoLote >= randomThreshold(row, amostras);
}

}  // namespace

SamplingDecision decideSampling(const std::vector<PreLabelRow>& rows) {
  SamplingDecision decision;
  std::vector<bool> amostra(rows.size());
  qlonglong lote = 0;
  bool primeiro = true;
  double pesoLote = 0;
  int amostras = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const PreLabelRow& row = rows[i];
    // The running weight and the sample count restart at each change of lot, so the rows must
    // arrive grouped by lot.
    if (primeiro || row.idLoteSeparacao != lote) {
      lote = row.idLoteSeparacao;
      pesoLote = 0;
      amostras = 0;
      primeiro = false;
    }
    // The weight includes the current row before the threshold test.
    pesoLote += roundHalfEven(row.pesoLiquido);
    PreLabelChange change{row.idPreEtiqueta, false, false};
    if (row.amostra) {
      // A box that is already a sample still counts towards the next threshold.
      ++amostras;
    } else if (becomesSample(row, pesoLote, amostras)) {
      change.novaAmostra = true;
      ++amostras;
    }
    // This row's sequence equals its lot's last-label value, except when that value is 1.
    change.ultimaEtiquetaCorrigida = row.ultimaEtiquetaLote == row.sequenciaEtiqueta && row.ultimaEtiquetaLote != 1;
    amostra[i] = row.amostra || change.novaAmostra;
    if (change.novaAmostra || change.ultimaEtiquetaCorrigida) decision.changes.push_back(change);
  }
  // The second walk sees the new samples too: none of them is collected yet.
  qlonglong ultimoLote = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const PreLabelRow& row = rows[i];
    // ultimoLote starts at 0, so the first row opens a lot unless its lot id is 0.
    const bool novoLote = row.idLoteSeparacao != ultimoLote;
    if (amostra[i] && !row.coletada) {
      decision.pendentes = true;
      // A lot is listed as unfinished only when the uncollected sample is the lot's first row.
      if (novoLote) decision.lotesInconclusos.append(row.idLoteSeparacao);
    }
    if (novoLote) {
      decision.lotes.append(row.idLoteSeparacao);
      ultimoLote = row.idLoteSeparacao;
    }
  }
  return decision;
}

}  // namespace pcp::scheduling
