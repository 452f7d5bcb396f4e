/*
 * Presents a DetailForm as a dialog. The tool bar and the context menu share three actions (Novo,
 * Grava, Sair), and each action runs the form's handler through the command guard; render()
 * enables them and the content from the form's state whenever the form changes mode or the dialog
 * shows. Editors registered with bindFieldExit run the form's exit check when they lose focus.
 * Before a save, the form calls back into writePendingEdit() to write the focused editor, and a
 * refused write comes back to it as a Refusal. Every close goes through closeEvent(), which asks
 * FormCloseQuery() unless closing_ says the close was already allowed.
 */
#include "framework/detail/DetailView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/EnterKeyNavigator.h"
#include "module/Refusal.h"
#include "services/Controls.h"

namespace pcp::framework {

namespace {
// This property on a bound editor holds its field name; eventFilter and writePendingEdit read it,
// and an editor without it gives an empty name, so no exit check runs.
const char* const kFieldProperty = "pcpDetailField";

db::Connection connectionOf(const DetailForm& form) {
  // A form without a main table gives the guard a default-constructed Connection.
  return form.MainTable() ? form.MainTable()->connection() : db::Connection();
}
}  // namespace

DetailView::DetailView(DetailForm& form, QWidget* parent)
    : QDialog(parent), form_(form), guard_(connectionOf(form), form.interaction()) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  toolBar_ = new QToolBar(QStringLiteral("ToolBar1"), this);
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar_->setStyleSheet(QStringLiteral("QToolButton { min-width: 70px; min-height: 26px; }"));
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
  content_ = new QWidget(this);
  layout->addWidget(toolBar_);
  layout->addWidget(content_, 1);

  // Each click calls the form's handler inside run(), so the command guard handles whatever the
  // handler raises.
  connect(addCommand(DetailCommand::Novo, "B_Novo", tr("&Novo"), tr("Gravar e inserir um registro"), Qt::Key_Insert),
          &QAction::triggered, this, [this] { run([this] { form_.B_NovoClick(); }); });
  connect(addCommand(DetailCommand::Grava, "B_Grava", tr("&Grava"), tr("Gravar e fechar a tela"), Qt::CTRL | Qt::Key_S),
          &QAction::triggered, this, [this] { run([this] { form_.B_GravaClick(); }); });
  // The separators go after Grava in both the menu and the tool bar, which sets Sair apart.
  popupMenu_->addSeparator();
  toolBar_->addSeparator();
  // Esc reaches reject(), which asks the form like the button does.
  connect(addCommand(DetailCommand::Sair, "B_Sair", tr("&Sair"), tr("Fechar a janela"), {}), &QAction::triggered, this,
          [this] { run([this] { form_.B_SairClick(); }); });

  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { popupMenu_->popup(mapToGlobal(at)); });
  new EnterKeyNavigator(*this);

  // The form calls this before a save to write the focused editor; the destructor removes it so
  // the form never calls into a destroyed view.
  form_.setPendingEditWriter([this] { return writePendingEdit(); });
  connect(&form_, &DetailForm::modeChanged, this, &DetailView::render);
  connect(&form_, &DetailForm::closeRequest, this, &DetailView::onCloseRequest);
  render();
}

DetailView::~DetailView() { form_.setPendingEditWriter({}); }

QAction* DetailView::addCommand(DetailCommand command, const char* name, const QString& caption, const QString& hint,
                                const QKeySequence& key) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(hint);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  toolBar_->addAction(action);
  popupMenu_->addAction(action);
  // The slot is the command's enum value, and render() walks indexes 0 to 2 and turns each back
  // into a DetailCommand, so the three commands must fill those indexes.
  actions_[size_t(command)] = action;
  return action;
}

void DetailView::render() {
  for (int i = 0; i < int(actions_.size()); ++i) actions_[size_t(i)]->setEnabled(form_.isCommandEnabled(DetailCommand(i)));
  // In read-only mode this passes false for the whole content area.
  services::HabilitaControles(*content_, !form_.isReadOnly());
}

bool DetailView::run(const std::function<void()>& command) { return guard_.run(command); }

void DetailView::bindFieldExit(QWidget* editor, const QString& field) {
  editor->setProperty(kFieldProperty, field);
  editor->installEventFilter(this);
}

