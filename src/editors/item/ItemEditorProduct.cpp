// The item's product: entering and leaving its edit, the product search and
// the single open sales order a new product picks up.

#include "db/Query.h"
#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorForm.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorRules.h"
#include "editors/item/ItemEditorSql.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"

namespace pcp::editors::item {

using services::isOne;

namespace {

// The product-code field, used both for item edits and as a search bind.
const QString kCodigoProduto = QStringLiteral("CODIGO_PRODUTO");

// Item field <- product column, copied on every product exit.
const std::pair<const char*, const char*> kCopiasProduto[] = {
    {"NOME_PRODUTO", "DESCRICAO"},
    {"SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO"},
    {"RENDIMENTO_PRODUTO", "RENDIMENTO_PADRAO"},
    {"CALCULA_VALIDADE_SOBRE", "CALCULA_VALIDADE_SOBRE"},
    {"PERMITE_PRODUCAO_ENCOMENDA", "PERMITE_PRODUCAO_ENCOMENDA"},
};

// Item field <- product default: the label language and the five layouts.
const std::pair<const char*, const char*> kPadroesEtiqueta[] = {
    {"ID_IDIOMA", "ID_IDIOMA_ETIQUETA"},
    {"ID_LAYOUT_EXP", "ID_LAYOUT_TEST_PADRAO"},
    {"ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_TEST_SECUNDARIO"},
    {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_ETQ_INTERNA"},
    {"ID_LAYOUT_ETQ_INTERNA_SEC", "ID_LAYOUT_ETQ_INTERNA_SEC"},
    {"ID_LAYOUT_ETIQUETA_PALLET", "ID_LAYOUT_ETQ_PALLET"},
};

}  // namespace

// The code is trimmed on entry so the exit's change check ignores surrounding spaces.
void ItemEditorForm::DBEdit4Enter() { vOldProduto_ = texto(kCodigoProduto).trimmed(); }

// Builds the search variant from the UTILIZA_RENDIMENTO setting and the header. The family filter
// applies only when yield is used and the header has a family, and the order filter only when the
// header has a sales order. The binds match those flags, and umProduto adds the typed code to
// check a single product.
framework::SearchCall ItemEditorForm::pesquisaProdutoCall(bool umProduto) const {
  db::Dataset& h = cabecalho();
  const bool rendimento =
      isOne(services::LeConfiguracao(detalhe_.screen().connection(), QStringLiteral("UTILIZA_RENDIMENTO")));
  sql::PesquisaProduto variante{.utilizaRendimento = rendimento,
                                .comFamilia = rendimento && !h.isNull(QStringLiteral("CODIGO_FAMILIA")),
                                .comOrdemVenda = h.number(QStringLiteral("ID_ORDEM_VENDA")) != 0,
                                .umProduto = umProduto};
  framework::SearchCall call{.sql = sql::pesquisaProduto(variante)};
  if (variante.comFamilia) call.binds.insert(QStringLiteral("CODIGO_FAMILIA"), h.fieldValue(QStringLiteral("CODIGO_FAMILIA")));
  if (variante.comOrdemVenda) call.binds.insert(QStringLiteral("ID_ORDEM_VENDA"), h.fieldValue(QStringLiteral("ID_ORDEM_VENDA")));
  if (umProduto) call.binds.insert(kCodigoProduto, texto(kCodigoProduto));
  return call;
}

void ItemEditorForm::b_produtoClick() {
  if (!editando() || !controls_.isEnabled(looks::kProdutoSearch)) return;
  // Clearing the saved code makes the exit treat any picked product as changed, even the same code
  // as before.
  if (!pesquisar(kCodigoProduto, pesquisaProdutoCall(false))) return;
  vOldProduto_.clear();
  DBEdit4Exit();
}

// Step 2: an order of production origin takes only products of the
// accepted line origins, and of its yield family where the plant uses one.
void ItemEditorForm::verificaOrigemFamilia() {
  // Clears the code and name before each refusal.
  const auto limpaProduto = [this] { limpar({kCodigoProduto, QStringLiteral("NOME_PRODUTO")}); };
  const QVariant origem = db::Query::scalar(detalhe_.screen().connection(), sql::origemLinhaProduto(),
                                            {{kCodigoProduto, texto(kCodigoProduto)}});
  // A null line origin skips the origin check; only a non-null origin that origemLinhaAceita
  // rejects is refused.
  if (!origem.isNull() && !origemLinhaAceita(origem.toString())) {
    limpaProduto();
    recusa(ui::MessageIcon::Error,
           tr("Operação não permitida! \rA linha informada no cadastro do produto não é de origem Miúdos, Tendal, "
              "Embutidos e Industrializados."),
           kCodigoProduto, tr("Programação de Produção"));
  }
  // Reruns the product search restricted to the typed code, so a product outside the header's
  // family or sales-order filter finds no row.
  const framework::SearchCall call = pesquisaProdutoCall(true);
  db::Query pesquisa(detalhe_.screen().connection(), call.sql);
  pesquisa.bind(call.binds);
  pesquisa.exec();
  if (!pesquisa.next()) {
    limpaProduto();
    recusa(ui::MessageIcon::Error,
           tr("Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha."),
           kCodigoProduto);
  }
}

void ItemEditorForm::DBEdit4Exit() {
  // Acts only while editing. The product is reopened first because every copy below reads
  // Q_Produto.
  if (!editando()) return;
  db::Dataset& it = item();
  reabreProduto();
  const QString codigo = texto(kCodigoProduto).trimmed();
  // For example, entering with "A10" and leaving with "A11" makes mudou true.
  const bool mudou = codigo != vOldProduto_;
  // The origin and family check runs only for a header ORIGEM of 'P' with a code typed.
  if (!codigo.isEmpty() && cabecalho().text(QStringLiteral("ORIGEM")) == QLatin1String("P")) verificaOrigemFamilia();
  if (!Q_Produto.isEmpty()) {
    const QVariant origem = services::BuscaValor(detalhe_.screen().connection(), QStringLiteral("ZELTA_VEN.LINHA"),
                                                 QStringLiteral("ORIGEM"), QStringLiteral("SEQUENCIAL_LINHA"),
                                                 Q_Produto.fieldValue(QStringLiteral("SEQUENCIAL_LINHA")));
    // A product whose line has no origin row is refused before anything is copied.
    if (origem.isNull()) {
      recusa(ui::MessageIcon::Error,
             tr("Não existe origem linha cadastrado para linha: %1").arg(Q_Produto.text(QStringLiteral("CODIGO_LINHA"))));
    }
    copiaProduto();
    if (inserindo()) copiaProdutoNovoItem();
    copiaProdutoAlterado(mudou);
    // Validity is recomputed through the date exit when it is calculated over 'A'.
    if (texto(QStringLiteral("CALCULA_VALIDADE_SOBRE")) == QLatin1String("A")) AdrockDBDateTimeEdit4Exit();
    etapa(EtapaEtiquetas::FichaTecnica);
  } else {
    // An unknown product clears its name and sequence along with the customer order and client.
    limpar({QStringLiteral("NOME_PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
            QStringLiteral("RAZAO_SOCIAL_CLIENTE")});
  }
  if (!codigo.isEmpty()) {
    aplicaTravaCadastroProduto();
    // Priority is generated only once the product is resolved, and only when none is set or the
    // product changed.
    if (it.number(QStringLiteral("SEQUENCIAL_PRODUTO")) != 0 && (it.isNull(QStringLiteral("PRIORIDADE_PRODUCAO")) || mudou)) {
      set(QStringLiteral("PRIORIDADE_PRODUCAO"), geraPrioridade());
    }
  }
  mostraPedido();
  reabreValidaProduto();
  // The next exit compares against this code.
  vOldProduto_ = codigo;
}

// 3.2-3.6: what every product exit copies.
void ItemEditorForm::copiaProduto() {
  db::Dataset& it = item();
  // Copies each item field from its product column in kCopiasProduto.
  for (const auto& [campo, coluna] : kCopiasProduto) set(QLatin1String(campo), Q_Produto.fieldValue(QLatin1String(coluna)));
  const QVariant enderecar = Q_Produto.fieldValue(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"));
  // Addressing stays editable only when the product's flag reads 0; a null flag also reads 0.
  look(looks::kEnderecar, enderecar.toInt() == 0);
  set(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"), enderecar);
  // The storage address is copied only for a nonzero product id. Otherwise it is cleared so the
  // previous product's address does not stay on the item.
  if (Q_Produto.number(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")) != 0) {
    for (const char* campo : {"ID_ENDERECO_ALMOXARIFADO", "DESCRICAO_ENDERECO", "CODIGO_ENDERECO"}) {
      set(QLatin1String(campo), Q_Produto.fieldValue(QLatin1String(campo)));
    }
  } else {
    limpar({QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("DESCRICAO_ENDERECO"), QStringLiteral("CODIGO_ENDERECO")});
  }
  if (!Q_Produto.isNull(QStringLiteral("CODIGO_CAMARA"))) {
    set(QStringLiteral("CODIGO_CAMARA"), Q_Produto.fieldValue(QStringLiteral("CODIGO_CAMARA")));
    set(QStringLiteral("DESCRICAO_CAMARA"), Q_Produto.fieldValue(QStringLiteral("DESCRICAO_CAMARA")));
  } else {
    limpar({QStringLiteral("CODIGO_CAMARA"), QStringLiteral("DESCRICAO_CAMARA")});
  }
  // Editing always refreshes the registration; a new item keeps one already set.
  if (texto(QStringLiteral("REGISTRO_ROTULO")).isEmpty() || emEdicao()) {
    set(QStringLiteral("REGISTRO_ROTULO"), Q_Produto.fieldValue(QStringLiteral("REGISTRO_ROTULO")));
  }
  // The languages are reopened for the new product before copiaProdutoNovoItem and
  // copiaProdutoAlterado call idiomaPadrao.
  reabreIdiomas(it.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
  etapa(EtapaEtiquetas::Idiomas);
}

// 3.7: limits, variation, pieces, language, date format and validity of a new item.
void ItemEditorForm::copiaProdutoNovoItem() {
  // The parameters' weight variation is stored on the item and passed, with the product's minimum,
  // maximum and gross weight, to limitesPeso.
  const double variacao = Q_Parametros.number(QStringLiteral("PERCENTUAL_VARIACAO_PESO"));
  set(QStringLiteral("PERCENTUAL_VARIACAO_EMBALAGEM"), Q_Parametros.fieldValue(QStringLiteral("PERCENTUAL_VARIACAO_PESO")));
  const LimitesPeso limites = limitesPeso(Q_Produto.fieldValue(QStringLiteral("LIMITE_PESO_MINIMO")),
                                          Q_Produto.fieldValue(QStringLiteral("LIMITE_PESO_MAXIMO")),
                                          Q_Produto.number(QStringLiteral("PESO_BRUTO")), variacao);
  set(QStringLiteral("LIMITE_MINIMO_PESO"), limites.minimo);
  set(QStringLiteral("LIMITE_MAXIMO_PESO"), limites.maximo);
  // Pieces come from the product only when the line asks for a piece count; otherwise both limits
  // are 1.
  if (Q_Linha.number(QStringLiteral("INFORMAR_QTDE_PECAS")) != 0) {
    set(QStringLiteral("QTD_MINIMA_PECAS"), Q_Produto.fieldValue(QStringLiteral("QUANTIDADE_MINIMA_PECAS")));
    set(QStringLiteral("QTD_MAXIMA_PECAS"), Q_Produto.fieldValue(QStringLiteral("QUANTIDADE_MAXIMA_PECAS")));
  } else {
    set(QStringLiteral("QTD_MINIMA_PECAS"), 1);
    set(QStringLiteral("QTD_MAXIMA_PECAS"), 1);
  }
  set(QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"), Q_Produto.fieldValue(QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA")));
  set(QStringLiteral("ID_IDIOMA"), idiomaPadrao());
  etapa(EtapaEtiquetas::PadroesProduto);
  // The date format is set only when the product has one, so an existing format stays otherwise.
  if (!Q_Produto.isNull(QStringLiteral("FORMATO_PADRAO_DATA"))) {
    set(QStringLiteral("FORMATO_DATA_ETIQUETA"), Q_Produto.fieldValue(QStringLiteral("FORMATO_PADRAO_DATA")));
  }
  set(QStringLiteral("DIAS_VALIDADE"), Q_Produto.fieldValue(QStringLiteral("DIAS_VALIDADE")));
}

// 3.8: a changed product picks up its single open sales order, its label
// language and layouts and its standard tares.
void ItemEditorForm::copiaProdutoAlterado(bool mudou) {
  // Acts only while editing. A changed product takes its sales order only when ordemVendaUnica
  // finds exactly one, and the customer order is always cleared.
  if (!editando()) return;
  if (mudou) {
    const QVariant ordem = ordemVendaUnica();
    if (ordem.toLongLong() != 0) {
      set(QStringLiteral("ID_ORDEM_VENDA"), ordem);
      DBEdit17Exit();
    }
    limpar({QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("RAZAO_SOCIAL_CLIENTE")});
  }
  // The header-label layout step runs when no layout is set yet or the product changed.
  if (item().isNull(QStringLiteral("ID_LAYOUT_EXP")) || mudou) etapa(EtapaEtiquetas::LayoutTesteiraProduto);
  if (!mudou) return;
  for (const auto& [campo, coluna] : kPadroesEtiqueta) {
    // The language entry uses idiomaPadrao instead of the product column.
    const bool idioma = QLatin1String(campo) == QLatin1String("ID_IDIOMA");
    set(QLatin1String(campo), idioma ? idiomaPadrao() : Q_Produto.fieldValue(QLatin1String(coluna)));
  }
  etapa(EtapaEtiquetas::PadroesProduto);
  set(QStringLiteral("TARA_TERCIARIA"), Q_Produto.fieldValue(QStringLiteral("TARA_TERCIARIA")));
  set(QStringLiteral("TARA_PRIMARIA"), Q_Produto.fieldValue(QStringLiteral("TARA_EMBALAGEM")));
  set(QStringLiteral("TARA_SECUNDARIA"), Q_Produto.fieldValue(QStringLiteral("TARA_CAIXA")));
}

QVariant ItemEditorForm::ordemVendaUnica() const {
  db::Query ordens(detalhe_.screen().connection(), sql::ordensVendaAbertasDoProduto());
  ordens.bind(QStringLiteral("SEQUENCIAL_PRODUTO"), item().fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
  ordens.bind(QStringLiteral("CODIGO_EMPRESA"), empresaOrdemVenda());
  ordens.exec();
  // No rows gives 0, two or more rows also give 0, and a single row gives its first column. For
  // example, open orders 5 and 9 give 0.
  if (!ordens.next()) return 0;
  const QVariant unica = ordens.value(0);
  return ordens.next() ? QVariant(0) : unica;
}

// The product's label language or, without one, the first of its languages,
// so a new or changed product always leaves the item a language it allows.
QVariant ItemEditorForm::idiomaPadrao() const {
  const QVariant idioma = Q_Produto.fieldValue(QStringLiteral("ID_IDIOMA_ETIQUETA"));
  // Null is returned only when the product has no label language and Q_Idioma is empty.
  if (!idioma.isNull() || Q_Idioma.isEmpty()) return idioma;
  return Q_Idioma.value(0, QStringLiteral("ID_IDIOMA"));
}

void ItemEditorForm::reabreIdiomas(const QVariant& sequencialProduto) {
  // Reopened with the product's sequence so idiomaPadrao reads that product's languages.
  Q_Idioma.close();
  Q_Idioma.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto);
  Q_Idioma.open();
}

}  // namespace pcp::editors::item
