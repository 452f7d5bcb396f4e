// The header's field handlers: family, line, operation, day, shifts and
// reception order.

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "detail/OrderDetailSql.h"
#include "framework/search/SearchForm.h"
#include "module/Refusal.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"
#include "services/orders/OrderCodes.h"

namespace pcp::detail {

using services::isOne;

namespace {

// Indexed by shift number minus one. These are also the only column names AtualizaTurnoItens
// accepts.
const QStringList kTurnoColumns{"TURNO1", "TURNO2", "TURNO3", "TURNO4"};

// Families are of a process type only on deboning and offal lines.
QVariant tipoProcessoDaFamilia(const QString& tipoProcesso) {
  // Any other letter, an empty one included, binds null.
  return tipoProcesso == QLatin1String("D") || tipoProcesso == QLatin1String("M") ? QVariant(tipoProcesso) : QVariant();
}

}  // namespace

// ---- Header access ---------------------------------------------------------------

bool OrderDetailForm::headerEditing() const { return MainTable() && MainTable()->isEditing() && !isReadOnly(); }

QString OrderDetailForm::headerText(const QString& field) const { return header().text(field); }

void OrderDetailForm::setHeader(const QString& field, const QVariant& value) { header().setFieldValue(field, value); }

// A null choice counts as a cancel: the field keeps its value and false is returned.
bool OrderDetailForm::searchInto(const framework::SearchCall& call, const QString& field) {
  const QVariant chosen = search().Open(call);
  if (chosen.isNull()) return false;
  setHeader(field, chosen);
  return true;
}

// An empty title gives a plain warning, any other a titled box. The Refusal throw leaves the
// calling handler, so no line after a refuseField call runs.
void OrderDetailForm::refuseField(const QString& message, const QString& field, const QString& title) {
  if (title.isEmpty()) {
    interaction().warning(message);
  } else {
    interaction().messageBox(ui::MessageIcon::Warning, title, message);
  }
  Q_EMIT focusField(field);
  throw module::Refusal();
}

void OrderDetailForm::FieldExit(const QString& field) {
  // Matching ignores case; a field not listed here has no exit rule.
  const QString name = field.toUpper();
  if (name == QLatin1String("CODIGO_FAMILIA")) {
    DBEdit1Exit();
  } else if (name == QLatin1String("ID_LINHA_PRODUCAO")) {
    DBEdit6Exit();
  } else if (name == QLatin1String("OPERACAO")) {
    cxDBRadioGroup1Exit();
  } else if (name == QLatin1String("DATA_PROGRAMACAO")) {
    AdrockDBDateTimeEdit1Exit();
  } else if (name == QLatin1String("ID_RECEPCAO_PRODUTO")) {
    DBEditRecepcaoProdiutoExit();
  }
}

// ---- Family ----------------------------------------------------------------------

void OrderDetailForm::b_familiaClick() {
  // Runs only with the header in edit and both the panel and the search button enabled.
  if (!headerEditing() || !controls_.isEnabled(looks::kPanel) || !controls_.isEnabled(looks::kFamiliaSearch)) {
    return;
  }
  const QVariant itens = db::Query::scalar(screen_.connection(), sql::possuiItens(),
                                           {{QStringLiteral("ID_TABELA_PCP"), header().fieldValue(QStringLiteral("ID_TABELA_PCP"))}});
  // With items already on the order, the family may be set while empty but not replaced; with zero
  // items the search always runs.
  if (itens.toLongLong() > 0 && !header().isNull(QStringLiteral("CODIGO_FAMILIA"))) {
    interaction().messageBox(ui::MessageIcon::Error, tr(".:: Advertência ::."), tr("Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla"));
    return;
  }
  const bool escolhida = searchInto(
      {.sql = sql::pesquisaFamilia(),
       .binds = {{QStringLiteral("TIPO_PROCESSO"), tipoProcessoDaFamilia(headerText(QStringLiteral("TIPO_PROCESSO")))}},
       .types = {{QStringLiteral("Código"), db::FieldType::Integer},
                 {QStringLiteral("Rendimento %"), db::FieldType::Number}}},
      QStringLiteral("CODIGO_FAMILIA"));
  // The search only writes the code; the exit rule loads and checks the rest.
  if (escolhida) DBEdit1Exit();
}

void OrderDetailForm::DBEdit1Exit() {
  if (!headerEditing()) return;
  const QStringList familyFields{"CODIGO_FAMILIA", "DESCRICAO_FAMILIA", "PESO_MEDIO", "RENDIMENTO_TOTAL", "ID_FAMILIA"};
  // A family taken away leaves no trace of it (weights, yield, id) behind.
  auto clearFamily = [&] {
    for (const QString& field : familyFields) setHeader(field, QVariant());
  };
  // An emptied code clears all five family fields and stops there.
  if (header().isNull(QStringLiteral("CODIGO_FAMILIA"))) {
    clearFamily();
    return;
  }
  db::Query familia(screen_.connection(), sql::familia());
  familia.bind(QStringLiteral("CODIGO_FAMILIA"), header().fieldValue(QStringLiteral("CODIGO_FAMILIA")));
  familia.bind(QStringLiteral("TIPO_PROCESSO"), tipoProcessoDaFamilia(headerText(QStringLiteral("TIPO_PROCESSO"))));
  familia.exec();
  // No row means the family doesn't exist or has the wrong process type. The refusal throws, so
  // the ATIVO read below is never reached on an empty result.
  if (!familia.next()) {
    clearFamily();
    refuseField(tr("Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da "
                   "linha de produção!"),
                QStringLiteral("CODIGO_FAMILIA"));
  }
  // ATIVO must be one per isOne; an inactive family is cleared just like an unknown one.
  if (!isOne(familia.value(QStringLiteral("ATIVO")))) {
    clearFamily();
    refuseField(tr("Atenção! Família Rendimento Inativa no sistema!"), QStringLiteral("CODIGO_FAMILIA"));
  }
  setHeader(QStringLiteral("DESCRICAO_FAMILIA"), familia.value(QStringLiteral("DESCRICAO")));
  setHeader(QStringLiteral("PESO_MEDIO"), familia.value(QStringLiteral("PESO_MEDIO")));
  setHeader(QStringLiteral("RENDIMENTO_TOTAL"), familia.value(QStringLiteral("RENDIMENTO_TOTAL")));
  setHeader(QStringLiteral("ID_FAMILIA"), familia.value(QStringLiteral("ID_FAMILIA")));
  // The weights depend on the PESO_MEDIO and RENDIMENTO_TOTAL just set.
  AtualizaTotalPeso();
}

void OrderDetailForm::AtualizaTotalPeso() {
  db::Dataset& h = header();
  const double total = services::orders::pesoTotal(h.number(QStringLiteral("QUANTIDADE")), h.number(QStringLiteral("PESO_MEDIO")));
  const double liquido = services::orders::pesoLiquido(total, h.number(QStringLiteral("RENDIMENTO_TOTAL")));
  // Where the weights are calculated fields the dataset already worked them
  // out from the values just set.
  for (const auto& [field, value] : {std::pair{QStringLiteral("PESO_TOTAL"), total}, {QStringLiteral("PESO_LIQUIDO"), liquido}}) {
    const int index = h.fieldIndex(field);
    // Skipped for fields absent from the header (index -1), for calculated ones, and when the
    // header is not in edit.
    if (index >= 0 && !h.field(index).calculated && headerEditing()) setHeader(field, value);
  }
}

// ---- Line ------------------------------------------------------------------------

void OrderDetailForm::b_linhaClick() {
  if (!headerEditing() || !controls_.isEnabled(looks::kLinhaSearch)) return;
  // Read before the search writes the new line over it.
  const double atual = header().number(QStringLiteral("ID_LINHA_PRODUCAO"));
  const QVariant empresa = screen_.hasLine() ? screen_.Q_Empresa().fieldValue(QStringLiteral("CODIGO_EMPRESA")) : QVariant();
  if (!searchInto({.sql = sql::pesquisaLinha(),
                   .binds = {{QStringLiteral("CODIGO_EMPRESA"), empresa}},
                   .types = {{QStringLiteral("Código"), db::FieldType::Integer}}},
                  QStringLiteral("ID_LINHA_PRODUCAO"))) {
    return;
  }
  // The line the order had: a different one gives the order the new line's
  // next priority.
  vid_linha_producao = atual;
  DBEdit6Exit();
}

void OrderDetailForm::DBEdit6Exit() {
  db::Dataset& h = header();
  // With no line recorded, as after a typed line, the current one is taken. This exit then assigns
  // no new priority, and that line stays recorded for later exits.
  if (vid_linha_producao == 0) vid_linha_producao = h.number(QStringLiteral("ID_LINHA_PRODUCAO"));
  if (headerEditing() && !h.isNull(QStringLiteral("ID_LINHA_PRODUCAO"))) {
    db::Query linha(screen_.connection(), sql::linhaPermitida());
    linha.bind(QStringLiteral("ID_LINHA_PRODUCAO"), h.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
    linha.exec();
    const bool encontrada = linha.next();
    // An unknown or inactive line loses its id and description before the refusal throws; the
    // message depends on whether a row came back.
    if (!encontrada || !isOne(linha.value(QStringLiteral("ATIVA")))) {
      setHeader(QStringLiteral("ID_LINHA_PRODUCAO"), QVariant());
      setHeader(QStringLiteral("DESCRICAO_LINHA"), QVariant());
      refuseField(encontrada ? tr("Linha desativada!") : tr("Linha não Cadastrada no  Sistema!"),
                  QStringLiteral("ID_LINHA_PRODUCAO"), tr("Atenção"));
    }
    const QString tipoProcesso = linha.text(QStringLiteral("TIPO_PROCESSO"));
    setHeader(QStringLiteral("DESCRICAO_LINHA"), linha.value(QStringLiteral("DESCRICAO")));
    setHeader(QStringLiteral("TIPO_PROCESSO"), tipoProcesso);
    setHeader(QStringLiteral("CODIGO_EMPRESA_LINHA"), linha.value(QStringLiteral("CODIGO_EMPRESA")));
    // These line settings are copied into the header column for column, nulls included.
    for (const char* column : {"PESAGEM", "CODIGO_ALMOXARIFADO_INSUMO", "CODIGO_OBJETO_CUSTO", "FORMA_ENTRADA_PADRAO",
                               "DATA_PRODUCAO_IGUAL_PROGRAM", "VALIDA_DATA_ENCERRAMENTO_OP", "PRODUCAO_CONJUNTA",
                               "OBRIGA_ORDEM_RECEBIMENTO_OP"}) {
      const QString field = QString::fromLatin1(column);
      setHeader(field, linha.value(field));
    }
    // Kept on the form as well as in the header.
    vFormaEntradaPadrao = linha.value(QStringLiteral("FORMA_ENTRADA_PADRAO"));
    // Deboning lines produce origin "P"; external processing ("B") keeps its letter.
    const QString origem = services::orders::origemPorTipoProcesso(tipoProcesso);
    // An empty mapping falls back to the process letter itself.
    setHeader(QStringLiteral("ORIGEM"), origem.isEmpty() ? tipoProcesso : origem);
    HabilitaTabMateriaPrima();
    // Priority is fetched only when the line differs from the recorded one. The reset to zero
    // makes the next exit record afresh.
    if (h.number(QStringLiteral("ID_LINHA_PRODUCAO")) != vid_linha_producao) {
      setHeader(QStringLiteral("PRIORIDADE"),
                db::Query::scalar(screen_.connection(), sql::proximaPrioridade(),
                                  {{QStringLiteral("ID_LINHA_PRODUCAO"), h.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))}}));
      vid_linha_producao = 0;
    }
  }
  // The layout is applied on every exit that isn't refused, whether editing or not and whether the
  // line is set or empty.
  applyPageLayout();
}

