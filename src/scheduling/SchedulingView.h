#pragma once
// The scheduling screen's window: the line selector, the generic grid, the
// month planner, the processed-products grid with its ticks and the
// customer-order page, over the browse template's tool bar. It renders
// SchedulingScreen and forwards the person's actions to it.

#include <QAction>
#include <array>
#include <memory>
#include <utility>

#include "framework/browse/BrowseView.h"
#include "scheduling/SchedulingScreen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTreeView;

namespace pcp::db {
class DatasetModel;
}

namespace pcp::scheduling {

namespace widgets {
class ButtonColumnDelegate;
class ColourLegend;
class FooterBar;
class GroupingProxyModel;
class MonthPlanner;
class RoleProxyModel;
class TickProxyModel;
}  // namespace widgets

class SchedulingView : public framework::BrowseView {
  Q_OBJECT

 public:
  static constexpr int kPlannerWeeks = 12;

  // Takes the screen; it lives as long as the window.
  explicit SchedulingView(std::unique_ptr<SchedulingScreen> screen, QWidget* parent = nullptr);

  SchedulingScreen& screen() const { return *screen_; }
  QTabWidget* pages() const { return pages_; }
  QTableView* genericGrid() const { return genericGrid_; }
  QTreeView* processedGrid() const { return processedGrid_; }
  widgets::FooterBar* processedFooter() const { return processedFooter_; }
  widgets::MonthPlanner* planner() const { return planner_; }
  // The planner's colour legend and its zoom setting.
  widgets::ColourLegend* plannerLegend() const { return legend_; }
  QSpinBox* plannerZoom() const { return zoom_; }
  QDateEdit* dataBaseEdit() const { return dataBase_; }
  QComboBox* lineSelector() const { return lines_; }
  QAction* command(SchedulingCommand c) const { return commands_[size_t(c)]; }
  // The customer-order tab: its pages, their grids, commands and footer.
  QTabWidget* customerPages() const { return customerPages_; }
  QTreeView* customerGrid(CustomerOrderPage page) const { return customerGrids_[size_t(page)]; }
  QPushButton* programarButton() const { return programar_; }
  QPushButton* liberarButton() const { return liberar_; }
  widgets::FooterBar* releaseFooter() const { return releaseFooter_; }
  // The "OP" buttons of the in-production and release grids.
  widgets::ButtonColumnDelegate* opButtons(CustomerOrderPage page) const;
  // Shows one tab the screen allows (for screenshots and the person).
  void showTab(SchedulingTab tab);
  // Picks the first line that offers the tab, then shows it.
  void showTabOfFirstLine(SchedulingTab tab);

 Q_SIGNALS:
  // The screen has been shown and loaded (FormShow ran).
  void shown();
  // The orders selected on the planner (mother orders left out), in the
  // order they were selected; the screen has them already (its copy takes them).
  void plannerSelectionChanged(const QList<qlonglong>& orders);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildTop();
  QWidget* buildGenericPage();
  QWidget* buildPlannerPage();
  QWidget* buildProcessedPage();
  // SchedulingViewCustomerOrders.cpp
  QWidget* buildCustomerOrderPage();
  QTreeView* buildCustomerGrid(CustomerOrderPage page, QWidget* parent);
  void retranslateCustomerOrders();
  void renderCustomerOrders();
  void addScreenCommands();
  void retranslate();
  void renderScreen();
  void fillLines();
  void buildPlannerModel();
  void buildProcessedModels();
  void setProcessedBands();
  void setPlannerLegend();
  void fitProcessedColumns();
  void applyDataBase();
  void followPlannerSource();
  // The fields the processed-products grid may show, in column order.
  static QStringList processedFields();
  // The MainTable row of a planner item's key; -1 when it is gone.
  int rowOfPlannerKey(const QVariant& key) const;
  void onPlannerSelection(const QVariantList& keys);
  void activateRow(int datasetRow);

  SchedulingScreen* screen_;  // the template's form, owned by it
  std::array<QAction*, kSchedulingCommandCount> commands_{};
  QAction* localiza1_ = nullptr;
  QLabel* lineLabel_ = nullptr;
  QComboBox* lines_ = nullptr;
  QTabWidget* pages_ = nullptr;
  std::array<QWidget*, kSchedulingTabCount> tabs_{};
  std::array<QRadioButton*, 3> situations_{};
  QTableView* genericGrid_ = nullptr;
  QLabel* dataBaseLabel_ = nullptr;
  QDateEdit* dataBase_ = nullptr;
  widgets::MonthPlanner* planner_ = nullptr;
  widgets::RoleProxyModel* plannerItems_ = nullptr;
  widgets::ColourLegend* legend_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QSpinBox* zoom_ = nullptr;
  // Whether the planner last read its items with the item source active.
  bool plannerSourceShown_ = false;
  QLabel* periodLabel_ = nullptr;
  QDateEdit* dataInicio_ = nullptr;
  QDateEdit* dataFinal_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QPushButton* unselectAll_ = nullptr;
  QTreeView* processedGrid_ = nullptr;
  widgets::TickProxyModel* processedTicks_ = nullptr;
  widgets::RoleProxyModel* processedColours_ = nullptr;
  widgets::GroupingProxyModel* processedGroups_ = nullptr;
  widgets::FooterBar* processedFooter_ = nullptr;
  QTabWidget* customerPages_ = nullptr;
  std::array<QTreeView*, kCustomerOrderPageCount> customerGrids_{};
  std::array<db::DatasetModel*, kCustomerOrderPageCount> customerModels_{};
  std::array<widgets::GroupingProxyModel*, kCustomerOrderPageCount> customerGroups_{};
  std::array<widgets::ButtonColumnDelegate*, kCustomerOrderPageCount> opButtons_{};
  QPushButton* programar_ = nullptr;
  QPushButton* liberar_ = nullptr;
  QPushButton* marcarTodos_ = nullptr;
  QPushButton* desmarcarTodos_ = nullptr;
  QPushButton* inverterMarcacao_ = nullptr;
  widgets::FooterBar* releaseFooter_ = nullptr;
  bool rendering_ = false;
  std::pair<QDate, QDate> plannerPlacement_;  // the first month and base date the planner shows
};

}  // namespace pcp::scheduling
