#pragma once
// The detail layer's ports: the four editors the order detail form creates
// once, keeps for its life and frees before the datasets they edit. They
// live in src/editors, above this layer; the runtime (or a test) hands their
// factories to createOrderDetail. An empty factory leaves its slot empty and
// the commands that open that editor disabled. Each editor's issue adds here
// what the pages read of it.

#include <functional>
#include <memory>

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

// TF_ProgramacaoOrdemProducaoDetalheItem (items to produce).
class ItemEditorPort : public OrderDetailEditorPort {};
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

template <class Port>
using OrderDetailEditorFactory = std::function<std::unique_ptr<Port>(OrderDetailForm&)>;

struct OrderDetailEditors {
  OrderDetailEditorFactory<ItemEditorPort> item;
  OrderDetailEditorFactory<MateriaPrimaEditorPort> materiaPrima;
  OrderDetailEditorFactory<MateriaPrimaManualEditorPort> materiaPrimaManual;
  OrderDetailEditorFactory<InsumosEditorPort> insumos;
};

}  // namespace pcp::detail
