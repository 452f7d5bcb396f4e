// The copy dialog on screen: a TFilter5 with the origin, the four dates, the
// line and the copy options. It writes what the person types into the
// headless form, runs the form's handlers under the command guard and shows
// the form's values, enabling and focus again whenever the form changes.
// OK closes the dialog only when the form made the copy.

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "copy/CopyDialog.h"
#include "framework/dialogs/DialogTemplates.h"
#include "module/CommandGuard.h"
#include "module/DateText.h"

namespace pcp::copy {

namespace {

// Widget side of CopyDialog. It holds a reference to the form and never owns it, and keeps no
// state of its own beyond the widgets and the re-entrancy flag. Every value shown is read back
// from the form in render().
class CopyDialogView : public framework::TFilter5 {
  Q_DECLARE_TR_FUNCTIONS(pcp::copy::CopyDialogView)

 public:
  // Builds five grid rows (origin, two rows of dates, line, options) and wires each editor exit
  // and button to a form handler through run(). It ends with retranslate() and render(), so the
  // first paint already shows the form's values.
  CopyDialogView(CopyDialog& form, db::Connection connection, ui::Interaction& interaction, QWidget* parent)
      : TFilter5(parent), form_(form), guard_(std::move(connection), interaction) {
    setObjectName(form.formName());
    auto* grid = new QGridLayout;
    body()->addLayout(grid);

    origemLabel_ = new QLabel(this);
    origem_ = lineEdit(controls::kEdOrdemOrigem, 10);
    // With the validator, QLineEdit emits editingFinished only for acceptable input, so numberOf
    // sees digits within int range or empty text.
    origem_->setValidator(new QIntValidator(0, 2147483647, origem_));
    ordemButton_ = searchButton(QStringLiteral("b_ordem"));
    descricaoOrdem_ = new QLabel(this);
    descricaoOrdem_->setObjectName(QStringLiteral("lbDescricaoOrdem"));
    descricaoOrdem_->setWordWrap(true);
    descricaoOrdem_->setMinimumWidth(260);
    grid->addWidget(origemLabel_, 0, 0);
    grid->addWidget(origem_, 0, 1);
    grid->addWidget(ordemButton_, 0, 2);
    grid->addWidget(descricaoOrdem_, 0, 3, 1, 3);

    producaoLabel_ = new QLabel(this);
    producao_ = dateEdit(QStringLiteral("AdrockDateTimeEdit1"));
    abateLabel_ = new QLabel(this);
    abate_ = dateEdit(QStringLiteral("AdrockDateTimeEdit2"));
    grid->addWidget(producaoLabel_, 1, 0);
    grid->addWidget(producao_, 1, 1, 1, 2);
    grid->addWidget(abateLabel_, 1, 3);
    grid->addWidget(abate_, 1, 4, 1, 2);

    programacaoLabel_ = new QLabel(this);
    programacao_ = dateEdit(QStringLiteral("AdrockDateTimeEdit3"));
    etiquetaLabel_ = new QLabel(this);
    etiqueta_ = dateEdit(QStringLiteral("dedtDataEtiqueta"));
    grid->addWidget(programacaoLabel_, 2, 0);
    grid->addWidget(programacao_, 2, 1, 1, 2);
    grid->addWidget(etiquetaLabel_, 2, 3);
    grid->addWidget(etiqueta_, 2, 4, 1, 2);

    linhaLabel_ = new QLabel(this);
    linha_ = lineEdit(controls::kEdLinhaProducao, 10);
    linha_->setValidator(new QIntValidator(0, 2147483647, linha_));
    linhaButton_ = searchButton(QStringLiteral("b_linha"));
    descricaoLinha_ = new QLabel(this);
    descricaoLinha_->setObjectName(QStringLiteral("lbDescricaoLinha"));
    grid->addWidget(linhaLabel_, 3, 0);
    grid->addWidget(linha_, 3, 1);
    grid->addWidget(linhaButton_, 3, 2);
    grid->addWidget(descricaoLinha_, 3, 3, 1, 3);

    materiaPrima_ = new QCheckBox(this);
    materiaPrima_->setObjectName(controls::kCbxCopiarMateriaPrima);
    maisDeUma_ = new QCheckBox(this);
    maisDeUma_->setObjectName(QStringLiteral("chkCopiarMaisDeUmaOP"));
    quantidadeLabel_ = new QLabel(this);
    quantidade_ = new QSpinBox(this);
    quantidade_->setObjectName(QStringLiteral("edtQuantidade"));
    quantidade_->setRange(1, 999);
    grid->addWidget(materiaPrima_, 4, 0, 1, 2);
    grid->addWidget(maisDeUma_, 4, 3);
    grid->addWidget(quantidadeLabel_, 4, 4);
    grid->addWidget(quantidade_, 4, 5);
    origemLabel_->setBuddy(origem_);
    producaoLabel_->setBuddy(producao_);
    abateLabel_->setBuddy(abate_);
    programacaoLabel_->setBuddy(programacao_);
    etiquetaLabel_->setBuddy(etiqueta_);
    linhaLabel_->setBuddy(linha_);
    quantidadeLabel_->setBuddy(quantidade_);

    // Each exit writes the editor's text into the form before calling the form's exit handler, so
    // the handler works on the value just typed.
    connect(origem_, &QLineEdit::editingFinished, this, [this] { run([this] { writeOrigem(); form_.EdOrdemOrigemExit(); }); });
    connect(linha_, &QLineEdit::editingFinished, this, [this] { run([this] { writeLinha(); form_.EdLinhaProducaoExit(); }); });
    connect(programacao_, &QLineEdit::editingFinished, this,
            [this] { run([this] { writeDates(); form_.AdrockDateTimeEdit3Exit(); }); });
    // The other three dates have no handler of their own; their exit only writes all dates back.
    for (QLineEdit* date : {producao_, abate_, etiqueta_}) {
      connect(date, &QLineEdit::editingFinished, this, [this] { run([this] { writeDates(); }); });
    }
    connect(ordemButton_, &QToolButton::clicked, this, [this] { run([this] { form_.b_ordemClick(); }); });
    connect(linhaButton_, &QToolButton::clicked, this, [this] { run([this] { form_.b_linhaClick(); }); });
    // Check box and spin box changes go straight to the form setters, outside run() and the guard.
    // Only the several-copies box re-renders, since render() reads the quantity's visibility from
    // the form.
    connect(materiaPrima_, &QCheckBox::toggled, this, [this](bool on) { form_.setCopiarMateriaPrima(on); });
    connect(maisDeUma_, &QCheckBox::toggled, this, [this](bool on) {
      form_.setMaisDeUmaCopia(on);
      render();
    });
    connect(quantidade_, &QSpinBox::valueChanged, this, [this](int n) { form_.setQuantidade(n); });
    // Values the form changes on its own, outside a handler run here, reach the widgets through
    // this signal.
    connect(&form_, &CopyDialog::changed, this, [this] { render(); });
    // F3 on these two editors opens their searches (see eventFilter).
    origem_->installEventFilter(this);
    linha_->installEventFilter(this);
    retranslate();
    render();
  }

