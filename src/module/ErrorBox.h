#pragma once
// TF_Erro, the error box: every error that no command handled itself ends
// here. It does not show the raw text: it asks the database to word it
// (zelta.pkg_erro.mensagem_erro) and keeps the raw text as the technical
// message the person can copy. Errors of the database's online accounting
// ("CTB_ONLINE") record and list the accounting inconsistencies instead.
// Headless; ErrorBoxView renders it.

#include <QString>
#include <functional>

#include "db/Connection.h"
#include "module/ExceptionHandler.h"
#include "module/Interaction.h"

namespace pcp::module {

class ErrorBox : public ui::ModalForm, public ExceptionHandler {
 public:
  // The module's connection at the time of an error (the data module's).
  using ConnectionSource = std::function<db::Connection()>;
  // Shows the accounting inconsistency list modally when it has rows.
  using InconsistencyList = std::function<void(const db::Connection&, ui::Interaction&)>;

  ErrorBox(ConnectionSource connection, ui::Interaction& interaction);

  // Until the accounting inconsistency list is plugged in, the accounting
  // path records and cleans up without showing anything.
  void setInconsistencyList(InconsistencyList list) { inconsistencyList_ = std::move(list); }

  // Translate: shows one error. When the box itself fails (no connection,
  // the wording query fails, the box is already open), a plain error box
  // shows the raw text instead.
  void translate(const QString& exceptionText) noexcept;
  void handleException(const QString& exceptionText) noexcept override { translate(exceptionText); }

  // Memo1: the worded message shown.
  const QString& message() const { return message_; }
  // sMensagemTecnica: the raw text of the last error shown.
  const QString& technicalMessage() const { return technicalMessage_; }
  // The five lines "Copiar informações técnicas" puts on the clipboard.
  QString technicalInformation() const;
  void copyTechnicalInformation() const;

  QString formName() const override { return QStringLiteral("TF_Erro"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // ErrorBoxView.cpp

 private:
  void showOrdinaryError(const QString& exceptionText);
  void recordAndListInconsistencies();

  ConnectionSource connection_;
  ui::Interaction& interaction_;
  InconsistencyList inconsistencyList_;
  QString message_;
  QString technicalMessage_;
  bool showing_ = false;
};

}  // namespace pcp::module
