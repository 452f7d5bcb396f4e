#pragma once
// The mother production order form (TF_ProgramacaoOrdemProducaoDetalheMae,
// "Ordem de Produção Mãe"), headless, on the detail template. It edits the
// scheduling screen's Q_TabelaMae row (the screen fills a new one, stores
// it after each post and deletes it) and attaches and detaches the orders of
// the mother's company, line, family and day. The other pages are read-only
// sums of what the attached orders consume and produce.
//
// Attaching and detaching write at once, each in a TransactionScope of its
// own (the attach is one UPDATE; the detach is Q_OpRelacionadas' post,
// applied by its after-post), and are never undone by cancelling the form.
// Neither takes an order from another planner: the attach touches only an
// order still without mother and of the mother's company, line, family and
// day; the detach only an order still in this mother.

#include <QCoreApplication>
#include <functional>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "editors/mother/MotherPages.h"
#include "framework/detail/DetailForm.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::framework {
class SearchForm;
}

namespace pcp::editors::mother {

// The pages of pgItens, in their order.
enum class MotherPage { Ops, MateriaPrima, Escala, Sobras, ItensProduzir, OutrosInsumos };

class MotherOrderForm : public framework::DetailForm, public scheduling::MotherOrderPort {
  Q_OBJECT

 public:
  // usuarioFechamento: USUARIO_FECHAMENTO of the screen's current order.
  // search: the single-choice search dialog; null takes the module's shared one.
  MotherOrderForm(db::Connection connection, ui::Interaction& interaction,
                  std::function<QVariant()> usuarioFechamento = {}, framework::SearchForm* search = nullptr);
  ~MotherOrderForm() override;

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheMae"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // MotherOrderView.cpp

  // ---- MotherOrderPort ----
  framework::DetailForm& form() override { return *this; }
  void setVTipo(const QString& tipo) override { vTipo_ = tipo; }
  const QString& vTipo() const { return vTipo_; }

  // ---- Handlers ----
  void btnAddOPClick();
  void btnExcluiOPClick();
  void b_familiaClick();   // also F3 in the family box (edtFamiliaKeyDown)
  void edtFamiliaExit();
  void atualizaGrids();
  void habilitaCampos(bool pHabilita);

  // ---- State ----
  const MotherPages& pages() const { return pages_; }
  MotherPage activePage() const { return activePage_; }
  void setActivePage(MotherPage page) { activePage_ = page; }
  QVariant usuarioFechamento() const;  // dbtUserFechamento
  // The control a handler moved the focus to ("edtFamilia"), empty for none.
  const QString& focusedControl() const { return focusedControl_; }

  db::Dataset& Q_OpRelacionadas() { return opRelacionadas_; }
  db::Dataset& Q_MateriaPrima() { return materiaPrima_; }
  db::Dataset& Q_Sobras() { return sobras_; }
  db::Dataset& Q_EscalaAbate() { return escalaAbate_; }
  db::Dataset& Q_ItensOP() { return itensOp_; }
  db::Dataset& Q_Insumos() { return insumos_; }

 Q_SIGNALS:
  // The lists were read again or the enabling changed.
  void refreshed();

 protected:
  void FormShow() override;
  void FieldExit(const QString& field) override;

 private:
  void declareDatasets();
  void Q_OpRelacionadasAfterPost(db::Dataset& orders);
  void reopenMother(db::Dataset& dataset);
  void refreshAttached();
  void fillStartTimes(db::Dataset& escala);
  framework::SearchForm& search() const;
  QVariantMap candidateBinds(const db::Dataset& mae) const;

  db::Connection connection_;
  std::function<QVariant()> usuarioFechamento_;
  framework::SearchForm* search_;
  QString vTipo_;
  MotherPages pages_;
  MotherPage activePage_ = MotherPage::Ops;
  QString focusedControl_;
  db::Dataset opRelacionadas_;
  db::Dataset materiaPrima_;
  db::Dataset sobras_;
  db::Dataset escalaAbate_;
  db::Dataset itensOp_;
  db::Dataset insumos_;
};

using TF_ProgramacaoOrdemProducaoDetalheMae = MotherOrderForm;

}  // namespace pcp::editors::mother
