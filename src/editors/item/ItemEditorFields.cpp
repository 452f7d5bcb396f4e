// The item's lot, process, chamber and address, validity and traceability,
// unit, tare, pallet and consumption in another order.

#include "db/Query.h"
#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorForm.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorRules.h"
#include "editors/item/ItemEditorSql.h"
#include "framework/search/SearchForm.h"
#include "module/DateText.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"

namespace pcp::editors::item {

using services::isOne;

namespace {
// Field names used by several handlers below.
const QString kCamaraCampo = QStringLiteral("CODIGO_CAMARA");
const QString kEnderecoCampo = QStringLiteral("CODIGO_ENDERECO");
const QString kDataAbateCampo = QStringLiteral("DATA_ABATE");
const QString kRastreabilidadeCampo = QStringLiteral("RASTREABILIDADE");
}  // namespace

// ---- Lot ------------------------------------------------------------------------

QString ItemEditorForm::operacaoLoteAtual() const { return operacaoLote(cabecalho().text(QStringLiteral("OPERACAO"))); }

// Opens the lot search; nothing happens unless the item is being edited and the lot search is
// enabled.
void ItemEditorForm::b_loteClick() {
  if (!editando() || !controls_.isEnabled(looks::kLoteSearch)) return;
  // The lot edit is left first, so its exit runs on the chosen lot only.
  if (!controls_.isEnabled(looks::kLote)) {
    // Focus goes to quantity when the lot edit is disabled, to the process when its panel shows
    // and is enabled, otherwise to the product.
    focusField(QStringLiteral("QUANTIDADE_PRODUZIR"));
  } else if (controls_.isVisible(looks::kPainelProcesso) && controls_.isEnabled(looks::kProcesso)) {
    focusField(QStringLiteral("ID_PROCESSO"));
  } else {
    focusField(QStringLiteral("CODIGO_PRODUTO"));
  }
  // The search is bound to the detail row's company and the lot operation taken from the header's
  // OPERACAO; a null result is a cancel and nothing changes.
  const QVariant chosen = search().Open({.sql = sql::pesquisaLote(),
                                         .binds = {{QStringLiteral("CODIGO_EMPRESA"), Q_Linha.fieldValue(QStringLiteral("CODIGO_EMPRESA"))},
                                                   {QStringLiteral("OPERACAO"), operacaoLoteAtual()}},
                                         .types = {{QStringLiteral("Número do Lote"), db::FieldType::Integer}}});
  if (chosen.isNull()) return;
  set(QStringLiteral("NUMERO_LOTE"), chosen);
  // The lot description and parameter id then come through the same path as a lot typed by hand.
  DBEdit1Exit();
}

void ItemEditorForm::DBEdit1Exit() {
  if (!editando()) return;
  // Description and parameter id are both taken from the lot opened here, so they change together
  // with NUMERO_LOTE.
  abreLote(item().fieldValue(QStringLiteral("NUMERO_LOTE")), operacaoLoteAtual());
  set(QStringLiteral("DESCRICAO_LOTE"), loteDescricao());
  set(QStringLiteral("ID_PARAMETRO_LOTE"), loteId());
}

// ---- Process --------------------------------------------------------------------

void ItemEditorForm::btnProcessoClick() {
  if (!editando() || !controls_.isEnabled(looks::kProcessoSearch)) return;
  // The process search is bound to the header's production line.
  framework::SearchCall call{.sql = sql::pesquisaProcesso(),
                             .binds = {{QStringLiteral("ID_LINHA_PRODUCAO"), cabecalho().fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))}},
                             .defaultField = 1,
                             .defaultOperator = 1,
                             .types = {{QStringLiteral("Código"), db::FieldType::Integer},
                                       {QStringLiteral("Grupo"), db::FieldType::Integer}}};
  // When pesquisar returns true, the exit handler looks up the description of the chosen process.
  if (pesquisar(QStringLiteral("ID_PROCESSO"), call)) edtProcessoExit();
}

