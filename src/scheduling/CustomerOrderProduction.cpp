/*
 * Holds the three customer-order lists of the scheduling screen and their commands. Each list is a
 * db::Dataset over its own statement on one connection. declareFields defines the columns, the
 * hidden helper fields and the after-read hooks that derive the production-order text and the
 * percentages. Ticks live in the in-memory SELECIONADO flag of the to-schedule and release lists,
 * which are cached-only and read-only apart from that flag. The scheduling and release commands
 * read the ticks and run one transaction per item or per order. They then reopen the affected list
 * so the rows handled leave it, and on error they reopen it before rethrowing.
 */
#include "scheduling/CustomerOrderProduction.h"

#include <QHash>

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "framework/search/SearchDialogs.h"
#include "module/Refusal.h"
#include "scheduling/CustomerOrderStatements.h"

namespace pcp::scheduling {

using db::FieldDef;
using db::FieldType;

namespace {

// The tick column; on the lists that carry it, it is the only field left writable.
const QString kSelecionado = QStringLiteral("SELECIONADO");
const QString kQuantidades = QStringLiteral(",0.00");
const QString kDia = QStringLiteral("dd/MM/yyyy");

// The columns every list starts with.
void addCustomerColumns(db::Dataset& rows) {
  rows.addField(FieldDef("DATA_ENTREGA", FieldType::DateTime, CustomerOrderProduction::tr("Entrega"), kDia));
  rows.addField({"SEQUENCIAL_PEDIDO", FieldType::Integer, CustomerOrderProduction::tr("Pedido")});
  rows.addField({"CODIGO_CLIENTE", FieldType::Integer, CustomerOrderProduction::tr("Cliente")});
  rows.addField({"RAZAO_SOCIAL_CLIENTE", FieldType::Text, CustomerOrderProduction::tr("Razão Social")});
}

// The production figures of the in-production and release lists: the lowest
// production order ("(+)" when there are more), the earliest day, planned and
// produced quantities and the percentage produced.
void addProductionFigures(db::Dataset& rows, const QString& percentual) {
  // OP is a text column because it is built after read from MENOR_OP, plus a marker when there are
  // more orders, rather than taken from the statement as read.
  rows.addField(FieldDef("ID_TABELA_PCP", FieldType::Text, CustomerOrderProduction::tr("OP")).asReadOnly().asFilledAfterRead());
  rows.addField(FieldDef("DATA_PROGRAMACAO", FieldType::DateTime, CustomerOrderProduction::tr("Data Programação"), kDia));
  rows.addField({"UNIDADE_MEDIDA", FieldType::Text, CustomerOrderProduction::tr("Un.")});
  rows.addField({"QUANTIDADE_PRODUZIR", FieldType::Number, CustomerOrderProduction::tr("Programado"), kQuantidades});
  rows.addField({"QUANTIDADE_PRODUZIDA", FieldType::Number, CustomerOrderProduction::tr("Produzido"), kQuantidades});
  rows.addField(FieldDef(percentual, FieldType::Number, CustomerOrderProduction::tr("%"), kQuantidades).asFilledAfterRead());
  // MENOR_OP and ORDENS are hidden inputs that fillProductionFigures turns into the visible OP
  // text.
  rows.addField(FieldDef("MENOR_OP", FieldType::Integer).asHidden());
  rows.addField(FieldDef("ORDENS", FieldType::Integer).asHidden());
}

// Fills the production order text and the row's percentage once the rows
// are read; returns nothing, the row stays as read.
void fillProductionFigures(db::Dataset& rows, const QString& percentual) {
  const int op = rows.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
  const int percent = rows.fieldIndex(percentual);
  for (int row = 0; row < rows.recordCount(); ++row) {
    QString text = rows.value(row, QStringLiteral("MENOR_OP")).toString();
    // Example: MENOR_OP 57 with ORDENS 3 shows "57(+)"; with ORDENS 1 it shows just "57".
    if (rows.value(row, QStringLiteral("ORDENS")).toInt() > 1) text += QStringLiteral("(+)");
    rows.setReadValue(row, op, text);
    // This percentage comes from percentualProduzido over this row's own produced and planned
    // quantities.
    rows.setReadValue(row, percent,
                      percentualProduzido(rows.value(row, QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble(),
                                          rows.value(row, QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble()));
  }
}

}  // namespace

CustomerOrderProduction::CustomerOrderProduction(db::Connection connection, ui::Interaction& interaction)
    : connection_(std::move(connection)),
      interaction_(interaction),
      aProgramar_(connection_, peAProgramarSql()),
      emProducao_(connection_, peEmProducaoSql()),
      liberarExpedicao_(connection_, peLiberarExpedicaoSql()) {
  // The columns and hooks are declared before any list is opened, so the first read already fills
  // the derived fields.
  declareFields();
}

void CustomerOrderProduction::declareFields() {
  // The tick comes first and has no caption.
  aProgramar_.addField(FieldDef(kSelecionado, FieldType::Flag, QString()));
  addCustomerColumns(aProgramar_);
  aProgramar_.addFields({
      FieldDef("DESCRICAO_FAMILIA", FieldType::Text, tr("Família")).asHidden(),
      FieldDef("DESCRICAO_PRODUTO", FieldType::Text, tr("Produto")).asHidden(),
      FieldDef("QUANTIDADE", FieldType::Number, tr("Quantidade"), kQuantidades).asReadOnly(),
      FieldDef("UNIDADE_MEDIDA", FieldType::Text, tr("Unidade")).asReadOnly(),
      FieldDef("DATA_EMISSAO", FieldType::DateTime).asHidden(),
      FieldDef("ID_FAMILIA", FieldType::Integer).asHidden(),
      FieldDef("SEQUENCIAL_ITEM_PEDIDO", FieldType::Integer).asHidden(),
      FieldDef("SEQUENCIAL_PRODUTO", FieldType::Integer).asHidden(),
  });
  // Each sales item is one row, identified by SEQUENCIAL_ITEM_PEDIDO.
  aProgramar_.setKeyFields({QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")});
  aProgramar_.setCachedOnly(true);

  addCustomerColumns(emProducao_);
  emProducao_.addFields({FieldDef("DESCRICAO_FAMILIA", FieldType::Text, tr("Família")).asHidden(),
                         FieldDef("DESCRICAO_PRODUTO", FieldType::Text, tr("Produto")).asHidden()});
  addProductionFigures(emProducao_, QStringLiteral("PERCENTUAL_PRODUZIDO"));
  emProducao_.addFields({
      FieldDef("PERCENTUAL_PRODUZIDO_PRODUTO", FieldType::Number, tr("% Produto"), kQuantidades).asHidden().asFilledAfterRead(),
      FieldDef("ID_FAMILIA", FieldType::Integer).asHidden(),
      FieldDef("SEQUENCIAL_PRODUTO", FieldType::Integer).asHidden(),
  });
  emProducao_.afterRead.add([](db::Dataset& rows) {
    fillProductionFigures(rows, QStringLiteral("PERCENTUAL_PRODUZIDO"));
    // The same percentage over every row of the product.
    QHash<qlonglong, std::pair<double, double>> porProduto;
    for (int row = 0; row < rows.recordCount(); ++row) {
      auto& sums = porProduto[rows.value(row, QStringLiteral("SEQUENCIAL_PRODUTO")).toLongLong()];
      sums.first += rows.value(row, QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble();
      sums.second += rows.value(row, QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble();
    }
    const int field = rows.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO_PRODUTO"));
    for (int row = 0; row < rows.recordCount(); ++row) {
      // Every row's product was summed in the loop above, so each lookup finds its group.
      const auto& sums = porProduto.value(rows.value(row, QStringLiteral("SEQUENCIAL_PRODUTO")).toLongLong());
      rows.setReadValue(row, field, percentualProduzido(sums.first, sums.second));
    }
  });

  liberarExpedicao_.addField(FieldDef(kSelecionado, FieldType::Flag, QString()));
  addCustomerColumns(liberarExpedicao_);
  addProductionFigures(liberarExpedicao_, QStringLiteral("PERCENTUAL_PRODUZIDO_GERAL"));
  liberarExpedicao_.afterRead.add(
      [](db::Dataset& rows) { fillProductionFigures(rows, QStringLiteral("PERCENTUAL_PRODUZIDO_GERAL")); });
  // One row per customer order, identified by SEQUENCIAL_PEDIDO, the number that liberarPedido
  // updates by.
  liberarExpedicao_.setKeyFields({QStringLiteral("SEQUENCIAL_PEDIDO")});
  liberarExpedicao_.setCachedOnly(true);
  // This runs after all columns are added. On the two ticking lists every field except SELECIONADO
  // becomes read-only; the in-production list is left as declared.
  for (db::Dataset* rows : {&aProgramar_, &liberarExpedicao_}) {
    for (int i = 0; i < rows->fieldCount(); ++i) {
      if (rows->field(i).name != kSelecionado) rows->setFieldReadOnly(rows->field(i).name, true);
    }
  }
}

db::Dataset& CustomerOrderProduction::dataset(CustomerOrderPage page) {
  switch (page) {
    case CustomerOrderPage::AProgramar: return aProgramar_;
    case CustomerOrderPage::EmProducao: return emProducao_;
    // LiberarExpedicao breaks out to the final return, which also answers any value outside the
    // enum.
    case CustomerOrderPage::LiberarExpedicao: break;
  }
  return liberarExpedicao_;
}

framework::SearchForm& CustomerOrderProduction::search() const {
  // Without a search form of its own, the module-wide search is used.
  return search_ ? *search_ : framework::pesquisaGlobal5();
}

// Closing and then opening makes the list run its statement again, dropping in-memory ticks.
void CustomerOrderProduction::reopen(CustomerOrderPage page) {
  db::Dataset& rows = dataset(page);
  rows.close();
  rows.open();
}

// Entering the customer-order tab always lands on the to-schedule page, whatever page was active
// before.
void CustomerOrderProduction::PageControl1Change() {
  page_ = CustomerOrderPage::AProgramar;
  reopen(page_);
}

void CustomerOrderProduction::PageControl2Change(CustomerOrderPage page) {
  page_ = page;
  reopen(page);
}

// The current row moves to row and stays there. The value goes through an edit and post cycle,
// like any other change to the dataset.
void CustomerOrderProduction::setSelecionado(db::Dataset& rows, int row, bool value) {
  rows.moveTo(row);
  rows.edit();
  rows.setFieldValue(kSelecionado, value ? 1 : 0);
  rows.post();
}

bool CustomerOrderProduction::marcar(CustomerOrderPage page, int row, bool marcado) {
  // The in-production list has no SELECIONADO column, so it refuses ticks.
  if (page == CustomerOrderPage::EmProducao) return false;
  db::Dataset& rows = dataset(page);
  if (!rows.isOpen() || row < 0 || row >= rows.recordCount()) return false;
  setSelecionado(rows, row, marcado);
  return true;
}

void CustomerOrderProduction::btnProgramarEncomendaClick(qlonglong idLinhaProducao) {
  if (!programarEnabled()) return;
  db::Dataset& rows = aProgramar_;
  // A pending edit, such as a tick just clicked, is posted first so the loop reads it.
  if (rows.isEditing()) rows.post();
  QVariant familia;
  QList<qlonglong> itens;
  for (int row = 0; row < rows.recordCount(); ++row) {
    if (rows.value(row, kSelecionado).toInt() != 1) continue;
    const QVariant esta = rows.value(row, QStringLiteral("ID_FAMILIA"));
    // All ticked items must share one ID_FAMILIA. Example: items of family 4 and 4 pass, while 4
    // and 7 are refused at the second row before anything is scheduled.
    if (familia.isValid() && esta != familia) {
      throw module::Refusal::error(tr("Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes"));
    }
    familia = esta;
    // The same item twice is scheduled once: items compare by number, so
    // item 12 is not taken for part of 112.
    const qlonglong item = rows.value(row, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong();
    if (!itens.contains(item)) itens << item;
  }
  // familia is still invalid only when no ticked row supplied one, which is normally when nothing
  // was ticked.
  if (!familia.isValid()) throw module::Refusal::error(tr("Selecione pelo menos um item para programar na OP."));

  framework::SearchCall call;
  call.sql = programarEncomendaSearchSql();
  // The search is limited to production orders of the given line and the ticked items' family.
  call.binds = {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao}, {QStringLiteral("ID_FAMILIA"), familia}};
  call.resultField = 1;
  call.style = framework::SearchStyle::WordSearch;
  call.types = {{QStringLiteral("OP"), FieldType::Integer}, {QStringLiteral("Data Programação"), FieldType::DateTime}};
  const QVariant ordem = search().Open(call);
  // A null result means the search closed without a choice: nothing is scheduled and the list is
  // not read again.
  if (ordem.isNull()) return;
  QStringList lista;
  // Example: ticked items 12, 112 and 12 again become "12, 112".
  for (qlonglong item : itens) lista << QString::number(item);
  try {
    GeraItensEncomenda(lista.join(QStringLiteral(", ")), ordem.toLongLong());
  } catch (...) {
    // The items scheduled before the error are gone from the list.
    reopen(CustomerOrderPage::AProgramar);
    throw;
  }
  reopen(CustomerOrderPage::AProgramar);
}

void CustomerOrderProduction::GeraItensEncomenda(const QString& itens, qlonglong idTabelaPcp) {
  // Each comma-separated part is trimmed, and empty parts, such as after a trailing comma, are
  // skipped.
  for (const QString& part : itens.split(QLatin1Char(','))) {
    const QString item = part.trimmed();
    if (item.isEmpty()) continue;
    // Each item gets its own transaction, so items committed before a failure stay scheduled.
    db::TransactionScope scope(connection_);
    db::Query::execute(connection_,
                       QStringLiteral("BEGIN zelta_pcp.pkg_tabela_pcp.gera_item_encomenda(:p_id_tabela_pcp_origem, "
                                      ":p_sequencial_item_pedido); END;"),
                       {{QStringLiteral("p_id_tabela_pcp_origem"), idTabelaPcp},
                        {QStringLiteral("p_sequencial_item_pedido"), item}});
    scope.commit();
  }
}

// Each order's release is whole: the order and its items change together or
// not at all.
void CustomerOrderProduction::liberarPedido(qlonglong pedido) {
  db::TransactionScope scope(connection_);
  const QVariantMap binds{{QStringLiteral("sequencial_pedido"), pedido}};
  db::Query::execute(connection_,
                     QStringLiteral("UPDATE zelta_ven.pedido SET situacao_producao = 'FI' "
                                    "WHERE sequencial_pedido = :sequencial_pedido"),
                     binds);
  db::Query::execute(connection_,
                     QStringLiteral("UPDATE zelta_pcp.item_tabela_pcp SET situacao = 'C' "
                                    "WHERE sequencial_pedido = :sequencial_pedido"),
                     binds);
  scope.commit();
}

void CustomerOrderProduction::btnLiberarExpedicaoClick() {
  if (!liberarEnabled()) return;
  db::Dataset& rows = liberarExpedicao_;
  // A tick just clicked is posted before the ticks are read.
  if (rows.isEditing()) rows.post();
  QStringList liberados;
  try {
    for (int row = 0; row < rows.recordCount(); ++row) {
      if (rows.value(row, kSelecionado).toInt() != 1) continue;
      const qlonglong pedido = rows.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
      const double programado = rows.value(row, QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble();
      const double produzido = rows.value(row, QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble();
      // An order whose planned quantity exceeds the produced one is released only if the person
      // confirms. Declining skips that order and the loop goes on with the next.
      if (programado > produzido &&
          !interaction_.askYesNo(tr("Atenção! Pedido %1 está com produção incompleta. Confirma a Liberação para "
                                    "Expedição ?")
                                     .arg(pedido))) {
        continue;
      }
      // Each order commits on its own, so a later failure leaves the earlier ones released.
      liberarPedido(pedido);
      liberados << QString::number(pedido);
    }
  } catch (...) {
    // What was released before the error is gone from the lists.
    reopen(CustomerOrderPage::LiberarExpedicao);
    // The in-production list is read again as well, but only when it is open.
    if (emProducao_.isOpen()) reopen(CustomerOrderPage::EmProducao);
    throw;
  }
  // With nothing released, because nothing was ticked or each one was declined, no message is
  // shown and the list is not read again.
  if (liberados.isEmpty()) return;
  interaction_.information(
      tr("Pedido(s) %1 liberado(s) para expedição com sucesso!").arg(liberados.join(QStringLiteral(", "))));
  reopen(CustomerOrderPage::LiberarExpedicao);
}

void CustomerOrderProduction::marcarLiberacao(const std::function<bool(bool)>& tick) {
  db::Dataset& rows = liberarExpedicao_;
  if (!rows.isOpen()) return;
  if (rows.isEditing()) rows.post();
  // setSelecionado moves the current row, so the position is saved before the loop and restored
  // after it.
  const db::Bookmark current = rows.bookmark();
  for (int row = 0; row < rows.recordCount(); ++row) {
    // tick receives the row's current state, so the inversion can flip it and the others can
    // ignore it.
    setSelecionado(rows, row, tick(rows.value(row, kSelecionado).toInt() == 1));
  }
  rows.gotoBookmark(current);
}

void CustomerOrderProduction::btnPELiberarExpedicaoMarcarTodosClick() {
  marcarLiberacao([](bool) { return true; });
}

void CustomerOrderProduction::btnPELiberarExpedicaoDesmarcarTodosClick() {
  marcarLiberacao([](bool) { return false; });
}

void CustomerOrderProduction::btnPELiberarExpedicaoInverterMarcacaoClick() {
  marcarLiberacao([](bool marcado) { return !marcado; });
}

void CustomerOrderProduction::abrirDetalhes(CustomerOrderPage page, int row) {
  // The to-schedule list has no OP button, and without an opener there is nothing to open.
  if (page == CustomerOrderPage::AProgramar || !detailsOpener_) return;
  const db::Dataset& rows = dataset(page);
  if (row < 0 || row >= rows.recordCount()) return;
  // The order number is passed as a double, the type DetailsOpener takes.
  detailsOpener_(rows.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
}

}  // namespace pcp::scheduling
