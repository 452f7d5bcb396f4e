#pragma once
// The four editors of the order detail form, standing in for src/editors:
// they count their creations, frees and forgotten weighings, so the tests
// see the form create each once, free it with itself, and clear the manual
// editor's remembered lot and product.

#include <QDialog>
#include <QVariant>
#include <optional>

#include "detail/OrderDetailEditors.h"
#include "module/Interaction.h"

namespace pcp::test {

class StandInManualEditor;

struct StandInEditorLog {
  int created = 0;
  int freed = 0;
  int forgotten = 0;
  StandInManualEditor* manual = nullptr;  // the latest manual editor
};

class StandInEditorForm : public framework::DetailForm {
 public:
  using DetailForm::DetailForm;
  QString formName() const override { return QStringLiteral("StandInEditor"); }
  std::unique_ptr<QDialog> createDialog(QWidget*) override { return nullptr; }
};

template <class Port>
class StandInEditor : public Port {
 public:
  StandInEditor(ui::Interaction& person, StandInEditorLog& log) : form_(person), log_(log) { ++log_.created; }
  ~StandInEditor() override { ++log_.freed; }
  framework::DetailForm& form() override { return form_; }
  bool isShowing() const override { return false; }

 protected:
  StandInEditorForm form_;
  StandInEditorLog& log_;
};

// The item editor as the items page reads it: what a test sets here is what
// the editor would show.
class StandInItemEditor : public StandInEditor<detail::ItemEditorPort> {
 public:
  using StandInEditor::StandInEditor;
  bool isShowing() const override { return form_.mode() != framework::DetailMode::Closed; }
  void focusField(const QString& field) override { focused = field; }
  QString loteText() const override {
    const db::Dataset* item = form_.MainTable();
    return item && item->isOpen() ? item->text(QStringLiteral("NUMERO_LOTE")) : QString();
  }
  double QuantidadeProduzirEncomenda(const QVariant&, const QVariant&, const QVariant&) override {
    return encomendaProduzida;
  }
  std::optional<bool> produtoExportacao() const override { return exportacao; }
  QVariant pesagemEntradaProcessoDestino() const override { return pesagemEntrada; }
  void habilitarLoteProduto() override { ++loteProdutoHabilitado; }
  void setOrdemVendaEnabled(bool enabled) override { ordemVendaEnabled = enabled; }

  QString focused;
  double encomendaProduzida = 0;
  std::optional<bool> exportacao;
  QVariant pesagemEntrada = QStringLiteral("A");
  int loteProdutoHabilitado = 0;
  std::optional<bool> ordemVendaEnabled;
};

class StandInManualEditor : public StandInEditor<detail::MateriaPrimaManualEditorPort> {
 public:
  StandInManualEditor(ui::Interaction& person, StandInEditorLog& log) : StandInEditor(person, log) { log_.manual = this; }
  void forgetLastWeighing() override {
    ++log_.forgotten;
    vLoteAnterior = vProdutoAnterior = QVariant();
  }
  QVariant vLoteAnterior = 5;
  QVariant vProdutoAnterior = 7;
};

inline detail::OrderDetailEditors standInEditors(ui::Interaction& person, StandInEditorLog& log) {
  detail::OrderDetailEditors editors;
  auto* p = &person;
  auto* l = &log;
  editors.item = [p, l](detail::OrderDetailForm&) { return std::make_unique<StandInItemEditor>(*p, *l); };
  editors.materiaPrima = [p, l](detail::OrderDetailForm&) {
    return std::make_unique<StandInEditor<detail::MateriaPrimaEditorPort>>(*p, *l);
  };
  editors.materiaPrimaManual = [p, l](detail::OrderDetailForm&) { return std::make_unique<StandInManualEditor>(*p, *l); };
  editors.insumos = [p, l](detail::OrderDetailForm&) {
    return std::make_unique<StandInEditor<detail::InsumosEditorPort>>(*p, *l);
  };
  return editors;
}

}  // namespace pcp::test
