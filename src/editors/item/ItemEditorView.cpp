// The item editor's window: the building blocks bound to item fields, the
// values and looks it renders and the events it forwards.

#include "editors/item/ItemEditorView.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/item/ItemEditorLooks.h"
#include "services/Controls.h"

namespace pcp::editors::item {


// The form's dialog is this view, built over the same form.
std::unique_ptr<QDialog> ItemEditorForm::createDialog(QWidget* parent) {
  return std::make_unique<ItemEditorView>(*this, parent);
}

ItemEditorView::ItemEditorView(ItemEditorForm& form, QWidget* parent) : DetailView(form, parent), form_(form) {
  setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
  auto* layout = new QVBoxLayout(contentArea());
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(buildTop());
  pages_ = new QTabWidget;
  pages_->setObjectName(looks::kPaginas);
  // Both tabs start without titles; retranslate, called at the end of the constructor, names them.
  pages_->addTab(buildDetalhes(), QString());
  pages_->addTab(buildParametros(), QString());
  layout->addWidget(pages_, 1);
  // The product code edit is the field the template focuses first.
  setFirstTabField(editorOf(QStringLiteral("CODIGO_PRODUTO")));
  // The template's save commands go through this editor's own steps.
  QAction* novo = action(framework::DetailCommand::Novo);
  QAction* grava = action(framework::DetailCommand::Grava);
  novo->setObjectName(looks::kNovo);
  // Dropping every connection from each action to this view removes the template's default
  // handlers. Without this, a click would run both those handlers and the form's novo or gravar.
  disconnect(novo, &QAction::triggered, this, nullptr);
  disconnect(grava, &QAction::triggered, this, nullptr);
  connect(novo, &QAction::triggered, this, [this] { run([this] { form_.novo(); }); });
  connect(grava, &QAction::triggered, this, [this] { run([this] { form_.gravar(); }); });
  retranslate();

  // Values are refreshed before looks, so controls being shown or enabled already hold the form's
  // current values.
  connect(&form_, &ItemEditorForm::controlsChanged, this, [this] {
    refreshFields();
    renderLooks();
  });
  connect(&form_, &framework::DetailForm::modeChanged, this, &ItemEditorView::renderLooks);
  connect(&form_, &ItemEditorForm::focusRequested, this, [this](const QString& field) {
    // Focus goes only to an existing, enabled editor; a request for a disabled or unknown field is
    // ignored.
    if (QWidget* editor = editorOf(field); editor && editor->isEnabled()) editor->setFocus();
  });
  if (db::Dataset* item = form_.MainTable()) {
    watched_ = item;
    // The handler id is kept so the destructor can unsubscribe. This stops the dataset calling
    // into a destroyed view.
    fieldChangedHandler_ = item->fieldChanged.add([this](db::Dataset&, const QString& field) { refreshField(field); });
  }
  refreshFields();
  renderLooks();
}

ItemEditorView::~ItemEditorView() {
  if (watched_) watched_->fieldChanged.remove(fieldChangedHandler_);
}

// ---- Building blocks -------------------------------------------------------------

QLineEdit* ItemEditorView::edit(const QString& field, const QString& name, int width) {
  auto* editor = new QLineEdit;
  editor->setObjectName(name);
  // The dynamic property lets eventFilter and writeEditor recover the field from the widget alone.
  editor->setProperty(kFieldProperty, field);
  if (width > 0) editor->setFixedWidth(width);
  editors_.insert(field, editor);
  bindFieldExit(editor, field);
  // The view filters the edit's events, so focus in, focus out and F3 reach eventFilter.
  editor->installEventFilter(this);
  return editor;
}

QLabel* ItemEditorView::text(const QString& field, const QString& name) {
  auto* label = new QLabel;
  if (!name.isEmpty()) label->setObjectName(name);
  label->setMinimumWidth(160);
  label->setFrameShape(QFrame::StyledPanel);
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // An empty field gives a free-standing label that is not in texts_ and so is never refreshed
  // from the item; dataValidade_ is filled this way.
  if (!field.isEmpty()) texts_.insert(field, label);
  return label;
}

QLabel* ItemEditorView::caption(const QString& name, QWidget* buddy) {
  auto* label = new QLabel;
  label->setObjectName(name);
  if (buddy) label->setBuddy(buddy);
  captions_.insert(name, label);
  return label;
}

QWidget* ItemEditorView::searchButton(const QString& name, void (ItemEditorForm::*click)()) {
  auto* button = new QPushButton(QStringLiteral("..."));
  button->setObjectName(name);
  button->setFixedWidth(28);
  // With no focus policy, clicking the button does not take keyboard focus, so the edit being
  // typed in gets no focus-out from the click.
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, this, [this, click] { run([this, click] { (form_.*click)(); }); });
  return button;
}

