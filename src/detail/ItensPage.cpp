/*
 * Runs the items page of the order detail form: it owns the items dataset Q_ItemTabelaPCP and its
 * helper queries, fills defaults for a new item, keeps the item's allocation figures and writes
 * posted rows with their follow-ups. The constructor declares the fields from `itemFields` and
 * wires the dataset events, where `beforeInsert` and `beforeEdit` snapshot `quantidade_anterior_`,
 * `Registro_Rotulo_Anterior_` and `inserindo_`, which `AtualizaValoresItem` and
 * `gravaLogRegistroRotulo` later read. A post goes one of two ways: when the item editor writes
 * the row, its wrapped OnCommit runs `aposGravarItem`; otherwise `writeCell` applies the row in
 * its own transaction. `aposGravarItem` then clears the manual figure if flagged, saves the header
 * again, refreshes the inputs and logs a label registration change.
 */
#include "detail/ItensPage.h"

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "detail/ItemFields.h"
#include "detail/ItemSql.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/Session.h"

namespace pcp::detail {

namespace {

const QString kItemKey = QStringLiteral("ID_ITEM_TABELA_PCP");
const QString kItemSenderInsert = QStringLiteral("b_addItem");
const char* const kItemAuditForm = "F_ProgramacaoOrdemProducaoDetalhe";

}  // namespace

// All helper queries run on the screen's connection.
ItensPage::ItensPage(OrderDetailForm& form)
    : Q_ItemTabelaPCP(form.screen().connection(), itemsql::itens()),
      Q_Verifica_Item(form.screen().connection(), itemsql::verificaItem()),
      Q_qtdProduzida(form.screen().connection(), itemsql::qtdProduzida()),
      Q_Lote(form.screen().connection(), itemsql::lote()),
      Q_ValidaFormaPgtoOvDestino(form.screen().connection(), itemsql::validaFormaPgtoOvDestino()),
      Q_ValidaValorAdiantamento(form.screen().connection(), itemsql::validaValorAdiantamento()),
      Q_ValidaValorAdPago(form.screen().connection(), itemsql::validaValorAdPago()),
      form_(form) {
  registerCommands();
  for (const db::FieldDef& field : itemFields()) Q_ItemTabelaPCP.addField(field);
  Q_ItemTabelaPCP.setKeyFields({kItemKey});
  Q_ItemTabelaPCP.setUpdateObject(itemsql::itemUpdates());
  // A new item resets the snapshots, and `inserindo_` makes allocation add the full quantity.
  Q_ItemTabelaPCP.beforeInsert.add([this](db::Dataset&) {
    inserindo_ = true;
    // A new item has no earlier label registration to audit a change of.
    Registro_Rotulo_Anterior_.clear();
    quantidade_anterior_ = 0;
  });
  Q_ItemTabelaPCP.beforeEdit.add([this](db::Dataset& d) {
    // The previous quantity lets allocation replace it: a total of 500 that includes this item's
    // 100, edited to 150, becomes 500 − 100 + 150 = 550.
    quantidade_anterior_ = d.number(QStringLiteral("QUANTIDADE_PRODUZIR"));
    // Snapshot of the label registration that `gravaLogRegistroRotulo` compares against after the
    // save.
    Registro_Rotulo_Anterior_ = d.text(QStringLiteral("REGISTRO_ROTULO"));
    inserindo_ = false;
    // On each edit the editor's sales-order control is enabled from `ordemVendaEditavel()`.
    if (ItemEditorPort* editor = form_.itemEditor()) editor->setOrdemVendaEnabled(ordemVendaEditavel());
  });
  Q_ItemTabelaPCP.fieldChanged.add([this](db::Dataset&, const QString& field) { cellChanged(field); });
  Q_ItemTabelaPCP.afterInsert.add([this](db::Dataset&) { ItemTabelaPCPAfterInsert(); });
  Q_ItemTabelaPCP.beforePost.add([this](db::Dataset&) { ItemTabelaPCPBeforePost(); });
  Q_ItemTabelaPCP.afterPost.add([this](db::Dataset&) { ItemTabelaPCPAfterPost(); });
  Q_ItemTabelaPCP.afterRead.add([this](db::Dataset&) { afterRead(); });
  Q_Verifica_Item.addFields({{"ID_ITEM_TABELA_PCP", db::FieldType::Integer},
                             {"ID_PARAMETRO_LOTE", db::FieldType::Integer},
                             {"NUMERO_LOTE", db::FieldType::Integer},
                             {"ID_IDIOMA", db::FieldType::Integer},
                             {"SEQUENCIAL_PRODUTO", db::FieldType::Integer},
                             {"ID_LAYOUT_EXP", db::FieldType::Integer},
                             {"ID_PROCESSO", db::FieldType::Integer},
                             {"FATOR_RASTREABILIDADE_DESOSSA", db::FieldType::Number},
                             {"ID_LAYOUT_ETQ_INTERNA", db::FieldType::Integer},
                             {"ID_LAYOUT_ETQ_INTERNA_SEC", db::FieldType::Integer},
                             {"ID_LAYOUT_ETIQUETA_PALLET", db::FieldType::Integer}});
  Q_qtdProduzida.addField({"QUANTIDADE_PRODUZIDA", db::FieldType::Number});
  Q_Lote.addFields({{"ID_PARAMETRO_LOTE", db::FieldType::Integer}, {"NUMERO_LOTE", db::FieldType::Integer}});
  Q_ValidaValorAdiantamento.addFields(
      {{"VALOR_TOTAL", db::FieldType::Number}, {"PERCENTUAL_ADIANTAMENTO", db::FieldType::Number}});
  Q_ValidaValorAdPago.addField({"TOTAL_VALOR_VINCULADO", db::FieldType::Number});
}

ItensPage::~ItensPage() = default;

// The form's MainTable must exist; it is dereferenced without a check.
db::Dataset& ItensPage::header() const { return *form_.MainTable(); }

// Callers check `currentRow() >= 0` before reading fields of this dataset.
const db::Dataset& ItensPage::linha() const { return form_.screen().Q_Empresa(); }

bool ItensPage::editorShowing() const { return form_.itemEditor() && form_.itemEditor()->isShowing(); }

// ---- Opening -----------------------------------------------------------------------

void ItensPage::onShow(OrderDetailForm&) {
  // The commit hook is installed only once, even across repeated shows.
  installEditorCommit();
  abrirItens();
}

void ItensPage::onStatus(OrderDetailForm&) {
  // Reopening only when not editing keeps a pending edit from being closed away.
  if (Q_ItemTabelaPCP.isOpen() && !Q_ItemTabelaPCP.isEditing()) reabrirNaLinha();
}

void ItensPage::onTurnosAtualizados(OrderDetailForm&) {
  if (Q_ItemTabelaPCP.isOpen() && !Q_ItemTabelaPCP.isEditing()) reabrirNaLinha();
}

void ItensPage::abrirItens() {
  const db::Dataset& h = header();
  // The header's company is bound only when the parameters are open and FILTRAR_ORDEM_VENDA_LINHA
  // is 1; otherwise 0 is bound.
  const bool filtraEmpresa =
      form_.Q_Parametros.isOpen() && form_.Q_Parametros.integer(QStringLiteral("FILTRAR_ORDEM_VENDA_LINHA")) == 1;
  // The bookmark is taken before `close`, so the reopened grid returns to the same item; when the
  // dataset was closed it stays invalid and nothing is restored.
  const db::Bookmark at = Q_ItemTabelaPCP.isOpen() ? Q_ItemTabelaPCP.bookmark() : db::Bookmark{};
  Q_ItemTabelaPCP.close();
  Q_ItemTabelaPCP.setParam(QStringLiteral("ID_TABELA_PCP"), h.fieldValue(QStringLiteral("ID_TABELA_PCP")));
  Q_ItemTabelaPCP.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), h.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
  Q_ItemTabelaPCP.setParam(QStringLiteral("TIPO_ORDEM"), h.text(QStringLiteral("TIPO")));
  Q_ItemTabelaPCP.setParam(QStringLiteral("CODIGO_EMPRESA"),
                           filtraEmpresa ? h.integer(QStringLiteral("CODIGO_EMPRESA")) : 0);
  Q_ItemTabelaPCP.open();
  if (at.isValid()) Q_ItemTabelaPCP.gotoBookmark(at);
  // After a reopen no insert is in progress.
  inserindo_ = false;
}