void ItemEditorForm::edtProcessoExit() {
  if (!editando()) return;
  // An empty process clears its description with no lookup and no warning.
  if (item().isNull(QStringLiteral("ID_PROCESSO"))) {
    set(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
    return;
  }
  // The description is found only if the process is linked to the header's production line in
  // LINHA_PRODUCAO_PROCESSO; a process of another line reads as not found.
  const QVariant descricao = services::BuscaValor(
      detalhe_.screen().connection(), QStringLiteral("ZELTA_PCP.PROCESSO P, ZELTA_PCP.LINHA_PRODUCAO_PROCESSO LP"),
      QStringLiteral("P.DESCRICAO"), QStringLiteral("P.ID_PROCESSO"), item().fieldValue(QStringLiteral("ID_PROCESSO")),
      services::Condicao{QStringLiteral("LP.ID_PROCESSO = P.ID_PROCESSO AND LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
                         {{QStringLiteral("ID_LINHA_PRODUCAO"), cabecalho().fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))}}});
  // The warning does not reject the value: ID_PROCESSO stays and the description becomes null.
  if (descricao.isNull()) mostra(ui::MessageIcon::Warning, tr("ATENÇÃO! Processo não localizado. Por favor verifique."));
  set(QStringLiteral("DESCRICAO_PROCESSO"), descricao);
}

// ---- Chamber and address ------------------------------------------------------------

