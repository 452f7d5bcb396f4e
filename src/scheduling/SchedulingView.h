#pragma once
// The scheduling screen's window: the line selector, the generic grid, the
// month planner, the processed-products grid with its ticks and the
// customer-order page, over the browse template's tool bar. It renders
// SchedulingScreen and forwards the person's actions to it.

#include <QAction>
#include <array>
#include <memory>

#include "framework/browse/BrowseView.h"
#include "scheduling/SchedulingScreen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace pcp::scheduling {

class FallbackMonthPlanner;

class SchedulingView : public framework::BrowseView {
  Q_OBJECT

 public:
  // Takes the screen; it lives as long as the window.
  explicit SchedulingView(std::unique_ptr<SchedulingScreen> screen, QWidget* parent = nullptr);
  ~SchedulingView() override;

  SchedulingScreen& screen() const { return *screen_; }
  QTabWidget* pages() const { return pages_; }
  QTableView* genericGrid() const { return genericGrid_; }
  QTableView* processedGrid() const { return processedGrid_; }
  QComboBox* lineSelector() const { return lines_; }
  QAction* command(SchedulingCommand c) const { return commands_[size_t(c)]; }
  // Shows one tab the screen allows (for screenshots and the person).
  void showTab(SchedulingTab tab);
  // Picks the first line that offers the tab, then shows it.
  void showTabOfFirstLine(SchedulingTab tab);

 Q_SIGNALS:
  // The screen has been shown and loaded (FormShow ran).
  void shown();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildTop();
  QWidget* buildGenericPage();
  QWidget* buildPlannerPage();
  QWidget* buildProcessedPage();
  void addScreenCommands();
  void retranslate();
  void renderScreen();
  void fillLines();
  void onProcessedClicked(const QModelIndex& index);

  std::unique_ptr<SchedulingScreen> screen_;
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
  FallbackMonthPlanner* planner_ = nullptr;
  QLabel* periodLabel_ = nullptr;
  QDateEdit* dataInicio_ = nullptr;
  QDateEdit* dataFinal_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QPushButton* unselectAll_ = nullptr;
  QTableView* processedGrid_ = nullptr;
  QLabel* encomendaNotice_ = nullptr;
  std::unique_ptr<module::CommandGuard> processedGuard_;
  bool rendering_ = false;
  int plannerLoaded_ = -1;  // the screen's ordersLoaded() the planner shows
};

}  // namespace pcp::scheduling
