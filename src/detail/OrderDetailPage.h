#pragma once
// One page of the order detail form's PageControl1 as the form knows it. A
// page issue derives from OrderDetailPage, brings its widget (createView,
// defined in the page's *View.cpp, as createDialog is for a form) and is
// told, through the hooks below, what the form did. Pages reach each other
// only through OrderDetailForm::page() or the form's routed operations; a
// routed operation is an interface here that the page implementing it also
// derives from, so with that page missing the operation does nothing.

#include <QVariant>

#include "detail/DetailPages.h"

class QWidget;

namespace pcp::detail {

class OrderDetailForm;

class OrderDetailPage {
 public:
  virtual ~OrderDetailPage() = default;
  virtual DetailPage page() const = 0;
  // The page's controls, carrying their component names so the looks the
  // form records reach them by object name. Owned by parent.
  virtual QWidget* createView(QWidget* parent) = 0;

  // Show step: open the page's datasets for the header row (Q_Linha,
  // Q_Parametros and the page rule are ready).
  virtual void onShow(OrderDetailForm& /*form*/) {}
  // The page rule was recomputed (pages() and escalaAbate() hold the new
  // answer); also once after the layout steps of the show.
  virtual void onLayout(OrderDetailForm& /*form*/) {}
  // The situation rules ran; controls() holds the page buttons' enabling.
  virtual void onSituacao(OrderDetailForm& /*form*/, bool /*editavel*/) {}
  // Shift flags of the items and raw material were rewritten.
  virtual void onTurnosAtualizados(OrderDetailForm& /*form*/) {}
  // "Grava" is about to save the header: post the page's own pending edit.
  virtual void onGrava(OrderDetailForm& /*form*/) {}
  // The person turned to another page (PageControl1Change).
  virtual void onPaginaAtiva(OrderDetailForm& /*form*/, DetailPage /*ativa*/) {}
  // Q_Status was reopened (every show and every B_Fechar).
  virtual void onStatus(OrderDetailForm& /*form*/) {}
  // The form closes (the close question allowed it): post and write the
  // page's pending edit or insert. A refusal keeps the form open.
  virtual void onClose(OrderDetailForm& /*form*/) {}
};

// ---- Routed operations: implemented by the page that owns the rule ---------

// The inputs page.
class InsumosOperations {
 public:
  virtual ~InsumosOperations() = default;
  // Recalculates the order's inputs and reopens them (encerrando: for a
  // closing of production).
  virtual void atualizaInsumos(bool encerrando) = 0;
};

// The items page.
class ItensOperations {
 public:
  virtual ~ItensOperations() = default;
  // The slaughter-destination limit of one sales order's items, or of every
  // item with a sales order when idOrdemVenda is 0; refuses by throwing.
  virtual void validaDestinoOP(qlonglong idOrdemVenda) = 0;
};

// The raw material page (read by the items page).
class MateriaPrimaOperations {
 public:
  virtual ~MateriaPrimaOperations() = default;
  // SIF of the raw material row that is current; Null without one.
  virtual QVariant sifMateriaPrimaAtual() const = 0;
  // The raw material editor is working on a leftover row.
  virtual bool editandoSobra() const = 0;
  // Opens that raw material row (ZELTA_PCP.ORDEM_PRODUCAO) in its editor,
  // for the person to give it its slaughter lot.
  virtual void informarLoteAbate(qlonglong idOrdemProducao) = 0;
};

// The closing page.
class FechamentoOperations {
 public:
  virtual ~FechamentoOperations() = default;
  // Closes or reactivates production; false when refused.
  virtual bool encerrarReabrirOP() = 0;
};

// The external processing page.
class BeneficiamentoOperations {
 public:
  virtual ~BeneficiamentoOperations() = default;
  // Posts (and writes) the return items' pending edit, nothing else.
  virtual void postaRetornoPendente() = 0;
};

// What the slaughter scale page opens its query for (HabilitaTabEscala and
// the date exit): closed while the page is hidden or the order has no day.
struct EscalaAbateFiltro {
  bool aberta = false;
  QVariant dataAbate{};      // the header's DATA_PROGRAMACAO
  QVariant codigoEmpresa{};  // the header's CODIGO_EMPRESA_LINHA
  QVariant idFamilia{};      // the header's ID_FAMILIA

  bool operator==(const EscalaAbateFiltro&) const = default;
};

}  // namespace pcp::detail