void ItensPage::reabrirNaLinha() { abrirItens(); }

void ItensPage::afterRead() {
  // Field indexes are looked up once; each row then gets SALDO_CONTRATO = TOTAL_ALOCAR −
  // TOTAL_ALOCADO, for example 1000 − 250 = 750, and nulls count as 0.
  const int alocar = Q_ItemTabelaPCP.fieldIndex(QStringLiteral("TOTAL_ALOCAR"));
  const int alocado = Q_ItemTabelaPCP.fieldIndex(QStringLiteral("TOTAL_ALOCADO"));
  const int saldo = Q_ItemTabelaPCP.fieldIndex(QStringLiteral("SALDO_CONTRATO"));
  for (int row = 0; row < Q_ItemTabelaPCP.recordCount(); ++row) {
    Q_ItemTabelaPCP.setReadValue(
        row, saldo, Q_ItemTabelaPCP.value(row, alocar).toDouble() - Q_ItemTabelaPCP.value(row, alocado).toDouble());
  }
}

void ItensPage::onClose(OrderDetailForm&) {
  // A pending edit is posted when the page closes, which runs the usual `beforePost` and
  // `afterPost` chain.
  if (Q_ItemTabelaPCP.isEditing()) Q_ItemTabelaPCP.post();
}

// ---- Defaults (Alg 2) ---------------------------------------------------------------

