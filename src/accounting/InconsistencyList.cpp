/*
 * Gives the accounting inconsistency list its data and its print. The dataset reads every recorded
 * inconsistency ordered by date and kind, and the model over it feeds the grid and the report. The
 * company name and a one-day period are read once, at construction. showInconsistencies builds the
 * list, opens the dataset and shows the list modally only when the dataset has rows.
 */
#include "accounting/InconsistencyList.h"

#include "module/DateText.h"
#include "services/Session.h"

namespace pcp::accounting {

using db::FieldDef;
using db::FieldType;

namespace {

// SUBSTR cuts the text to 250 characters, the same as kShownDescription, for the grid's DESCRICAO
// column; I.* still brings the whole DESCRICAO_ERRO for the report.
const QString kInconsistenciaSql = QStringLiteral(R"(/*PRG# 7173*/
SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) AS DESCRICAO
  FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO I
 ORDER BY I.DATA, I.ESPECIE)");

}  // namespace

// Members are built in declaration order, so inconsistencias_ must take connection_, which already
// holds the moved connection, and not the moved-from parameter; model_ is declared after the
// dataset it wraps.
InconsistencyList::InconsistencyList(db::Connection connection, ui::Interaction& interaction,
                                     framework::report::ReportOutput output)
    : connection_(std::move(connection)),
      interaction_(interaction),
      output_(std::move(output)),
      inconsistencias_(connection_, kInconsistenciaSql),
      model_(inconsistencias_) {
  inconsistencias_.addFields({
      {"CODIGO_EMPRESA", FieldType::Integer, tr("Empresa")},
      {"DATA", FieldType::DateTime, tr("Data"), QStringLiteral("dd/MM/yyyy")},
      {"CHAVE", FieldType::Text, tr("Chave")},
      {"ESPECIE", FieldType::Text, tr("Espécie")},
      {"DOCUMENTO", FieldType::Text, tr("Documento")},
      {"DESCRICAO", FieldType::Text, tr("Descrição")},
      // The whole text, for the report only (the grid does not show it).
      FieldDef("DESCRICAO_ERRO", FieldType::Text, tr("Descrição")),
  });
  // The current company is passed to NomeEmpresa as a double.
  sEmpresaContabil_ = services::NomeEmpresa(connection_, double(services::EmpresaAtual(connection_)));
  // The server's date, not the workstation's, is used for both ends of the period, so the period
  // always covers one day.
  const QString hoje = module::dateText(services::DataHoraServidor(connection_).date());
  sPeriodoContabil_ = hoje + QStringLiteral(" a ") + hoje;
}

QString InconsistencyList::caption() const { return tr("Inconsistências Contábeis"); }

bool InconsistencyList::B_ImprimeClick() {
  const auto report = Relatorio();
  // The result is whatever the output reports, so a cancelled or failed print gives false.
  return output_(*report, interaction_);
}

void showInconsistencies(const db::Connection& connection, ui::Interaction& interaction,
                         framework::report::ReportOutput output) {
  InconsistencyList list(connection, interaction, std::move(output));
  // Opening comes before isEmpty, and the list lives on the stack for the whole modal run that its
  // view refers to.
  list.Q_Inconsistencia().open();
  if (!list.Q_Inconsistencia().isEmpty()) interaction.runModal(list);
}

}  // namespace pcp::accounting
