#pragma once
// The order detail's closing page (tbFechamento, "Fe&chamento"): what the
// order produced (automatically and by hand) and consumed, the produced
// figures of manually moved products typed in its manual list, the yield
// rows of the family's standard-yield and difference groups, and the
// closing or reactivation of production of this one order.
//
// Headless: the page carries every rule; ClosingPageView renders it. The
// lists' layout is the pure rule of ClosingLayout.h, recorded in the form's
// ControlLooks; the yield rows are YieldRows.h.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

#include "db/Dataset.h"
#include "detail/ClosingLayout.h"
#include "detail/OrderDetailPage.h"
#include "scheduling/ClosingPorts.h"
#include "scheduling/OrderClosing.h"

namespace pcp::detail {

class OrderDetailForm;

// How a row of the manual list is drawn.
enum class ManualRowColour { Foco, Manual, Rendimento };

class ClosingPage : public OrderDetailPage, public FechamentoOperations, public scheduling::PartialClosingHost {
  Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

 public:
  explicit ClosingPage(OrderDetailForm& form);
  ~ClosingPage() override;

  DetailPage page() const override { return DetailPage::Fechamento; }
  QWidget* createView(QWidget* parent) override;  // ClosingPageView.cpp

  void onShow(OrderDetailForm& form) override;
  void onLayout(OrderDetailForm& form) override;
  void onPaginaAtiva(OrderDetailForm& form, DetailPage ativa) override;
  void onClose(OrderDetailForm& form) override;

  // ---- Loading ---------------------------------------------------------------------
  // Reopens the page's lists for the header's order and lays them out.
  void CarregaFechamento();
  const ClosingLayout& layout() const { return layout_; }
  // Counts the loads, so the view turns to "Itens Produzidos" after each.
  int carregamentos() const { return carregamentos_; }
  // The output weight of the last load (peso_saida of Q_PesadaSaidaDesossa).
  double pesoSaida() const { return pesoSaida_; }

  // ---- The manual list -------------------------------------------------------------
  // "Quantidade Produzida", "Peças Produzidas" and the shift take typing
  // only on the focused row of an item ('M'); yield rows never.
  bool manualCellEditable(int row, const QString& field) const;
  ManualRowColour manualRowColour(int row) const;
  // Posts the manual list's pending edit (the grid is left, the form closes,
  // a close begins); a refusal keeps nothing of it.
  void postManual();

  // ---- Commands ----------------------------------------------------------------------
  // "&Encerrar Produção" / "&Reativar Produção": the partial closing dialog
  // on lines that close while producing, else encerrarReabrirOP; then the
  // cost-closing button's caption and Q_Status again.
  void b_EncerrarFechamentoClick();
  // The hanging line's tool-bar closing: the page's button, then its caption.
  void b_encerrarOpTendalClick();
  void SpeedButton2Click();  // "Consumo Insumos"
  // Closes or reactivates production by the order's state. All checks,
  // questions and dialogs first, then one transaction. A refusal is a
  // module::Refusal (its message for the command guard); true otherwise,
  // also when the person answered No.
  bool encerrarReabrirOP() override;
  // Whether the order is closed as the form shows it (the button reads
  // "&Reativar Produção").
  bool encerrada() const;
  // After a failed command: the header's change given up and read again as
  // the database has it, back in edit, the button's caption by its stored
  // state, the lists and Q_Status read again.
  void mostraBanco();

  // ---- The partial closing dialog's host ----------------------------------------------
  qlonglong idTabelaPcp() const override;
  db::Dataset& Q_Encerramento() override { return encerramentos_; }
  void reabrirEncerramentos() override;
  // Records a partial closing ('E'; an 'F' is recorded by the final closing
  // that takes its date): checks, then the row and its weighings in one
  // transaction.
  void inserirEncerramentoParcial(const QString& tipo, const QDate& data) override;
  // The final closing on the dialog's date, or the reactivation.
  bool encerrarReabrirOP(const QDate& data) override;
  void atualizaInsumos(bool encerrando) override;
  // Deletes the newest partial closing after its checks; a final one
  // reactivates the order in the same transaction.
  void excluirEncerramentoAtual() override;

  // ---- Datasets ----------------------------------------------------------------------
  db::Dataset Q_FechamentoAutomatico;
  db::Dataset Q_PesadaSaidaDesossa;
  db::Dataset Q_FechamentoManual;
  db::Dataset Q_MPConsumida;

  OrderDetailForm& form() const { return form_; }

 private:
  // What the check phase of a closing or reactivation decided for its writes.
  struct ProductionPlan {
    bool encerrar = false;
    scheduling::ClosingWork work;
    QVariant dataFinalizacaoConsumo;
    QDate dataEncerramento;
    bool parcialFinal = false;  // an 'F' partial closing comes with it
    QString ultimoHistorico;    // reactivation: the newest entry/exit period's situation
  };

  void declareDatasets();
  void fillYieldRows(db::Dataset& manual);
  void FechamentoManualBeforePost(db::Dataset& d);
  void FechamentoManualAfterPost(db::Dataset& d);
  void applyLayout();
  db::Dataset& header() const;
  QVariant headerValue(const QString& field) const;
  bool lineSays(const char* column) const;
  bool permiteFecharElaboracao() const;
  scheduling::CaptionSink encerrarButton();

  // ClosingCommands.cpp
  // Nothing when the command ends here (refused, answered No, or the form
  // was behind the database); the plan otherwise.
  std::optional<ProductionPlan> checkEncerrarReabrir(const std::optional<QDate>& dataParcial);
  std::optional<ProductionPlan> checkReativacao(const QVariant& dataFinalizacaoConsumo);
  std::optional<ProductionPlan> checkEncerramento(const std::optional<QDate>& dataParcial,
                                                  const QVariant& dataFinalizacaoConsumo, QDate ultimaProducao);
  void ValidaClassificacao();
  void ValidaRetornoBeneficiamento();
  QDate ultimaProducao(QVariant& dataFinalizacaoConsumo) const;
  // The writes, inside the caller's transaction; the yield groups whose row
  // could not be written are returned for the person to hear of.
  QStringList writeProduction(const ProductionPlan& plan);
  QStringList writeRendimento();
  // Runs a plan's writes in one transaction, with what follows a commit or a
  // rollback.
  void runProduction(const ProductionPlan& plan);
  // After a commit or a rollback: the form and the page show the database.
  void afterProduction();
  void reloadHeader();

  // PartialClosings.cpp
  void checkEncerramentoParcial(const QString& tipo, const QDate& data);
  qlonglong writeEncerramentoParcial(const QString& tipo, const QDate& data);
  // The before-delete checks; true when the row may go.
  void checkExclusaoEncerramento(std::optional<ProductionPlan>& reativacao);

  db::Dataset encerramentos_;  // Q_Encerramento
  OrderDetailForm& form_;
  ClosingLayout layout_;
  int carregamentos_ = 0;
  double pesoSaida_ = 0;
};

}  // namespace pcp::detail