// ---- Operation -------------------------------------------------------------------

void OrderDetailForm::ExibeOperacao() {
  // Options come from the company's flags, in the order production, reprocess, reclassification;
  // none exist without a line.
  operacoes_.clear();
  const db::Dataset& empresa = screen_.Q_Empresa();
  const bool linha = screen_.hasLine();
  const std::array<std::pair<const char*, const char*>, 3> kOperacoes{
      {{"OPERACAO_PRODUCAO", "P"}, {"OPERACAO_REPROCESSO", "R"}, {"OPERACAO_RECLASSIFICACAO", "C"}}};
  for (const auto& [column, value] : kOperacoes) {
    if (linha && isOne(empresa.fieldValue(QString::fromLatin1(column)))) {
      const QString code = QString::fromLatin1(value);
      operacoes_.append({services::orders::descricaoOperacao(code), code});
    }
  }
  // Index 0 is the default, and -1 only when no option is offered.
  operacaoIndex_ = operacoes_.isEmpty() ? -1 : 0;
  // A new header takes the first option. An existing one keeps its code and the index moves to it,
  // staying at 0 if that code isn't offered.
  if (header().state() == db::DatasetState::Insert && !operacoes_.isEmpty()) {
    setHeader(QStringLiteral("OPERACAO"), operacoes_.first().second);
  } else {
    const QString atual = headerText(QStringLiteral("OPERACAO"));
    for (int i = 0; i < operacoes_.size(); ++i) {
      if (operacoes_[i].second == atual) operacaoIndex_ = i;
    }
  }
  Q_EMIT controlsChanged();
}