void ItemEditorForm::B_CamaraClick() {
  if (!editando() || !controls_.isEnabled(looks::kCamaraSearch)) return;
  // Chambers are searched within the company's production warehouse.
  framework::SearchCall call{
      .sql = sql::pesquisaCamara(),
      .binds = {{QStringLiteral("CODIGO_ALMOXARIFADO"), empresa().fieldValue(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"))}},
      .types = {{QStringLiteral("Código"), db::FieldType::Integer}}};
  if (pesquisar(kCamaraCampo, call)) DBEdit_CamaraExit();
}

void ItemEditorForm::DBEdit_CamaraExit() {
  if (!editando()) return;
  // Emptying the chamber also empties the address fields, since the address search and check need
  // a chamber.
  if (texto(kCamaraCampo).isEmpty()) {
    limpar({QStringLiteral("DESCRICAO_CAMARA"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), kEnderecoCampo,
            QStringLiteral("DESCRICAO_ENDERECO")});
    return;
  }
  db::Query camara(detalhe_.screen().connection(), sql::camara());
  camara.bind(kCamaraCampo, item().fieldValue(kCamaraCampo));
  camara.exec();
  // No row: the chamber's description is cleared and the typed code stays as it is.
  if (!camara.next()) {
    set(QStringLiteral("DESCRICAO_CAMARA"), QVariant());
    mostra(ui::MessageIcon::Error,
           tr("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!"), kCamaraCampo);
    return;
  }
  // A row with an empty description is reported on its own and leaves the previous description in
  // place.
  if (camara.value(0).toString().isEmpty()) {
    mostra(ui::MessageIcon::Error, tr("Código de Câmara não cadastrado no sistema!"), kCamaraCampo);
    return;
  }
  set(QStringLiteral("DESCRICAO_CAMARA"), camara.value(0));
}

void ItemEditorForm::B_EnderecoClick() {
  if (!editando() || !controls_.isEnabled(looks::kEnderecoSearch)) return;
  // An address cannot be searched until a chamber is given; the search binds both warehouse and
  // chamber.
  if (texto(kCamaraCampo).isEmpty()) {
    mostra(ui::MessageIcon::Error, tr("Atenção! Informe uma Câmara!"), kCamaraCampo);
    return;
  }
  framework::SearchCall call{
      .sql = sql::pesquisaEndereco(),
      .binds = {{QStringLiteral("CODIGO_ALMOXARIFADO"), empresa().fieldValue(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"))},
                {kCamaraCampo, item().fieldValue(kCamaraCampo)}}};
  if (pesquisar(kEnderecoCampo, call)) DBEdit_EnderecoExit();
}

void ItemEditorForm::DBEdit_EnderecoExit() {
  if (!editando()) return;
  // Emptying the address clears only its description; ID_ENDERECO_ALMOXARIFADO and
  // id_endereco_almox_ keep their last values.
  if (texto(kEnderecoCampo).isEmpty()) {
    set(QStringLiteral("DESCRICAO_ENDERECO"), QVariant());
    return;
  }
  if (texto(kCamaraCampo).isEmpty()) {
    mostra(ui::MessageIcon::Error, tr("Atenção! É necessário informar a Câmara!"));
    return;
  }
  const QVariant almoxarifado = empresa().fieldValue(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"));
  db::Query endereco(detalhe_.screen().connection(), sql::endereco());
  endereco.bind(QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifado);
  endereco.bind(kCamaraCampo, item().fieldValue(kCamaraCampo));
  // BUSCA carries the typed address; the first row gives the description in column 0 and the
  // address id in column 1.
  endereco.bind(QStringLiteral("BUSCA"), texto(kEnderecoCampo));
  endereco.exec();
  if (endereco.next()) {
    set(QStringLiteral("DESCRICAO_ENDERECO"), endereco.value(0));
    set(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), endereco.value(1));
    // The id is kept on the form as well as on the row.
    id_endereco_almox_ = endereco.value(1);
    return;
  }
  mostra(ui::MessageIcon::Error,
         tr("Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de "
            "produção ou não está ativo! Verifique!")
             .arg(almoxarifado.toString()),
         kEnderecoCampo);
  // An address that is not found loses the typed code and its description.
  limpar({kEnderecoCampo, QStringLiteral("DESCRICAO_ENDERECO")});
}

// ---- Validity date ---------------------------------------------------------------

void ItemEditorForm::mostraValidade() {
  // The base date is chosen by CALCULA_VALIDADE_SOBRE between the label date and the slaughter
  // date, and dataValidade adds DIAS_VALIDADE to it; with no result the date text is empty.
  const QVariant base = baseValidade(texto(QStringLiteral("CALCULA_VALIDADE_SOBRE")),
                                     item().fieldValue(QStringLiteral("DATA_ETIQUETA")), item().fieldValue(kDataAbateCampo));
  const std::optional<QDate> validade = dataValidade(base, item().fieldValue(QStringLiteral("DIAS_VALIDADE")));
  for (const QString& control :
       {looks::kDataValidadeCaption, looks::kDataValidade, looks::kDiasValidadeCaption, looks::kDiasValidade}) {
    // Captions and fields show and hide together, shown only when a date could be worked out.
    mostraControle(control, validade.has_value());
  }
  textoDataValidade_ = validade ? module::dateText(*validade) : QString();
}

void ItemEditorForm::AdrockDBDateTimeEdit3Exit() {
  // Only validity based on 'E' depends on this edit, so other bases skip the recompute.
  if (texto(QStringLiteral("CALCULA_VALIDADE_SOBRE")) == QLatin1String("E")) mostraValidade();
}

void ItemEditorForm::spnDiasValidadeExit() { mostraValidade(); }

void ItemEditorForm::AdrockDBDateTimeEdit4Exit() {
  if (!editando()) return;
  // Traceability is recomputed on every exit while editing; validity only when its base is 'A'.
  recalculaRastreabilidade();
  if (texto(QStringLiteral("CALCULA_VALIDADE_SOBRE")) == QLatin1String("A")) mostraValidade();
}

// ---- Slaughter date and traceability -------------------------------------------------

void ItemEditorForm::recalculaRastreabilidade() {
  // No slaughter date means no traceability code.
  if (item().isNull(kDataAbateCampo)) {
    set(kRastreabilidadeCampo, QVariant());
    return;
  }
  const QVariant codigo = rastreabilidade(item().fieldValue(kDataAbateCampo));
  // The new code is written without asking when the field is empty or its control is disabled;
  // otherwise the user is asked, and No keeps the old code.
  if (texto(kRastreabilidadeCampo).isEmpty() || !controls_.isEnabled(looks::kRastreabilidade) ||
      interaction().askYesNo(tr("Deseja atualizar o campo Rastreabilidade?"))) {
    set(kRastreabilidadeCampo, codigo);
  }
}

void ItemEditorForm::reabreDataAbateLote() {
  // Closing before binding makes the query run again for the current item's ID_TABELA_PCP.
  Q_DataAbateLote.close();
  Q_DataAbateLote.setParam(QStringLiteral("ID_TABELA_PCP"), item().fieldValue(QStringLiteral("ID_TABELA_PCP")));
  Q_DataAbateLote.open();
}

// An order already produced with a slaughter date prints that date.
void ItemEditorForm::dataAbateDaProducao() {
  // Nothing happens when the production has no slaughter date recorded, the item does not print
  // traceability, or the form is read-only.
  if (Q_DataAbateLote.isEmpty() || Q_DataAbateLote.number(QStringLiteral("QUANTIDADE_DATAS_DIFERENTES")) < 1 ||
      !item().flag(QStringLiteral("IMPRIME_RASTREABILIDADE")) || isReadOnly()) {
    return;
  }
  // Edit mode is entered before the SITUACAO check; an item in situation 'C' stops here with no
  // field changed.
  if (!item().isEditing()) item().edit();
  if (texto(QStringLiteral("SITUACAO")) == QLatin1String("C")) return;
  // Only the first row's date is used; assigning only on a difference avoids asking about
  // traceability again when the date already matches.
  Q_DataAbateLote.first();
  if (item().fieldValue(kDataAbateCampo).toDate() != Q_DataAbateLote.date(kDataAbateCampo)) {
    set(kDataAbateCampo, Q_DataAbateLote.fieldValue(kDataAbateCampo));
    recalculaRastreabilidade();
  }
}

void ItemEditorForm::cbIMPRIME_RASTREABILIDADEClick(bool marcado) {
  // Ignored unless the form is showing, writable and the check box enabled.
  if (!isShowing() || isReadOnly() || !controls_.isEnabled(looks::kImprimeRastreabilidade)) return;
  if (!item().isEditing()) item().edit();
  set(QStringLiteral("IMPRIME_RASTREABILIDADE"), marcado ? 1 : 0);
  // Ticking reloads the production's slaughter dates and may fill the date from them; unticking
  // clears both date and traceability.
  if (marcado) {
    reabreDataAbateLote();
    dataAbateDaProducao();
  } else {
    limpar({kDataAbateCampo, kRastreabilidadeCampo});
  }
  changed();
}

void ItemEditorForm::DBCheckDataAbateProducaoClick(bool marcado) {
  // The field is written only when it differs from the box, so showing a stored value does not
  // write it again.
  if (editando() && item().flag(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")) != marcado) {
    set(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO"), marcado ? 1 : 0);
  }
  const bool reprocesso = cabecalho().text(QStringLiteral("OPERACAO")) == QLatin1String("R");
  // look gets false only when the box is ticked on a reprocess header ('R').
  look(looks::kPainelDataAbate, !(marcado && reprocesso));
  changed();
}

// ---- Unit, tare, pallet --------------------------------------------------------------

void ItemEditorForm::AdrockDBRadioGroup2Click(int indice) {
  // Index 1 gives 'P', any other index 'U'; tolerance shows only for 'P'. Example: going from 1 to
  // 0 with TOLERANCIA 2.5 hides it and sets it to 0.
  const QString unidade = indice == 1 ? QStringLiteral("P") : QStringLiteral("U");
  if (editando() && texto(QStringLiteral("TIPO_UNIDADE_MEDIDA")) != unidade) set(QStringLiteral("TIPO_UNIDADE_MEDIDA"), unidade);
  mostraControle(looks::kToleranciaCaption, indice == 1);
  mostraControle(looks::kTolerancia, indice == 1);
  if (indice != 1 && editando() && item().number(QStringLiteral("TOLERANCIA")) != 0) set(QStringLiteral("TOLERANCIA"), 0);
  changed();
}

void ItemEditorForm::chkModificarTaraClick(bool marcado) {
  if (!controls_.isEnabled(looks::kModificarTara)) return;
  // mudou compares with the remembered state, so a click that repeats the same state does not
  // clear the tares.
  const bool mudou = marcado != modificarTara_;
  modificarTara_ = marcado;
  for (const QString& control : {looks::kTaraEmbalagem, looks::kTaraOrdemProducao}) look(control, marcado);
  // Without the tick the product's standard tares apply.
  if (mudou && !marcado && editando()) limpar({QStringLiteral("TARA_EMBALAGEM"), QStringLiteral("TARA_ORDEM_PRODUCAO")});
  changed();
}

void ItemEditorForm::preenchePallet(bool forcar) {
  // The pallet quantity is filled only with the pallet control enabled, the item being edited and
  // printing pallet labels, and a product row loaded.
  if (!controls_.isEnabled(looks::kPallet) || !editando() || !item().flag(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) ||
      !Q_Produto.isOpen() || Q_Produto.isEmpty()) {
    return;
  }
  // quantidadePallet works from the pallet unit, the product's gross weight and boxes per pallet,
  // and the current quantity; forcar is true from the unit change and false from the label box,
  // and an empty result leaves the field as it was.
  const std::optional<double> quantidade =
      quantidadePallet(texto(QStringLiteral("UNIDADE_PRODUZIDA_PALLET")), Q_Produto.number(QStringLiteral("PESO_BRUTO")),
                       Q_Produto.number(QStringLiteral("QUANTIDADE_CAIXA_PALLET")),
                       item().number(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")), forcar);
  if (quantidade) set(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET"), *quantidade);
}

void ItemEditorForm::DBchkEtiquetaPalletClick(bool marcado) {
  if (!editando() || !controls_.isEnabled(looks::kEtiquetaPallet)) return;
  set(QStringLiteral("IMPRIME_ETIQUETA_PALLET"), marcado ? 1 : 0);
  // The pallet control is enabled or disabled before preenchePallet checks it, so ticking the box
  // can fill the quantity at once.
  controls_.setEnabled(looks::kPallet, marcado);
  preenchePallet(false);
  changed();
}

void ItemEditorForm::cxDBRdUnidadePalletClick(int indice) {
  if (!editando()) return;
  set(QStringLiteral("UNIDADE_PRODUZIDA_PALLET"), indice == 1 ? QStringLiteral("K") : QStringLiteral("C"));
  preenchePallet(true);
  changed();
}

// ---- Consumption in another order ----------------------------------------------------

void ItemEditorForm::habilitaGeraConsumoAutomaticoOutraOP(bool status) {
  // Turning on reopens the destination process list for the item's destination line and the
  // destination line list for the header's line; turning off only closes the line list.
  if (status) {
    Q_ProcessoDestino.close();
    Q_ProcessoDestino.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), item().fieldValue(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")));
    Q_ProcessoDestino.open();
    Q_LinhaProducaoDestino.close();
    Q_LinhaProducaoDestino.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), cabecalho().fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_LinhaProducaoDestino.open();
  } else {
    Q_LinhaProducaoDestino.close();
  }
  // Destination controls stay locked while every field is disabled for editing, even with the
  // consumption turned on.
  const bool podeEditar = status && !vDesabilitaTodosCamposParaEdicao_;
  look(looks::kLinhaDestino, podeEditar);
  look(looks::kProcessoDestino, podeEditar);
  changed();
}

void ItemEditorForm::ckbGeraConsumoAutomaticoOutraOPClick(bool marcado) {
  if (!isShowing() || !editando()) return;
  set(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"), marcado ? 1 : 0);
  habilitaGeraConsumoAutomaticoOutraOP(marcado);
}

void ItemEditorForm::cmbLinhaProducaoDestinoCloseUp(const QVariant& idLinha) {
  if (!editando()) return;
  set(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"), idLinha);
  // Clearing the line leaves the previous process list open and skips changed.
  if (idLinha.isNull()) return;
  Q_ProcessoDestino.close();
  Q_ProcessoDestino.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), idLinha);
  Q_ProcessoDestino.open();
  changed();
}

void ItemEditorForm::cmbProcessoDestinoCloseUp(const QVariant& idProcesso) {
  // Only the field is set here; changed is not called.
  if (!editando()) return;
  set(QStringLiteral("ID_PROCESSO_DESTINO"), idProcesso);
}

}  // namespace pcp::editors::item
