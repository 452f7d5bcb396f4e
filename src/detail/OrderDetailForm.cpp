/*
 * Drives the order detail form's header. The constructor binds the line, parameter, status and
 * shift datasets to the screen's connection and creates the editors; FormShow reopens them and
 * recomputes every control look in a fixed order. Enabling comes from a few rules over the header
 * row (situation, release flag, operation, process type) that write into controls_ and then emit
 * controlsChanged for the view to render. The plugged-in pages follow through their hooks: onShow,
 * onStatus, onSituacao, onGrava and the layout notification. The save, new and close commands
 * check their control's enabling again before running, so a shortcut cannot get past the situation
 * rule.
 */
#include "detail/OrderDetailForm.h"

#include "db/Query.h"
#include "detail/ClosingPageSql.h"
#include "detail/OrderDetailLookNames.h"
#include "detail/OrderDetailSql.h"
#include "framework/search/SearchDialogs.h"
#include "module/ExceptionHandler.h"
#include "module/Refusal.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"

namespace pcp::detail {

using services::isOne;

namespace {

// The controls a situation that allows editing enables and any other
// situation disables (buttons of the pages included: they read it when
// they arrive).
const QStringList kEditingControls{
    looks::kPanel, looks::kNovo, looks::kGrava, looks::kAddItem, looks::kAlterarTara, looks::kExcluiItem,
    looks::kImprimeEtiqueta, looks::kAddMateria, looks::kModificaMateria, looks::kExcluiMateria,
    looks::kAdicionarInsumo, looks::kAtualizaInsumos, looks::kAtualizaMateriaPrima, looks::kExcluirInsumo,
    looks::kInsumosAdiciona, looks::kInsumosExclui, looks::kAdicionaMateriaPrimaManual,
    looks::kExcluiMateriaPrimaManual, looks::kMixCorteButtons[0], looks::kMixCorteButtons[1],
    looks::kMixCorteButtons[2], looks::kMixCorteButtons[3], looks::kTurnos[0], looks::kTurnos[1], looks::kTurnos[2],
    looks::kTurnos[3], looks::kAdicionaSobra, looks::kAlteraSobra, looks::kExcluiSobra,
    looks::kPages[size_t(DetailPage::MixCorte)]};
// Grids whose cells the person may edit while the order is open.
const QStringList kEditingGrids{grids::editavel(grids::kItens), grids::editavel(grids::kEncerramentoAutomatico),
                                grids::editavel(grids::kInsumos), grids::turnosEditaveis(grids::kItens)};
// Reprocess orders (OPERACAO "R") under the production workflow lock these controls, and
// VerificaReprocesso sets them again.
const QStringList kReprocessControls{looks::kAddItem, looks::kAlterarTara, looks::kExcluiItem, looks::kAddMateria,
                                     looks::kExcluiMateria};
// A closed order (SITUACAO "C") disables these in VerificaReprocesso, after the reprocess rule may
// have enabled two of them again.
const QStringList kMaterialControls{looks::kAddMateria, looks::kExcluiMateria, looks::kModificaMateria};
// The justification field and its caption, shown only for reprocess orders.
const QStringList kJustificativa{looks::kJustificativa, looks::kJustificativaCaption};

}  // namespace

// The datasets are only bound to their SQL here; none is opened until FormShow. The editors are
// created last, after B_Fechar's command is registered.
OrderDetailForm::OrderDetailForm(scheduling::SchedulingScreen& screen, framework::SearchForm* search,
                                 const OrderDetailEditors& editors, QObject* parent)
    : DetailForm(screen.interaction(), parent),
      Q_Linha(screen.connection(), sql::linha()),
      Q_Parametros(screen.connection(), sql::parametros()),
      Q_ParametroMateriais(screen.connection(), sql::parametroMateriais()),
      Q_Status(screen.connection(), sql::status()),
      Q_TurnoProducao(screen.connection(), sql::turnoProducao()),
      screen_(screen),
      search_(search) {
  // pageInputs and applyLoteAbatePanel read these flags through flag(); applyPageLayout reads
  // TIPO_PROCESSO as text.
  Q_Linha.addFields({{"UTILIZA_MIX_CORTE", db::FieldType::Flag},
                     {"CONTROLAR_INSUMO", db::FieldType::Flag},
                     {"PRODUCAO_CONJUNTA", db::FieldType::Flag},
                     {"LOTE_ABATE_ETIQUETA", db::FieldType::Flag},
                     {"LOTE_ABATE_ETIQUETA_OP", db::FieldType::Flag},
                     {"LOTE_ABATE_ETIQUETA_OP_DEFAULT", db::FieldType::Flag},
                     {"TIPO_PROCESSO", db::FieldType::Text}});
  // Both dates carry a caption and a dd/MM/yyyy display format for the status display.
  Q_Status.addFields({{"USUARIO_FECHAMENTO", db::FieldType::Text},
                      {"DATA_FECHAMENTO", db::FieldType::DateTime, tr("Fechamento"), QStringLiteral("dd/MM/yyyy")},
                      {"DATA_ENCERRAMENTO", db::FieldType::DateTime, tr("Encerramento"), QStringLiteral("dd/MM/yyyy")}});
  // B_Pausar is designed hidden and disabled and never shown.
  controls_.setVisible(looks::kPausar, false);
  controls_.setEnabled(looks::kPausar, false);
  Q_TurnoProducao.addFields({{"ID_TURNO_PRODUCAO", db::FieldType::Integer}, {"DESCRICAO", db::FieldType::Text}});
  // Through the registry, runCommand checks B_Fechar's enabling again before the handler, which
  // checks once more itself.
  registerCommand(looks::kFechar, [this] { B_FecharClick(); });
  createEditors(editors);
}

// The editors edit the pages' datasets and the header: they go first.
OrderDetailForm::~OrderDetailForm() {
  // The datasets and the DetailForm base are destroyed after this body, so the editors and pages
  // go while the header row still exists.
  itemEditor_.reset();
  materiaPrimaEditor_.reset();
  materiaPrimaManualEditor_.reset();
  insumosEditor_.reset();
  pages_.clear();
}

// With no dialog given, as createOrderDetail does, every lookup uses the module's shared
// pesquisaGlobal5().
framework::SearchForm& OrderDetailForm::search() const { return search_ ? *search_ : framework::pesquisaGlobal5(); }

void OrderDetailForm::setOperacaoEnabled(bool enabled) {
  // The screen calls this; emitting at once makes the view render the selector without waiting for
  // another rule.
  controls_.setEnabled(looks::kOperacao, enabled);
  Q_EMIT controlsChanged();
}

// ---- Show --------------------------------------------------------------------------

void OrderDetailForm::FormShow() {
  db::Dataset& h = header();
  const db::Connection& c = screen_.connection();
  // Q_Linha is reopened for the header's current line first, because the line looks, the page
  // layout and the lot-label panel below all read it.
  Q_Linha.close();
  Q_Linha.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), h.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
  Q_Linha.open();
  applyLineLooks();
  // pagesShown_ false holds back layout hooks until every page has run onShow below. Resetting
  // notifiedLayout_ makes this order's layout count as changed even when it equals the previous
  // order's.
  pagesShown_ = false;
  notifiedLayout_.reset();
  layout_ = PageLayout{};
  ExibeOperacao();

