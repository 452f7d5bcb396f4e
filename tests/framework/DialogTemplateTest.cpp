// The dialog templates, offscreen: the login prompt hands over what was
// typed and forgets the password; Esc closes a tool window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "framework/dialogs/DialogTemplates.h"
#include "framework/dialogs/Login.h"

namespace pcp::framework {
namespace {

// The login dialog hands out what was typed once, through takeCredentials, and clears the password
// edit when it closes.
TEST(DialogTemplates, LoginHandsOverThePasswordExactlyAsTypedAndThenForgetsIt) {
  TCF_Login login;
  const auto dialog = login.createDialog(nullptr);
  dialog->show();
  // The edits and buttons are found by object name, so renaming them in the dialog breaks these
  // lookups.
  auto* user = dialog->findChild<QLineEdit*>("Edit1");
  auto* password = dialog->findChild<QLineEdit*>("Edit2");
  ASSERT_TRUE(user && password);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  user->setText("planejador");
  password->setText("Se.Nha-42");
  password->setFocus();

  // SpeedButton2 accepts the dialog; SpeedButton1, in the next test, rejects it.
  dialog->findChild<QToolButton*>("SpeedButton2")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(password->text().isEmpty()) << "the edit does not keep the password";

  // takeCredentials returns the password exactly as typed. Afterwards hasPassword is false, while
  // the user name is still readable.
  const Credentials typed = login.takeCredentials();
  EXPECT_EQ(typed.user, "planejador");
  EXPECT_EQ(typed.password, "Se.Nha-42");
  EXPECT_FALSE(login.hasPassword());
  EXPECT_EQ(login.userName(), "planejador");
}

TEST(DialogTemplates, CancellingTheLoginHandsNothingOver) {
  TCF_Login login;
  const auto dialog = login.createDialog(nullptr);
  dialog->show();
  // Even when a password was typed, cancelling clears the edit and leaves no password held.
  dialog->findChild<QLineEdit*>("Edit2")->setText("segredo");
  dialog->findChild<QToolButton*>("SpeedButton1")->click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(login.hasPassword());
  EXPECT_TRUE(dialog->findChild<QLineEdit*>("Edit2")->text().isEmpty());
}

TEST(DialogTemplates, EscClosesASingleForm) {
  TF_Single_Form5 form;
  form.show();
  QApplication::setActiveWindow(&form);
  EXPECT_EQ(form.exitButton()->text(), "&Sair");
  // Esc is sent first as a ShortcutOverride and then as a KeyPress, the order in which Qt delivers
  // a key that may be a shortcut. The form must close with a rejected result.
  QKeyEvent esc(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&form, &esc);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&form, &press);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace pcp::framework
