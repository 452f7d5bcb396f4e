#pragma once
// The detail layer's ports: the four editors the order detail form creates
// once, keeps for its life and frees before the datasets they edit. They
// live in src/editors, above this layer; the runtime (or a test) hands their
// factories to createOrderDetail. An empty factory leaves its slot empty and
// the commands that open that editor disabled. Each editor's issue adds here
// what the pages read of it.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "framework/detail/DetailForm.h"

namespace pcp::detail {

class OrderDetailForm;

class OrderDetailEditorPort {
 public:
  virtual ~OrderDetailEditorPort() = default;
  // The template the pages call NovoRegistro / AlteraRegistro on.
  virtual framework::DetailForm& form() = 0;
  virtual bool isShowing() const = 0;
};

// TF_ProgramacaoOrdemProducaoDetalheItem (items to produce). The items page
// opens it on its Q_ItemTabelaPCP (detail/ItemFields.h lists that dataset's
// fields) through form().NovoRegistro / form().AlteraRegistro; the editor's
// Grava posts the row, so the page's before-post checks and after-post
// follow-ups run inside the editor's save. Below is what those checks read
// of the editor and what the page's commands set on it.
class ItemEditorPort : public OrderDetailEditorPort {
 public:
  // A check failed on this item field (CODIGO_PRODUTO, NUMERO_LOTE,
  // QUANTIDADE_PRODUZIR, ID_ORDEM_VENDA...): its editor takes the focus.
  virtual void focusField(const QString& field) = 0;
  // What the lot editor (DBEdit1) shows; the lot check looks this number up.
  virtual QString loteText() const = 0;
  // QuantidadeProduzirEncomenda: the QUANTIDADE_PRODUZIR (null as 0) of the
  // other items of that product and customer order.
  virtual double QuantidadeProduzirEncomenda(const QVariant& sequencialProduto, const QVariant& idItemTabelaPcp,
                                             const QVariant& sequencialPedido) = 0;
  // PRODUTO_EXPORTACAO of the product's line (Q_Valida_Produto); nothing
  // while that query is not open.
  virtual std::optional<bool> produtoExportacao() const = 0;
  // PESAGEM_ENTRADA of the destination process chosen in the editor
  // (cmbProcessoDestino's current row); Null without one.
  virtual QVariant pesagemEntradaProcessoDestino() const = 0;
  // Inserting or editing: B_Novo, the lot and product editors and their
  // search buttons enabled (window colour).
  virtual void habilitarLoteProduto() = 0;
  // The sales order editor (DBEdit17), its label and search button, set by
  // the items page while the item is in edit.
  virtual void setOrdemVendaEnabled(bool enabled) = 0;
};
// TF_ProgramacaoOrdemProducaoDetalheMateria (raw material and leftovers).
class MateriaPrimaEditorPort : public OrderDetailEditorPort {};
// TF_ProgramacaoOrdemProducaoDetalheInsumos (other inputs).
class InsumosEditorPort : public OrderDetailEditorPort {};
// TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual (manual weighings).
class MateriaPrimaManualEditorPort : public OrderDetailEditorPort {
 public:
  // vLoteAnterior and vProdutoAnterior := Null: the next weighing starts
  // without the last one's lot and product.
  virtual void forgetLastWeighing() = 0;
};

// TF_ProgramacaoOrdemProducaoDetalheTara, created for one call and freed
// after it: the box tare for the selected items.
class TaraDialogPort {
 public:
  virtual ~TaraDialogPort() = default;
  // Shows the dialog; true when the person confirmed (mrOk).
  virtual bool executar() = 0;
  // edtTara's value (Null when empty).
  virtual QVariant tara() const = 0;
  // ckbLimparConteudo: clear the tare instead of setting it.
  virtual bool limparConteudo() const = 0;
};

template <class Port>
using OrderDetailEditorFactory = std::function<std::unique_ptr<Port>(OrderDetailForm&)>;

struct OrderDetailEditors {
  OrderDetailEditorFactory<ItemEditorPort> item;
  OrderDetailEditorFactory<MateriaPrimaEditorPort> materiaPrima;
  OrderDetailEditorFactory<MateriaPrimaManualEditorPort> materiaPrimaManual;
  OrderDetailEditorFactory<InsumosEditorPort> insumos;
  // Per call, not per form: empty, "Alterar Tara da Caixa" is unavailable.
  OrderDetailEditorFactory<TaraDialogPort> tara;
};

}  // namespace pcp::detail
