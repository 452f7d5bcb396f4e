/*
 * Implements QtInteraction's messages, questions, file choosers and modal forms with Qt's modal
 * dialogs. Every dialog is parented on `parent_`, or on the active window when that is null.
 * `tell` shows a box with a single OK button. `ask` shows a question box, puts translated labels
 * on the buttons it holds and returns the standard button that was clicked. The public methods
 * choose the icon and translated title, or map the button to a bool or an `Answer`.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "module/Interaction.h"

namespace pcp::ui {

namespace {

// `QApplication::activeWindow()` can itself be null when no window of the application is active;
// the dialog then opens as a top-level window.
QWidget* dialogParent(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QCoreApplication::translate("Interaction", "Confirmação"), text, buttons, dialogParent(parent));
  // `button()` returns null for a standard button the box was not given, so these guards relabel
  // only the buttons in `buttons`.
  if (auto* yes = box.button(QMessageBox::Yes)) yes->setText(QCoreApplication::translate("Interaction", "&Sim"));
  if (auto* no = box.button(QMessageBox::No)) no->setText(QCoreApplication::translate("Interaction", "&Não"));
  if (auto* cancel = box.button(QMessageBox::Cancel)) cancel->setText(QCoreApplication::translate("Interaction", "Cancelar"));
  // With standard buttons, `exec()` returns the `StandardButton` value of the clicked button, so
  // the cast recovers it.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, dialogParent(parent));
  box.exec();
}

}  // namespace

void QtInteraction::warning(const QString& text) { tell(parent_, QMessageBox::Warning, QCoreApplication::translate("Interaction", "Aviso"), text); }
void QtInteraction::error(const QString& text) { tell(parent_, QMessageBox::Critical, QCoreApplication::translate("Interaction", "Erro"), text); }
void QtInteraction::information(const QString& text) {
  tell(parent_, QMessageBox::Information, QCoreApplication::translate("Interaction", "Informação"), text);
}

void QtInteraction::messageBox(MessageIcon icon, const QString& title, const QString& text) {
  // `Warning` maps to Qt's Warning icon and `Error` to Critical; any other `MessageIcon` maps to
  // Information.
  const QMessageBox::Icon shown = icon == MessageIcon::Warning ? QMessageBox::Warning
                                  : icon == MessageIcon::Error ? QMessageBox::Critical
                                                               : QMessageBox::Information;
  tell(parent_, shown, title, text);
}

bool QtInteraction::askYesNo(const QString& text) {
  // Any result other than Yes, such as No or the box being closed, counts as false.
  return ask(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer QtInteraction::askYesNoCancel(const QString& text) {
  switch (ask(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any result other than Yes or No, including Cancel, becomes `Answer::Cancel`.
    default: return Answer::Cancel;
  }
}

QString QtInteraction::chooseSaveFile(const QString& caption, const QString& suggestedName, const QString& filter) {
  // The caller asks its own question about an existing file, in its own
  // words; a second question from the dialog would ask the person twice.
  return QFileDialog::getSaveFileName(dialogParent(parent_), caption, suggestedName, filter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

QString QtInteraction::chooseOpenFile(const QString& caption, const QString& filter) {
  return QFileDialog::getOpenFileName(dialogParent(parent_), caption, QString(), filter);
}

// Returns false without showing anything when `createDialog` gives null. The `unique_ptr` destroys
// the dialog when this method returns.
bool QtInteraction::runModal(ModalForm& form) {
  std::unique_ptr<QDialog> dialog = form.createDialog(dialogParent(parent_));
  return dialog && dialog->exec() == QDialog::Accepted;
}

}  // namespace pcp::ui
