#pragma once
// The detail template's dialog: the tool bar (Novo, Grava, Sair) and the
// context menu (PopupMenu1) over one set of actions, a content area for the
// descendant's editors, Enter moving between fields, and the close question
// on every way out. Commands run under the command guard; the rules are the
// form's. Read-only mode is rendered by making the content read-only.
//
// A descendant's dialog derives from it, builds its editors inside
// contentArea() and registers each data editor with bindFieldExit().

#include <QDialog>
#include <array>
#include <functional>

#include "framework/detail/DetailForm.h"
#include "module/CommandGuard.h"

class QAction;
class QMenu;
class QToolBar;

namespace pcp::framework {

class DetailView : public QDialog {
  Q_OBJECT

 public:
  explicit DetailView(DetailForm& form, QWidget* parent = nullptr);
  ~DetailView() override;

  DetailForm& form() const { return form_; }
  QWidget* contentArea() const { return content_; }
  QAction* action(DetailCommand command) const { return actions_[size_t(command)]; }
  QToolBar* toolBar() const { return toolBar_; }
  QMenu* popupMenu() const { return popupMenu_; }

  // The editor of field: leaving it runs the field's exit check, and it is
  // the editor a pending edit is written from before a save.
  void bindFieldExit(QWidget* editor, const QString& field);
  // FirstTabField: focused when the dialog shows.
  void setFirstTabField(QWidget* widget) { firstTabField_ = widget; }

  bool run(const std::function<void()>& command);

  // Writes the text typed into editor into field of dataset, read as the
  // field's type. Text that does not read is refused as a warning naming the
  // editor's caption (the label whose buddy it is); the text stays in the
  // editor, the row in edit, and a save that wrote this edit first stops.
  bool writeFieldText(QWidget* editor, db::Dataset& dataset, const QString& field, const QString& text);
  // The same for a line or memo editor's own text (a line's trimmed): a
  // read-only editor or a row not being edited writes nothing and passes.
  bool writeEditorText(QWidget* editor, db::Dataset& dataset, const QString& field);
  // The caption the person reads beside editor, without its '&'; empty when
  // no label names it.
  QString captionOf(const QWidget* editor) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The template is a fixed-size dialog: fixed at the size its layout asks
  // for now, so every control and page shows. Run on every show, after the
  // descendant has rendered what the show changed.
  void fixSizeToLayout();

 private:
  QAction* addCommand(DetailCommand command, const char* name, const QString& caption, const QString& hint,
                      const QKeySequence& key);
  void render();
  void onCloseRequest(bool accepted);
  QString writePendingEdit();

  DetailForm& form_;
  module::CommandGuard guard_;
  std::array<QAction*, 3> actions_{};
  QToolBar* toolBar_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QWidget* content_ = nullptr;
  QWidget* firstTabField_ = nullptr;
  bool closing_ = false;          // a close the form already allowed
  bool writingPendingEdit_ = false;
  bool pendingEditRefused_ = false;  // the pending edit's text was refused
};

}  // namespace pcp::framework