void ItensPage::ItemTabelaPCPAfterInsert() {
  db::Dataset& item = Q_ItemTabelaPCP;
  // Only inserts started by the b_addItem sender are accepted; any other is cancelled and refused
  // with an exception.
  if (form_.sender_insert() != kItemSenderInsert) {
    item.cancel();
    throw module::Refusal();
  }
  const db::Dataset& h = header();
  auto set = [&item](const char* field, const QVariant& value) { item.setFieldValue(QString::fromLatin1(field), value); };
  set("ID_ITEM_TABELA_PCP", services::ProximoSequencial(item.connection(), QStringLiteral("ZELTA_PCP.SQ_ITEM_TABELA_PCP")));
  set("ID_TABELA_PCP", h.fieldValue(QStringLiteral("ID_TABELA_PCP")));
  set("CODIGO_EMPRESA", h.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  set("SITUACAO", QStringLiteral("A"));
  for (const char* field : {"LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO", "PERCENTUAL_VARIACAO_EMBALAGEM", "PALLET_DISTINTO"}) {
    set(field, 0);
  }
  // When the line asks for piece counts, the limits are 0 and 999999999; otherwise both are 1.
  const bool informaPecas = form_.Q_Linha.isOpen() && form_.Q_Linha.integer(QStringLiteral("INFORMAR_QTDE_PECAS")) != 0;
  set("QTD_MINIMA_PECAS", informaPecas ? 0 : 1);
  set("QTD_MAXIMA_PECAS", informaPecas ? 999999999 : 1);
  set("QUANTIDADE_PRODUZIR", 999999999);
  set("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
  set("TOLERANCIA", 0);
  set("IMPRIME_ETIQUETA_PALLET", 0);
  set("UNIDADE_PRODUZIDA_PALLET", QStringLiteral("C"));
  set("ENDERECAR_AUTOMATICAMENTE", 0);

  // When the order already has items, the first row of Q_Verifica_Item supplies the lot, language,
  // layout, product and process of the new item.
  Q_Verifica_Item.close();
  Q_Verifica_Item.setParam(QStringLiteral("ID_TABELA_PCP"), h.fieldValue(QStringLiteral("ID_TABELA_PCP")));
  Q_Verifica_Item.open();
  const bool anterior = !Q_Verifica_Item.isEmpty();
  if (anterior) {
    Q_Verifica_Item.first();
    for (const char* field : {"NUMERO_LOTE", "ID_PARAMETRO_LOTE", "ID_IDIOMA", "ID_LAYOUT_EXP", "CODIGO_PRODUTO",
                              "SEQUENCIAL_PRODUTO", "ID_PROCESSO", "DESCRICAO_PROCESSO", "DESCRICAO_LOTE",
                              "DESCRICAO_IDIOMA", "NOME_PRODUTO", "DESCRICAO_LAYOUT", "FATOR_RASTREABILIDADE_DESOSSA"}) {
      set(field, Q_Verifica_Item.fieldValue(QString::fromLatin1(field)));
    }
  }
  set("FORMATO_DATA_ETIQUETA", QStringLiteral("DD/MM/YYYY"));
  set("IMPRIME_VALIDADE", 1);
  set("IMPRIME_DATA_PRODUCAO", 1);
  set("PERCENTUAL_DESOSSA", 0);
  set("IMPRIME_RASTREABILIDADE", 1);
  set("IMPRIMIR_DATA_ABATE_REPROCESSO", 0);
  set("GERA_CONSUMO_AUTO_OP_DESTINO", 0);
  // Secondary layouts are copied only when nonzero; a zero leaves the field unset.
  if (anterior) {
    for (const char* field : {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_ETQ_INTERNA_SEC", "ID_LAYOUT_ETIQUETA_PALLET"}) {
      if (Q_Verifica_Item.integer(QString::fromLatin1(field)) != 0) set(field, Q_Verifica_Item.fieldValue(QString::fromLatin1(field)));
    }
  }
  // The company SIF is read only when the line dataset has a current row.
  const QVariant sifEmpresa = linha().currentRow() >= 0 ? linha().fieldValue(QStringLiteral("SIF")) : QVariant();
  // With UE enabled, the raw material's SIF wins and the company's is the fallback; without it,
  // SIF is set only from a non-null company value.
  if (form_.habilitadoUE()) {
    const QVariant sif = form_.sifMateriaPrimaAtual();
    set("SIF", sif.isNull() ? sifEmpresa : sif);
  } else if (!sifEmpresa.isNull()) {
    set("SIF", sifEmpresa);
  }
  // Priority is generated only when a product was copied from an earlier item.
  if (item.integer(QStringLiteral("SEQUENCIAL_PRODUTO")) != 0) {
    set("PRIORIDADE_PRODUCAO", geraPrioridadeProducao(item.fieldValue(QStringLiteral("ID_TABELA_PCP")),
                                                      item.fieldValue(kItemKey),
                                                      item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))));
  }
  if (h.integer(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")) == 1) {
    set("DATA_PRODUCAO", h.fieldValue(QStringLiteral("DATA_PROGRAMACAO")));
  }
  // Each TURNOn of the item is 1 only when the header's TURNOn is exactly 1, and 0 otherwise.
  for (int turno = 1; turno <= 4; ++turno) {
    const QString name = QStringLiteral("TURNO%1").arg(turno);
    item.setFieldValue(name, h.integer(name) == 1 ? 1 : 0);
  }
}

int ItensPage::geraPrioridadeProducao(const QVariant& idTabelaPcp, const QVariant& idItemTabelaPcp,
                                      const QVariant& sequencialProduto) const {
  // A null item id is bound as 0, and a null result gives priority 1.
  const QVariant next = db::Query::scalar(form_.screen().connection(), itemsql::proximaPrioridade(),
                                          {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                                           {QStringLiteral("ID_ITEM_TABELA_PCP"), idItemTabelaPcp.isNull() ? 0 : idItemTabelaPcp},
                                           {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}});
  return next.isNull() ? 1 : next.toInt();
}

bool ItensPage::VerifcaProducaoItem() const {
  const db::Dataset& item = Q_ItemTabelaPCP;
  const QVariant produzido = db::Query::scalar(
      form_.screen().connection(), itemsql::qtdProduzida(),
      {{QStringLiteral("ID_TABELA_PCP"), item.fieldValue(QStringLiteral("ID_TABELA_PCP"))},
       {QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))},
       {QStringLiteral("TIPO_UNIDADE_MEDIDA"), item.fieldValue(QStringLiteral("TIPO_UNIDADE_MEDIDA"))}});
  // Any quantity produced above 0 counts; null reads as 0, so it counts as not produced.
  return produzido.toDouble() > 0;
}

