#include "scheduling/OrderCommands.h"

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

OrderCommands::OrderCommands(SchedulingScreen& screen, std::function<void()> orderWritten)
    : screen_(screen), orderWritten_(std::move(orderWritten)) {}

OrderCommands::~OrderCommands() = default;

void OrderCommands::setForms(SchedulingForms forms) {
  forms_ = std::move(forms);
  orderDetail_.reset();
  motherOrder_.reset();
}

OrderDetailPort* OrderCommands::orderDetail() {
  if (!orderDetail_ && forms_.orderDetail) {
    orderDetail_ = forms_.orderDetail(screen_);
    // The form's save writes the row inside its own transaction: what the
    // database answers about the stored order is read there, before the commit.
    framework::DetailForm& form = orderDetail_->form();
    form.OnCommit = [this, previous = std::move(form.OnCommit)](bool deleting) {
      if (previous) previous(deleting);
      if (!deleting && orderWritten_) orderWritten_();
    };
  }
  return orderDetail_.get();
}

MotherOrderPort* OrderCommands::motherOrder() {
  if (!motherOrder_ && forms_.motherOrder) motherOrder_ = forms_.motherOrder(screen_);
  return motherOrder_.get();
}

// The orders are read again after a form had them, also when it failed: the
// rows then show what the database has.
void OrderCommands::reopenAfter(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    try {
      screen_.AtualizaGrid();
    } catch (const std::exception& error) {
      qWarning("Reading the orders again after a failed command failed: %s", error.what());
    }
    throw;
  }
  screen_.AtualizaGrid();
}

void OrderCommands::openTabelaMae(const QVariant& idTabelaPcpMae) {
  db::Dataset& mae = screen_.Q_TabelaMae();
  mae.close();
  mae.setParam(QStringLiteral("ID_TABELA_PCP_MAE"), idTabelaPcpMae);
  mae.open();
}

void OrderCommands::novo() {
  OrderDetailPort* detail = orderDetail();
  if (!detail) return;
  reopenAfter([&] { detail->form().NovoRegistro(screen_.MainTable()); });
}

void OrderCommands::altera() {
  db::Dataset& orders = screen_.MainTable();
  if (screen_.isMotherRow()) {
    MotherOrderPort* mother = motherOrder();
    if (!mother) return;
    const QVariant id = orders.fieldValue(QStringLiteral("ID_TABELA_PCP_MAE"));
    const QString tipo = orders.text(QStringLiteral("TIPO"));
    reopenAfter([&] {
      openTabelaMae(id);
      mother->setVTipo(tipo);
      mother->form().AlteraRegistro(screen_.Q_TabelaMae());
    });
    return;
  }
  OrderDetailPort* detail = orderDetail();
  if (!detail) return;
  reopenAfter([&] { detail->form().AlteraRegistro(orders); });
}

void OrderCommands::exclui() {
  db::Dataset& orders = screen_.MainTable();
  if (screen_.isMotherRow()) {
    const qlonglong id = orders.integer(QStringLiteral("ID_TABELA_PCP"));
    if (!screen_.interaction().askYesNo(tr("Deseja excluir a OP Mãe %1?").arg(id))) return;
    reopenAfter([&] { excluiMae(id); });
    return;
  }
  OrderDetailPort* detail = orderDetail();
  if (!detail) return;
  reopenAfter([&] { detail->form().ExcluiRegistro(orders, true); });
}

// The mother goes and its orders stay, without mother, in one transaction:
// a failure leaves both as they were.
void OrderCommands::excluiMae(qlonglong idTabelaPcpMae) {
  openTabelaMae(idTabelaPcpMae);
  db::Dataset& mae = screen_.Q_TabelaMae();
  if (mae.isEmpty()) return;
  db::TransactionScope transaction(screen_.connection());
  try {
    mae.remove();
    mae.applyUpdates();
    transaction.commit();
  } catch (...) {
    transaction.rollback();
    mae.cancelUpdates();
    throw;
  }
  mae.commitUpdates();
}

bool OrderCommands::novaMae() {
  MotherOrderPort* mother = motherOrder();
  if (!mother) return false;
  const QString tipo = screen_.MainTable().param(QStringLiteral("TIPO")).toString();
  reopenAfter([&] {
    openTabelaMae(0);
    mother->setVTipo(tipo);
    mother->form().NovoRegistro(screen_.Q_TabelaMae());
  });
  return true;
}

// The MainTable row of the last order selected on the planner that is still
// listed as an order; -1 when there is none. The order comes from the item's
// key, never from its text.
int OrderCommands::plannerOrderRow() const {
  const QStringList key{QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")};
  const QList<qlonglong>& selection = screen_.plannerSelection();
  for (auto it = selection.crbegin(); it != selection.crend(); ++it) {
    const int row = screen_.MainTable().findRow(key, {0LL, *it});
    if (row >= 0) return row;
  }
  return -1;
}

bool OrderCommands::copiar() {
  db::Dataset& orders = screen_.MainTable();
  int origem = orders.currentRow();
  if (screen_.activeTab() == SchedulingTab::Programadas) {
    origem = plannerOrderRow();
    if (origem < 0) {
      screen_.interaction().error(tr("Atenção! \r\rSelecione uma OP Válida..."));
      throw module::Refusal();
    }
  }
  if (orders.currentRow() < 0 || !forms_.copyDialog) return false;
  const std::unique_ptr<CopyDialogPort> dialog = forms_.copyDialog(screen_);
  if (screen_.activeTab() == SchedulingTab::Industrializados) {
    dialog->setOrigemVisible(false);
    listTickedOrders();
  } else {
    dialog->setOrdemOrigem(orders.value(origem, QStringLiteral("ID_TABELA_PCP")).toLongLong());
    dialog->setOrigemVisible(true);
  }
  dialog->setDescricaoOrdem(orders.value(origem, QStringLiteral("DESCRICAO")).toString());
  if (dialog->exec()) screen_.AtualizaGrid();
  return true;
}

// The ticked orders of the processed-products grid, for the copy dialog. The
// list is committed before the dialog shows, so no write lock is held while
// the person decides.
void OrderCommands::listTickedOrders() {
  const db::Dataset& orders = screen_.MainTable();
  const int selecionado = orders.fieldIndex(QStringLiteral("SELECIONADO"));
  const int id = orders.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
  const db::Connection& connection = screen_.connection();
  db::TransactionScope transaction(connection);
  services::LimpaClausulaIn(connection, kChaveOrdensCopia);
  for (int row = 0; row < orders.recordCount(); ++row) {
    if (screen_.isMotherRow(row) || orders.value(row, selecionado).toInt() != 1) continue;
    services::InsereClausulaIn(connection, kChaveOrdensCopia, orders.value(row, id).toLongLong());
  }
  transaction.commit();
}

}  // namespace pcp::scheduling
