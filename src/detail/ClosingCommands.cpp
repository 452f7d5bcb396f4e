// The closing page's commands: closing and reactivating production of the
// order, and the input consumption. Every command runs its check phase
// (reads, questions, dialogs) first and then one TransactionScope with all
// its writes; nothing in it commits on its own or asks the person.

#include <QLoggingCategory>

#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "detail/ClosingPage.h"
#include "detail/ClosingPageSql.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "module/DateText.h"
#include "module/Refusal.h"
#include "scheduling/OrderClosingRows.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Session.h"
#include "services/ValueKinds.h"
#include "services/packages/DatabasePackages.h"

namespace pcp::detail {

namespace {

Q_LOGGING_CATEGORY(lcClosing, "pcp.detail.closing")

const QString kId = QStringLiteral("ID_TABELA_PCP");

// A refusal whose message is an information box.
[[noreturn]] void refuseInforming(ui::Interaction& person, const QString& text) {
  person.information(text);
  throw module::Refusal();
}

}  // namespace

bool ClosingPage::encerrada() const { return header().text(QStringLiteral("SITUACAO")) == QLatin1String("C"); }

scheduling::CaptionSink ClosingPage::encerrarButton() {
  return {[this] { return form_.controls()[looks::kEncerrarFechamento].caption; },
          [this](const QString& caption) {
            form_.controls().setCaption(looks::kEncerrarFechamento, caption);
            form_.controls().setCaption(looks::kEncerrarOpTendal, caption);
          }};
}

// ---- Commands ----------------------------------------------------------------------------

void ClosingPage::b_EncerrarFechamentoClick() {
  if (!form_.controls().isEnabled(looks::kEncerrarFechamento)) return;
  if (form_.pages().isVisible(DetailPage::BeneficiamentoEx)) ValidaRetornoBeneficiamento();
  struct CaptionAndStatus {
    OrderDetailForm& form;
    ~CaptionAndStatus() {
      try {
        form.takeFecharAcao();
        form.reopenStatus();
      } catch (const std::exception& error) {
        qCWarning(lcClosing, "Reading the closing state again failed: %s", error.what());
      }
    }
  } captionAndStatus{form_};
  if (permiteFecharElaboracao()) {
    const auto& factory = form_.screen().forms().partialClosing;
    if (!factory) return;
    std::unique_ptr<scheduling::PartialClosingDialogPort> dialog = factory(form_.screen(), *this);
    dialog->exec();
  } else {
    encerrarReabrirOP();
  }
}

void ClosingPage::b_encerrarOpTendalClick() {
  b_EncerrarFechamentoClick();
  form_.controls().setCaption(looks::kEncerrarOpTendal, form_.controls()[looks::kEncerrarFechamento].caption);
}

// Only the return items' pending edit is posted; the items themselves are
// read as the database has them.
void ClosingPage::ValidaRetornoBeneficiamento() {
  if (auto* beneficiamento = form_.page<BeneficiamentoOperations>()) beneficiamento->postaRetornoPendente();
  const QVariant semTipo = db::Query::scalar(form_.screen().connection(), sql::retornoSemTipoConsumo(),
                                             {{kId, idTabelaPcp()}});
  if (semTipo.toLongLong() > 0) {
    module::refuse(tr("Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o "
                      "Tipo Consumo. Por favor verifique!"));
  }
}

bool ClosingPage::encerrarReabrirOP() { return encerrarReabrirOP(QDate()); }

bool ClosingPage::encerrarReabrirOP(const QDate& data) {
  const std::optional<QDate> dataParcial = permiteFecharElaboracao() ? std::optional<QDate>(data) : std::nullopt;
  std::optional<ProductionPlan> plan;
  try {
    plan = checkEncerrarReabrir(dataParcial);
  } catch (...) {
    // Nothing was written: the header stays as the person had it, in edit.
    if (!header().isEditing()) form_.Altera();
    throw;
  }
  if (plan) runProduction(*plan);
  afterProduction();
  return true;
}

// ---- Check phase -------------------------------------------------------------------------

std::optional<ClosingPage::ProductionPlan> ClosingPage::checkEncerrarReabrir(const std::optional<QDate>& dataParcial) {
  ui::Interaction& person = form_.interaction();
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  const QString numero = QString::number(id);
  const scheduling::StoredOrder stored = scheduling::readStoredOrder(c, id);
  if (stored.dataEncerramento.isValid() && stored.situacao == QLatin1String("C") && !encerrada()) {
    // The form is behind the database: it shows the order as stored.
    person.information(
        tr("Operação não permitida! A Ordem de Produção >> %1 << ja está encerrada. Por favor, verifique!").arg(numero));
    reloadHeader();
    encerrarButton().setCaption(tr("&Reativar Produção"));
    form_.atualizaInsumos(false);
    CarregaFechamento();
    form_.VerificaSituacao();
    form_.VerificaReprocesso();
    throw module::Refusal();
  }
  if (stored.fechada()) {
    refuseInforming(person, tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(numero));
  }
  form_.gravarCabecalho();
  postManual();
  QVariant dataFinalizacaoConsumo;
  const QDate ultima = ultimaProducao(dataFinalizacaoConsumo);
  if (encerrada()) return checkReativacao(dataFinalizacaoConsumo);
  return checkEncerramento(dataParcial, dataFinalizacaoConsumo, ultima);
}

// The last production day, or the scheduled day of an order that has no
// production entry and no weighing at all.
QDate ClosingPage::ultimaProducao(QVariant& dataFinalizacaoConsumo) const {
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  const std::optional<scheduling::LastProduction> ultima = scheduling::lastProductionOf(c, {id});
  dataFinalizacaoConsumo = ultima ? ultima->dataFinalizacaoConsumo : QVariant();
  if (ultima && ultima->dia.isValid()) return ultima->dia;
  if (db::Query::scalar(c, sql::movimentosProducao(), {{kId, id}}).toLongLong() > 0) return {};
  return scheduling::readStoredOrder(c, id).dataProgramacao.date();
}

std::optional<ClosingPage::ProductionPlan> ClosingPage::checkReativacao(const QVariant& dataFinalizacaoConsumo) {
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  const scheduling::StoredOrder stored = scheduling::readStoredOrder(c, id);
  const QDate hoje = services::DataHoraServidor(c).date();
  if (stored.dataEncerramento.isValid() && stored.dataEncerramento.date().daysTo(hoje) > stored.reaberturaProducao) {
    refuseInforming(form_.interaction(),
                    tr("Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos "
                       "de %1 dias! Verifique no cadastro de Linha de Produção!")
                        .arg(stored.reaberturaProducao));
  }
  ProductionPlan plan;
  plan.encerrar = false;
  plan.dataFinalizacaoConsumo = dataFinalizacaoConsumo;
  plan.work = form_.screen().closing().checkEncerrarReativar(QLatin1Char('R'));
  plan.ultimoHistorico = db::Query::scalar(c, sql::ultimoHistorico(), {{kId, id}}).toString();
  return plan;
}

std::optional<ClosingPage::ProductionPlan> ClosingPage::checkEncerramento(const std::optional<QDate>& dataParcial,
                                                                          const QVariant& dataFinalizacaoConsumo,
                                                                          QDate ultima) {
  ui::Interaction& person = form_.interaction();
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  const QString numero = QString::number(id);
  if (db::Query::scalar(c, sql::liberadoArmazenado(), {{kId, id}}).toInt() == 0) {
    refuseInforming(person, tr("Operação não permitida! A Ordem de Produção >> %1 não está Liberada.").arg(numero));
  }
  if (header().text(QStringLiteral("OPERACAO")) == QLatin1String("C")) ValidaClassificacao();
  if (!person.askYesNo(tr("Deseja Encerrar a Ordem de Produção? "))) return std::nullopt;

  const bool igualProgramacao = services::isOne(headerValue(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")));
  if (igualProgramacao) ultima = headerValue(QStringLiteral("DATA_PROGRAMACAO")).toDateTime().date();
  const QString regra = header().text(QStringLiteral("VALIDA_DATA_ENCERRAMENTO_OP"));
  ProductionPlan plan;
  plan.encerrar = true;
  plan.dataFinalizacaoConsumo = dataFinalizacaoConsumo;
  if (dataParcial) {
    plan.dataEncerramento = *dataParcial;
    plan.parcialFinal = true;
    checkEncerramentoParcial(QStringLiteral("F"), plan.dataEncerramento);
  } else {
    const auto& factory = form_.screen().forms().closingDate;
    if (!factory) throw module::Refusal();
    std::unique_ptr<scheduling::ClosingDateDialogPort> dialog = factory(form_.screen());
    dialog->setDataEncerramento(ultima.isValid() ? ultima : services::DataHoraServidor(c).date());
    dialog->setDataEnabled(!igualProgramacao && regra == QLatin1String("M"));
    if (!dialog->exec()) return std::nullopt;
    plan.dataEncerramento = dialog->dataEncerramento();
  }
  if (ultima.isValid()) {
    const QString dia = module::dateText(ultima);
    if (regra == QLatin1String("M") && plan.dataEncerramento < ultima) {
      throw module::Refusal::error(
          tr("A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> ") + dia);
    }
    if (regra == QLatin1String("I") && plan.dataEncerramento != ultima) {
      throw module::Refusal::error(
          tr("A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> ") + dia);
    }
  }
  plan.work = form_.screen().closing().checkEncerrarReativar(QLatin1Char('E'));
  return plan;
}

// A reclassification closes only when every kilogram consumed went into the
// products it was classified into.
void ClosingPage::ValidaClassificacao() {
  const db::Connection& c = form_.screen().connection();
  const QVariantMap order{{kId, idTabelaPcp()}};
  const double entrada = db::Query::scalar(c, sql::classificacaoEntrada(), order).toDouble();
  const double saida = db::Query::scalar(c, sql::classificacaoSaida(), order).toDouble();
  if (saida != entrada) {
    module::refuse(tr("Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg "
                      "dos produtos destino! Verifique")
                       .arg(db::display::formatNumber(entrada), db::display::formatNumber(saida)));
  }
}

// ---- Write phase -------------------------------------------------------------------------

void ClosingPage::runProduction(const ProductionPlan& plan) {
  QStringList semRendimento;
  try {
    db::TransactionScope transaction(form_.screen().connection());
    semRendimento = writeProduction(plan);
    transaction.commit();
  } catch (...) {
    mostraBanco();
    throw;
  }
  form_.screen().closing().rowCommitted();
  if (encerramentos_.isOpen()) encerramentos_.commitUpdates();
  if (!semRendimento.isEmpty()) {
    form_.interaction().warning(
        tr("Atenção! O rendimento dos produtos %1 não foi gravado nesta Ordem de Produção. Verifique o cadastro dos "
           "grupos de rendimento.")
            .arg(semRendimento.join(QStringLiteral(", "))));
  }
}

QStringList ClosingPage::writeProduction(const ProductionPlan& plan) {
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  scheduling::CaptionSink button = encerrarButton();
  db::Dataset& h = header();
  if (!plan.encerrar) {
    // On a plant's server the history package commits by itself; here it
    // runs inside this transaction.
    if (!plan.ultimoHistorico.isEmpty()) services::pacotes::ativaDesativa(c, id, QVariant(), plan.ultimoHistorico);
    db::Query::execute(c, sql::excluiRendimento(), {{kId, id}});
    h.edit();
    h.setFieldValue(QStringLiteral("DATA_FINALIZACAO_CONSUMO"), plan.dataFinalizacaoConsumo);
    form_.screen().closing().writeEncerrarReativar(plan.work, button);
    return {};
  }
  if (plan.parcialFinal) writeEncerramentoParcial(QStringLiteral("F"), plan.dataEncerramento);
  h.edit();
  const QDateTime encerramento(plan.dataEncerramento, QTime(0, 0));
  h.setFieldValue(QStringLiteral("DATA_ENCERRAMENTO"), module::dateTimeText(encerramento));
  h.setFieldValue(QStringLiteral("DT_ENC_EXIBICAO"), encerramento);
  h.setFieldValue(QStringLiteral("DATA_FINALIZACAO_CONSUMO"), plan.dataFinalizacaoConsumo);
  form_.screen().closing().writeEncerrarReativar(plan.work, button);
  form_.atualizaInsumos(true);
  CarregaFechamento();
  return writeRendimento();
}

// One row per yield group of the manual list. A row that fails is left out
// (its savepoint rolled back, the rest of the closing kept) and named to
// the person once the closing is committed.
QStringList ClosingPage::writeRendimento() {
  const db::Connection& c = form_.screen().connection();
  QStringList semRendimento;
  for (int row = 0; row < Q_FechamentoManual.recordCount(); ++row) {
    const QString tipo = Q_FechamentoManual.value(row, QStringLiteral("TIPO")).toString();
    if (tipo != QLatin1String("R") && tipo != QLatin1String("D")) continue;
    try {
      db::TransactionScope linha(c);
      db::Query::execute(c, sql::insereRendimento(),
                         {{QStringLiteral("SEQUENCIAL_PRODUTO"), Q_FechamentoManual.value(row, QStringLiteral("SEQUENCIAL_PRODUTO"))},
                          {kId, idTabelaPcp()},
                          {QStringLiteral("QUANTIDADE"), Q_FechamentoManual.value(row, QStringLiteral("PECAS_PRODUZIDAS"))},
                          {QStringLiteral("PESO"), Q_FechamentoManual.value(row, QStringLiteral("QUANTIDADE_PRODUZIDA"))}});
      linha.commit();
    } catch (const db::DbError& error) {
      const QString produto = Q_FechamentoManual.value(row, QStringLiteral("CODIGO_PRODUTO")).toString();
      qCWarning(lcClosing, "The yield row of product %s of order %lld was not written: %s", qPrintable(produto),
                idTabelaPcp(), error.what());
      semRendimento << produto;
    }
  }
  return semRendimento;
}

// ---- After the writes --------------------------------------------------------------------

void ClosingPage::afterProduction() {
  if (!header().isEditing()) form_.Altera();
  form_.VerificaSituacao();
  form_.VerificaReprocesso();
  CarregaFechamento();
  form_.reopenStatus();
  Q_EMIT form_.controlsChanged();
}

void ClosingPage::mostraBanco() {
  try {
    if (encerramentos_.isOpen()) encerramentos_.cancelUpdates();
    reloadHeader();
    encerrarButton().setCaption(encerrada() ? tr("&Reativar Produção") : tr("&Encerrar Produção"));
    afterProduction();
  } catch (const std::exception& error) {
    qCWarning(lcClosing, "Reading the order again after a failed closing failed: %s", error.what());
  }
}

void ClosingPage::reloadHeader() {
  db::Dataset& h = header();
  if (h.isEditing()) h.cancel();
  h.cancelUpdates();
  h.refresh();
  form_.Altera();
}

// ---- Input consumption -------------------------------------------------------------------

void ClosingPage::SpeedButton2Click() {
  const auto& factory = form_.screen().forms().consumption;
  if (!factory || !form_.controls().isEnabled(looks::kConsumoInsumos)) return;
  ui::Interaction& person = form_.interaction();
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  const QString numero = QString::number(id);
  const scheduling::StoredOrder stored = scheduling::readStoredOrder(c, id);
  const bool parcial = permiteFecharElaboracao();
  if (!parcial && !stored.dataEncerramento.isValid()) {
    throw module::Refusal::error(tr("Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!").arg(numero));
  }
  if (stored.dataFechamento.isValid()) {
    refuseInforming(person, tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(numero));
  }
  QDate data = headerValue(QStringLiteral("DT_ENC_EXIBICAO")).toDateTime().date();
  qlonglong encerramento = 0;
  if (parcial) {
    scheduling::OrderClosing& closing = form_.screen().closing();
    if (!closing.encerramentoParcialAtual(id)) {
      refuseInforming(person, tr("Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.").arg(numero));
    }
    data = closing.Q_StatusEncerramentoParcial().dateTime(QStringLiteral("DATA_ENCERRAMENTO")).date();
    encerramento = closing.Q_StatusEncerramentoParcial().integer(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"));
  }
  factory(form_.screen())
      ->ExibeConsumoDentroOP(id, headerValue(QStringLiteral("ID_LINHA_PRODUCAO")).toLongLong(), encerramento, data, data);
  // The finalisation the consumption list wrote is what the header shows.
  db::Query finalizacao(c, sql::finalizacaoConsumo());
  finalizacao.bind(kId, id).exec();
  const QVariant dataFinalizacao = finalizacao.next() ? finalizacao.value(QStringLiteral("DATA_FINALIZACAO_CONSUMO")) : QVariant();
  db::Dataset& h = header();
  if (!h.isEditing()) form_.Altera();
  h.setFieldValue(QStringLiteral("DATA_FINALIZACAO_CONSUMO"), dataFinalizacao);
  h.post();
  form_.Altera();
}

}  // namespace pcp::detail
