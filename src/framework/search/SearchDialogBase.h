#pragma once
// What the search dialogs share, headless: the caller's query wrapped under
// the clause markers, the word search on one column, title-click ordering and
// the accept/cancel of the modal display. The single-choice and the
// multiple-selection dialogs derive from it and shape the result.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "framework/search/SearchCall.h"
#include "framework/search/SearchCondition.h"
#include "module/Interaction.h"
#include "module/ModuleObjects.h"

namespace pcp::framework {

class SearchDialogBase : public QObject, public ui::ModalForm, public module::ModuleWideObject {
  Q_OBJECT

 public:
  // How a variant of the dialog behaves.
  struct Behaviour {
    QList<SearchOperator> operators;  // in the order offered
    bool hidesRowid = true;           // a ROWID column is never offered or shown
    bool acceptsSingleRow = true;     // a search that finds one row accepts it
  };

  // With an invalid connection the dialog uses the module's Data_Base when
  // it opens.
  SearchDialogBase(ui::Interaction& interaction, db::Connection connection, Behaviour behaviour);
  ~SearchDialogBase() override;

  // ---- For the view and the scripted person -------------------------------
  ui::Interaction& interaction() const { return interaction_; }
  // The rows; only while the dialog is open.
  db::Dataset* rows() const { return rows_.get(); }
  // How many rows the dialog shows now (0 while the rows are closed).
  int rowCount() const { return rows_ && rows_->isOpen() ? rows_->recordCount() : 0; }
  bool showsWordSearch() const { return style_ == SearchStyle::WordSearch; }
  // The columns offered for the search (ComboBox1).
  const QStringList& searchFields() const { return searchFields_; }
  int searchField() const { return searchField_; }
  void setSearchField(int index);
  void setSearchField(const QString& name);
  const QList<SearchOperator>& operators() const { return behaviour_.operators; }
  SearchOperator searchOperator() const { return operator_; }
  void setSearchOperator(SearchOperator op) { operator_ = op; }
  CaseMode caseMode() const { return caseMode_; }
  void setCaseMode(CaseMode mode) { caseMode_ = mode; }
  QString searchText() const { return searchText_; }
  void setSearchText(const QString& text);
  // B_Localiza is enabled exactly while there is text to search for.
  bool canSearch() const { return showsWordSearch() && !searchText_.isEmpty(); }

  // B_Localiza (F3, Enter in the search text): narrows the rows to those
  // whose chosen column matches the text. Refuses text that does not read as
  // the column's number or date.
  void Localizar();
  // Title click: orders the rows by that column, ascending; a search
  // condition stays.
  void CliqueTitulo(const QString& field);
  void B_OKClick();
  void B_CancelaClick();
  bool isAccepted() const { return accepted_; }

 Q_SIGNALS:
  // The display must end (accepted: OK, a double click, a single row found).
  void closeRequest(bool accepted);
  void searchTextChanged();
  // A search or a reordering replaced the rows shown.
  void rowsReplaced();

 protected:
  // Opens the rows for the call and shows the dialog. True when the person
  // accepted; the rows stay open for the result until closeRows().
  bool runSearch(const SearchCall& call);
  void closeRows();
  // The result column (from 1) of one row, typed.
  QVariant resultValue(int row) const;
  // The same as text, as the callers of the multiple selection read it.
  QString resultText(int row) const;

 private:
  db::Connection connectionForOpen() const;
  void declareFields(const db::Connection& connection, const SearchCall& call);
  void prepareWordSearch(const SearchCall& call);
  void finish(bool accepted);

  ui::Interaction& interaction_;
  db::Connection connection_;
  Behaviour behaviour_;
  std::unique_ptr<db::Dataset> rows_;
  SearchStyle style_ = SearchStyle::WordSearch;
  int resultField_ = 1;
  QStringList searchFields_;
  int searchField_ = -1;
  SearchOperator operator_ = SearchOperator::Contendo;
  CaseMode caseMode_ = CaseMode::Maiusculas;
  QString searchText_;
  bool accepted_ = false;
};

}  // namespace pcp::framework