  // Read again on each show, so a configuration change applies the next time an order is opened.
  v_versao_controle_estoque = services::LeConfiguracao(c, QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toDouble();
  vFormaEntradaPadrao = h.fieldValue(QStringLiteral("FORMA_ENTRADA_PADRAO"));
  habilitadoUE_ = verifica_habilitado_ue();
  sender_insert_.clear();
  vid_linha_producao = 0;
  // The line's settings go into a header being edited; a line that can no
  // longer be used was already said, and the person corrects it.
  try {
    // Only a Refusal is swallowed here; any other error from the line handler aborts the show.
    DBEdit6Exit();
  } catch (const module::Refusal&) {
  }

  // Reopened before the later steps that read them, such as the reception panel and the BRC
  // columns.
  Q_Parametros.reopen();
  Q_ParametroMateriais.reopen();
  Q_TurnoProducao.reopen();
  // Pages run onShow in the order they were added. Only then is pagesShown_ set and the layout
  // applied, so the layout hook reaches pages that are already loaded.
  for (const auto& page : pages_) page->onShow(*this);
  pagesShown_ = true;
  applyPageLayout();

  // The caption changes only for situations A, P and C, and C turns it into Reactivate. Any other
  // situation keeps the caption the control last had.
  const QString situacao = headerText(QStringLiteral("SITUACAO"));
  const QString encerrar = situacao == QLatin1String("C") ? tr("&Reativar Produção") : tr("&Encerrar Produção");
  if (situacao == QLatin1String("A") || situacao == QLatin1String("P") || situacao == QLatin1String("C")) {
    controls_.setCaption(looks::kEncerrarFechamento, encerrar);
  }
  // Taken before B_Fechar is enabled: the caption and the action B_FecharClick uses both come from
  // the screen here. Without FecharReabrirOP the button stays disabled.
  takeFecharAcao();
  controls_.setEnabled(looks::kFechar, bool(FecharReabrirOP));
  HabilitaBotoes();
  applyFamilyEditing();

  // Runs after HabilitaBotoes, so a cancelled, unreleased order loses the close-production button
  // HabilitaBotoes may have set. VerificaReprocesso comes after and sets its own controls again.
  VerificaSituacao();
  // Reset on each show; the items page sets it while reading a sales order.
  distribuiProducaoOrdemVenda_ = 0;
  VerificaReprocesso();
  // The line is chosen on the screen, never here.
  controls_.setEnabled({looks::kLinha, looks::kLinhaSearch}, false);
  // The input and closing pages load for the pages the order finally shows.
  notifyLayout(true);
  applyLoteAbatePanel();
  applyProdutoMateriaPrimaColumns();
  // The manual weighing editor, when present, drops the lot and product carried from the previous
  // order.
  if (materiaPrimaManualEditor_) materiaPrimaManualEditor_->forgetLastWeighing();

  // Copied after every rule that sets B_EncerrarFechamento's caption, so the tendal button mirrors
  // it. It is shown only while the page control is hidden.
  controls_.setCaption(looks::kEncerrarOpTendal, controls_[looks::kEncerrarFechamento].caption);
  controls_.setVisible(looks::kEncerrarOpTendal, !layout_.pageControlVisible);
  ExibeTurnoProducao();
  AjustaQntdTurnos();
  applySituacaoCor();
  cxDBRadioGroup1Exit();
  applyReleaseCaption();
  // Enabled in every situation; applyReleaseCaption has already switched it between releasing and
  // undoing the release.
  controls_.setEnabled(looks::kLiberarProgramacao, true);

  // A closed parameter query hides the panel, as does CERTIFICADO_RECEPCAO_ETIQUETA not being one.
  controls_.setVisible(
      looks::kRecepcaoPanel,
      Q_Parametros.isOpen() && isOne(Q_Parametros.fieldValue(QStringLiteral("CERTIFICADO_RECEPCAO_ETIQUETA"))));
  // The partial-closing panels need a line chosen on the screen and the company flag
  // PERMITE_FECHAR_OP_ELABORACAO.
  const bool parcial = screen_.hasLine() && screen_.Q_Empresa().flag(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"));
  controls_.setVisible({looks::kEncerramentoInsumosPanel, looks::kEncerramentoInsumosConjuntaPanel}, parcial);
  // The traced-input column shows on each inputs grid only when BRC is on and that grid's page is
  // in the layout.
  const bool brc = Q_ParametroMateriais.isOpen() && isOne(Q_ParametroMateriais.fieldValue(QStringLiteral("UTILIZA_NORMATIVA_BRC")));
  const QString rastreado = QStringLiteral("INSUMO_RASTREADO");
  controls_.setVisible(grids::column(grids::kInsumos, rastreado), brc && layout_.isVisible(DetailPage::Insumos));
  controls_.setVisible(grids::column(grids::kInsumosConjunto, rastreado),
                       brc && layout_.isVisible(DetailPage::OutrosInsumosConjunto));
  // Last step: Q_Status is reread and the pages get onStatus before the single controlsChanged of
  // the show.
  reopenStatus();
  Q_EMIT controlsChanged();
}

void OrderDetailForm::reopenStatus() {
  Q_Status.close();
  // Bound to the current ID_TABELA_PCP, so after a close or reopen the pages read the new closing
  // user and dates.
  Q_Status.setParam(QStringLiteral("ID_TABELA_PCP"), header().fieldValue(QStringLiteral("ID_TABELA_PCP")));
  Q_Status.open();
  for (const auto& page : pages_) page->onStatus(*this);
}

// Family, operation and day are chosen when the order is entered; an order
// being changed keeps them, except a family it never had.
void OrderDetailForm::applyFamilyEditing() {
  // The Insert state marks a new order. An edited order whose CODIGO_FAMILIA is null enables only
  // the family controls, and operation and day stay disabled.
  const bool novo = header().state() == db::DatasetState::Insert;
  const bool semFamilia = header().isNull(QStringLiteral("CODIGO_FAMILIA"));
  controls_.setEnabled({looks::kFamilia, looks::kFamiliaSearch}, novo || semFamilia);
  controls_.setEnabled({looks::kOperacao, looks::kProgramacao}, novo);
}

void OrderDetailForm::applySituacaoCor() {
  // Any text outside the five listed, including an empty one, gives Nenhuma.
  const QString situacao = headerText(QStringLiteral("SITUACAO_TABELA_PCP"));
  if (situacao == QLatin1String("Programada") || situacao == QLatin1String("Desativada")) {
    cor_ = SituacaoCor::Cinza;
  } else if (situacao == QLatin1String("Ativa")) {
    cor_ = SituacaoCor::Amarelo;
  } else if (situacao == QLatin1String("Encerrada") || situacao == QLatin1String("Fechada")) {
    cor_ = SituacaoCor::Verde;
  } else {
    cor_ = SituacaoCor::Nenhuma;
  }
}

void OrderDetailForm::applyReleaseCaption() {
  const QVariant liberado = header().fieldValue(QStringLiteral("LIBERADO"));
  // A null LIBERADO counts as not released; any nonzero value counts as released.
  if (!liberado.isNull() && liberado.toInt() != 0) {
    controls_.setCaption(looks::kLiberarProgramacao, tr("&Desfazer Liberação"), tr("Voltar OP para Digitação"));
  } else {
    controls_.setCaption(looks::kLiberarProgramacao, tr("&Liberar OP"), tr("Liberar a OP para a Produção"));
  }
}

// ---- Enabling rules -------------------------------------------------------------------

void OrderDetailForm::VerificaSituacao() {
  const QString situacao = headerText(QStringLiteral("SITUACAO"));
  const bool liberado = header().flag(QStringLiteral("LIBERADO"));
  const bool cancelada = situacao == QLatin1String("X");
  // Example: situation A with LIBERADO 1 is not editable, so every editing control and grid is
  // disabled.
  const bool editavel = situacao != QLatin1String("C") && !liberado && !cancelada;
  controls_.setEnabled(kEditingControls, editavel);
  controls_.setEnabled(kEditingGrids, editavel);
  // Never disabled by the situation (the item editor keeps its own limits),
  // but recorded, so the page that arrives reads this rule's answer.
  controls_.setEnabled(looks::kModificaItem, true);
  // A cancelled order that was released keeps whatever HabilitaBotoes gave B_EncerrarFechamento.
  if (cancelada && !liberado) controls_.setEnabled(looks::kEncerrarFechamento, false);
  // This grid follows only the situation, so a released order in situation A can still edit it.
  controls_.setEnabled(grids::editavel(grids::kEncerramentoManual), situacao != QLatin1String("X") && situacao != QLatin1String("C"));
  // Reapplied only when editable, so the layout's item-button lock wins over the enabling just
  // done.
  if (editavel) applyPageLayout();
  for (const auto& page : pages_) page->onSituacao(*this, editavel);
  Q_EMIT controlsChanged();
}

void OrderDetailForm::VerificaReprocesso() {
  const QString situacao = headerText(QStringLiteral("SITUACAO"));
  const bool reprocesso = headerText(QStringLiteral("OPERACAO")) == QLatin1String("R");
  controls_.setVisible(kJustificativa, reprocesso);
  if (reprocesso) {
    const bool emFluxo = situacao == QLatin1String("A") || situacao == QLatin1String("C") || situacao == QLatin1String("P");
    // Example: a reprocess order in situation P with UTILIZA_WF_PRODUCAO set to one disables the
    // justification and the five reprocess controls. In situation X the workflow setting is not
    // read and they are enabled.
    const bool bloqueado =
        emFluxo && isOne(services::LeConfiguracao(screen_.connection(), QStringLiteral("UTILIZA_WF_PRODUCAO")));
    controls_.setEnabled(looks::kJustificativa, !bloqueado);
    controls_.setEnabled(kReprocessControls, !bloqueado);
  }
  if (situacao == QLatin1String("C")) controls_.setEnabled(kMaterialControls, false);
  Q_EMIT controlsChanged();
}

void OrderDetailForm::HabilitaBotoes() {
  const QString situacao = headerText(QStringLiteral("SITUACAO"));
  const bool editando = header().state() == db::DatasetState::Edit;
  // Enabled only while the header is in Edit, not Insert, and its situation is A or C.
  controls_.setEnabled(looks::kEncerrarFechamento,
                       editando && (situacao == QLatin1String("A") || situacao == QLatin1String("C")));
  Q_EMIT controlsChanged();
}

void OrderDetailForm::HabilitaTabMateriaPrima() { applyPageLayout(); }

// Both delegate to one layout rule; only this one makes the pages' layout hook fire even when the
// layout is unchanged.
void OrderDetailForm::HabilitaTabEscala() { applyPageLayout(true); }

void OrderDetailForm::applyPageLayout(bool announce) {
  // The previous layout decides whether the person's active page must move.
  const PageLayout before = layout_;
  layout_ = layOutPages(pageInputs());
  // The person's page stays while the rule gives the same pages and opening page.
  if (layout_.shown() != before.shown() || layout_.active != before.active) paginaAtiva_ = layout_.active;
  controls_.setVisible(looks::kPageControl, layout_.pageControlVisible);
  controls_.setVisible({looks::kPrioridade, looks::kPrioridadeCaption}, layout_.prioridadeVisible);
  controls_.setVisible(looks::kMateriaPrimaManualBox, layout_.materiaPrimaManualVisible);
  // Process type B, on the order or on the line, disables the operation selector, overriding
  // applyFamilyEditing and setOperacaoEnabled.
  if (headerText(QStringLiteral("TIPO_PROCESSO")) == QLatin1String("B") ||
      Q_Linha.text(QStringLiteral("TIPO_PROCESSO")) == QLatin1String("B")) {
    controls_.setEnabled(looks::kOperacao, false);
  }
  // This comes after the situation rule enabled these buttons, so the layout's lock wins.
  if (layout_.itemButtonsLocked) {
    controls_.setEnabled({looks::kAddItem, looks::kExcluiItem, looks::kAddMateria, looks::kExcluiMateria}, false);
  }
  notifyLayout(announce);
  Q_EMIT controlsChanged();
}

PageRuleInputs OrderDetailForm::pageInputs() const {
  PageRuleInputs in;
  // Line fields count only when Q_Linha is open with a row; otherwise the process type is empty
  // and the three flags are false.
  const bool linha = Q_Linha.isOpen() && !Q_Linha.isEmpty();
  in.tipoProcessoLinha = linha ? Q_Linha.text(QStringLiteral("TIPO_PROCESSO")) : QString();
  // The value is truncated toward zero, so a stored 2.5 gives 2.
  in.versaoControleEstoque = int(v_versao_controle_estoque);
  in.pesagem = isOne(header().fieldValue(QStringLiteral("PESAGEM")));
  in.formaEntradaPadrao = vFormaEntradaPadrao.toString();
  in.tipoProcessoOrdem = headerText(QStringLiteral("TIPO_PROCESSO"));
  in.operacao = headerText(QStringLiteral("OPERACAO"));
  in.origem = headerText(QStringLiteral("ORIGEM"));
  in.controlarInsumo = linha && Q_Linha.flag(QStringLiteral("CONTROLAR_INSUMO"));
  in.producaoConjunta = linha && Q_Linha.flag(QStringLiteral("PRODUCAO_CONJUNTA"));
  in.utilizaMixCorte = linha && Q_Linha.flag(QStringLiteral("UTILIZA_MIX_CORTE"));
  return in;
}

// The slaughter-lot rule of the labels: the line decides whether an order
// may choose it, and once lots were labelled it can no longer change.
void OrderDetailForm::applyLoteAbatePanel() {
  const QString panel = looks::kLoteAbatePanel;
  const QString box = looks::kLoteAbate;
  const bool linha = Q_Linha.isOpen() && !Q_Linha.isEmpty();
  const bool exigeLote = linha && Q_Linha.flag(QStringLiteral("LOTE_ABATE_ETIQUETA"));
  const bool porOrdem = linha && Q_Linha.flag(QStringLiteral("LOTE_ABATE_ETIQUETA_OP"));
  controls_.setVisible(panel, true);
  auto mark = [this](int value) {
    // The header is written only while it is editing; a browsed order keeps its stored value.
    if (headerEditing()) setHeader(QStringLiteral("LOTE_ABATE_ETIQUETA"), value);
  };
  // Three cases follow. If the line does not require the lot or the raw-material page is hidden,
  // the value is 0 and the panel is hidden. If the line requires the lot for every order, the
  // value is 1 and the box is locked. Otherwise each order chooses.
  if (!exigeLote || !layout_.isVisible(DetailPage::MateriaPrima)) {
    mark(0);
    controls_.setVisible(panel, false);
    // Recorded on this path too: the box's look must not be an earlier order's.
    controls_.setEnabled(box, false);
  } else if (!porOrdem) {
    mark(1);
    controls_.setEnabled(box, false);
  } else {
    // Only an order with DESCRICAO still null takes the line's default; an order already described
    // keeps its choice.
    if (header().isNull(QStringLiteral("DESCRICAO"))) mark(Q_Linha.flag(QStringLiteral("LOTE_ABATE_ETIQUETA_OP_DEFAULT")) ? 1 : 0);
    controls_.setEnabled(box, true);
  }
  // Example: a validaProducao count of 3 disables the box; only 0 leaves it enabled.
  if (controls_.isEnabled(box) && controls_.isVisible(panel)) {
    const QVariant lotes = db::Query::scalar(screen_.connection(), sql::validaProducao(),
                                             {{QStringLiteral("ID_TABELA_PCP"), header().fieldValue(QStringLiteral("ID_TABELA_PCP"))}});
    controls_.setEnabled(box, lotes.toLongLong() == 0);
  }
}

void OrderDetailForm::DBCheckBoxObrigatorioLoteAbateClick(bool marcado) {
  // Ignored unless the header is editing and the box is enabled, so a locked box never changes the
  // value.
  if (!headerEditing() || !controls_.isEnabled(looks::kLoteAbate)) return;
  setHeader(QStringLiteral("LOTE_ABATE_ETIQUETA"), marcado ? 1 : 0);
}

bool OrderDetailForm::verifica_habilitado_ue() {
  // Without a line on the screen the query is skipped and the answer is false.
  if (!screen_.hasLine()) return false;
  const QVariant value =
      db::Query::scalar(screen_.connection(), sql::habilitadoUe(),
                        {{QStringLiteral("CODIGO_EMPRESA"), screen_.Q_Empresa().fieldValue(QStringLiteral("CODIGO_EMPRESA"))}});
  return isOne(value);
}

// ---- Commands ------------------------------------------------------------------------

// A released, closed or cancelled order is not saved from here, whichever
// command or question asks.
bool OrderDetailForm::maySave() const { return controls_.isEnabled(looks::kGrava); }

bool OrderDetailForm::gravar() {
  // Both the look and the template's own Grava enabling must allow the save. Pages get onGrava
  // before it, and false means nothing ran.
  if (!maySave() || !isCommandEnabled(framework::DetailCommand::Grava)) return false;
  for (const auto& page : pages_) page->onGrava(*this);
  return B_GravaClick();
}

bool OrderDetailForm::novo() {
  if (!controls_.isEnabled(looks::kNovo)) return false;
  if (!B_NovoClick()) return false;
  // Run after a successful new record, whose Insert state disables the close-production button.
  HabilitaBotoes();
  return true;
}

void OrderDetailForm::takeFecharAcao() {
  // The screen recomputes its closing state first; the action is read afterwards, and the caption
  // is derived from that action.
  screen_.setarCaptionBotaoFechar();
  fecharAcao_ = screen_.costClosing();
  controls_.setCaption(looks::kFechar, scheduling::SchedulingScreen::costClosingCaption(fecharAcao_),
                       tr("Fechar Ordem de Produção"));
  Q_EMIT controlsChanged();
}

void OrderDetailForm::B_FecharClick() {
  // Checked again because the handler can be called directly, not only through runCommand.
  if (!FecharReabrirOP || !controls_.isEnabled(looks::kFechar)) return;
  const QString id = headerText(QStringLiteral("ID_TABELA_PCP"));
  // StatusAgain rereads Q_Status however the handler leaves, including a declined question or an
  // error.
  struct StatusAgain {
    OrderDetailForm& form;
    ~StatusAgain() {
      try {
        form.reopenStatus();
      } catch (...) {
        // The command's own outcome is what the person needs to see.
        qWarning("Reopening Q_Status after the close command failed: %s",
                 qPrintable(module::exceptionText(std::current_exception())));
      }
    }
  } statusAgain{*this};
  // closes() chooses between asking to close (F) and asking to reopen (R); a no answer returns
  // without calling the screen.
  if (scheduling::closes(fecharAcao_)) {
    if (!interaction().askYesNo(tr("Deseja Fechar a Ordem de Produção %1 ?").arg(id))) return;
    try {
      FecharReabrirOP(QLatin1Char('F'));
    } catch (const module::Refusal&) {
      // A Refusal passes to the caller unchanged, unlike the other errors below.
      throw;
    } catch (const std::exception&) {
      // Shown and not passed on: the form stays open on the order.
      const QString text = module::exceptionText(std::current_exception());
      qWarning("Closing order %s failed: %s", qPrintable(id), qPrintable(text));
      interaction().error(tr("Erro: %1").arg(text));
    }
  } else {
    if (!interaction().askYesNo(tr("Deseja Reabrir a Ordem de Produção %1 ?").arg(id))) return;
    // Errors from reopening are not caught here and reach the caller, after StatusAgain runs.
    FecharReabrirOP(QLatin1Char('R'));
  }
}

}  // namespace pcp::detail
