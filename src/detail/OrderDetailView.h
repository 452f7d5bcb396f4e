#pragma once
// The order detail form's dialog: the header's editors bound to the
// scheduling screen's row, the extra tool-bar commands (each runs the form's
// runCommand) and the page control with one page per DetailPage, holding
// the plugged page's own widget. It renders what OrderDetailForm decides
// (controls(), pages(), paginaAtiva()) and forwards every click, field exit
// and tab change; it holds no rule.

#include <QHash>
#include <QStringList>
#include <array>

#include "detail/OrderDetailForm.h"
#include "framework/detail/DetailView.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace pcp::detail {

class OrderDetailView : public framework::DetailView {
  Q_OBJECT

 public:
  explicit OrderDetailView(OrderDetailForm& form, QWidget* parent = nullptr);
  ~OrderDetailView() override;

  OrderDetailForm& orderForm() const { return form_; }
  // The editor of a header field (null for none).
  QWidget* editorOf(const QString& field) const { return editors_.value(field.toUpper()); }
  QWidget* page(DetailPage page) const { return pages_[size_t(page)]; }
  QTabWidget* pageControl() const { return pageControl_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The header field an editor writes (a dynamic property of the editor).
  static constexpr const char* kFieldProperty = "pcpHeaderField";

  void buildHeader();  // OrderDetailViewHeader.cpp
  void buildToolBar();
  void buildPages();
  void retranslate();
  QLineEdit* addFieldEditor(const QString& field, const QString& name);
  QLabel* addFieldText(const QString& field, const QString& name);
  bool writeEditor(QWidget* editor);
  void refreshField(const QString& field);
  void refreshFields();
  void renderLooks();
  void renderOperacoes();
  void renderPages();

  OrderDetailForm& form_;
  QHash<QString, QWidget*> editors_;   // field -> editor
  QHash<QString, QLabel*> texts_;      // field -> DBText
  QHash<QString, QLabel*> captions_;   // object name -> caption label
  QButtonGroup* operacao_ = nullptr;
  QWidget* operacaoBox_ = nullptr;
  QPlainTextEdit* justificativa_ = nullptr;
  std::array<QCheckBox*, 4> turnos_{};
  QCheckBox* loteAbate_ = nullptr;
  QLabel* situacao_ = nullptr;
  QLabel* encerramento_ = nullptr;
  QLabel* fechamento_ = nullptr;
  QLabel* usuarioFechamento_ = nullptr;
  QTabWidget* pageControl_ = nullptr;
  std::array<QWidget*, kDetailPageCount> pages_{};
  QStringList shownTabs_;  // the tabs as last rendered (name=caption)
  int fieldChangedHandler_ = 0;
  db::Dataset* watched_ = nullptr;
  bool rendering_ = false;
};

}  // namespace pcp::detail
