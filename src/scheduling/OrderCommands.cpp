// The screen's commands on orders and mother orders: new, edit and delete
// through the detail and mother-order forms, a new mother order, and the
// hand-over to the copy dialog.

#include <QtDebug>

#include "db/TransactionScope.h"
#include "module/Refusal.h"
#include "scheduling/SchedulingScreen.h"
#include "services/ClausulaIn.h"

namespace pcp::scheduling {

namespace {

// The key of ZELTA.CLAUSULA_IN under which the copy dialog finds the ticked
// orders.
constexpr int kChaveOrdensCopia = 11;

}  // namespace

void SchedulingScreen::setForms(SchedulingForms forms) {
  forms_ = std::move(forms);
  orderDetail_.reset();
  motherOrder_.reset();
  afterScroll();
}

OrderDetailPort* SchedulingScreen::orderDetail() {
  if (!orderDetail_ && forms_.orderDetail) {
    orderDetail_ = forms_.orderDetail(*this);
    // The form's save writes the row inside its own transaction: what the
    // database answers about the stored order is read there, before the commit.
    framework::DetailForm& form = orderDetail_->form();
    form.OnCommit = [this, previous = std::move(form.OnCommit)](bool deleting) {
      if (previous) previous(deleting);
      if (!deleting) fillHistorySituation(MainTable());
    };
  }
  return orderDetail_.get();
}

MotherOrderPort* SchedulingScreen::motherOrder() {
  if (!motherOrder_ && forms_.motherOrder) motherOrder_ = forms_.motherOrder(*this);
  return motherOrder_.get();
}

// The orders are read again after a form had them, also when it failed: the
// rows then show what the database has.
void SchedulingScreen::reopenAfter(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    try {
      AtualizaGrid();
    } catch (const std::exception& error) {
      qWarning("Reading the orders again after a failed command failed: %s", error.what());
    }
    throw;
  }
  AtualizaGrid();
}

void SchedulingScreen::openTabelaMae(const QVariant& idTabelaPcpMae) {
  tabelaMae_.close();
  tabelaMae_.setParam(QStringLiteral("ID_TABELA_PCP_MAE"), idTabelaPcpMae);
  tabelaMae_.open();
}

void SchedulingScreen::onNovo() {
  OrderDetailPort* detail = orderDetail();
  if (!detail) return;
  reopenAfter([&] { detail->form().NovoRegistro(MainTable()); });
}

void SchedulingScreen::onAltera() {
  db::Dataset& orders = MainTable();
  if (isMotherRow()) {
    MotherOrderPort* mother = motherOrder();
    if (!mother) return;
    const QVariant id = orders.fieldValue(QStringLiteral("ID_TABELA_PCP_MAE"));
    const QString tipo = orders.text(QStringLiteral("TIPO"));
    reopenAfter([&] {
      openTabelaMae(id);
      mother->setVTipo(tipo);
      mother->form().AlteraRegistro(tabelaMae_);
    });
    return;
  }
  OrderDetailPort* detail = orderDetail();
  if (!detail) return;
  reopenAfter([&] { detail->form().AlteraRegistro(orders); });
}

void SchedulingScreen::onExclui() {
  db::Dataset& orders = MainTable();
  if (isMotherRow()) {
    const qlonglong id = orders.integer(QStringLiteral("ID_TABELA_PCP"));
    if (!interaction().askYesNo(tr("Deseja excluir a OP Mãe %1?").arg(id))) return;
    reopenAfter([&] { excluiMae(id); });
    return;
  }
  OrderDetailPort* detail = orderDetail();
  if (!detail) return;
  reopenAfter([&] { detail->form().ExcluiRegistro(orders, true); });
}

// The mother goes and its orders stay, without mother, in one transaction:
// a failure leaves both as they were.
void SchedulingScreen::excluiMae(qlonglong idTabelaPcpMae) {
  openTabelaMae(idTabelaPcpMae);
  if (tabelaMae_.isEmpty()) return;
  db::TransactionScope transaction(connection());
  try {
    tabelaMae_.remove();
    tabelaMae_.applyUpdates();
    transaction.commit();
  } catch (...) {
    transaction.rollback();
    tabelaMae_.cancelUpdates();
    throw;
  }
  tabelaMae_.commitUpdates();
}

bool SchedulingScreen::btnOPMaeClick() {
  if (!mayRun(SchedulingCommand::OPMae)) return false;
  MotherOrderPort* mother = motherOrder();
  if (!mother) return false;
  const QString tipo = MainTable().param(QStringLiteral("TIPO")).toString();
  reopenAfter([&] {
    openTabelaMae(0);
    mother->setVTipo(tipo);
    mother->form().NovoRegistro(tabelaMae_);
  });
  return true;
}

// The MainTable row of the last order selected on the planner that is still
// listed as an order; -1 when there is none. The order comes from the item's
// key, never from its text.
int SchedulingScreen::plannerOrderRow() const {
  const QStringList key{QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")};
  for (auto it = plannerSelection_.crbegin(); it != plannerSelection_.crend(); ++it) {
    const int row = MainTable().findRow(key, {0LL, *it});
    if (row >= 0) return row;
  }
  return -1;
}

bool SchedulingScreen::b_copiarClick() {
  if (!mayRun(SchedulingCommand::Copiar)) return false;
  db::Dataset& orders = MainTable();
  int origem = orders.currentRow();
  if (activeTab_ == SchedulingTab::Programadas) {
    origem = plannerOrderRow();
    if (origem < 0) {
      interaction().error(tr("Atenção! \r\rSelecione uma OP Válida..."));
      throw module::Refusal();
    }
  }
  if (orders.currentRow() < 0 || !forms_.copyDialog) return false;
  const std::unique_ptr<CopyDialogPort> dialog = forms_.copyDialog(*this);
  if (activeTab_ == SchedulingTab::Industrializados) {
    dialog->setOrigemVisible(false);
    listTickedOrders();
  } else {
    dialog->setOrdemOrigem(orders.value(origem, QStringLiteral("ID_TABELA_PCP")).toLongLong());
    dialog->setOrigemVisible(true);
  }
  dialog->setDescricaoOrdem(orders.value(origem, QStringLiteral("DESCRICAO")).toString());
  if (dialog->exec()) AtualizaGrid();
  return true;
}

// The ticked orders of the processed-products grid, for the copy dialog. The
// list is committed before the dialog shows, so no write lock is held while
// the person decides.
void SchedulingScreen::listTickedOrders() {
  const db::Dataset& orders = MainTable();
  const int selecionado = orders.fieldIndex(QStringLiteral("SELECIONADO"));
  const int id = orders.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
  db::TransactionScope transaction(connection());
  services::LimpaClausulaIn(connection(), kChaveOrdensCopia);
  for (int row = 0; row < orders.recordCount(); ++row) {
    if (isMotherRow(row) || orders.value(row, selecionado).toInt() != 1) continue;
    services::InsereClausulaIn(connection(), kChaveOrdensCopia, orders.value(row, id).toLongLong());
  }
  transaction.commit();
}

}  // namespace pcp::scheduling
