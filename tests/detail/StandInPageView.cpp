#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "StandInPage.h"

namespace pcp::test {

QWidget* StandInPage::createView(QWidget* parent) {
  auto* view = new QWidget(parent);
  view->setObjectName(QStringLiteral("StandIn") + detail::pageName(which_));
  auto* layout = new QVBoxLayout(view);
  layout->addWidget(new QLabel(QStringLiteral("Página de teste: ") + detail::pageName(which_), view));
  auto* button = new QPushButton(QStringLiteral("Inclui Item"), view);
  button->setObjectName(QStringLiteral("b_addItem"));
  layout->addWidget(button);
  layout->addStretch();
  return view;
}

}  // namespace pcp::test
