#pragma once
// TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao ("Permissão
// Usuário"), headless: a user proves who he is with his database password
// before an action he approves. The pair is tested on a second connection
// to the plant's database opened for the test only and removed at once; the
// module's own connection and user are never touched. The password is
// never logged, stored or shown, and is wiped as soon as it was tried.

#include <QCoreApplication>

#include "db/Connection.h"
#include "framework/dialogs/Login.h"
#include "scheduling/ClosingPorts.h"

namespace pcp::editors {

class ApprovalDialog : public framework::TCF_Login, public scheduling::ApprovalDialogPort {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::ApprovalDialog)

 public:
  ApprovalDialog(const db::Connection& connection, ui::Interaction& interaction)
      : connection_(connection), interaction_(interaction) {}

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // ApprovalDialogView.cpp

  // On show: Edit1 takes the database user, the password starts empty.
  void FormShow();
  bool exec() override;
  bool Conectou() const override { return conectou_; }
  QString usuario() const override { return userName(); }

  const db::Connection& connection() const { return connection_; }
  ui::Interaction& interaction() const { return interaction_; }
  // Leaving Edit1 turns it to upper case.
  void Edit1Exit() { setUserName(userName().toUpper()); }
  // OK: tests the typed pair; false (the error shown, the dialog stays open
  // for another try) when it does not log in.
  bool B_OkClick();

 private:
  bool logsIn(const QString& user, QString& password) const;

  db::Connection connection_;
  ui::Interaction& interaction_;
  bool conectou_ = false;
};

}  // namespace pcp::editors