QCheckBox* ItemEditorView::check(const QString& field, const QString& name, std::function<void(bool)> click) {
  auto* box = new QCheckBox;
  box->setObjectName(name);
  if (!field.isEmpty()) editors_.insert(field, box);
  connect(box, &QCheckBox::clicked, this, [this, field, click](bool marcado) {
    run([&] {
      if (click) {
        click(marcado);
      } else {
        // Without a handler, the box writes 1 or 0 straight into the field.
        writeValue(field, marcado ? 1 : 0);
      }
    });
    // Refreshing after the click puts the box back to the field's stored value, for example when
    // the write was dropped because the item is read-only.
    refreshField(field);
  });
  return box;
}

QWidget* ItemEditorView::radios(const QString& field, const QString& name, const Options& options,
                                std::function<void(int)> click) {
  auto* box = new QGroupBox;
  box->setObjectName(name);
  auto* row = new QHBoxLayout(box);
  auto* buttons = new QButtonGroup(box);
  for (int i = 0; i < options.size(); ++i) {
    auto* radio = new QRadioButton;
    row->addWidget(radio);
    // Each button's id is its position in options, so the clicked id indexes both the caption and
    // the value to write.
    buttons->addButton(radio, i);
  }
  radioGroups_.insert(field, buttons);
  radioOptions_.insert(field, options);
  editors_.insert(field, box);
  connect(buttons, &QButtonGroup::idClicked, this, [this, field, options, click](int index) {
    run([&] {
      if (click) {
        click(index);
      } else {
        writeValue(field, options.value(index).second);
      }
    });
    refreshField(field);
  });
  return box;
}

QComboBox* ItemEditorView::combo(const QString& field, const QString& name) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setMinimumWidth(200);
  editors_.insert(field, box);
  return box;
}

void ItemEditorView::addRow(QGridLayout* grid, int row, const QString& captionName, QWidget* editor, QWidget* button,
                            QWidget* description) {
  grid->addWidget(caption(captionName, editor), row, 0);
  auto* line = new QHBoxLayout;
  line->addWidget(editor);
  if (button) line->addWidget(button);
  if (description) line->addWidget(description, 1);
  // Without a description, a stretch keeps the editor and button pinned to the left.
  if (!description) line->addStretch(1);
  grid->addLayout(line, row, 1);
}

void ItemEditorView::changeEvent(QEvent* event) {
  DetailView::changeEvent(event);
  // Captions are set again whenever the application language changes.
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// ---- Values ---------------------------------------------------------------------------

void ItemEditorView::writeValue(const QString& field, const QVariant& value) {
  db::Dataset* item = form_.MainTable();
  // Writes are silently dropped with no item, when the item is not in edit state, or when the form
  // is read-only.
  if (item && item->isEditing() && !form_.isReadOnly()) item->setFieldValue(field, value);
}

bool ItemEditorView::writeEditor(QWidget* editor) {
  db::Dataset* item = form_.MainTable();
  // With no item there is nothing to refuse, so the focus-out carries on as accepted.
  return !item || writeEditorText(editor, *item, editor->property(kFieldProperty).toString());
}

void ItemEditorView::refreshField(const QString& field) {
  const db::Dataset* item = form_.MainTable();
  // Every map is keyed by upper-case field names, so callers may pass any case.
  const QString name = field.toUpper();
  const bool hasRow = item && item->isOpen() && item->currentRow() >= 0 && item->hasField(name);
  const QVariant value = hasRow ? item->fieldValue(name) : QVariant();
  // No current row, or a null value, shows as empty text, which clears the editors.
  const QString shown = hasRow && !value.isNull() ? item->displayText(name) : QString();
  if (QLabel* label = texts_.value(name)) label->setText(shown);
  QWidget* editor = editors_.value(name);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    // The text is set only when it differs, so a refresh does not reset the cursor of an edit
    // being typed in.
    if (line->text() != shown) line->setText(shown);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
    if (memo->toPlainText() != shown) memo->setPlainText(shown);
  } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
    box->setChecked(hasRow && item->flag(name));
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    const int index = combo->findData(value);
    // Entries are matched by their stored data first, then by text. If neither matches, index -1
    // leaves the box with no selection.
    combo->setCurrentIndex(index >= 0 ? index : combo->findText(shown));
  } else if (QButtonGroup* group = radioGroups_.value(name)) {
    const Options& options = radioOptions_.value(name);
    for (int i = 0; i < options.size(); ++i) {
      // A value that matches no option changes no button.
      if (options[i].second == value.toString()) group->button(i)->setChecked(true);
    }
  }
}

