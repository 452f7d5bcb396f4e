#pragma once
// Closing production samples the pre-labels of lots whose slaughter
// destination collects samples: which boxes become samples, which last-box
// marks are put right, and whether samples are still to be collected. A
// pure rule over the rows of Q_ValidaDestinoPreEtiqueta, in their order
// (separation lot, then label sequence); the closing writes what it decides.

#include <QList>
#include <vector>

namespace pcp::scheduling {

struct PreLabelRow {
  qlonglong idPreEtiqueta = 0;
  qlonglong idLoteSeparacao = 0;
  int sequenciaEtiqueta = 0;
  int ultimaEtiquetaLote = 0;
  double pesoLiquido = 0;
  bool amostra = false;   // AMOSTRA = 'S'
  bool coletada = false;  // DATA_COLETA_AMOSTRA set
  // The destination's sampling and the lot's weight limit.
  int coletaPrimeiraCaixa = 0;
  int coletaAleatoriaCaixa = 0;
  int coletaUltimaCaixa = 0;
  int qtdeCaixaColeta = 0;
  double pesoLimiteLote = 0;
};

struct PreLabelChange {
  qlonglong idPreEtiqueta = 0;
  bool novaAmostra = false;         // AMOSTRA 'S', automatic, set by the closing
  bool ultimaEtiquetaCorrigida = false;  // ULTIMA_ETIQUETA_LOTE := 1

  bool operator==(const PreLabelChange&) const = default;
};

struct SamplingDecision {
  std::vector<PreLabelChange> changes;  // in row order
  // Some sample (old or new) has no collection date.
  bool pendentes = false;
  // Every lot of the order, in row order (ZELTA.CLAUSULA_IN key 11).
  QList<qlonglong> lotes;
  // The lots whose first pre-label is a sample still to collect ('I').
  QList<qlonglong> lotesInconclusos;
};

// Rounds to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);

SamplingDecision decideSampling(const std::vector<PreLabelRow>& rows);

}  // namespace pcp::scheduling
