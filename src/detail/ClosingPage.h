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

#include "db/Dataset.h"
#include "detail/ClosingLayout.h"
#include "detail/OrderDetailPage.h"

namespace pcp::detail {

class OrderDetailForm;

// How a row of the manual list is drawn.
enum class ManualRowColour { Foco, Manual, Rendimento };

class ClosingPage : public OrderDetailPage, public FechamentoOperations {
  Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

 public:
  explicit ClosingPage(OrderDetailForm& form);
  ~ClosingPage() override;

  DetailPage page() const override { return DetailPage::Fechamento; }
  QWidget* createView(QWidget* parent) override;  // ClosingPageView.cpp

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
  // "Quantidade Produzida" and "Peças Produzidas" take typing only on the
  // focused row of an item ('M'); yield rows never.
  bool manualCellEditable(int row, const QString& field) const;
  ManualRowColour manualRowColour(int row) const;
  // Posts the manual list's pending edit (the grid is left, the form closes,
  // a close begins); a refusal keeps nothing of it.
  void postManual();

  // ---- Commands ----------------------------------------------------------------------
  void b_EncerrarFechamentoClick();
  // The hanging line's tool-bar closing: the page's button, then its caption.
  void b_encerrarOpTendalClick();
  void SpeedButton2Click();  // "Consumo Insumos"
  // Closes or reactivates production by the state the button shows (false
  // when refused).
  bool encerrarReabrirOP() override;

  // ---- Datasets ----------------------------------------------------------------------
  db::Dataset Q_FechamentoAutomatico;
  db::Dataset Q_PesadaSaidaDesossa;
  db::Dataset Q_FechamentoManual;
  db::Dataset Q_MPConsumida;
  db::Dataset Q_Encerramento;

  OrderDetailForm& form() const { return form_; }

 private:
  void declareDatasets();
  void fillYieldRows(db::Dataset& manual);
  void FechamentoManualBeforePost(db::Dataset& d);
  void FechamentoManualAfterPost(db::Dataset& d);
  void applyLayout();
  db::Dataset& header() const;
  QVariant headerValue(const QString& field) const;
  bool lineSays(const char* column) const;

  OrderDetailForm& form_;
  ClosingLayout layout_;
  int carregamentos_ = 0;
  double pesoSaida_ = 0;
};

}  // namespace pcp::detail