void OrderDetailForm::selecionarOperacao(int index) {
  // Out-of-range indexes and disabled controls are ignored without a message.
  if (!headerEditing() || index < 0 || index >= operacoes_.size() || !controls_.isEnabled(looks::kOperacao) ||
      !controls_.isEnabled(looks::kPanel)) {
    return;
  }
  operacaoIndex_ = index;
  setHeader(QStringLiteral("OPERACAO"), operacoes_[index].second);
  Q_EMIT controlsChanged();
}

void OrderDetailForm::cxDBRadioGroup1Exit() {
  // Applied before the editing check, so a browsing header still gets its layout, and again at the
  // end, after the situation may have changed.
  applyPageLayout();
  if (!headerEditing()) return;
  db::Dataset& h = header();
  const QString operacao = headerText(QStringLiteral("OPERACAO"));
  // Either date being set keeps ativar from changing the situation.
  const bool semDatas = h.isNull(QStringLiteral("DATA_ENCERRAMENTO")) && h.isNull(QStringLiteral("DATA_FECHAMENTO"));
  // Back to active, except, mended, a paused or cancelled order: opening it
  // must not bring it back to life. Only production keeps an order waiting
  // for approval; reclassification and reprocess without the workflow need
  // none.
  auto ativar = [&](bool mantemAprovacao) {
    const QString situacao = headerText(QStringLiteral("SITUACAO"));
    // Example: production with situation W stays W, while reclassification with W becomes A; P and
    // X never change.
    if (semDatas && !(mantemAprovacao && situacao == QLatin1String("W")) && situacao != QLatin1String("P") &&
        situacao != QLatin1String("X")) {
      setHeader(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    }
  };
  if (operacao == QLatin1String("P") || operacao == QLatin1String("C")) {
    controls_.setVisible({looks::kJustificativa, looks::kJustificativaCaption}, false);
    ativar(operacao == QLatin1String("P"));
  } else if (operacao == QLatin1String("R")) {
    controls_.setVisible({looks::kJustificativa, looks::kJustificativaCaption}, true);
    controls_.setEnabled(looks::kJustificativa, true);
    const bool workflow = isOne(services::LeConfiguracao(screen_.connection(), QStringLiteral("UTILIZA_WF_PRODUCAO")));
    // With workflow off, reprocess activates like the others and doesn't keep W. With workflow on,
    // only a new header is put to W; an existing one keeps its situation.
    if (!workflow) {
      ativar(false);
    } else if (h.state() == db::DatasetState::Insert) {
      setHeader(QStringLiteral("SITUACAO"), QStringLiteral("W"));
    }
  }
  applyPageLayout();
}

// The day moves the slaughter scale; a hanging line under the second stock
// version has no page whose rule reads it.
void OrderDetailForm::AdrockDBDateTimeEdit1Exit() {
  // Only a hanging line, type T, under a stock version other than 1 skips the layout; any other
  // line, or version 1, reapplies it.
  const bool tendal = Q_Linha.isOpen() && Q_Linha.text(QStringLiteral("TIPO_PROCESSO")) == QLatin1String("T");
  if (int(v_versao_controle_estoque) != 1 && tendal) return;
  applyPageLayout(true);
}

// ---- Shifts ------------------------------------------------------------------------

void OrderDetailForm::ExibeTurnoProducao() {
  // Shown only with a line and the company's shift flag set.
  controls_.setVisible(looks::kTurnoPanel,
                       screen_.hasLine() && screen_.Q_Empresa().flag(QStringLiteral("UTILIZA_TURNO_PRODUCAO")));
}

void OrderDetailForm::AjustaQntdTurnos() {
  // Everything is hidden and the flags are cleared first, so a company without shifts leaves none
  // showing.
  turnos_.fill(false);
  controls_.setVisible(grids::bandaTurnos(grids::kItens), false);
  for (int turno = 1; turno <= 4; ++turno) {
    controls_.setVisible(
        {looks::kTurnos[size_t(turno - 1)], grids::column(grids::kItens, QStringLiteral("TURNO%1").arg(turno))}, false);
  }
  if (!screen_.hasLine() || !screen_.Q_Empresa().flag(QStringLiteral("UTILIZA_TURNO_PRODUCAO"))) return;
  controls_.setVisible(grids::bandaTurnos(grids::kItens), true);
  turnos_ = scheduling::registeredShifts(screen_.connection());
  // Each registered shift shows its tick and its items-grid column; unregistered ones stay hidden.
  for (int turno = 1; turno <= 4; ++turno) {
    if (!turnos_[size_t(turno - 1)]) continue;
    controls_.setVisible(looks::kTurnos[size_t(turno - 1)], true);
    controls_.setVisible(grids::column(grids::kItens, QStringLiteral("TURNO%1").arg(turno)), true);
  }
}

void OrderDetailForm::chkTurnoClick(int turno, bool marcado) {
  // Shifts outside 1..4, a header not in edit, or a disabled tick are ignored.
  if (turno < 1 || turno > 4 || !headerEditing() || !controls_.isEnabled(looks::kTurnos[size_t(turno - 1)])) return;
  const QString column = kTurnoColumns.at(turno - 1);
  setHeader(column, marcado ? 1 : 0);
  // The items are updated in the database at once, without waiting for the header save.
  AtualizaTurnoItens(header().integer(QStringLiteral("ID_TABELA_PCP")), marcado ? 1 : 0, column);
}

void OrderDetailForm::AtualizaTurnoItens(qlonglong vOP, int vValor, const QString& vTurno) {
  const QString column = vTurno.toUpper();
  // The column is handed to the statement builder rather than bound, so only the four known names
  // pass; any other throws before a transaction opens.
  if (!kTurnoColumns.contains(column)) throw db::DatasetError(QStringLiteral("Turno desconhecido: %1").arg(vTurno));
  db::TransactionScope transaction(screen_.connection());
  db::Query::execute(screen_.connection(), sql::atualizaTurnoItens(column),
                     {{QStringLiteral("VALOR"), vValor}, {QStringLiteral("ID_TABELA_PCP"), vOP}});
  // The commit is reached only when the update didn't throw.
  transaction.commit();
  // Pages hear of the change only after the commit.
  for (const auto& page : pages_) page->onTurnosAtualizados(*this);
}

// ---- Reception order ---------------------------------------------------------------

void OrderDetailForm::b_pesquisarecepcaoClick() {
  // Same guard as the family search, with the reception field's own control.
  if (!headerEditing() || !controls_.isEnabled(looks::kPanel) || !controls_.isEnabled(looks::kRecepcao)) {
    return;
  }
  const bool escolhida = searchInto(
      {.sql = sql::pesquisaRecepcao(),
       .binds = {{QStringLiteral("CODIGO_EMPRESA"), header().fieldValue(QStringLiteral("CODIGO_EMPRESA"))}},
       .resultField = 1,
       .defaultField = 3,
       .types = {{QStringLiteral("Ordem Recebimento"), db::FieldType::Integer},
                 {QStringLiteral("Fornecedor"), db::FieldType::Integer}}},
      QStringLiteral("ID_RECEPCAO_PRODUTO"));
  if (escolhida) DBEditRecepcaoProdiutoExit();
}

void OrderDetailForm::DBEditRecepcaoProdiutoExit() {
  // An empty reception id is left alone.
  if (!headerEditing() || header().isNull(QStringLiteral("ID_RECEPCAO_PRODUTO"))) return;
  // The save checks the reception the same way.
  const auto recepcao = screen_.saveRules().reception(header().fieldValue(QStringLiteral("ID_RECEPCAO_PRODUTO")),
                                                      header().fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  // When the reception is found, only the supplier name is filled in.
  if (recepcao) {
    setHeader(QStringLiteral("NOME_FORNECEDOR"), recepcao->nomeFornecedor);
    return;
  }
  // Unlike the family and the line, a bad reception isn't refused: the warning shows, the supplier
  // name is cleared, and the id stays as entered.
  interaction().messageBox(ui::MessageIcon::Warning, tr("Atenção"),
      tr("Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!"));
  setHeader(QStringLiteral("NOME_FORNECEDOR"), QVariant());
}

}  // namespace pcp::detail
