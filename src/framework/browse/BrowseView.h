#pragma once
// The browse template's window: the tool bar (ToolBar1) and the context menu
// (PopupMenu1) over one set of actions with the template's shortcuts, and the
// grid a screen lists MainTable in. It renders the form's enabling and runs
// every command under the command guard; the rules are the form's.
//
// A screen's view derives from it, puts its widgets into centralWidget() and
// hands its grid to setGrid().

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "framework/browse/BrowseForm.h"
#include "module/CommandGuard.h"

class QAction;
class QLabel;
class QMenu;
class QTableView;
class QToolBar;

namespace pcp::db {
class DatasetModel;
}

namespace pcp::framework {

class BrowseView : public QMainWindow {
  Q_OBJECT

 public:
  explicit BrowseView(BrowseForm& form, QWidget* parent = nullptr);
  // Takes the form: it lives as long as the window and goes after
  // everything that renders it (widgets, models, proxies), so a derived view
  // needs no destructor of its own for that.
  explicit BrowseView(std::unique_ptr<BrowseForm> form, QWidget* parent = nullptr);
  ~BrowseView() override;

  BrowseForm& form() const { return form_; }
  // B_Novo ... B_Sair; the same action sits on the tool bar and in the menu.
  QAction* action(BrowseCommand command) const { return actions_[size_t(command)]; }
  QToolBar* toolBar() const { return toolBar_; }
  QMenu* popupMenu() const { return popupMenu_; }
  // The model of MainTable, for the screen's grids.
  db::DatasetModel& mainTableModel() const { return *model_; }

  // The grid listing MainTable: its title click orders, its double click
  // edits (when allowed), its right button opens the menu, and Imprime
  // prints its column listing.
  void setGrid(QTableView* grid);
  QTableView* grid() const { return grid_; }
  // The status line's notice that MainTable is filtered, with how to clear
  // the filter; hidden while no filter is active.
  QLabel* filterNotice() const { return filterNotice_; }

  // Runs a command of the screen under the guard. True when it ended well.
  bool run(const std::function<void()>& command);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QAction* addCommand(BrowseCommand command, const QString& caption, const QString& hint, const QKeySequence& key,
                      void (BrowseView::*slot)());
  void render();
  void showFilterState();
  void onNovo() { run([this] { form_.B_NovoClick(); }); }
  void onAltera() { run([this] { form_.B_AlteraClick(); }); }
  void onExclui() { run([this] { form_.B_ExcluiClick(); }); }
  void onLocaliza() { run([this] { form_.B_LocalizaClick(); }); }
  void onFiltro() { run([this] { form_.B_FiltroClick(); }); }
  void onPrint() { run([this] { form_.B_PrintClick(); }); }
  void onSair() { run([this] { form_.B_SairClick(); }); }
  void writePendingEdit();
  void printListing(const QString& title);

  std::unique_ptr<BrowseForm> ownedForm_;  // first: it goes last
  BrowseForm& form_;
  module::CommandGuard guard_;
  std::unique_ptr<db::DatasetModel> model_;
  std::array<QAction*, kBrowseCommandCount> actions_{};
  QToolBar* toolBar_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QTableView* grid_ = nullptr;
  QLabel* filterNotice_ = nullptr;
};

}  // namespace pcp::framework