// ---- Allocation figures (Alg 3) --------------------------------------------------------

void ItensPage::leOrdemVenda(qlonglong idOrdemVenda) {
  // Both values are reset first, so a zero id or a missing row leaves 0 and 0.
  vEmpresaOrdemVenda_ = 0;
  form_.setDistribuiProducaoOrdemVenda(0);
  if (idOrdemVenda == 0) return;
  db::Query q(form_.screen().connection(), itemsql::empresaOrdemVenda());
  q.bind(QStringLiteral("ID_ORDEM_VENDA"), idOrdemVenda);
  q.exec();
  if (!q.next()) return;
  vEmpresaOrdemVenda_ = q.integer(QStringLiteral("CODIGO_EMPRESA"));
  form_.setDistribuiProducaoOrdemVenda(int(q.integer(QStringLiteral("DISTRIBUI"))));
}

void ItensPage::AtualizaValoresItem() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const qlonglong cabecalho = header().integer(QStringLiteral("ID_ORDEM_VENDA"));
  // The header's sales order takes precedence: header 0 and item 77 gives 77.
  vIdOrdemVenda_ = cabecalho != 0 ? cabecalho : item.integer(QStringLiteral("ID_ORDEM_VENDA"));
  leOrdemVenda(vIdOrdemVenda_);
  if (vIdOrdemVenda_ == 0) {
    item.setFieldValue(QStringLiteral("TOTAL_ALOCADO"), 0);
    item.setFieldValue(QStringLiteral("SALDO_CONTRATO"), 0);
    return;
  }
  const bool distribui = form_.distribuiProducaoOrdemVenda() == 1;
  // The line's company is bound only when production is distributed and the line has a row;
  // otherwise 0 is bound.
  const QVariant empresa = distribui && linha().currentRow() >= 0 ? linha().fieldValue(QStringLiteral("CODIGO_EMPRESA"))
                                                                  : QVariant(0);
  db::Query q(form_.screen().connection(), itemsql::totaisOrdemVenda());
  q.bind(QStringLiteral("ID_ORDEM_VENDA"), vIdOrdemVenda_);
  q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
  q.bind(QStringLiteral("DISTRIBUI"), distribui ? 1 : 0);
  q.bind(QStringLiteral("CODIGO_PRODUTO"), item.fieldValue(QStringLiteral("CODIGO_PRODUTO")));
  q.exec();
  const bool found = q.next();
  // With no totals row both figures are 0.
  const double totalAlocado = found ? q.number(QStringLiteral("TOTAL_ALOCADO")) : 0;
  const double totalAlocar = found ? q.number(QStringLiteral("TOTAL_ALOCAR")) : 0;
  const double quantidade = item.number(QStringLiteral("QUANTIDADE_PRODUZIR"));
  const bool ordemVendaMudou = item.fieldValue(QStringLiteral("ID_ORDEM_VENDA")) != item.oldValue(QStringLiteral("ID_ORDEM_VENDA"));
  const bool produtoMudou = item.fieldValue(QStringLiteral("CODIGO_PRODUTO")) != item.oldValue(QStringLiteral("CODIGO_PRODUTO"));
  const bool novo = item.state() == db::DatasetState::Insert || inserindo_;
  // New rows, or rows whose order or product changed, add the whole quantity; others replace the
  // old quantity.
  const double alocado = (novo || ordemVendaMudou || produtoMudou) ? totalAlocado + quantidade
                                                                  : totalAlocado - quantidade_anterior_ + quantidade;
  item.setFieldValue(QStringLiteral("TOTAL_ALOCADO"), alocado);
  // For example 1000 to allocate and 550 allocated leaves 450.
  item.setFieldValue(QStringLiteral("SALDO_CONTRATO"), totalAlocar - alocado);
}

