// The checks before an item is written (Q_ItemTabelaPCP's before-post), in
// their order; the first that fails shows its message and the item stays in
// edit (check 17 gives the edit up).

#include <cmath>

#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "detail/ItemSql.h"
#include "detail/ItensPage.h"
#include "detail/ProcessGroupRule.h"
#include "module/DateText.h"
#include "module/Refusal.h"
#include "scheduling/SchedulingScreen.h"
#include "services/ServiceError.h"
#include "services/packages/DatabasePackages.h"

namespace pcp::detail {

namespace {

using module::Refusal;

QVariant itemScalar(const db::Connection& connection, const QString& sql, const QVariantMap& binds) {
  return db::Query::scalar(connection, sql, binds);
}

// Compares the field's current value with its old value. Checks 14, 16, 20 and 23 also require
// state() == Edit; checks 17 and 20's date-abate flag do not.
bool changed(const db::Dataset& d, const QString& field) { return d.fieldValue(field) != d.oldValue(field); }

// Rounds to three decimals before check 16 compares the figures, so a tiny floating difference
// does not count as produced over target. Example: 12.34567 → 12345.67 → 12346 → 12.346.
double round3(double x) { return std::round(1000 * x) / 1000; }

// An empty mask leaves the formatting to formatNumber's own default.
QString numberText(double value, const QString& mask = {}) { return db::display::formatNumber(value, mask); }

// Takes the day whether the field holds a date-time or a date. A null or non-date value gives an
// invalid QDate, and the callers test isValid before comparing.
QDate dayOf(const db::Dataset& d, const QString& field) {
  const QVariant v = d.fieldValue(field);
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
  return v.toDate();
}

}  // namespace

// Moves the focus to the editor's field only when an item editor exists and is showing; a grid
// post just throws. It never returns, so nothing after a call to it in a check runs.
void ItensPage::refuseAt(const Refusal& refusal, const QString& field) {
  if (ItemEditorPort* editor = form_.itemEditor(); editor && editor->isShowing()) editor->focusField(field);
  throw refusal;
}

// The message is shown here, so the Refusal thrown afterwards carries no text of its own. With a
// field it goes through refuseAt so that the field's editor takes the focus first.
void ItensPage::informAndStop(const QString& text, const QString& field) {
  form_.interaction().information(text);
  if (!field.isEmpty()) refuseAt(Refusal(), field);
  throw Refusal();
}

// Shows a warning box and then throws an empty Refusal. Several callers pass an empty title.
void ItensPage::boxAndStop(const QString& title, const QString& text) {
  form_.interaction().messageBox(ui::MessageIcon::Warning, title, text);
  throw Refusal();
}

// Runs the checks in a fixed order, and each failure throws. A refused attempt therefore stops at
// its first failing check, but state the earlier checks already set stays as it was left (for
// example vIdOrdemVenda_ and the item's field changes).
void ItensPage::ItemTabelaPCPBeforePost() {
  // Decided again by every attempt: a refused one leaves nothing to clear.
  limparQuantidadeProduzida_ = false;
  db::Dataset& item = Q_ItemTabelaPCP;
  const db::Connection& c = item.connection();
  // 1-3: counter mark and priority.
  if (item.integer(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")) == 1 &&
      item.integer(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")) == 0) {
    // A counter mark is required only when the flag is exactly 1. A zero counter-mark item id
    // counts as not informed.
    module::refuse(tr("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique."));
  }
  const qlonglong prioridade = item.integer(QStringLiteral("PRIORIDADE_PRODUCAO"));
  // A zero priority is refused only while the editor is showing. A grid post with priority 0
  // passes, and it also skips the duplicate test below.
  if (prioridade == 0 && editorShowing()) {
    module::refuse(tr("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique."));
  }
  if (prioridade != 0) {
    // The query is bound with the order, the product, the priority and the item's own key. A
    // non-null result is taken as another item holding the same priority, and its text is named in
    // the message.
    const QVariant outro = itemScalar(c, itemsql::prioridadeRepetida(),
                                      {{QStringLiteral("ID_TABELA_PCP"), item.fieldValue(QStringLiteral("ID_TABELA_PCP"))},
                                       {QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                                       {QStringLiteral("PRIORIDADE_PRODUCAO"), prioridade},
                                       {QStringLiteral("ID_ITEM_TABELA_PCP"), item.fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP"))}});
    if (!outro.isNull()) {
      throw Refusal::error(tr("ATENÇÃO! Já existe um produto \"%1\" com a prioridade \"%2\" cadastrado para está ordem "
                              "de produção. Por favor verifique.")
                               .arg(outro.toString())
                               .arg(prioridade));
    }
  }
  // The order matters. verificaDatasEtiquetas sets vIdOrdemVenda_, which verificaOrdemVenda reads.
  // verificaProdutoELote stores produtoFicha_ and produtoDescricao_, which verificaProcesso uses.
  verificaDatasEtiquetas();
  verificaOrdemVenda();
  verificaProdutoELote();
  verificaLayouts();
  verificaProcesso();
  verificaDestinoEPedido();
}

// Checks 4-11: piece and weight limits, dates, pallet, address, language.
void ItensPage::verificaDatasEtiquetas() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const db::Connection& c = item.connection();
  const QString atencao = tr("Atenção");
  // Each of the four limits is refused when it equals 0. Each shows the warning box with the
  // "Atenção" title.
  if (item.number(QStringLiteral("QTD_MINIMA_PECAS")) == 0) {
    boxAndStop(atencao, tr("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"));
  }
  if (item.number(QStringLiteral("QTD_MAXIMA_PECAS")) == 0) {
    boxAndStop(atencao, tr("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais"));
  }
  if (item.number(QStringLiteral("LIMITE_MINIMO_PESO")) == 0) {
    boxAndStop(atencao, tr("Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais."));
  }
  if (item.number(QStringLiteral("LIMITE_MAXIMO_PESO")) == 0) {
    boxAndStop(atencao, tr("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais."));
  }
  const QDate abate = dayOf(item, QStringLiteral("DATA_ABATE"));
  const QDate etiqueta = dayOf(item, QStringLiteral("DATA_ETIQUETA"));
  const QDate producao = dayOf(item, QStringLiteral("DATA_PRODUCAO"));
  // Only applies when both days are set. The same day passes; only a slaughter day later than the
  // label day is refused.
  if (abate.isValid() && etiqueta.isValid() && abate > etiqueta) {
    boxAndStop({}, tr("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate."));
  }
  if (abate.isValid() && producao.isValid() && abate > producao) {
    boxAndStop({}, tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."));
  }
  if (item.integer(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) == 1) {
    // The slaughter-lot test is skipped when Q_Linha is closed. The missing pallet quantity is
    // still checked.
    if (form_.Q_Linha.isOpen() && form_.Q_Linha.integer(QStringLiteral("LOTE_ABATE_ETIQUETA")) == 1) {
      boxAndStop({}, tr("Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o "
                        "Controle de Lote Abate ativo!"));
    }
    if (item.number(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")) == 0) {
      boxAndStop({}, tr("Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de "
                        "produção!"));
    }
  }
  const bool enderecar = item.integer(QStringLiteral("ENDERECAR_AUTOMATICAMENTE")) == 1;
  const bool temEndereco = item.integer(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")) != 0;
  // The flag and the address must agree both ways: a flag without an address is refused, and so is
  // an address without the flag.
  if (enderecar && !temEndereco) {
    boxAndStop({}, tr("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!"));
  }
  if (!enderecar && temEndereco) {
    boxAndStop({}, tr("Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!"));
  }
  if (temEndereco) {
    db::Query q(c, itemsql::enderecoBloqueado());
    q.bind(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), item.fieldValue(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
    q.exec();
    // Only the first row returned is read. Type "B" refuses and names its MOTIVO.
    if (q.next() && q.text(QStringLiteral("TIPO")) == QLatin1String("B")) {
      module::refuse(tr("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !")
                         .arg(q.text(QStringLiteral("MOTIVO"))));
    }
  }
  // 9: the label date at most D days after the production (or scheduled) day.
  if (etiqueta.isValid()) {
    // Falls back to the header's programming day when the item has no production day. Example:
    // base day D, label day D+5 and dias 3 give daysTo 5 > 3, so it is refused. A label day before
    // the base gives a negative count and passes.
    const QDate base = producao.isValid() ? producao : dayOf(header(), QStringLiteral("DATA_PROGRAMACAO"));
    // Without a current line row, dias is 0, so the label day may not be after the base day at
    // all.
    const qlonglong dias = linha().currentRow() >= 0 ? linha().integer(QStringLiteral("DIAS_FUTURO_DATA_ETIQUETA")) : 0;
    if (base.isValid() && base.daysTo(etiqueta) > dias) {
      boxAndStop(atencao, tr("Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado "
                             "na Linha de Produção. Verifique! ")
                              .arg(dias));
    }
  }
  // 10
  const qlonglong cabecalho = header().integer(QStringLiteral("ID_ORDEM_VENDA"));
  // The header's sales order takes precedence over the item's. The result stays in the member for
  // checks 12-14 and for the getter.
  vIdOrdemVenda_ = cabecalho != 0 ? cabecalho : item.integer(QStringLiteral("ID_ORDEM_VENDA"));
  // 11
  if (item.isNull(QStringLiteral("ID_IDIOMA"))) module::refuse(tr("Atenção! Informe o Idioma na aba \"Layout Etiquetas\""));
  // A result of 0 means the item's language is not registered for its product.
  const QVariant registrado = itemScalar(c, itemsql::idiomaDoProduto(),
                                         {{QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                                          {QStringLiteral("ID_IDIOMA"), item.fieldValue(QStringLiteral("ID_IDIOMA"))}});
  if (registrado.toInt() == 0) {
    boxAndStop(tr(".:: Advertência ::."), tr(" Operação não permitida!\rÉ necessário cadastrar o idioma %1 no cadastro "
                                             "de produtos.")
                                              .arg(item.text(QStringLiteral("ID_IDIOMA"))));
  }
}

// Checks 12-14: the sales order in force, pre-payment, counter mark and the
// allocation figures.
void ItensPage::verificaOrdemVenda() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const db::Connection& c = item.connection();
  // Read before AtualizaValoresItem and before check 18 may rewrite QUANTIDADE_PRODUZIR, so checks
  // 12-13 compare against the figure as posted.
  const double quantidade = item.number(QStringLiteral("QUANTIDADE_PRODUZIR"));
  if (vIdOrdemVenda_ != 0) {
    // Sets the company and the distribution flag of this sales order. The flag decides the
    // distribution tests below and the overrun test in check 13.
    leOrdemVenda(vIdOrdemVenda_);
    if (form_.distribuiProducaoOrdemVenda() == 1) {
      const QVariant empresa = header().fieldValue(QStringLiteral("CODIGO_EMPRESA_LINHA"));
      const QVariant distribuido =
          itemScalar(c, itemsql::distribuicao(),
                     {{QStringLiteral("ID_ORDEM_VENDA"), vIdOrdemVenda_},
                      {QStringLiteral("CODIGO_EMPRESA"), empresa},
                      {QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
      if (distribuido.isNull()) {
        boxAndStop(tr(".:: Advertência ::."),
                   tr("Não existe Distribuição de Produção cadastrada para a empresa (%1)\rAcesse os cadastros de "
                      "\"Ordem de Venda\" e \"Distribuição de Produção de Venda\" para poder continuar.")
                       .arg(empresa.toString()));
      }
      if (distribuido.toDouble() < quantidade) {
        boxAndStop({}, tr("A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir "
                          "informada(%2)")
                           .arg(numberText(distribuido.toDouble()), numberText(quantidade)));
      }
    }
    // The dataset is closed and its parameters set again on each attempt, so a previous post's
    // result is never reused. An empty result refuses, with the message about the missing
    // advance-payment order.
    Q_ValidaFormaPgtoOvDestino.close();
    Q_ValidaFormaPgtoOvDestino.setParam(QStringLiteral("ID_ORDEM_VENDA"), vIdOrdemVenda_);
    Q_ValidaFormaPgtoOvDestino.setParam(QStringLiteral("VALIDA_PRE_PAGTO"),
                                        services::pacotes::validaPrePagtoFaturamento(c, vIdOrdemVenda_));
    Q_ValidaFormaPgtoOvDestino.open();
    if (Q_ValidaFormaPgtoOvDestino.isEmpty()) {
      boxAndStop({}, tr("Ordem Venda (%1) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma "
                        "ordem de pagamento de adiantamento vinculada!")
                         .arg(vIdOrdemVenda_));
    }
    Q_ValidaValorAdiantamento.close();
    Q_ValidaValorAdiantamento.setParam(QStringLiteral("ID_ORDEM_VENDA"), vIdOrdemVenda_);
    Q_ValidaValorAdiantamento.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
    Q_ValidaValorAdiantamento.open();
    Q_ValidaValorAdPago.close();
    Q_ValidaValorAdPago.setParam(QStringLiteral("ID_ORDEM_VENDA"), vIdOrdemVenda_);
    Q_ValidaValorAdPago.open();
    if (!Q_ValidaValorAdiantamento.isEmpty()) {
      Q_ValidaValorAdiantamento.first();
      const double percentual = Q_ValidaValorAdiantamento.number(QStringLiteral("PERCENTUAL_ADIANTAMENTO"));
      // The advance is rounded to cents. Example: VALOR_TOTAL 1234.56 at 30% gives 370.368, ×100 =
      // 37036.8, which rounds to 37037 → 370.37. A linked total of 370.00 is then refused.
      const double adiantamento =
          std::round(Q_ValidaValorAdiantamento.number(QStringLiteral("VALOR_TOTAL")) * percentual / 100 * 100) / 100;
      const double pago = Q_ValidaValorAdPago.number(QStringLiteral("TOTAL_VALOR_VINCULADO"));
      if (adiantamento > pago) {
        // A zero paid value is shown as "0" rather than through the currency mask.
        const QString pagoTexto = pago == 0 ? QStringLiteral("0") : numberText(pago, QStringLiteral(",0.00"));
        boxAndStop({}, tr("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor "
                          "referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! "
                          "Valor Adiantamento Calculado R$%2 Valor Adiantamento Pago R$%3")
                           .arg(numberText(percentual), numberText(adiantamento, QStringLiteral(",0.00")), pagoTexto));
      }
    }
    if (item.integer(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")) != 0) {
      db::Query q(c, itemsql::contraMarca());
      q.bind(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), item.fieldValue(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")));
      q.bind(QStringLiteral("ID_ITEM_TABELA_PCP"), item.fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")));
      q.exec();
      if (q.next()) {
        const double limite = q.number(QStringLiteral("QUANTIDADE"));
        // The counter mark's SOMA_ITENS (from the query bound with this item's key) plus this
        // quantity must stay within the counter mark's quantity. Example: limit 500, SOMA_ITENS
        // 420 and quantity 100 give 520, which is refused.
        const double soma = q.number(QStringLiteral("SOMA_ITENS")) + quantidade;
        // Unit type "P" is reported in Kg; any other type is reported in Caixas.
        const QString unidade =
            item.text(QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("P") ? tr("Kg") : tr("Caixas");
        if (soma > limite) {
          throw Refusal::error(tr("Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado "
                                  "na contra marca! ")
                                   .arg(numberText(soma, QStringLiteral("##0.00")), unidade,
                                        numberText(limite, QStringLiteral("##0.00"))));
        }
        // The counter mark must also have the same product code and the same sales order as the
        // one in force.
        if (q.text(QStringLiteral("CODIGO_PRODUTO")) != item.text(QStringLiteral("CODIGO_PRODUTO"))) {
          throw Refusal::error(tr("Atenção! Produto informado no item é diferente do produto da contra marca! "));
        }
        if (q.integer(QStringLiteral("ID_ORDEM_VENDA")) != vIdOrdemVenda_) {
          throw Refusal::error(tr("Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! "));
        }
      }
    }
  } else {
    // With no sales order in force, the flag is reset so that check 13's overrun test cannot fire.
    form_.setDistribuiProducaoOrdemVenda(0);
  }
  // 13
  AtualizaValoresItem();
  // Read after AtualizaValoresItem has recomputed the figures. The message shows quantity + saldo
  // as what is still schedulable. Example: quantity 120 and saldo -20 report 100.
  const double saldo = item.number(QStringLiteral("SALDO_CONTRATO"));
  if (form_.distribuiProducaoOrdemVenda() == 1 && saldo < 0) {
    informAndStop(tr("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\r"
                     "Programado: %1 A Programar: %2")
                      .arg(numberText(item.number(QStringLiteral("TOTAL_ALOCADO"))), numberText(quantidade + saldo)));
  }
  // 14
  if (item.state() == db::DatasetState::Edit && changed(item, QStringLiteral("ID_ORDEM_VENDA")) &&
      item.number(QStringLiteral("QUANTIDADE_PRODUZIDA")) > 0) {
    // Thrown as a ServiceError rather than a Refusal. It applies only to an edit that changes the
    // sales order after something was produced.
    throw services::ServiceError(
        tr("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!"));
  }
}

// Checks 15-20: the product, the quantity produced, the item's sales order,
// deboning, traceability and what only the editor's save checks.
void ItensPage::verificaProdutoELote() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const db::Connection& c = item.connection();
  // Captured before check 17 may cancel the edit, so the later tests keep the state the post
  // started with.
  const bool editando = item.state() == db::DatasetState::Edit;
  db::Query produto(c, itemsql::produto());
  produto.bind(QStringLiteral("CODIGO_PRODUTO"), item.fieldValue(QStringLiteral("CODIGO_PRODUTO")));
  produto.exec();
  // An unknown product code is refused with the focus on CODIGO_PRODUTO.
  if (!produto.next()) {
    refuseAt(Refusal::error(tr("Produto não cadastrado. Informe um produto para inclusão da ordem de produção.")),
             QStringLiteral("CODIGO_PRODUTO"));
  }
  const QString formaMovimentacao = produto.text(QStringLiteral("FORMA_MOVIMENTACAO"));
  const QString movimentacaoProducao = produto.text(QStringLiteral("MOVIMENTACAO_PRODUCAO"));
  // Kept in members for verificaProcesso, which runs later in the same post.
  produtoFicha_ = produto.value(QStringLiteral("ID_FICHA_TECNICA"));
  produtoDescricao_ = produto.text(QStringLiteral("DESCRICAO"));
  {
    // The block is looked up by the product's material code, and only type "B" on the first row
    // refuses.
    db::Query bloqueio(c, itemsql::produtoBloqueado());
    bloqueio.bind(QStringLiteral("CODIGO_MATERIAL"), produto.value(QStringLiteral("CODIGO_MATERIAL")));
    bloqueio.exec();
    if (bloqueio.next() && bloqueio.text(QStringLiteral("TIPO")) == QLatin1String("B")) {
      throw Refusal::error(tr("Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos."));
    }
  }
  // Read once and reused by check 16 and by the produced-pieces test in check 20.
  const double produzida = item.number(QStringLiteral("QUANTIDADE_PRODUZIDA"));
  // 16
  if (editando && round3(produzida) > round3(item.number(QStringLiteral("QUANTIDADE_PRODUZIR")))) {
    // The focus goes to QUANTIDADE_PRODUZIR, the field that must be raised.
    informAndStop(tr(" Atenção: Quantidade à produzir menor que Quantidade produzida! "), QStringLiteral("QUANTIDADE_PRODUZIR"));
  }
  // 17
  const qlonglong ordemVenda = item.integer(QStringLiteral("ID_ORDEM_VENDA"));
  if (ordemVenda != 0) {
    const QVariant existe = itemScalar(c, itemsql::produtoNaOrdemVenda(),
                                       {{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda},
                                        {QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
    // The item's own sales order (not the header's) must contain the product. A count of 0 is
    // refused.
    if (existe.toInt() == 0) throw Refusal::error(tr("Produto inexistente nesta ordem de venda !"));
    const QVariant expedida = itemScalar(c, QStringLiteral("SELECT NVL(SITUACAO_CONCLUSAO_EXPEDICAO, 0) FROM "
                                                           "ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID"),
                                         {{QStringLiteral("ID"), ordemVenda}});
    // Only a changed sales order that is already shipped is refused. On an edit, the edit is
    // cancelled; on an insert, the row remains. Afterwards the form is put back in edit when its
    // header is not editing and the form is not read-only.
    if (expedida.toInt() == 1 && changed(item, QStringLiteral("ID_ORDEM_VENDA"))) {
      // The edit is given up (an insert keeps its row: the editor stays on it).
      if (item.state() == db::DatasetState::Edit) item.cancel();
      if (!header().isEditing() && !form_.isReadOnly()) form_.Altera();
      module::refuse(tr("Operação não Permitida!\r\nOrdem de Venda Expedida."));
    }
  }
  // 18
  const double desossa = item.number(QStringLiteral("PERCENTUAL_DESOSSA"));
  const double rendimento = item.number(QStringLiteral("RENDIMENTO_PRODUTO"));
  // Only applies when both percentages are non-zero, and then it overwrites the quantity to
  // produce. Example: desossa 40, rendimento 80 and PESO_TOTAL 1000 give 0.4 × 0.8 × 1000 = 320.
  if (desossa != 0 && rendimento != 0) {
    item.setFieldValue(QStringLiteral("QUANTIDADE_PRODUZIR"),
                       desossa / 100 * (rendimento / 100 * header().number(QStringLiteral("PESO_TOTAL"))));
  }
  // 19
  if (item.isNull(QStringLiteral("DATA_ABATE"))) {
    // Without a slaughter day the traceability is cleared. With one, it is filled from company,
    // SIF, day and lot only when it is empty; a value already there is kept.
    item.setFieldValue(QStringLiteral("RASTREABILIDADE"), QVariant());
  } else if (item.text(QStringLiteral("RASTREABILIDADE")).isEmpty()) {
    item.setFieldValue(QStringLiteral("RASTREABILIDADE"),
                       itemScalar(c, itemsql::rastreabilidade(),
                                  {{QStringLiteral("CODIGO_EMPRESA"), item.fieldValue(QStringLiteral("CODIGO_EMPRESA"))},
                                   {QStringLiteral("SIF"), item.fieldValue(QStringLiteral("SIF"))},
                                   {QStringLiteral("DATA_ABATE"), item.fieldValue(QStringLiteral("DATA_ABATE"))},
                                   {QStringLiteral("NUMERO_LOTE"), item.fieldValue(QStringLiteral("NUMERO_LOTE"))}}));
  }
  // 20
  if (!editorShowing()) return;
  const QString operacao = header().text(QStringLiteral("OPERACAO"));
  // Maps the header operation to a lot type: P → PR, R → RP, and anything else → RC.
  const QString tipoLote = operacao == QLatin1String("P")   ? QStringLiteral("PR")
                           : operacao == QLatin1String("R") ? QStringLiteral("RP")
                                                            : QStringLiteral("RC");
  Q_Lote.close();
  // The lot comes from the editor's text. The editor is showing here because grid posts returned
  // above.
  Q_Lote.setParam(QStringLiteral("NUMERO_LOTE"), form_.itemEditor()->loteText());
  Q_Lote.setParam(QStringLiteral("CODIGO_EMPRESA"), form_.Q_Linha.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  Q_Lote.setParam(QStringLiteral("SOBRA"), 0);
  Q_Lote.setParam(QStringLiteral("OPERACAO"), tipoLote);
  Q_Lote.open();
  // No lot of the required type with SOBRA 0 exists for the line's company. The message names the
  // expected type, and the focus goes to NUMERO_LOTE.
  if (Q_Lote.isEmpty()) {
    const QString texto = tipoLote == QLatin1String("PR")
                              ? tr("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".")
                          : tipoLote == QLatin1String("RP")
                              ? tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\".")
                              : tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\".");
    refuseAt(Refusal::warning(texto), QStringLiteral("NUMERO_LOTE"));
  }
  if (!item.isNull(QStringLiteral("CODIGO_LOGISTICA"))) {
    const qlonglong logistica = item.integer(QStringLiteral("CODIGO_LOGISTICA"));
    // A logistics code, when set, must lie within 0-9. Null is allowed.
    if (logistica < 0 || logistica > 9) {
      informAndStop(tr("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! "));
    }
  }
  AtualizaValoresItem();
  // The reprocess slaughter-day flag is frozen once any piece is produced. On an insert it depends
  // on what oldValue reports.
  if (produzida > 0 && changed(item, QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO"))) {
    module::refuse(tr("Não é permitido alterar o parâmetro \"Imprime data abate na saída da produção para ordens de "
                      "reprocesso\" , pois existem  %1 peças produzidas.")
                       .arg(numberText(produzida)));
  }
  if (form_.screen().v_estoque_on_line() && !item.isNull(QStringLiteral("DATA_PRODUCAO"))) {
    const db::Dataset& parametros = form_.screen().Q_Parametros();
    const qlonglong dias = parametros.isOpen() ? parametros.integer(QStringLiteral("DIAS_LIMITE_PROD_RETROATIVA")) : 0;
    // With a closed parameters dataset, dias is 0. Example: programming day D and dias 2 give
    // limit D-2; a production day D-3 is refused when SITUACAO is "A" or the day changed on this
    // edit.
    const QDate limite = dayOf(header(), QStringLiteral("DATA_PROGRAMACAO")).addDays(-dias);
    const bool alterada = item.state() == db::DatasetState::Edit && changed(item, QStringLiteral("DATA_PRODUCAO"));
    if (limite.isValid() && dayOf(item, QStringLiteral("DATA_PRODUCAO")) < limite &&
        (item.text(QStringLiteral("SITUACAO")) == QLatin1String("A") || alterada)) {
      module::refuse(tr("Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 (data de "
                        "programação menos %2 dias)")
                         .arg(module::dateText(limite))
                         .arg(dias));
    }
  }
  if (editando && changed(item, QStringLiteral("SEQUENCIAL_PRODUTO"))) limparQuantidadeProduzida_ = true;
  // Products with movement form C and production movement A need a default head layout.
  if (formaMovimentacao == QLatin1String("C") && movimentacaoProducao == QLatin1String("A") &&
      item.integer(QStringLiteral("ID_LAYOUT_EXP")) == 0) {
    throw Refusal::error(tr("Atenção! Layout Etiqueta Testeita Padrão não informado! "));
  }
  // Each of the two layouts is checked only when it is set. A layout whose active count is 0 is
  // refused, and its id is named.
  for (const char* field : {"ID_LAYOUT_EXP", "ID_LAYOUT_EXP_REPROCESSO"}) {
    const QVariant id = item.fieldValue(QString::fromLatin1(field));
    if (id.toLongLong() != 0 && itemScalar(c, itemsql::layoutAtivo(), {{QStringLiteral("ID_LAYOUT_EXP"), id}}).toInt() == 0) {
      throw Refusal::error(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(id.toString()));
    }
  }
  const QVariant pallet = item.fieldValue(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET"));
  if (pallet.toLongLong() != 0 &&
      itemScalar(c, itemsql::layoutAtivo(), {{QStringLiteral("ID_LAYOUT_EXP"), pallet}}).toInt() == 0) {
    throw Refusal::error(tr("O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! ").arg(pallet.toString()));
  }
  // Movement form L requires the pallet label flag to be exactly 1.
  if (formaMovimentacao == QLatin1String("L") && item.integer(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) != 1) {
    module::refuse(tr("Atenção! Este produto está configurado para gerar movimentação \"Agrupada por Lote\". "
                      "Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!"));
  }
}

// Check 21: the secondary head layout.
void ItensPage::verificaLayouts() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const QVariant secundario = item.fieldValue(QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO"));
  // With no secondary layout there is nothing to check. Otherwise it must be active, a default
  // layout must be set, and the two must differ.
  if (secundario.toLongLong() == 0) return;
  if (db::Query::scalar(item.connection(), itemsql::layoutAtivo(), {{QStringLiteral("ID_LAYOUT_EXP"), secundario}}).toInt() == 0) {
    throw Refusal::error(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(secundario.toString()));
  }
  const qlonglong padrao = item.integer(QStringLiteral("ID_LAYOUT_EXP"));
  if (padrao == 0) {
    throw Refusal::error(tr("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira "
                            "Padrão! Por favor, verifique! "));
  }
  if (padrao == secundario.toLongLong()) {
    throw Refusal::error(tr("Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! "
                            "Por favor, verifique! "));
  }
}

// Check 22: the process and its group; the technical sheet when an earlier
// process of the group weighs its output automatically.
void ItensPage::verificaProcesso() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const db::Connection& c = item.connection();
  const bool etapas = form_.Q_Linha.isOpen() && form_.Q_Linha.integer(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")) == 1;
  // Without production stages on the line, or while editing leftovers, the process is cleared and
  // no group check runs.
  if (!etapas || form_.editandoSobra()) {
    if (!item.isNull(QStringLiteral("ID_PROCESSO"))) item.setFieldValue(QStringLiteral("ID_PROCESSO"), QVariant());
    return;
  }
  const QVariant linhaProducao = header().fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"));
  // Supplies the item's group (agrupar) and sequence, which select the earlier processes of the
  // same group below.
  const ProcessoNoGrupo processo =
      GrupoProcessoRule::verifica(c, linhaProducao, item.fieldValue(QStringLiteral("ID_TABELA_PCP")),
                                  item.fieldValue(QStringLiteral("ID_PROCESSO")),
                                  item.integer(QStringLiteral("ID_ITEM_TABELA_PCP")), 0);
  const QVariant anteriores = itemScalar(c, itemsql::processoAnteriorAutomatico(),
                                         {{QStringLiteral("ID_LINHA_PRODUCAO"), linhaProducao},
                                          {QStringLiteral("AGRUPAR"), processo.agrupar},
                                          {QStringLiteral("SEQUENCIA"), processo.sequencia}});
  // When no earlier process of the group weighs automatically, the technical sheet is not checked.
  if (anteriores.toInt() == 0) return;
  // Uses the sheet stored by check 15. Exactly one raw-material item is required: 0 and more than
  // 1 are both refused.
  const int materiasPrimas =
      itemScalar(c, itemsql::fichaTecnicaMateriaPrima(), {{QStringLiteral("ID_FICHA_TECNICA"), produtoFicha_}}).toInt();
  const QString codigo = item.text(QStringLiteral("CODIGO_PRODUTO"));
  if (materiasPrimas == 0) {
    throw Refusal::error(tr("OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 não possui nenhum item configurado como "
                            "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")
                             .arg(codigo, produtoDescricao_));
  }
  if (materiasPrimas > 1) {
    throw Refusal::error(tr("OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 possui mais de um item configurado como "
                            "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")
                             .arg(codigo, produtoDescricao_));
  }
}

// Checks 23-27: destination order, production control, export line, the
// slaughter destination's limit and the customer order.
void ItensPage::verificaDestinoEPedido() {
  db::Dataset& item = Q_ItemTabelaPCP;
  const db::Connection& c = item.connection();
  // With automatic consumption off, any destination line or process is cleared. With it on, both
  // are required, and the editor's destination process must weigh its input automatically ("A").
  // Without an editor, the post is refused.
  if (item.integer(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")) != 1) {
    for (const char* field : {"ID_PROCESSO_DESTINO", "ID_LINHA_PRODUCAO_DESTINO"}) {
      if (!item.isNull(QString::fromLatin1(field))) item.setFieldValue(QString::fromLatin1(field), QVariant());
    }
  } else {
    if (item.integer(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")) == 0) {
      module::refuse(tr("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique."));
    }
    if (item.integer(QStringLiteral("ID_PROCESSO_DESTINO")) == 0) {
      module::refuse(tr("Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique."));
    }
    const ItemEditorPort* editor = form_.itemEditor();
    if (!editor || editor->pesagemEntradaProcessoDestino().toString() != QLatin1String("A")) {
      module::refuse(tr("Operação não permitida! O Processo Destino informado não está configurado como Entrada "
                        "Automática. Por favor verifique."));
    }
  }
  // On an edit that changes the product, the auto-consumption flag or the process, the post is
  // refused while the order is active in production control.
  if (item.state() == db::DatasetState::Edit &&
      (changed(item, QStringLiteral("SEQUENCIAL_PRODUTO")) || changed(item, QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")) ||
       changed(item, QStringLiteral("ID_PROCESSO"))) &&
      itemScalar(c, itemsql::emProducao(), {{QStringLiteral("ID_TABELA_PCP"), item.fieldValue(QStringLiteral("ID_TABELA_PCP"))}})
              .toInt() > 0) {
    throw Refusal::error(tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
  }
  // An unknown export status (empty optional) counts as not export. An export product needs the
  // item's sales order, with the focus on that field.
  if (const ItemEditorPort* editor = form_.itemEditor();
      editor && editor->produtoExportacao().value_or(false) && item.integer(QStringLiteral("ID_ORDEM_VENDA")) == 0) {
    refuseAt(Refusal::warning(tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem "
                                 "de Venda para produção!")
                                  .arg(item.text(QStringLiteral("CODIGO_PRODUTO")))),
             QStringLiteral("ID_ORDEM_VENDA"));
  }
  // Passes the item's own sales order, so validaDestinoOP checks only the current record.
  if (const qlonglong ordemVenda = item.integer(QStringLiteral("ID_ORDEM_VENDA")); ordemVenda != 0) validaDestinoOP(ordemVenda);
  if (item.integer(QStringLiteral("SEQUENCIAL_PEDIDO")) > 0) {
    db::Query pedido(c, itemsql::itemPedido());
    pedido.bind(QStringLiteral("SEQUENCIAL_PEDIDO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")));
    pedido.bind(QStringLiteral("SEQUENCIAL_PRODUTO"), item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
    pedido.exec();
    // The client name is cleared before the refusal, so the record stays in edit without it.
    if (!pedido.next()) {
      item.setFieldValue(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
      module::refuse(tr("ATENÇÃO! Pedido não localizado. Por favor verifique."));
    }
    const double produzir = form_.itemEditor()
                                ? form_.itemEditor()->QuantidadeProduzirEncomenda(
                                      item.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")),
                                      item.fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                      item.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")))
                                : 0;
    // What remains of the customer order is its quantity minus what the editor reports for the
    // item's product, key and order (0 without an editor). Example: ordered 1000 and 700 reported
    // leave 300; a quantity of 350 is refused.
    const double saldo = pedido.number(QStringLiteral("QUANTIDADE")) - produzir;
    if (item.number(QStringLiteral("QUANTIDADE_PRODUZIR")) > saldo) {
      module::refuse(tr("ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido "
                        "(%1). Por favor verifique.")
                         .arg(numberText(saldo, QStringLiteral("0.000"))));
    }
  }
}

// ---- validaDestinoOP (Alg 5) ------------------------------------------------------------

void ItensPage::validaDestinoOP(qlonglong pIdOrdemVenda) {
  // Opens the items first when called while the dataset is closed.
  if (!Q_ItemTabelaPCP.isOpen()) abrirItens();
  const db::Connection& c = Q_ItemTabelaPCP.connection();
  // A null maximum means the sales order has no destination limit and nothing is checked. With a
  // limit, the unit must be "P" and the quantity at most the maximum.
  auto check = [&](qlonglong ordemVenda, const QString& unidade, double quantidade) {
    const QVariant maximo = itemScalar(c, itemsql::destinoOrdemVenda(), {{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda}});
    if (maximo.isNull()) return;
    if (unidade != QLatin1String("P")) {
      throw Refusal::error(tr("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG"));
    }
    if (quantidade > maximo.toDouble()) {
      throw Refusal::error(tr("Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem "
                              "de Venda!"));
    }
  };
  const db::Dataset& item = Q_ItemTabelaPCP;
  // With an order given, only the current record is checked. With 0, every row is read by index;
  // rows without a sales order are skipped, and the first failure throws.
  if (pIdOrdemVenda != 0) {
    check(pIdOrdemVenda, item.text(QStringLiteral("TIPO_UNIDADE_MEDIDA")), item.number(QStringLiteral("QUANTIDADE_PRODUZIR")));
    return;
  }
  for (int row = 0; row < item.recordCount(); ++row) {
    const qlonglong ordemVenda = item.value(row, QStringLiteral("ID_ORDEM_VENDA")).toLongLong();
    if (ordemVenda == 0) continue;
    check(ordemVenda, item.value(row, QStringLiteral("TIPO_UNIDADE_MEDIDA")).toString(),
          item.value(row, QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble());
  }
}

}  // namespace pcp::detail
