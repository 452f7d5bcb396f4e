#pragma once
// The only way headless form code talks to the person: boxes, questions, file
// choosers and modal forms. The Qt implementation shows real dialogs; tests
// use the scripted one (tests/support/ScriptedInteraction.h), which answers
// from a queue and records every text shown.

#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace pcp::ui {

enum class Answer { Yes, No, Cancel };
enum class MessageIcon { Warning, Error, Information };

// A headless modal form (a dialog's rules and state). Its view is created
// only by the Qt interaction; scripted tests drive the headless object.
class ModalForm {
 public:
  virtual ~ModalForm() = default;
  // The form's class name as the screens know it ("TF_Erro", ...); tests
  // match scripted answers against it.
  virtual QString formName() const = 0;
  // Builds the Qt dialog that renders this form. Implemented beside the view,
  // so headless code never includes widget headers.
  virtual std::unique_ptr<QDialog> createDialog(QWidget* parent) = 0;
};

class Interaction {
 public:
  virtual ~Interaction() = default;
  virtual void warning(const QString& text) = 0;
  virtual void error(const QString& text) = 0;
  virtual void information(const QString& text) = 0;
  // A box with the caller's own title, for the messages that name theirs
  // ("Atenção", ".:: Advertência ::.").
  virtual void messageBox(MessageIcon icon, const QString& title, const QString& text) = 0;
  virtual bool askYesNo(const QString& text) = 0;  // true: Yes
  virtual Answer askYesNoCancel(const QString& text) = 0;
  // Empty when the person cancels. Never asks about an existing file: the
  // caller decides whether to overwrite it.
  virtual QString chooseSaveFile(const QString& caption, const QString& suggestedName, const QString& filter) = 0;
  virtual QString chooseOpenFile(const QString& caption, const QString& filter) = 0;
  // Shows the form modally; true when it was accepted (OK / mrOk).
  virtual bool runModal(ModalForm& form) = 0;
};

// Message boxes with the Portuguese button sets, for the running product.
class QtInteraction : public Interaction {
 public:
  explicit QtInteraction(QWidget* parent = nullptr) : parent_(parent) {}
  void warning(const QString& text) override;
  void error(const QString& text) override;
  void information(const QString& text) override;
  void messageBox(MessageIcon icon, const QString& title, const QString& text) override;
  bool askYesNo(const QString& text) override;
  Answer askYesNoCancel(const QString& text) override;
  QString chooseSaveFile(const QString& caption, const QString& suggestedName, const QString& filter) override;
  QString chooseOpenFile(const QString& caption, const QString& filter) override;
  bool runModal(ModalForm& form) override;

 private:
  QWidget* parent_;
};

}  // namespace pcp::ui
