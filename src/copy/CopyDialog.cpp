/*
 * Holds the order-copy dialog's values and handlers with no widgets. Each handler changes fields
 * and emits changed, and focus records the control a view should move to. exec resets the outcome,
 * applies the defaults in FormShow and runs the dialog modally. B_OKClick walks a fixed order: the
 * line check, the order or orders to copy, a yes/no question, then the date, origin and left-out
 * product checks. Only then does copy run, inside one transaction. The origin is either the single
 * order typed, or 0 when the origin field is hidden.
 */
#include "copy/CopyDialog.h"

#include "copy/CopyDialogSql.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "framework/search/SearchDialogs.h"
#include "module/DateText.h"
#include "services/Lookups.h"
#include "services/Session.h"
#include "services/ValueKinds.h"
#include "services/packages/DatabasePackages.h"

namespace pcp::copy {

using services::isOne;

namespace {

// A product that will not be copied: code and description, from query columns 0 and 1.
struct LeftOutProduct {
  QString codigo;
  QString descricao;
};

// "   code - description", one product a line.
QString productList(const QList<LeftOutProduct>& products) {
  // Lines are joined with '\r' and no trailing one: two products give "   10 - A\r   20 - B".
  QStringList lines;
  for (const LeftOutProduct& product : products) {
    lines << QStringLiteral("   %1 - %2").arg(product.codigo, product.descricao);
  }
  return lines.join(QLatin1Char('\r'));
}

// Reads from the query's current position to its end, so the query must already be executed.
QList<LeftOutProduct> readProducts(db::Query& query) {
  QList<LeftOutProduct> products;
  while (query.next()) {
    products.append({query.value(0).toString(), query.value(1).toString()});
  }
  return products;
}

// Keeps the first row of each code, in order: codes 10, 20, 10 give 10, 20.
QList<LeftOutProduct> distinctProducts(const QList<LeftOutProduct>& rows) {
  QList<LeftOutProduct> distinct;
  QStringList seen;
  for (const LeftOutProduct& row : rows) {
    if (seen.contains(row.codigo)) continue;
    seen << row.codigo;
    distinct << row;
  }
  return distinct;
}

}  // namespace

CopyDialog::CopyDialog(db::Connection connection, ui::Interaction& interaction, CopySettings settings,
                       framework::SearchForm* search)
    : connection_(std::move(connection)), interaction_(interaction), settings_(std::move(settings)), search_(search) {}

CopyDialog::~CopyDialog() = default;

// A null search_ falls back to the module's shared search dialog.
framework::SearchForm& CopyDialog::search() const { return search_ ? *search_ : framework::pesquisaGlobal5(); }

void CopyDialog::focus(const QString& control) {
  focusedControl_ = control;
  Q_EMIT changed();
}

void CopyDialog::setOrdemOrigem(qlonglong idTabelaPcp) { ordemOrigem_ = idTabelaPcp; }

bool CopyDialog::exec() {
  // The flag is reset so an earlier accepted run cannot count. True needs both a good modal run
  // and a B_OKClick that reached the end.
  accepted_ = false;
  FormShow();
  const bool shownOk = interaction_.runModal(*this);
  return shownOk && accepted_;
}

void CopyDialog::setDataProducaoIgualProgram(const QVariant& value) {
  vDataProducaoIgualDataProgram_ = isOne(value);
}

void CopyDialog::FormShow() {
  // The defaults: raw material copied, the settings' line or none, and the settings' date flag.
  // The line check then runs and may replace the flag with the line's own value.
  copiarMateriaPrima_ = true;
  linha_.reset();
  if (!settings_.idLinhaProducao.isNull()) linha_ = settings_.idLinhaProducao.toLongLong();
  setDataProducaoIgualProgram(settings_.dataProducaoIgualProgram);
  EdLinhaProducaoExit();
  Q_EMIT changed();
}

void CopyDialog::b_ordemClick() {
  focus(controls::kEdOrdemOrigem);
  framework::SearchCall call;
  call.sql = sql::pesquisaOrdens();
  call.types = {{QStringLiteral("Código"), db::FieldType::Integer},
                {QStringLiteral("Data Abertura"), db::FieldType::DateTime},
                {QStringLiteral("Ordem Venda"), db::FieldType::Integer}};
  const QVariant chosen = search().Open(call);
  // A null choice means the search was cancelled, and the typed order stays as it was.
  if (chosen.isNull()) return;
  ordemOrigem_ = chosen.toLongLong();
  EdOrdemOrigemExit();
}

void CopyDialog::EdOrdemOrigemExit() {
  // With no order the description is cleared rather than looked up.
  descricaoOrdem_ = ordemOrigem_
                        ? services::BuscaValor(connection_, QStringLiteral("ZELTA_PCP.TABELA_PCP"),
                                               QStringLiteral("DESCRICAO"), QStringLiteral("ID_TABELA_PCP"),
                                               *ordemOrigem_)
                              .toString()
                        : QString();
  Q_EMIT changed();
}

void CopyDialog::b_linhaClick() {
  focus(controls::kEdLinhaProducao);
  framework::SearchCall call;
  call.sql = sql::pesquisaLinhas();
  // The search is limited to the current company, with the centralized setting passed as 1 or 0.
  call.binds = {{QStringLiteral("CODIGO_EMPRESA"), services::EmpresaAtual(connection_)},
                {QStringLiteral("CENTRALIZADO"),
                 isOne(services::LeConfiguracao(connection_, QStringLiteral("PCP_CENTRALIZADO"))) ? 1 : 0}};
  call.types = {{QStringLiteral("Código"), db::FieldType::Integer}};
  const QVariant chosen = search().Open(call);
  if (chosen.isNull()) return;
  linha_ = chosen.toLongLong();
  EdLinhaProducaoExit();
}

bool CopyDialog::EdLinhaProducaoExit() {
  db::Query query(connection_, sql::linhaValida());
  bool found = false;
  // With no line the query never runs, found stays false and the not-found path is taken.
  if (linha_) {
    query.bind(QStringLiteral("ID_LINHA_PRODUCAO"), *linha_);
    query.exec();
    found = query.next();
  }
  if (!found) {
    linha_.reset();
    descricaoLinha_.clear();
    focus(controls::kEdLinhaProducao);
    interaction_.warning(tr("Linha de Produção não  existe  ou está  desativada"));
    return false;
  }
  // Column 0 is the line's description and column 1 its date flag. A null flag keeps the current
  // setting; a set flag makes the production date follow the programme date at once.
  descricaoLinha_ = query.value(0).toString();
  const QVariant igual = query.value(1);
  if (!igual.isNull()) {
    setDataProducaoIgualProgram(igual);
    if (vDataProducaoIgualDataProgram_) dataProducao_ = dataProgramacao_;
  }
  Q_EMIT changed();
  return true;
}

void CopyDialog::AdrockDateTimeEdit3Exit() {
  // The same rule applies when the programme date is left, so a production date tied to it stays
  // equal.
  if (vDataProducaoIgualDataProgram_) dataProducao_ = dataProgramacao_;
  Q_EMIT changed();
}

// The order copied, or 0 for the orders listed under key 11.
qlonglong CopyDialog::origemDaCopia() const { return origemVisible_ ? ordemOrigem_.value_or(0) : 0; }

QStringList CopyDialog::listedOrders() const {
  db::Query query(connection_, sql::ordensListadas());
  query.exec();
  QStringList numbers;
  while (query.next()) numbers << QString::number(query.value(0).toLongLong());
  return numbers;
}

// The slaughter day before production, and production not
// further back than the plant allows (limits computed here, never in SQL).
bool CopyDialog::checkDates() {
  // Compared only when both dates are valid, so an empty date passes this check.
  if (dataAbate_.isValid() && dataProducao_.isValid() && dataAbate_ > dataProducao_) {
    interaction_.messageBox(
        ui::MessageIcon::Warning, tr("Atenção"),
        tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."));
    return false;
  }
  if (settings_.estoqueOnLine && dataProducao_.isValid() && dataProgramacao_.isValid()) {
    // A null setting reads as 0, so the limit is the programme date itself. With 3 days,
    // production 5 days before the programme date is refused and 3 days before passes, since only
    // dates strictly before the limit fail.
    const int dias = settings_.diasLimiteProdRetroativa.toInt();
    const QDate limite = dataProgramacao_.addDays(-dias);
    if (dataProducao_ < limite) {
      interaction_.warning(tr("Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 "
                              "(data de programação menos %2 dias)")
                               .arg(module::dateText(limite))
                               .arg(dias));
      return false;
    }
  }
  return true;
}

// Every origin is an order; a programme date unless the plant
// uses generic orders.
bool CopyDialog::checkOrigins() {
  const qlonglong origem = origemDaCopia();
  // The count of missing orders, run with 0 when the listed orders are copied; any count above 0
  // stops the copy.
  const QVariant inexistentes =
      db::Query::scalar(connection_, sql::ordensInexistentes(), {{QStringLiteral("ID_ORDEM"), origem}});
  if (inexistentes.toLongLong() > 0) {
    focus(controls::kEdOrdemOrigem);
    interaction_.error(tr("Ordem produção inválida !"));
    return false;
  }
  // A null setting reads as 0, which also demands a programme date.
  if (settings_.usaOrdemProducaoGenerica.toInt() == 0 && !dataProgramacao_.isValid()) {
    interaction_.error(tr("ATENÇÃO: É necessário informar a data de programação !"));
    return false;
  }
  return true;
}

// The products the copy leaves out, and whether the person
// still wants it.
bool CopyDialog::confirmProductsLeftOut() {
  const qlonglong origem = origemDaCopia();
  // Repeated products are checked for a single order and for the listed orders alike; answering no
  // returns the focus to the origin.
  db::Query repetidos(connection_, sql::produtosRepetidos());
  repetidos.bind(QStringLiteral("ID_ORDEM"), origem);
  repetidos.exec();
  const QList<LeftOutProduct> repeated = readProducts(repetidos);
  if (!repeated.isEmpty()) {
    const QString question =
        tr("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência "
           "de mais de um item do mesmo.\rAbaixo segue relação dos produtos: \r") +
        productList(repeated) + QStringLiteral("\r") + tr("Deseja Continuar ?");
    if (!interaction_.askYesNo(question)) {
      focus(controls::kEdOrdemOrigem);
      return false;
    }
  }
  // The remaining checks only apply to a single order.
  if (origem == 0) return true;

  db::Query ordem(connection_, sql::ordemOrigem());
  ordem.bind(QStringLiteral("ID_ORDEM"), origem);
  ordem.exec();
  // Only an order found with ORIGEM "P" goes on to the item check; a missing row passes.
  if (!ordem.next() || ordem.value(QStringLiteral("ORIGEM")).toString() != QLatin1String("P")) return true;
  const qlonglong total = ordem.value(QStringLiteral("TOTAL")).toLongLong();

  db::Query itens(connection_, sql::itensNaoCadastrados());
  itens.bind(QStringLiteral("ID_ORDEM"), origem);
  // The rendimento setting is passed as 1 or 0.
  itens.bind(QStringLiteral("UTILIZA_RENDIMENTO"),
                  isOne(services::LeConfiguracao(connection_, QStringLiteral("UTILIZA_RENDIMENTO"))) ? 1 : 0);
  itens.exec();
  const QList<LeftOutProduct> rows = readProducts(itens);
  if (rows.isEmpty()) return true;
  const QString list = productList(distinctProducts(rows));
  // TOTAL is compared with every row, repeats included, while the message lists distinct codes.
  // With a TOTAL of 4, four rows stop the copy and three lead to the question.
  if (rows.size() >= total) {
    // Not one item would be copied: the order cannot be copied at all.
    interaction_.messageBox(ui::MessageIcon::Error, tr("Erro"),
                            tr("ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da "
                               "familia de rendimento!\rAbaixo segue relação dos produtos: \r") +
                                list + QStringLiteral("\r"));
    focus(controls::kEdOrdemOrigem);
    return false;
  }
  const QString question =
      tr("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não "
         "cadastrado(s) para a familia de rendimento!\rAbaixo segue relação dos produtos: \r") +
      list + QStringLiteral("\r") + tr("Deseja Continuar ?");
  if (!interaction_.askYesNo(question)) {
    focus(controls::kEdOrdemOrigem);
    return false;
  }
  return true;
}

// One call, one transaction. Leaving the scope without its commit
// rolls the copy back, so a failure on any origin leaves no copy at all.
void CopyDialog::copy() {
  services::pacotes::CopiaOrdemProducao copia;
  // Every value goes to one package call; a missing line becomes 0, though B_OKClick has checked
  // the line before copy runs.
  copia.idOrdemProducao = origemDaCopia();
  copia.dataProducao = dataProducao_;
  copia.dataAbate = dataAbate_;
  copia.dataProgramacao = dataProgramacao_;
  copia.idLinhaProducao = linha_.value_or(0);
  copia.dataEtiqueta = dataEtiqueta_;
  copia.copiarMateriaPrima = copiarMateriaPrima_;
  copia.quantidade = quantidade_;
  // If copiarOrdemProducao throws, commit is skipped and the scope rolls back as the exception
  // leaves.
  db::TransactionScope transaction(connection_);
  services::pacotes::copiarOrdemProducao(connection_, copia);
  transaction.commit();
}

bool CopyDialog::B_OKClick() {
  accepted_ = false;
  // Without a line the routine could only fail: the line's own check first.
  if (!EdLinhaProducaoExit()) return false;

  bool nadaACopiar = false;
  // For a single order the description is refreshed and an empty order means nothing to copy.
  // Otherwise the listed orders become the comma-joined description, and no rows means nothing to
  // copy.
  if (origemVisible_) {
    EdOrdemOrigemExit();
    nadaACopiar = !ordemOrigem_.has_value();
  } else {
    const QStringList listed = listedOrders();
    descricaoOrdem_ = listed.join(QLatin1Char(','));
    nadaACopiar = listed.isEmpty();
    Q_EMIT changed();
  }
  if (nadaACopiar) {
    interaction_.warning(tr("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"));
    return false;
  }
  // The question names the single number or the comma list.
  const QString lista = origemVisible_ ? QString::number(*ordemOrigem_) : descricaoOrdem_;
  if (!interaction_.askYesNo(tr("Deseja copiar a(s) ordem(ns) de produção %1 ?").arg(lista))) return false;

  // The dates are synced before the checks, so checkDates sees the production date that will be
  // copied.
  if (vDataProducaoIgualDataProgram_) dataProducao_ = dataProgramacao_;
  // The focus moves to the raw-material box first; a failing check may move it again to the
  // control at fault.
  focus(controls::kCbxCopiarMateriaPrima);

  // The checks short-circuit, so later queries and questions run only when the earlier checks
  // pass.
  if (!checkDates() || !checkOrigins() || !confirmProductsLeftOut()) return false;
  copy();
  // After a successful copy no control asks for the focus.
  focusedControl_.clear();
  accepted_ = true;
  Q_EMIT changed();
  return true;
}

}  // namespace pcp::copy
