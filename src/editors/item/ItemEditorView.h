#pragma once
// The item editor's dialog: the top panels (product, sales order, lot,
// process, quantity, customer order) and the pages "Detalhes" and
// "Parâmetros Adicionais", each control named after ItemEditorLooks.h and
// bound to its item field. It renders what ItemEditorForm decides
// (controls(), somenteLeitura()) and forwards every click, field exit and
// F3; it holds no rule.

#include <QHash>
#include <QList>
#include <QPair>
#include <functional>

#include "editors/item/ItemEditorForm.h"
#include "framework/detail/DetailView.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace pcp::editors::item {

class ItemEditorView : public framework::DetailView {
  Q_OBJECT

 public:
  explicit ItemEditorView(ItemEditorForm& form, QWidget* parent = nullptr);
  ~ItemEditorView() override;

  // The editor of an item field (null for none).
  QWidget* editorOf(const QString& field) const { return editors_.value(field.toUpper()); }
  QTabWidget* pages() const { return pages_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Options = QList<QPair<QString, QString>>;  // caption, value
  // The item field an editor writes (a dynamic property of the editor).
  static constexpr const char* kFieldProperty = "pcpItemField";

  // ItemEditorViewPages.cpp
  QWidget* buildTop();
  QWidget* buildDetalhes();
  QWidget* buildParametros();
  void retranslate();
  QLineEdit* edit(const QString& field, const QString& name, int width = 0);
  QLabel* text(const QString& field, const QString& name = {});
  QLabel* caption(const QString& name, QWidget* buddy = nullptr);
  QWidget* searchButton(const QString& name, void (ItemEditorForm::*click)());
  QCheckBox* check(const QString& field, const QString& name, std::function<void(bool)> click = {});
  QWidget* radios(const QString& field, const QString& name, const Options& options,
                  std::function<void(int)> click = {});
  QComboBox* combo(const QString& field, const QString& name);
  void addRow(QGridLayout* grid, int row, const QString& captionName, QWidget* editor, QWidget* button = nullptr,
              QWidget* description = nullptr);
  bool writeEditor(QWidget* editor);
  void writeValue(const QString& field, const QVariant& value);
  void refreshField(const QString& field);
  void refreshFields();
  void refreshCombos();
  void renderLooks();

  ItemEditorForm& form_;
  QHash<QString, QWidget*> editors_;                 // field -> editor
  QHash<QString, QLabel*> texts_;                    // field -> read-only text
  QHash<QString, QLabel*> captions_;                 // name -> caption
  QHash<QString, QButtonGroup*> radioGroups_;        // field -> its options
  QHash<QString, Options> radioOptions_;
  QLabel* dataValidade_ = nullptr;
  QCheckBox* modificarTara_ = nullptr;
  QTabWidget* pages_ = nullptr;
  db::Dataset* watched_ = nullptr;
  int fieldChangedHandler_ = 0;
  bool rendering_ = false;
  int aberturaMostrada_ = -1;  // the editor's opening the pages were last reset for
};

}  // namespace pcp::editors::item
