#pragma once
// The scheduling screen's closing routines, headless: closing production
// ("Encerrar") and reactivating it, the cost closing ("Fechar") and its
// reopening, and the finalisation of the input consumption, for the ticked
// orders of the processed-products grid or for the detail form's single
// order. They work on the screen's MainTable row.
//
// Every order is done in one transaction: the checks, questions and dialogs
// come before it opens, and from the first write to COMMIT nothing commits
// on its own (the audit rows go through the autonomous writer). A failure
// leaves the database as it was and reads MainTable again.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "db/Dataset.h"
#include "module/Refusal.h"
#include "scheduling/PreLabelSampling.h"

namespace pcp::scheduling {

class SchedulingScreen;
struct StoredOrder;

// A button whose caption follows the order's state (btnFechar of the
// routines): a command of the screen or a control look of the detail form.
struct CaptionSink {
  std::function<QString()> caption;
  std::function<void(const QString&)> setCaption;
};

// The last production day of one or more orders, read together with
// DATA_FINALIZACAO_CONSUMO.
struct LastProduction {
  QDate dia;  // invalid: the row carries no day
  QVariant dataFinalizacaoConsumo;
};

// A per-order routine stopped on a check whose message it already showed:
// nothing of that order was written, and a batch goes on with the next order
// (an abort, any other Refusal or error, stops the batch).
class OrderStop : public module::Refusal {
 public:
  OrderStop() = default;
};

// What the checks of a closing or reactivation decided, for its writes.
struct ClosingWork {
  QChar operacao;  // 'E' close, 'R' reactivate
  qlonglong idTabelaPcp = 0;
  SamplingDecision sampling;  // closing without pending samples: written first
};

class OrderClosing {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::OrderClosing)

 public:
  explicit OrderClosing(SchedulingScreen& screen);
  ~OrderClosing();

  // ---- Reads -------------------------------------------------------------------
  // The current partial closing of an order: data_encerramento,
  // data_fechamento, ID_TABELA_PCP_ENCERRAMENTO, DATA_FINALIZACAO_CONSUMO,
  // tipo_encerramento of its highest row.
  db::Dataset& Q_StatusEncerramentoParcial() { return statusParcial_; }
  // Loads the given order's current partial closing; false when it has none.
  bool encerramentoParcialAtual(qlonglong idTabelaPcp);
  // The last production day over the orders together; nothing when no row.
  std::optional<LastProduction> ultimaProducao(const QList<qlonglong>& orders) const;
  // The order has deboning weighings of products taking part in a product
  // composition.
  bool PossuiPesagemComposicao(qlonglong idTabelaPcp) const;

  // ---- Screen commands (the ticked orders) -------------------------------------
  void B_EncerrarClick();
  void b_fecharClick();
  void B_InsumosClick();

  // ---- Per-order routines --------------------------------------------------------
  // Closes production of one order on a date: the current row moves to it.
  void EncerrarReabrirOP(qlonglong idTabelaPcp, const QDate& dataEncerramento);
  // The common closing ('E') and reactivation ('R') work on the current row:
  // its checks, then its writes in one transaction.
  void encerrarReatiavarOP(QChar operacao, CaptionSink& btnFechar);
  // Steps before any write: the user's permission, the situation, the
  // finalised consumption and, closing, the pre-label sampling. Refuses by
  // throwing; pending samples write only the sampling (its own transaction),
  // say so once and refuse silently.
  ClosingWork checkEncerrarReativar(QChar operacao);
  // The writes, inside the caller's TransactionScope: sampling, audit row,
  // items, hours periods, the row (situation, entry/exit) and the technical
  // sheet consumption. The caller commits, then calls rowCommitted().
  void writeEncerrarReativar(const ClosingWork& work, CaptionSink& btnFechar);
  // After the caller's COMMIT: the row's change becomes what was read.
  void rowCommitted();
  // Cost closing ('F') or reopening ('R') of the current order with the
  // external ERP integration, in one transaction.
  void FecharReabrirOP(QChar operacao, CaptionSink& btnFechar);
  // The cost closing or reopening itself; true when done. Inside the caller's
  // transaction when one is open.
  bool FecharReabrirOPOriginal(QChar operacao, CaptionSink& btnFechar);
  // Posts the documents of a cost closing ("I") or reopening ("D"); throws
  // "Erro ao comunicar com o WebHooks " + CR + message on a failure.
  void EnviaWebhooks(const QString& idTabelaPcp, const QString& operacao, const QString& operacaoOrdem);

 private:
  struct AcceptedPost {
    bool reclassificacao = false;
    qlonglong id = 0;
    QString operacao;
    QString tipo;
  };
  StoredOrder readStoredOrder(qlonglong idTabelaPcp) const;
  QList<qlonglong> tickedOrders() const;
  bool permiteFecharElaboracao() const;
  void moveToOrder(qlonglong idTabelaPcp);
  void refuseEncerrarReativar(const QString& text, bool box) const;
  SamplingDecision sampleOrder(qlonglong idTabelaPcp);
  void writeSampling(const SamplingDecision& decision, bool pendentes) const;
  void checkCostDay(const StoredOrder& order, QChar operacao);
  // The cost closing or reopening of the current order, checks first; with
  // the external ERP's procedure last before COMMIT when asked.
  bool costClose(QChar operacao, CaptionSink& btnFechar, bool protheus);
  QString compensateAcceptedPosts();
  QString post(const AcceptedPost& document);
  void afterFailure(CaptionSink& btnFechar, const QString& caption);
  // The writes of one order in one transaction; a failure restores the
  // caption and reads the orders again.
  void inOrderTransaction(CaptionSink& btnFechar, const std::function<void()>& writes);

  SchedulingScreen& screen_;
  db::Dataset statusParcial_;
  db::Dataset preEtiquetas_;  // Q_ValidaDestinoPreEtiqueta
  std::vector<AcceptedPost> accepted_;
};

}  // namespace pcp::scheduling
