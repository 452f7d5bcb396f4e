/*
 * Shows the filter dialog for a dataset and, once the person confirms, builds the condition from
 * the criteria rows. It tries that condition on a query that returns no row, and only then writes
 * it into the dataset's SQL and reopens the dataset. The fields are read from the dataset before
 * the dialog opens, so the field list and a new row's default field are ready while the person
 * edits. The row setters keep each row's values in step with its operator.
 */
#include "framework/filter/FiltroGlobal2.h"

#include <QSet>

#include "db/Dataset.h"
#include "db/Query.h"
#include "db/SqlTokenizer.h"
#include "framework/filter/ClauseMarkers.h"

namespace pcp::framework {

TF_FiltroGlobal2::TF_FiltroGlobal2(ui::Interaction& interaction) : interaction_(interaction) {}

bool TF_FiltroGlobal2::Filtro(db::Dataset& table) {
  // Reset first, so a cancelled or refused run leaves ok() false even after an earlier success.
  ok_ = false;
  // Must come before runModal: the view reads campos() and addCriterio() reads campoDefault_ while
  // the dialog is open.
  collectFields(table);
  const MarkedQuery marked = markQuery(table.sql());
  if (!interaction_.runModal(*this)) return false;

  const FilterCondition condition = buildFilterCondition(criterios_, fields_);
  // A bad date gets its own message naming the expected format; every other problem and every
  // database refusal share the criterion message.
  if (condition.problem == FilterCondition::Problem::InvalidDate) {
    interaction_.error(kMsgDataInvalida);
    return false;
  }
  if (condition.problem != FilterCondition::Problem::None || !dryRun(table, marked.query, condition)) {
    interaction_.error(kMsgErroCriterio);
    return false;
  }
  // The condition lines go between the query and its order tail, so an ORDER BY stays after the
  // new WHERE.
  apply(table, sqlText(marked.query + condition.lines + marked.orderTail), condition.binds);
  ok_ = true;
  return true;
}

void TF_FiltroGlobal2::collectFields(const db::Dataset& table) {
  fields_.clear();
  for (int i = 0; i < table.fieldCount(); ++i) {
    const db::FieldDef& field = table.field(i);
    // A calculated field exists only in memory; SQL cannot compare it.
    if (!field.calculated) fields_.append({field.name, field.type});
  }
  // With no comparable field the default is empty, and rows added later start with no field.
  campoDefault_ = fields_.isEmpty() ? QString() : fields_.first().name;
}

// The condition on the dataset's query, with no row wanted: a criterion the
// database refuses never reaches the screen's dataset.
bool TF_FiltroGlobal2::dryRun(const db::Dataset& table, const QStringList& queryLines,
                              const FilterCondition& condition) const {
  // The lines always hold the WHERE marker line. More than one line means the condition already
  // opened "WHERE (", so the row-blocking test is joined with AND; otherwise it needs its own
  // WHERE.
  const bool hasCriteria = condition.lines.size() > 1;
  const QString sql = sqlText(queryLines + condition.lines +
                              QStringList{hasCriteria ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0")});
  try {
    db::Query test(table.connection(), sql);
    QSet<QString> bound;
    for (const auto& token : db::sql::tokenize(sql)) {
      if (token.kind != db::sql::TokenKind::Parameter) continue;
      const QString name = token.parameterName();
      if (bound.contains(name)) continue;
      bound.insert(name);
      // Each parameter name is bound once, even if it appears several times. A parameter the
      // condition made gets the condition's value; any other keeps the dataset's current value.
      test.bind(name, condition.binds.contains(name) ? condition.binds.value(name) : table.param(name));
    }
    test.exec();
    return true;
  } catch (const std::exception&) {
    // Any exception from preparing, binding or running counts as a refused criterion.
    return false;
  }
}

// The dry run passed, yet opening can still fail (a row the scratch query
// never read): the screen then gets its previous query back, open, and the
// error goes on to the error box.
void TF_FiltroGlobal2::apply(db::Dataset& table, const QString& sql, const QVariantMap& binds) {
  const QString previousSql = table.sql();
  QVariantMap previousBinds;
  // Only the parameters the condition sets are saved, since those are the only ones changed below.
  for (auto it = binds.constBegin(); it != binds.constEnd(); ++it) previousBinds.insert(it.key(), table.param(it.key()));

  table.setSql(sql);
  for (auto it = binds.constBegin(); it != binds.constEnd(); ++it) table.setParam(it.key(), it.value());
  try {
    table.open();
  } catch (...) {
    table.setSql(previousSql);
    for (auto it = previousBinds.constBegin(); it != previousBinds.constEnd(); ++it) {
      table.setParam(it.key(), it.value());
    }
    table.open();
    // Rethrows the original error after the screen is back on its previous query. If that reopen
    // throws too, its exception is the one that leaves.
    throw;
  }
}

bool runFilterDialog(ui::Interaction& interaction, db::Dataset& table, QList<Criterio>& criteria) {
  TF_FiltroGlobal2 dialog(interaction);
  dialog.setCriterios(criteria);
  // The caller's criteria change only on success; on cancel or failure they stay as passed in.
  if (!dialog.Filtro(table)) return false;
  criteria = dialog.criterios();
  return true;
}

// ---- Criteria editing -------------------------------------------------------

Criterio& TF_FiltroGlobal2::row(int index) { return criterios_[index]; }

int TF_FiltroGlobal2::addCriterio() {
  criterios_.append(Criterio{kConectorE, campoDefault_, operador::kIgual, {}, {}});
  // Returns the new row's index, which the view uses to focus its field cell.
  return int(criterios_.size()) - 1;
}

void TF_FiltroGlobal2::removeCriterio(int index) {
  // An index out of range, such as -1 when no grid row is current, does nothing.
  if (index >= 0 && index < criterios_.size()) criterios_.removeAt(index);
}

void TF_FiltroGlobal2::setConector(int index, const QString& conector) { row(index).conector = conector; }

void TF_FiltroGlobal2::setCampo(int index, const QString& campo) { row(index).campo = campo; }

void TF_FiltroGlobal2::setOperador(int index, const QString& op) {
  Criterio& criterio = row(index);
  criterio.operador = op;
  // Operators are compared trimmed. Choosing "NULO" clears valor1 here and valor2 on the next
  // line, because it is not "ENTRE".
  if (op.trimmed() == operador::kNulo) criterio.valor1.clear();
  if (op.trimmed() != operador::kEntre) criterio.valor2.clear();
}

void TF_FiltroGlobal2::setValor1(int index, const QString& valor) {
  // The gate uses the operator already stored, so after setOperador a value the operator does not
  // use cannot come back.
  if (valor1Editavel(index)) row(index).valor1 = valor;
}

void TF_FiltroGlobal2::setValor2(int index, const QString& valor) {
  if (valor2Editavel(index)) row(index).valor2 = valor;
}

bool TF_FiltroGlobal2::valor1Editavel(int index) const {
  return criterios_.at(index).operador.trimmed() != operador::kNulo;
}

bool TF_FiltroGlobal2::valor2Editavel(int index) const {
  return criterios_.at(index).operador.trimmed() == operador::kEntre;
}

// Names in the dataset's field order, without calculated fields.
QStringList TF_FiltroGlobal2::campos() const {
  QStringList names;
  for (const FilterField& field : fields_) names << field.name;
  return names;
}

}  // namespace pcp::framework
