#pragma once
// The error box's window: the worded message, an OK button, and a right-click
// menu to copy the technical information. Renders ErrorBox; holds no rule.
//
// Like every view of the module it retranslates its captions when the
// language changes: the captions are set in retranslate(), which the
// constructor and changeEvent(QEvent::LanguageChange) both call.

#include <QDialog>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pcp::module {

class ErrorBox;

class ErrorBoxView : public QDialog {
 public:
  ErrorBoxView(ErrorBox& box, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QLabel* image_;
  QPlainTextEdit* memo_;
  QPushButton* okButton_;
  QAction* copyAction_;
  QAction* closeAction_;
};

}  // namespace pcp::module
