/*
 * Runs one search for a dialog. The caller's SQL is first probed with a false WHERE to learn its
 * columns. It is then wrapped as SELECT * FROM (...) followed by the where and order-by markers,
 * so that later word searches and title clicks can rewrite only those clauses. The word-search
 * state (field list, operator, case mode and text) feeds Localizar, which fills the where marker
 * and reopens the rows. runSearch must run before anything reads rows_. The rows stay open after
 * the modal ends, until the derived form calls closeRows.
 */
#include "framework/search/SearchDialogBase.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/TitleOrdering.h"
#include "framework/filter/ClauseMarkers.h"
#include "module/Refusal.h"

namespace pcp::framework {

namespace {

bool isRowid(const QString& column) { return column.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

// Probe column names are matched against the call's types without regard to case, so a key
// "CODIGO" matches a column "Codigo". Unlisted columns are read as text.
db::FieldType declaredType(const SearchCall& call, const QString& column) {
  for (auto it = call.types.constBegin(); it != call.types.constEnd(); ++it) {
    if (it.key().compare(column, Qt::CaseInsensitive) == 0) return it.value();
  }
  return db::FieldType::Text;
}

}  // namespace

SearchDialogBase::SearchDialogBase(ui::Interaction& interaction, db::Connection connection, Behaviour behaviour)
    : interaction_(interaction), connection_(std::move(connection)), behaviour_(std::move(behaviour)) {}

SearchDialogBase::~SearchDialogBase() = default;

db::Connection SearchDialogBase::connectionForOpen() const {
  // With an invalid stored connection, the module's database is looked up when each search runs,
  // not when the dialog is built.
  return connection_.isValid() ? connection_ : module::dataBase();
}

void SearchDialogBase::setSearchField(int index) {
  // An out-of-range index leaves the current field unchanged, including the -1 that indexOf
  // returns for an unknown name.
  if (index >= 0 && index < searchFields_.size()) searchField_ = index;
}

void SearchDialogBase::setSearchField(const QString& name) {
  setSearchField(int(searchFields_.indexOf(name)));
}

void SearchDialogBase::setSearchText(const QString& text) {
  if (searchText_ == text) return;
  searchText_ = text;
  Q_EMIT searchTextChanged();
}

bool SearchDialogBase::runSearch(const SearchCall& call) {
  // Reset before the modal runs, so that an accept from an earlier call cannot leak into this
  // call's result.
  accepted_ = false;
  style_ = call.style;
  resultField_ = call.resultField;
  const db::Connection connection = connectionForOpen();
  // Errors in the caller's SQL surface here, before anything is shown.
  declareFields(connection, call);
  // The markers sit on their own lines after the wrapped query, so markQuery can find them later
  // and Localizar can put its condition in the where slot.
  QStringList lines{QStringLiteral("SELECT * FROM ("), call.sql, QStringLiteral(")"), QString(kWhereMarker),
                    QString(kOrderByMarker)};
  rows_->setSql(sqlText(lines));
  for (auto it = call.binds.constBegin(); it != call.binds.constEnd(); ++it) rows_->setParam(it.key(), it.value());
  const QString orderField = call.orderField.trimmed();
  // One of the two branches opens the rows: ordering goes through orderDatasetBy, and the plain
  // case opens them directly.
  if (!orderField.isEmpty()) {
    orderDatasetBy(*rows_, orderField, SortOrder::Ascending);
  } else {
    rows_->open();
  }
  prepareWordSearch(call);
  // The modal's return is not enough on its own. accepted_ is true only when finish(true) ran, so
  // a window closed any other way counts as a cancel.
  return interaction_.runModal(*this) && accepted_;
}

// Every column of the caller's query is declared, in select-list order, so
// column numbers and names mean what the caller wrote.
void SearchDialogBase::declareFields(const db::Connection& connection, const SearchCall& call) {
  // WHERE 1 = 0 fetches no rows, but executing it with the binds brings out SQL errors and the
  // column list before the real dataset exists.
  db::Query probe(connection, QStringLiteral("SELECT * FROM (\n%1\n) WHERE 1 = 0").arg(call.sql));
  probe.bind(call.binds).exec();
  // Each call replaces the previous dataset, so fields never accumulate across searches.
  rows_ = std::make_unique<db::Dataset>(connection);
  for (const QString& column : probe.columnNames()) {
    db::FieldDef field(column, declaredType(call, column));
    field.asReadOnly();
    // A hidden ROWID is still a field of the dataset, so column numbers in resultField and
    // defaultField still count it.
    if (behaviour_.hidesRowid && isRowid(column)) field.asHidden();
    rows_->addField(field);
  }
}

void SearchDialogBase::prepareWordSearch(const SearchCall& call) {
  searchFields_.clear();
  searchField_ = -1;
  if (!showsWordSearch()) return;
  for (int i = 0; i < rows_->fieldCount(); ++i) searchFields_ << rows_->field(i).name;
  // The default column is counted in the full list, ROWID included.
  const QString preselected = searchFields_.value(call.defaultField - 1);
  if (behaviour_.hidesRowid) searchFields_.removeIf(isRowid);
  searchField_ = std::max(0, int(searchFields_.indexOf(preselected)));
  if (searchFields_.isEmpty()) searchField_ = -1;
  // A defaultOperator outside the behaviour's list falls back to the list's first operator. The
  // default 3 is Contendo for PesquisaGlobal5 and for the multiple selection, but Finalizado for
  // PesquisaGlobal2.
  operator_ = behaviour_.operators.value(call.defaultOperator - 1, behaviour_.operators.value(0));
}

void SearchDialogBase::Localizar() {
  if (!canSearch() || !rows_ || searchField_ < 0) return;
  const int field = rows_->fieldIndex(searchFields_.at(searchField_));
  const db::FieldDef& def = rows_->field(field);
  const auto condition = searchCondition(quotedIdentifier(def.name), def.type, operator_, caseMode_, searchText_);
  if (!condition) module::refuse(tr("Valor inválido para a coluna \"%1\".").arg(def.caption()));
  MarkedQuery marked = markQuery(rows_->sql());
  // Only the where slot is replaced. An order chosen by a title click therefore survives a new
  // search, and a new search replaces the previous condition instead of adding to it.
  marked.condition = {QString(kWhereMarker), condition->line};
  rows_->setSql(sqlText(marked.lines()));
  // The caller's binds stay set from runSearch; the search value is added beside them.
  rows_->setParam(kSearchValueParam, condition->value);
  rows_->open();
  Q_EMIT rowsReplaced();
  // With acceptsSingleRow, a search that finds exactly one row closes the dialog as accepted
  // without waiting for OK.
  if (rows_->recordCount() == 1 && behaviour_.acceptsSingleRow) finish(true);
}

void SearchDialogBase::CliqueTitulo(const QString& field) {
  if (!rows_) return;
  orderDatasetBy(*rows_, field, SortOrder::Ascending);
  Q_EMIT rowsReplaced();
}

void SearchDialogBase::B_OKClick() { finish(true); }
void SearchDialogBase::B_CancelaClick() { finish(false); }

void SearchDialogBase::finish(bool accepted) {
  accepted_ = accepted;
  Q_EMIT closeRequest(accepted);
}

void SearchDialogBase::closeRows() { rows_.reset(); }

QVariant SearchDialogBase::resultValue(int row) const {
  // Returns Null for a row outside the open dataset, or for a resultField outside the columns,
  // such as 0.
  if (row < 0 || row >= rowCount()) return {};
  const int field = resultField_ - 1;
  if (field < 0 || field >= rows_->fieldCount()) return {};
  return rows_->value(row, field);
}

QString SearchDialogBase::resultText(int row) const {
  const QVariant value = resultValue(row);
  const int field = resultField_ - 1;
  // Formatting uses the result column's own type, so numbers and dates come out in their display
  // form.
  return value.isNull() ? QString() : db::display::formatValue(value, rows_->field(field).type);
}

}  // namespace pcp::framework