bool DetailView::eventFilter(QObject* watched, QEvent* event) {
  // The check is skipped while writePendingEdit is moving the focus, because the form runs that
  // check itself afterwards, and it is also skipped in read-only mode.
  if (event->type() == QEvent::FocusOut && !writingPendingEdit_ && !form_.isReadOnly()) {
    const QString field = watched->property(kFieldProperty).toString();
    if (!field.isEmpty()) run([this, field] { form_.runFieldExit(field); });
  }
  // The event is never consumed, so the editor still handles its own focus loss.
  return QDialog::eventFilter(watched, event);
}

// The focused editor writes its text into its field when it loses the focus;
// its exit check is left to the form, which runs it once afterwards.
// Text the field refused stops what was to follow (a save, the close
// question) silently: the warning has been shown.
QString DetailView::writePendingEdit() {
  QWidget* focused = QApplication::focusWidget();
  // When the focus is outside this dialog, nothing is written and the empty name is returned.
  if (!focused || !isAncestorOf(focused)) return {};
  writingPendingEdit_ = true;
  pendingEditRefused_ = false;
  // Clearing the focus sends FocusOut, so the editor writes its text through writeFieldText, which
  // sets pendingEditRefused_ if the write fails.
  focused->clearFocus();
  writingPendingEdit_ = false;
  // The focus goes back to the editor so the person can go on typing or correct the refused text.
  if (focused->isEnabled() && focused->isVisible()) focused->setFocus();
  if (pendingEditRefused_) {
    pendingEditRefused_ = false;
    throw module::Refusal();
  }
  // Returns the bound field's name, or an empty string when the editor was not registered.
  return focused->property(kFieldProperty).toString();
}

bool DetailView::writeFieldText(QWidget* editor, db::Dataset& dataset, const QString& field, const QString& text) {
  const QString caption = captionOf(editor);
  const bool written = run([&] { dataset.setFieldText(field, text, caption); });
  // A refusal is recorded only during writePendingEdit; on an ordinary focus loss the failed write
  // just returns false.
  if (!written && writingPendingEdit_) pendingEditRefused_ = true;
  return written;
}

bool DetailView::writeEditorText(QWidget* editor, db::Dataset& dataset, const QString& field) {
  // Nothing to write counts as success, so callers only stop on a real refusal.
  if (field.isEmpty() || !dataset.isEditing() || form_.isReadOnly()) return true;
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    return line->isReadOnly() || writeFieldText(editor, dataset, field, line->text().trimmed());
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
    // Memo text is written as it stands; only a line's text is trimmed.
    return memo->isReadOnly() || writeFieldText(editor, dataset, field, memo->toPlainText());
  }
  return true;
}

QString DetailView::captionOf(const QWidget* editor) const {
  for (const QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() != editor) continue;
    QString caption = label->text();
    // Removes each '&' that is not followed by another '&'; "&Nome" becomes "Nome", and "A&&B"
    // becomes "A&B".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.trimmed();
  }
  return {};
}

void DetailView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Rendering comes before the resize so the fixed size fits the enabled state the show produced.
  render();
  fixSizeToLayout();
  if (firstTabField_ && firstTabField_->isEnabled() && firstTabField_->isVisible()) firstTabField_->setFocus();
}

void DetailView::fixSizeToLayout() {
  // Activating the layout first makes sizeHint reflect the current contents.
  layout()->activate();
  // Uses the larger of the hint and the minimum hint in each dimension.
  setFixedSize(sizeHint().expandedTo(minimumSizeHint()));
}

void DetailView::onCloseRequest(bool accepted) {
  if (accepted) {
    // Marking the close as allowed keeps closeEvent from asking the form again.
    closing_ = true;
    done(QDialog::Accepted);
    return;
  }
  // Without acceptance, the close goes through closeEvent and the form's close question.
  close();
}

// Every way out (Sair, Esc, the window's close button) comes here; the form
// decides. QDialog's own handler is not used: it would call reject() again.
void DetailView::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    bool mayClose = false;
    // mayClose stays false if the query fails inside the guard, so a failing query keeps the
    // window open.
    run([this, &mayClose] { mayClose = form_.FormCloseQuery(); });
    if (!mayClose) {
      event->ignore();
      return;
    }
    closing_ = true;
    done(QDialog::Rejected);
  }
  event->accept();
}

// Esc takes the same path as the Sair button instead of closing directly.
void DetailView::reject() { run([this] { form_.B_SairClick(); }); }

}  // namespace pcp::framework
