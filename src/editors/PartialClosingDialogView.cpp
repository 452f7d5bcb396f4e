// The partial closing dialog on screen: the kind of closing, its date, the
// "&Encerrar" button and the list of the order's closings with its delete
// button. Each click runs in the command guard: a refusal of the host is
// shown and the dialog stays open.

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "db/Dataset.h"
#include "db/DatasetModel.h"
#include "editors/PartialClosingDialog.h"
#include "framework/dialogs/DialogTemplates.h"
#include "module/CommandGuard.h"

namespace pcp::editors {

namespace {

// The list's captions, whatever the host's dataset calls its fields.
class ClosingListCaptions : public QIdentityProxyModel {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::PartialClosingDialogView)

 public:
  // Wraps the dataset model without changing rows or data; only horizontal captions differ.
  ClosingListCaptions(db::DatasetModel& source, QObject* parent) : QIdentityProxyModel(parent), source_(source) {
    setSourceModel(&source);
  }
  // The five host fields the grid keeps visible, in the same order as the captions in headerData;
  // both lists must change together.
  static QStringList shownFields() {
    return {QStringLiteral("DATA_ENCERRAMENTO"), QStringLiteral("USUARIO_ENCERRAMENTO"), QStringLiteral("SITUACAO"),
            QStringLiteral("DATA_FECHAMENTO"), QStringLiteral("USUARIO_FECHAMENTO")};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
      const QStringList captions{tr("Data"), tr("Usuário"), tr("Produção"), tr("Data Fechamento"),
                                 tr("Usuário Fechamento")};
      // Captions are matched by field name, not by column: if the host's dataset puts SITUACAO in
      // column 7, column 7's header becomes Produção.
      const qsizetype shown = shownFields().indexOf(source_.fieldName(section));
      if (shown >= 0) return captions.at(shown);
    }
    // Any field outside the five, and every other role or orientation, keeps the source model's
    // header.
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

 private:
  db::DatasetModel& source_;
};

// The dialog for PartialClosingDialog: Encerrar on the toolbar, the closing type and date on top,
// and below them the host's closing list with its delete button.
class PartialClosingDialogView : public framework::TF_Single_Form5 {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::PartialClosingDialogView)

 public:
  PartialClosingDialogView(PartialClosingDialog& form, QWidget* parent)
      : TF_Single_Form5(parent), form_(form), guard_(form.connection(), form.interaction()) {
    setObjectName(form.formName());
    setWindowTitle(tr("Programação Ordem Produção - Encerramento"));
    auto* encerrar = new QToolButton(toolBar());
    encerrar->setObjectName(QStringLiteral("btnEncerrar"));
    encerrar->setText(tr("&Encerrar"));
    toolBar()->insertWidget(toolBar()->actions().constFirst(), encerrar);

    auto* tipo = new QGroupBox(tr("Produção"), this);
    tipo->setObjectName(QStringLiteral("rdgTipoEncerramento"));
    auto* tipoLayout = new QHBoxLayout(tipo);
    finalizado_ = new QRadioButton(tr("Finalizado"), tipo);
    auto* elaboracao = new QRadioButton(tr("Em Elaboração"), tipo);
    tipoLayout->addWidget(finalizado_);
    tipoLayout->addWidget(elaboracao);
    (form.tipoEncerramento() == QLatin1String("E") ? elaboracao : finalizado_)->setChecked(true);
    // The date edit is filled once from the form; the form only learns the edit's value again when
    // Encerrar is clicked.
    date_ = new QDateEdit(form.dataEncerramento(), this);
    date_->setObjectName(QStringLiteral("edtDataEncerramento"));
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date_->setCalendarPopup(true);
    auto* top = new QHBoxLayout;
    top->addWidget(tipo);
    auto* dateForm = new QFormLayout;
    dateForm->addRow(tr("Data Encerramento"), date_);
    top->addLayout(dateForm);
    body()->addLayout(top);

    auto* list = new QGroupBox(tr("Encerramentos"), this);
    auto* listLayout = new QVBoxLayout(list);
    auto* excluir = new QToolButton(list);
    excluir->setObjectName(QStringLiteral("btnExcluir"));
    excluir->setText(tr("Excluir"));
    excluir->setToolTip(tr("Exclui Item"));
    listLayout->addWidget(excluir, 0, Qt::AlignLeft);
    // The list reads the host's closing dataset itself, not a copy kept by the form.
    auto* model = new db::DatasetModel(form.host().Q_Encerramento(), this);
    auto* grid = new QTableView(list);
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setModel(new ClosingListCaptions(*model, this));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    const QStringList shown = ClosingListCaptions::shownFields();
    // Every column whose field is not among the five is hidden; this is decided once, from the
    // columns the model has when the view is built.
    for (int c = 0; c < model->columnCount(); ++c) grid->setColumnHidden(c, !shown.contains(model->fieldName(c)));
    grid->resizeColumnsToContents();
    listLayout->addWidget(grid);
    body()->addWidget(list, 1);

    connect(encerrar, &QToolButton::clicked, this, [this] {
      guard_.run([this] {
        // The radio buttons and the date reach the form only at click time, so btnEncerrarClick
        // reads what the user sees; no other signal copies them.
        form_.setTipoEncerramento(finalizado_->isChecked() ? QStringLiteral("F") : QStringLiteral("E"));
        form_.setDataEncerramento(date_->date());
        form_.btnEncerrarClick();
      });
    });
    // The host dataset's current row follows the grid's current row, so btnExcluirClick's delete
    // through the host acts on the row the user picked.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
              // An invalid index, as when the selection is cleared, leaves the dataset's row where
              // it was.
              if (current.isValid()) form_.host().Q_Encerramento().moveTo(current.row());
            });
    // The delete runs inside the guard like Encerrar, so a refusal leaves the dialog open.
    connect(excluir, &QToolButton::clicked, this, [this] { guard_.run([this] { form_.btnExcluirClick(); }); });
    resize(640, 400);
  }

 private:
  PartialClosingDialog& form_;
  module::CommandGuard guard_;
  // Only Finalizado is kept: when it is unchecked the type is 'E'.
  QRadioButton* finalizado_ = nullptr;
  QDateEdit* date_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> PartialClosingDialog::createDialog(QWidget* parent) {
  return std::make_unique<PartialClosingDialogView>(*this, parent);
}

}  // namespace pcp::editors