  // Accepting writes every widget into the form and runs the OK handler under the guard. Rejecting
  // closes at once, with nothing written.
  void done(int result) override {
    if (result == QDialog::Accepted) {
      writeAll();
      run([this] { form_.B_OKClick(); });
      if (!form_.isAccepted()) return;  // a check stopped it or the copy failed: stay open
    }
    TFilter5::done(result);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TFilter5::changeEvent(event);
  }

  // F3 is swallowed on every watched widget, but only the origin and line editors install this
  // filter, so each opens its own search. Other keys go on to TFilter5.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
      if (watched == origem_) run([this] { form_.b_ordemClick(); });
      if (watched == linha_) run([this] { form_.b_linhaClick(); });
      return true;
    }
    return TFilter5::eventFilter(watched, event);
  }

 private:
  QLineEdit* lineEdit(const QString& name, int characters) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Room for the given digits plus two. For example, ten characters give twelve zero widths.
    edit->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (characters + 2));
    return edit;
  }

  QLineEdit* dateEdit(const QString& name) {
    QLineEdit* edit = lineEdit(name, 10);
    // Each 9 requires a digit, so editingFinished fires only once all eight digits are in. A
    // cleared date reaches the form at the next writeDates() or on OK.
    edit->setInputMask(QStringLiteral("99/99/9999;_"));
    // At least the width of a full masked date plus one digit.
    edit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    return edit;
  }

  QToolButton* searchButton(const QString& name) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    return button;
  }

  void retranslate() {
    setWindowTitle(tr("Copiar Ordem Produção..."));
    origemLabel_->setText(tr("Ordem Produção Origem"));
    producaoLabel_->setText(tr("Data Produção"));
    abateLabel_->setText(tr("Data Abate"));
    programacaoLabel_->setText(tr("Programação"));
    etiquetaLabel_->setText(tr("Data Etiqueta"));
    linhaLabel_->setText(tr("Linha"));
    materiaPrima_->setText(tr("Copiar Matéria-Prima"));
    maisDeUma_->setText(tr("Mais de uma Cópia"));
    quantidadeLabel_->setText(tr("Quantidade"));
    ordemButton_->setToolTip(tr("Pesquisar (F3)"));
    linhaButton_->setToolTip(tr("Pesquisar (F3)"));
  }

  // An empty masked editor reads "//", which is no date either.
  static QDate dateOf(const QLineEdit* edit) { return module::dateFromText(edit->text()); }

  // Trims and parses as a 64-bit integer; empty or non-numeric text gives nullopt.
  static std::optional<qlonglong> numberOf(const QLineEdit* edit) {
    bool ok = false;
    const qlonglong value = edit->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
  }

  void writeOrigem() { form_.setOrdemOrigemValue(numberOf(origem_)); }
  void writeLinha() { form_.setLinha(numberOf(linha_)); }
  void writeDates() {
    // While the production date is disabled the editor's text is not written, so the form keeps
    // its own value.
    if (producao_->isEnabled()) form_.setDataProducao(dateOf(producao_));
    form_.setDataAbate(dateOf(abate_));
    form_.setDataProgramacao(dateOf(programacao_));
    form_.setDataEtiqueta(dateOf(etiqueta_));
  }
  void writeAll() {
    // A hidden origin editor is not written over the form's origin. Everything else is written
    // before OK so values typed without leaving the editor count.
    if (origem_->isVisible()) writeOrigem();
    writeLinha();
    writeDates();
    form_.setCopiarMateriaPrima(materiaPrima_->isChecked());
    form_.setQuantidade(quantidade_->value());
  }

  void run(const std::function<void()>& command) {
    if (running_) return;  // a box a handler shows takes the focus: no second handler meanwhile
    running_ = true;
    // render() follows each command, so the widgets show whatever the handler changed in the form.
    guard_.run(command);
    running_ = false;
    render();
  }

  void render() {
    // Blocks the signals that feed the form setters, so filling the widgets does not loop back
    // into the form. The date editors are not blocked: setText emits no editingFinished.
    const QSignalBlocker blockOrigem(origem_), blockLinha(linha_), blockMateria(materiaPrima_), blockMais(maisDeUma_),
        blockQuantidade(quantidade_);
    for (QWidget* w : std::initializer_list<QWidget*>{origemLabel_, origem_, ordemButton_, descricaoOrdem_}) {
      // The order description stays visible even while the origin label, editor and button are
      // hidden.
      w->setVisible(form_.origemVisible() || w == descricaoOrdem_);
    }
    descricaoOrdem_->setText(form_.descricaoOrdem());
    origem_->setText(form_.ordemOrigem() ? QString::number(*form_.ordemOrigem()) : QString());
    producao_->setText(module::dateText(form_.dataProducao()));
    producao_->setEnabled(form_.dataProducaoEnabled());
    abate_->setText(module::dateText(form_.dataAbate()));
    programacao_->setText(module::dateText(form_.dataProgramacao()));
    etiqueta_->setText(module::dateText(form_.dataEtiqueta()));
    linha_->setText(form_.linha() ? QString::number(*form_.linha()) : QString());
    descricaoLinha_->setText(form_.descricaoLinha());
    materiaPrima_->setChecked(form_.copiarMateriaPrima());
    maisDeUma_->setChecked(form_.maisDeUmaCopia());
    quantidade_->setValue(form_.quantidade());
    quantidadeLabel_->setVisible(form_.quantidadeVisible());
    quantidade_->setVisible(form_.quantidadeVisible());
    // The form names its focused control by object name. Focus moves only to a visible control
    // that lacks it, which avoids extra focus changes that would end an edit and fire
    // editingFinished.
    if (QWidget* focused = findChild<QWidget*>(form_.focusedControl())) {
      if (focused->isVisible() && focused != focusWidget()) focused->setFocus();
    }
  }

  // Bound to the CopyDialog that created the view in createDialog().
  CopyDialog& form_;
  module::CommandGuard guard_;
  // True only while run() executes a command.
  bool running_ = false;
  QLabel* origemLabel_ = nullptr;
  QLineEdit* origem_ = nullptr;
  QToolButton* ordemButton_ = nullptr;
  QLabel* descricaoOrdem_ = nullptr;
  QLabel* producaoLabel_ = nullptr;
  QLineEdit* producao_ = nullptr;
  QLabel* abateLabel_ = nullptr;
  QLineEdit* abate_ = nullptr;
  QLabel* programacaoLabel_ = nullptr;
  QLineEdit* programacao_ = nullptr;
  QLabel* etiquetaLabel_ = nullptr;
  QLineEdit* etiqueta_ = nullptr;
  QLabel* linhaLabel_ = nullptr;
  QLineEdit* linha_ = nullptr;
  QToolButton* linhaButton_ = nullptr;
  QLabel* descricaoLinha_ = nullptr;
  QCheckBox* materiaPrima_ = nullptr;
  QCheckBox* maisDeUma_ = nullptr;
  QLabel* quantidadeLabel_ = nullptr;
  QSpinBox* quantidade_ = nullptr;
};

}  // namespace

// The view is built over this form and gets the form's connection and interaction for its command
// guard; the caller owns the returned dialog.
std::unique_ptr<QDialog> CopyDialog::createDialog(QWidget* parent) {
  return std::make_unique<CopyDialogView>(*this, connection_, interaction_, parent);
}

}  // namespace pcp::copy
