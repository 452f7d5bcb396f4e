#pragma once
// The dialog of the search forms: the word-search panel (Panel1), the grid
// (DBGrid1) and OK/Cancela, plus "Selecionar Tudo" for the multiple
// selection. It forwards what the person does to the headless form and
// closes when the form says so.

#include <QDialog>
#include <functional>
#include <memory>

#include "framework/search/SearchDialogBase.h"
#include "module/CommandGuard.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pcp::db {
class DatasetModel;
}

namespace pcp::framework {

class MultiSelectSearchForm;

class SearchView : public QDialog {
  Q_OBJECT

 public:
  // multiSelect: the form is a MultiSelectSearchForm.
  SearchView(SearchDialogBase& form, MultiSelectSearchForm* multiSelect, QWidget* parent = nullptr);
  ~SearchView() override;

  QLineEdit* wordSearch() const { return wordSearch_; }
  QTableView* grid() const { return grid_; }
  QPushButton* localizaButton() const { return localiza_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildSearchPanel();
  void buildGrid();
  void pushChoicesToForm();
  void showSelection();
  bool run(const std::function<void()>& command);

  SearchDialogBase& form_;
  MultiSelectSearchForm* multiSelect_;
  module::CommandGuard guard_;
  std::unique_ptr<db::DatasetModel> model_;
  QLineEdit* wordSearch_ = nullptr;
  QComboBox* fields_ = nullptr;
  QComboBox* operators_ = nullptr;
  QButtonGroup* caseModes_ = nullptr;
  QPushButton* localiza_ = nullptr;
  QTableView* grid_ = nullptr;
};

}  // namespace pcp::framework