// ---- Writes (Alg 6) -------------------------------------------------------------------

void ItensPage::installEditorCommit() {
  ItemEditorPort* editor = form_.itemEditor();
  // With no editor yet nothing is installed, and the next show tries again.
  if (!editor || editorCommitInstalled_) return;
  editorCommitInstalled_ = true;
  framework::DetailForm& editorForm = editor->form();
  // The editor's own work joins first, then the item's follow-ups.
  std::function<void(bool)> own = std::move(editorForm.OnCommit);
  editorForm.OnCommit = [this, own](bool deleting) {
    if (own) own(deleting);
    aposGravarItem(deleting);
  };
}

void ItensPage::ItemTabelaPCPAfterPost() {
  ItemEditorPort* editor = form_.itemEditor();
  // Rows the editor writes get their follow-ups through its commit, so they are not applied here a
  // second time.
  if (editor && editor->form().writesRow(Q_ItemTabelaPCP)) return;
  writeCell();
}

// A post the page made itself (a grid cell): written at once in its own
// scope, the follow-ups with it.
void ItensPage::writeCell() {
  db::Dataset& item = Q_ItemTabelaPCP;
  // On any exception the transaction is rolled back, the pending updates are dropped, the clear
  // flag is reset and the exception is rethrown.
  db::TransactionScope transaction(item.connection());
  try {
    item.applyUpdates();
    aposGravarItem(false);
    transaction.commit();
  } catch (...) {
    transaction.rollback();
    item.cancelUpdates();
    limparQuantidadeProduzida_ = false;
    throw;
  }
  // Updates are marked committed only after the transaction has committed.
  item.commitUpdates();
}

