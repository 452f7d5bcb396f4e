/*
 * Builds the window templates for small dialogs. Two shared helpers build the white tool-bar strip
 * and a margined body layout under it. TF_Global_Form5 pins the window to its layout's size;
 * TF_Single_Form5 lifts that pin and adds a Sair button that rejects, with Esc routed through the
 * same button. TFilter5 has OK and Cancela buttons that first take the focus off the current
 * control and then accept or reject.
 */
#include "framework/dialogs/DialogTemplates.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/EnterKeyNavigator.h"

namespace pcp::framework {

namespace {

// The white strip at the top of every template: the tool bar and a line
// under it (Panel_ToolBar, ToolBar1, Bevel_Panel).
QToolBar* addToolBarStrip(QDialog& dialog, QVBoxLayout& layout) {
  auto* strip = new QFrame(&dialog);
  strip->setObjectName(QStringLiteral("Panel_ToolBar"));
  // Without autoFillBackground the white Window colour set on the palette would not be painted.
  strip->setAutoFillBackground(true);
  QPalette palette = strip->palette();
  palette.setColor(QPalette::Window, Qt::white);
  strip->setPalette(palette);
  auto* stripLayout = new QVBoxLayout(strip);
  // The bottom margin is zero so the line sits on the strip's lower edge.
  stripLayout->setContentsMargins(4, 2, 4, 0);
  auto* toolBar = new QToolBar(strip);
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  stripLayout->addWidget(toolBar);
  auto* line = new QFrame(strip);
  line->setObjectName(QStringLiteral("Bevel_Panel"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  stripLayout->addWidget(line);
  layout.addWidget(strip);
  return toolBar;
}

QVBoxLayout* addBody(QVBoxLayout& layout) {
  auto* body = new QVBoxLayout;
  body->setContentsMargins(8, 8, 8, 8);
  // The stretch factor of 1 gives the body any extra height, so the strip stays at its natural
  // size.
  layout.addLayout(body, 1);
  return body;
}

QToolButton* addToolButton(QToolBar& toolBar, const QString& name, const QString& text, const QString& hint) {
  auto* button = new QToolButton(&toolBar);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(hint);
  toolBar.addWidget(button);
  return button;
}

}  // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("<Inserir um Título>"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  toolBar_ = addToolBarStrip(*this, *layout);
  body_ = addBody(*layout);
  // SetFixedSize makes the window follow its layout's size hint, so the person cannot resize it.
  setFixedSizeToContents(true);
}

void TF_Global_Form5::setFixedSizeToContents(bool fixed) {
  layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
  // Sizeable windows undo the constraint set by the base constructor and show a grip instead.
  setFixedSizeToContents(false);
  setSizeGripEnabled(true);
  exitButton_ = addToolButton(*toolBar(), QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
  connect(exitButton_, &QToolButton::clicked, this, &QDialog::reject);
  // Sair1 (Esc) clicks B_Sair.
  auto* exitItem = new QAction(tr("&Sair"), this);
  exitItem->setObjectName(QStringLiteral("Sair1"));
  exitItem->setShortcut(QKeySequence(Qt::Key_Escape));
  // Esc clicks the button instead of rejecting directly, so anything connected to B_Sair's clicked
  // signal also runs on Esc.
  connect(exitItem, &QAction::triggered, exitButton_, &QToolButton::click);
  // The action is added to the dialog so its shortcut works anywhere in the window.
  addAction(exitItem);
  new EnterKeyNavigator(*this);
}

TFilter5::TFilter5(QWidget* parent) : QDialog(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  toolBar_ = addToolBarStrip(*this, *layout);
  body_ = addBody(*layout);
  auto* ok = addToolButton(*toolBar_, QStringLiteral("SpeedButton2"), tr("&OK"), QString());
  auto* cancel = addToolButton(*toolBar_, QStringLiteral("SpeedButton1"), tr("&Cancela"), QString());
  connect(ok, &QToolButton::clicked, this, &TFilter5::confirm);
  connect(cancel, &QToolButton::clicked, this, &TFilter5::cancelDialog);
  new EnterKeyNavigator(*this);
}

void TFilter5::commitPendingEdit() {
  // Dropping the focus sends FocusOut, which is where editors write what was typed.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void TFilter5::confirm() {
  // The pending edit is written before accept(), so the form reads the final values.
  commitPendingEdit();
  accept();
}

void TFilter5::cancelDialog() {
  commitPendingEdit();
  reject();
}

}  // namespace pcp::framework
