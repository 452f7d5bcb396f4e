#pragma once
// The window templates the module's small dialogs derive from. Views only: a
// dialog's rules live in its headless form, which builds one of these in
// createDialog().
//
//   TF_Global_Form5  fixed-size, centred, a white tool-bar strip at the top
//   TF_Single_Form5  + sizeable, "&Sair" on the tool bar, Esc closes, Enter
//                    moves between fields (tool windows, closing dialogs)
//   TFilter5         OK/Cancel dialog: "&OK" and "&Cancela" each write the
//                    pending edit of the focused control before closing

#include <QCoreApplication>
#include <QDialog>

class QFrame;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace pcp::framework {

class TF_Global_Form5 : public QDialog {
  // Without moc: the texts' context is the one lupdate files them under.
  Q_DECLARE_TR_FUNCTIONS(pcp::framework::TF_Global_Form5)

 public:
  explicit TF_Global_Form5(QWidget* parent = nullptr);

  QToolBar* toolBar() const { return toolBar_; }  // ToolBar1
  // Where a descendant lays out its own controls, below the strip.
  QVBoxLayout* body() const { return body_; }

 protected:
  // The window keeps the size its contents ask for (single border).
  void setFixedSizeToContents(bool fixed);

 private:
  QToolBar* toolBar_ = nullptr;
  QVBoxLayout* body_ = nullptr;
};

class TF_Single_Form5 : public TF_Global_Form5 {
  // Without moc: the texts' context is the one lupdate files them under.
  Q_DECLARE_TR_FUNCTIONS(pcp::framework::TF_Single_Form5)

 public:
  explicit TF_Single_Form5(QWidget* parent = nullptr);
  QToolButton* exitButton() const { return exitButton_; }  // B_Sair

 private:
  QToolButton* exitButton_ = nullptr;
};

class TFilter5 : public QDialog {
  // Without moc: the texts' context is the one lupdate files them under.
  Q_DECLARE_TR_FUNCTIONS(pcp::framework::TFilter5)

 public:
  explicit TFilter5(QWidget* parent = nullptr);

  QToolBar* toolBar() const { return toolBar_; }
  QVBoxLayout* body() const { return body_; }

  // Closes with OK / Cancel after the focused control has written its edit.
  void confirm();
  void cancelDialog();

 protected:
  // Takes the focus off the focused control, so an editor writes what the
  // person typed. A descendant with editors of its own adds to it.
  virtual void commitPendingEdit();

 private:
  QToolBar* toolBar_ = nullptr;
  QVBoxLayout* body_ = nullptr;
};

}  // namespace pcp::framework