void ItensPage::aposGravarItem(bool deleting) {
  const db::Connection& connection = form_.screen().connection();
  if (!deleting) {
    // The manual closing figure is cleared once per flagged save, keyed by the item's id.
    if (limparQuantidadeProduzida_) {
      db::Query::execute(connection, itemsql::limpaQuantidadeProduzida(),
                         {{kItemKey, Q_ItemTabelaPCP.fieldValue(kItemKey)}});
      limparQuantidadeProduzida_ = false;
    }
    db::Dataset& h = header();
    // The header is saved again only when it is not already being edited and the form is writable.
    if (!h.isEditing() && !form_.isReadOnly()) {
      form_.Altera();
      form_.Grava();
    }
  }
  // Inputs are refreshed after deletes as well as saves.
  form_.atualizaInsumos(false);
  if (!deleting) gravaLogRegistroRotulo();
}

void ItensPage::gravaLogRegistroRotulo() {
  const db::Dataset& item = Q_ItemTabelaPCP;
  const QString atual = item.text(QStringLiteral("REGISTRO_ROTULO"));
  // An empty previous value, as on every new item, or an unchanged value writes no log.
  if (Registro_Rotulo_Anterior_.isEmpty() || atual == Registro_Rotulo_Anterior_) return;
  // Logging also needs ATIVA_LOG_AUDITORIA to be nonzero.
  if (services::LeConfiguracao(form_.screen().connection(), QStringLiteral("ATIVA_LOG_AUDITORIA")).toInt() == 0) return;
  const QString observacao = QStringLiteral("Ordem de Produção: %1; Produto: %2 - %3")
                                 .arg(item.text(QStringLiteral("ID_TABELA_PCP")), item.text(QStringLiteral("CODIGO_PRODUTO")),
                                      item.text(QStringLiteral("NOME_PRODUTO")));
  // The form name is cut to 50 characters and the note to 2000.
  db::Query::execute(form_.screen().connection(), itemsql::logRegistroRotulo(),
                     {{QStringLiteral("FORM"), QString::fromLatin1(kItemAuditForm).left(50)},
                      {QStringLiteral("ACTION"), QStringLiteral("UPDATE")},
                      {QStringLiteral("OBSERVACAO"), observacao.left(2000)},
                      {QStringLiteral("VALOR_ANTERIOR"), Registro_Rotulo_Anterior_},
                      {QStringLiteral("VALOR_ATUAL"), atual}});
  // Taking the new value as the previous one stops a later post with no change from logging the
  // same change again.
  Registro_Rotulo_Anterior_ = atual;
}

}  // namespace pcp::detail
