#pragma once
// The accounting inconsistency list's window: a tool window on the single
// dialog template with "&Imprime" beside "&Sair", the grid of the rows and a
// footer that counts them. Renders InconsistencyList; no rule lives here.

#include <QCoreApplication>

#include "framework/dialogs/DialogTemplates.h"
#include "module/CommandGuard.h"

class QTableView;
class QToolButton;

namespace pcp::scheduling::widgets {
class FooterBar;
}

namespace pcp::accounting {

class InconsistencyList;

class InconsistencyListView : public framework::TF_Single_Form5 {
  Q_DECLARE_TR_FUNCTIONS(TF_ProcessarContabilizacaoInconsistencia)

 public:
  InconsistencyListView(InconsistencyList& list, ui::Interaction& interaction, QWidget* parent = nullptr);

  QTableView* grid() const { return grid_; }
  QToolButton* printButton() const { return print_; }
  scheduling::widgets::FooterBar* footer() const { return footer_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  InconsistencyList& list_;
  module::CommandGuard guard_;
  QTableView* grid_ = nullptr;
  QToolButton* print_ = nullptr;
  scheduling::widgets::FooterBar* footer_ = nullptr;
};

}  // namespace pcp::accounting