void ItemEditorView::refreshCombos() {
  const std::pair<const char*, const db::Dataset*> kCombos[] = {
      {"ID_LINHA_PRODUCAO_DESTINO", &form_.Q_LinhaProducaoDestino}, {"ID_PROCESSO_DESTINO", &form_.Q_ProcessoDestino}};
  for (const auto& [field, rows] : kCombos) {
    auto* box = qobject_cast<QComboBox*>(editors_.value(QLatin1String(field)));
    // The box's signals stay blocked while it is cleared and refilled.
    const QSignalBlocker blocker(box);
    box->clear();
    if (rows->isOpen()) {
      for (int row = 0; row < rows->recordCount(); ++row) {
        // Each entry shows the row's DESCRICAO and keeps its first column as data, which
        // refreshField then matches against the item's value.
        box->addItem(rows->value(row, QStringLiteral("DESCRICAO")).toString(), rows->value(row, 0));
      }
    }
    refreshField(QLatin1String(field));
  }
}

void ItemEditorView::refreshFields() {
  // The combos are refilled first, so the field refresh below finds their entries.
  refreshCombos();
  for (const QString& field : editors_.keys()) refreshField(field);
  for (const QString& field : texts_.keys()) refreshField(field);
  // The validity date and the tare switch come from the form rather than from an item field, so
  // they are set here explicitly.
  dataValidade_->setText(form_.textoDataValidade());
  if (modificarTara_) modificarTara_->setChecked(form_.modificarTara());
}

// ---- Looks ----------------------------------------------------------------------------

void ItemEditorView::renderLooks() {
  // Guards against re-entry while widgets are being shown, hidden or enabled.
  if (rendering_) return;
  rendering_ = true;
  const detail::ControlLooks& looks = form_.controls();
  for (const QString& name : looks.names()) {
    const detail::ControlLook& look = looks[name];
    if (auto* widget = findChild<QWidget*>(name)) {
      widget->setVisible(look.visible);
      widget->setEnabled(look.enabled);
      if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Only an enabled edit is made read-only; a disabled one stays merely disabled.
        line->setReadOnly(form_.somenteLeitura(name) && look.enabled);
        // An edit the person cannot change looks like the form's background.
        line->setStyleSheet(form_.somenteLeitura(name) ? QStringLiteral("QLineEdit { background: palette(button); }")
                                                       : QString());
      }
    }
  }
  // The loop above can clear this edit's read-only flag, so it is set again whatever the looks
  // say.
  if (auto* registro = findChild<QLineEdit*>(looks::kRegistroRotulo)) registro->setReadOnly(true);
  for (auto command : {framework::DetailCommand::Novo, framework::DetailCommand::Grava}) {
    QAction* a = action(command);
    // Grava follows only the form's command state. Novo also needs the kNovo look to be enabled.
    a->setEnabled(form_.isCommandEnabled(command) &&
                  (command != framework::DetailCommand::Novo || looks.isEnabled(looks::kNovo)));
  }
  // The pages jump back to the first tab once for each new opening. Starting the stored value at
  // -1 makes the first render reset them.
  if (form_.aberturas() != aberturaMostrada_) {
    aberturaMostrada_ = form_.aberturas();
    pages_->setCurrentIndex(0);
  }
  // This runs after the looks, so a read-only form disables every control whatever each look says.
  if (form_.isReadOnly()) services::HabilitaControles(*contentArea(), false);
  rendering_ = false;
}

bool ItemEditorView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const QString field = widget ? widget->property(kFieldProperty).toString() : QString();
  if (!field.isEmpty()) {
    // Refused text keeps the field's old value: its exit check has nothing new to check.
    if (event->type() == QEvent::FocusOut && !writeEditor(widget)) return false;
    if (event->type() == QEvent::FocusIn) {
      if (field == QLatin1String("CODIGO_PRODUTO")) form_.DBEdit4Enter();
      if (field == QLatin1String("SEQUENCIAL_PEDIDO")) form_.edtPedidoEnter();
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
      bool clicked = false;
      run([&] { clicked = form_.pressionaF3(field); });
      // F3 is consumed only when the form reports that it acted; otherwise the key goes on to the
      // template's filter.
      if (clicked) return true;
    }
  }
  return DetailView::eventFilter(watched, event);
}

void ItemEditorView::showEvent(QShowEvent* event) {
  DetailView::showEvent(event);
  // Values and looks are rendered again on show, then the size is fixed, because which panels are
  // visible changes the layout's size.
  refreshFields();
  renderLooks();
  fixSizeToLayout();
}

}  // namespace pcp::editors::item
