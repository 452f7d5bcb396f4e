// The items page's commands: insert, edit and delete items, the box tare,
// the selection buttons and the grid's own cells (sales order, shifts).

#include <QScopeGuard>

#include "db/DbError.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "detail/ItemSql.h"
#include "detail/ItensPage.h"
#include "detail/OrderDetailLookNames.h"
#include "module/Refusal.h"
#include "services/ClausulaIn.h"

namespace pcp::detail {

namespace {

const int kItensExcluidosChave = 99;
// The key field of an item row: the delete check looks rows up by it, the selection buttons read
// it, and the tare update binds it to name the one item to change.
const QString kItemPageKey = QStringLiteral("ID_ITEM_TABELA_PCP");

}  // namespace

// Binds four of the item commands to the form under their look names. The view and runIfEnabled
// reach them by those same names, so a look constant and its registration must stay equal.
void ItensPage::registerCommands() {
  form_.registerCommand(QString::fromLatin1(looks::kAddItem), [this] { b_addItemClick(); });
  form_.registerCommand(QString::fromLatin1(looks::kModificaItem), [this] { b_modificaItemClick(); });
  form_.registerCommand(QString::fromLatin1(looks::kExcluiItem), [this] { b_excluiItemClick(); });
  form_.registerCommand(QString::fromLatin1(looks::kAlterarTara), [this] { btnAlterarTaraClick(); });
}

// Every item button and menu entry in the view arrives here by object name under a command guard;
// the result is whatever the form's runCommand returns.
bool ItensPage::runIfEnabled(const QString& button) { return form_.runCommand(button); }

// Alg 1.2: the order's raw material must carry its slaughter lots.
void ItensPage::verificaLoteAbate() {
  // Only a header whose LOTE_ABATE_ETIQUETA is exactly 1 needs the check; any other value lets the
  // add or edit go on.
  if (header().integer(QStringLiteral("LOTE_ABATE_ETIQUETA")) != 1) return;
  db::Query q(form_.screen().connection(), itemsql::materiaPrimaSemLoteAbate());
  q.bind(QStringLiteral("ID_TABELA_PCP"), header().fieldValue(QStringLiteral("ID_TABELA_PCP")));
  q.exec();
  struct SemLote {
    qlonglong id;
    QString codigo;
    QString descricao;
  };
  QList<SemLote> semLote;
  bool algumLote = false;
  // Each result row is one raw material of the order: a row with LOTES above zero shows that some
  // lot exists, and a row without lots is kept so the person can be asked about it by code and
  // description.
  while (q.next()) {
    if (q.integer(QStringLiteral("LOTES")) > 0) {
      algumLote = true;
    } else {
      semLote.append({q.integer(QStringLiteral("ID_ORDEM_PRODUCAO")), q.text(QStringLiteral("CODIGO_PRODUTO")),
                      q.text(QStringLiteral("DESCRICAO"))});
    }
  }
  const QString aviso = tr("Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"");
  // When no row has a lot, including when the query returns no rows at all, refuse is called with
  // the warning.
  if (!algumLote) module::refuse(aviso);
  // All materials carry lots, so the check passes.
  if (semLote.isEmpty()) return;
  // Each material without lots gets its own question; a yes opens the lot entry for that
  // production order id, and a no moves on to the next material.
  for (const SemLote& materia : semLote) {
    if (form_.interaction().askYesNo(
            aviso + tr("\rDeseja informar Lote Abate para a Matéria-Prima %1-%2 ?").arg(materia.codigo, materia.descricao))) {
      form_.informarLoteAbate(materia.id);
    }
  }
  // Even after the person entered lots, this bare Refusal stops the add or edit that called the
  // check, so neither the header save nor the editor runs in this pass.
  throw module::Refusal();
}

// Without an item editor nothing happens. Otherwise the buttons are refreshed, the product lot is
// enabled and the commit hook is installed before the record opens, so the hook is already there
// when the editor saves.
void ItensPage::abrirEditor(bool inserir) {
  ItemEditorPort* editor = form_.itemEditor();
  if (!editor) return;
  form_.HabilitaBotoes();
  editor->habilitarLoteProduto();
  installEditorCommit();
  if (inserir) {
    form_.setSender_insert(QStringLiteral("b_addItem"));
    // The insert sender name holds only while NovoRegistro runs; the guard clears it when the
    // block ends, also when an exception leaves it.
    const auto reset = qScopeGuard([this] { form_.setSender_insert({}); });
    editor->form().NovoRegistro(Q_ItemTabelaPCP);
  } else {
    editor->form().AlteraRegistro(Q_ItemTabelaPCP);
  }
  // When the editor leaves the item dataset out of Edit, reabrirNaLinha is called.
  if (!Q_ItemTabelaPCP.isEditing()) reabrirNaLinha();
}

void ItensPage::b_addItemClick() {
  const db::Dataset& h = header();
  const QString tipoProcesso = h.text(QStringLiteral("TIPO_PROCESSO"));
  // Adding is refused only when all of these hold: UE is enabled, the line has no production
  // steps, OPERACAO is P, TIPO_PROCESSO is T or D, and possuiMateriaPrima counts 0 for this order.
  // Example: a T order on such a line with no raw material gets the warning and the Refusal.
  if (form_.habilitadoUE() && form_.Q_Linha.integer(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")) == 0 &&
      h.text(QStringLiteral("OPERACAO")) == QLatin1String("P") &&
      (tipoProcesso == QLatin1String("T") || tipoProcesso == QLatin1String("D")) &&
      db::Query::scalar(form_.screen().connection(), itemsql::possuiMateriaPrima(),
                        {{QStringLiteral("ID_TABELA_PCP"), h.fieldValue(QStringLiteral("ID_TABELA_PCP"))}})
              .toInt() == 0) {
    form_.interaction().messageBox(ui::MessageIcon::Warning, {},
                                   tr("Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima"));
    throw module::Refusal();
  }
  // The lot check runs before the header is saved, so a refusal there leaves the header unsaved
  // and the editor closed.
  verificaLoteAbate();
  form_.gravarCabecalho();
  abrirEditor(true);
}

void ItensPage::b_modificaItemClick() {
  // With no current item there is nothing to edit, and the click is silently ignored.
  if (Q_ItemTabelaPCP.isEmpty()) return;
  verificaLoteAbate();
  abrirEditor(false);
}

// Alg 7: the sales order editor while the item is in edit.
bool ItensPage::ordemVendaEditavel() const {
  const QString situacao = Q_ItemTabelaPCP.text(QStringLiteral("SITUACAO"));
  // Any situation other than C, P and A leaves the sales order editable. A allows it only while
  // the header has a DATA_PROGRAMACAO and VerifcaProducaoItem is false; C and P never allow it.
  // Example: A with a date and no production gives true.
  if (situacao != QLatin1String("C") && situacao != QLatin1String("P") && situacao != QLatin1String("A")) return true;
  return situacao == QLatin1String("A") && !header().isNull(QStringLiteral("DATA_PROGRAMACAO")) && !VerifcaProducaoItem();
}

// Alg 8: the selected items go under one IN-clause key and are deleted, with
// their manual inputs, by two set statements in one transaction: all of the
// listed items or none.
void ItensPage::b_excluiItemClick() {
  form_.HabilitaBotoes();
  if (selecionados_.isEmpty()) {
    form_.interaction().information(tr("É necessário selecionar o(s) item(s) a ser(em) excluídos!"));
    // focarGrade is set by the view and is empty when no view exists, hence the check before the
    // call.
    if (focarGrade) focarGrade();
    throw module::Refusal();
  }
  const db::Connection& connection = Q_ItemTabelaPCP.connection();
  // The key 99 slot is emptied before the question, so ids left there by an earlier run cannot
  // join this delete; it is emptied even when the person then says no.
  services::LimpaClausulaIn(connection, kItensExcluidosChave);
  if (!form_.interaction().askYesNo(tr("Deseja excluir o(s) registro(s) selecionado(s)?"))) return;
  // An item counts as produced when its row is found and QUANTIDADE_PRODUZIDA is not zero; an id
  // missing from the dataset counts as not produced.
  auto produzido = [this](qlonglong id) {
    const int row = Q_ItemTabelaPCP.findRow({kItemPageKey}, {id});
    return row >= 0 && Q_ItemTabelaPCP.value(row, QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble() != 0;
  };
  QList<qlonglong> listados;
  int pulados = 0;
  // A single produced item refuses the whole command; among several, produced items are skipped
  // and counted while the rest are listed.
  if (selecionados_.size() == 1) {
    if (produzido(selecionados_.first())) {
      form_.interaction().information(tr(" Exclusão não permitida, item já produzido!"));
      throw module::Refusal();
    }
    listados = selecionados_;
  } else {
    for (qlonglong id : selecionados_) {
      if (produzido(id)) {
        ++pulados;
      } else {
        listados << id;
      }
    }
  }
  {
    // The ids are inserted inside the transaction and the label check runs on them there, so the
    // rollback also drops the inserted keys. One listed item with a printed internal label refuses
    // the whole delete.
    db::TransactionScope transaction(connection);
    for (qlonglong id : listados) services::InsereClausulaIn(connection, kItensExcluidosChave, id);
    const QVariantMap binds{{QStringLiteral("CHAVE"), kItensExcluidosChave},
                            {QStringLiteral("ID_TABELA_PCP"), header().fieldValue(QStringLiteral("ID_TABELA_PCP"))}};
    if (db::Query::scalar(connection, itemsql::itensComEtiquetaInterna(), binds).toInt() > 0) {
      transaction.rollback();
      form_.interaction().information(tr(" Exclusão não permitida, existem etiquetas internas impressas!"));
      throw module::Refusal();
    }
    // The manual inputs go before the items they belong to; both statements filter by the same key
    // and order id.
    db::Query::execute(connection, itemsql::excluiInsumosDosItens(), binds);
    db::Query::execute(connection, itemsql::excluiItens(), binds);
    transaction.commit();
  }
  // After the commit the selection is emptied and the items reloaded, and the view is told so it
  // clears its highlighted rows.
  selecionados_.clear();
  abrirItens();
  if (selecaoAlterada) selecaoAlterada();
  if (pulados > 1) {
    form_.interaction().information(tr(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"));
  }
}

// Alg 9: the box tare of every selected item; a row that fails is reported
// and the others go on.
void ItensPage::btnAlterarTaraClick() {
  std::unique_ptr<TaraDialogPort> dialogo = form_.criarDialogoTara();
  // Without a dialog nothing happens; from the next line on, the guard reloads the items on every
  // exit, including a cancel and an exception.
  if (!dialogo) return;
  const auto reabrir = qScopeGuard([this] { abrirItens(); });
  if (!dialogo->executar()) return;
  // Clearing the content binds a null QVariant, which writes NULL as the tare; otherwise the typed
  // value is written.
  const QVariant tara = dialogo->limparConteudo() ? QVariant() : dialogo->tara();
  const db::Connection& connection = Q_ItemTabelaPCP.connection();
  // Each item gets its own transaction: a failing item is warned about with the database text and
  // the loop goes on to the next. The completion notice shows in every case, even with nothing
  // selected.
  for (qlonglong id : selecionados_) {
    try {
      db::TransactionScope transaction(connection);
      db::Query::execute(connection, itemsql::alteraTara(),
                         {{QStringLiteral("TARA_ORDEM_PRODUCAO"), tara}, {kItemPageKey, id}});
      transaction.commit();
    } catch (const db::DbError& e) {
      form_.interaction().warning(tr("Falha ao atualizar a tara dos itens selecionados. Erro: %1").arg(e.databaseText()));
    }
  }
  form_.interaction().information(tr("Processo de alteração da Tara Caixa Concluído!"));
}

// ---- Selection ------------------------------------------------------------------------

void ItensPage::b_SelecionarTodosClick() {
  // The selection is rebuilt from every dataset row in row order, then the view is told to redraw
  // it.
  selecionados_.clear();
  for (int row = 0; row < Q_ItemTabelaPCP.recordCount(); ++row) {
    selecionados_ << Q_ItemTabelaPCP.value(row, kItemPageKey).toLongLong();
  }
  if (selecaoAlterada) selecaoAlterada();
}

void ItensPage::b_DesmarcarTodosClick() {
  selecionados_.clear();
  if (selecaoAlterada) selecaoAlterada();
}

void ItensPage::b_InverterSelecaoClick() {
  QList<qlonglong> invertidos;
  for (int row = 0; row < Q_ItemTabelaPCP.recordCount(); ++row) {
    const qlonglong id = Q_ItemTabelaPCP.value(row, kItemPageKey).toLongLong();
    // Rows not selected become the selection; selected ids no longer in the dataset drop out.
    // Example: rows 1, 2, 3 with 2 selected give 1 and 3.
    if (!selecionados_.contains(id)) invertidos << id;
  }
  selecionados_ = invertidos;
  if (selecaoAlterada) selecaoAlterada();
}

// ---- Grid cells --------------------------------------------------------------------

// A cell the person changed in the grid (not in the editor): the rule of its
// column; the grid's model then posts the row, which the page writes.
void ItensPage::cellChanged(const QString& field) {
  db::Dataset& item = Q_ItemTabelaPCP;
  // Only an in-grid edit is handled: the row must be in Edit state and the item editor must be
  // hidden.
  if (item.state() != db::DatasetState::Edit || editorShowing()) return;
  if (field.startsWith(QLatin1String("TURNO"))) {
    // A shift column may change only when the header's field of the same name is 1; otherwise the
    // row edit is cancelled and an error Refusal is thrown. Example: editing TURNO3 while the
    // header's TURNO3 is 0.
    if (header().integer(field) != 1) {
      item.cancel();
      throw module::Refusal::error(tr("Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."));
    }
  } else if (field == QLatin1String("ID_ORDEM_VENDA")) {
    // A sales order changed in the grid calls AtualizaValoresItem.
    AtualizaValoresItem();
  }
}

bool ItensPage::ordemVendaSearchEnabled() const {
  // The search needs a current row and a header whose ID_ORDEM_VENDA is 0.
  return Q_ItemTabelaPCP.currentRow() >= 0 && header().integer(QStringLiteral("ID_ORDEM_VENDA")) == 0;
}

void ItensPage::ordemVendaCellSearch() {
  if (!ordemVendaSearchEnabled()) return;
  framework::SearchCall call;
  // The search lists sales orders for the row's SEQUENCIAL_PRODUTO, with default operator 1 and
  // the Código column typed as an integer.
  call.sql = itemsql::pesquisaOrdemVenda();
  call.binds = {{QStringLiteral("SEQUENCIAL_PRODUTO"), Q_ItemTabelaPCP.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))}};
  call.defaultOperator = 1;
  call.types = {{QStringLiteral("Código"), db::FieldType::Integer}};
  const QVariant escolhida = form_.pesquisa(call);
  // A null result means nothing was chosen and the row stays unchanged; otherwise the chosen id is
  // put into the row and posted at once.
  if (escolhida.isNull()) return;
  Q_ItemTabelaPCP.edit();
  Q_ItemTabelaPCP.setFieldValue(QStringLiteral("ID_ORDEM_VENDA"), escolhida);
  Q_ItemTabelaPCP.post();
}

}  // namespace pcp::detail
