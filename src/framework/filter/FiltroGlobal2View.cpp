// The filter dialog on screen: one line of editors per criterion, a navigator
// to add and remove criteria, OK and Cancel. Every edit goes straight to the
// headless TF_FiltroGlobal2, which decides what each cell may hold.

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/filter/FiltroGlobal2.h"

namespace pcp::framework {

namespace {

// ColumnCount is the number of grid columns, because it follows the last real column.
enum Column { ColConector, ColCampo, ColOperador, ColValor1, ColValor2, ColumnCount };

// The operators' and connectors' names as the person reads them; the form
// keeps and compares the values themselves.
[[maybe_unused]] const char* const kFilterWords[] = {
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "CONTENDO"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "DENTRO"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "DIFERENTE"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "ENTRE"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "FINALIZADO"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "IGUAL"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "INICIADO"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "MAIOR"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "MAIOR IGUAL"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "MENOR"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "MENOR IGUAL"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "NULO"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "E"),
    QT_TRANSLATE_NOOP("pcp::framework::FiltroGlobal2View", "OU"),
};

// Holds no criteria of its own. Each widget reads the form's rows when built and writes every
// change back through the form's setters.
class FiltroGlobal2View : public QDialog {
  // Without moc: the texts' context is the one lupdate files them under.
  Q_DECLARE_TR_FUNCTIONS(pcp::framework::FiltroGlobal2View)

 public:
  // The form is kept by reference and must outlive the dialog.
  FiltroGlobal2View(TF_FiltroGlobal2& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(QStringLiteral("TF_FiltroGlobal2"));
    setWindowTitle(tr("Filtro"));
    auto* layout = new QVBoxLayout(this);
    // The dialog sizes itself to its contents, so it grows and shrinks as rows are added or
    // removed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("Critério de Seleção"), this));

    grid_ = new QTableWidget(0, ColumnCount, this);
    grid_->setObjectName(QStringLiteral("DBCtrlGrid1"));
    grid_->setHorizontalHeaderLabels({QString(), tr("Campo"), tr("Operador"), tr("Valor"), tr("Valor")});
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setMinimumWidth(640);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(grid_);

    auto* navigator = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("+"), this);
    add->setObjectName(QStringLiteral("DBNavigator1_Insert"));
    auto* remove = new QPushButton(QStringLiteral("-"), this);
    remove->setObjectName(QStringLiteral("DBNavigator1_Delete"));
    navigator->addWidget(add);
    navigator->addWidget(remove);
    navigator->addStretch();
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("B_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancela"), this);
    cancel->setObjectName(QStringLiteral("B_Cancela"));
    navigator->addWidget(ok);
    navigator->addWidget(cancel);
    layout->addLayout(navigator);

    // Rebuilds the whole grid, then moves the current cell to the new row's field column.
    connect(add, &QPushButton::clicked, this, [this] {
      const int row = form_.addCriterio();
      rebuild();
      grid_->setCurrentCell(row, ColCampo);
    });
    // When no row is current, currentRow() is -1 and the form ignores it. The rebuild is needed
    // even after a removal because every widget's handlers hold their row index, and later rows
    // move up by one.
    connect(remove, &QPushButton::clicked, this, [this] {
      form_.removeCriterio(grid_->currentRow());
      rebuild();
    });
    // OK only closes the dialog as accepted. The criteria are checked afterwards by Filtro, not
    // here.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    rebuild();
  }

 private:
  // On a combo that is not editable, a current text that is in no item changes nothing, and the
  // first item stays shown.
  QComboBox* combo(const QStringList& items, const QString& current, bool editable) {
    auto* box = new QComboBox(grid_);
    box->addItems(items);
    box->setEditable(editable);
    box->setCurrentText(current.trimmed());
    return box;
  }

  // A choice among the form's values, each shown in the session's language.
  QComboBox* wordCombo(const QStringList& values, const QString& current) {
    auto* box = new QComboBox(grid_);
    // Shows the translated word and keeps the untranslated value as item data. The form therefore
    // stores "E" or "IGUAL" whatever language is on screen.
    for (const QString& value : values) box->addItem(tr(value.toUtf8().constData()), value);
    // An unknown or empty value gives findData -1, which is raised to 0, so the first word is
    // shown.
    box->setCurrentIndex(std::max(0, box->findData(current.trimmed())));
    return box;
  }

  // Builds fresh widgets for every row. setCellWidget deletes the widget it replaces, so old
  // editors and their connections go with them.
  void rebuild() {
    const auto& criterios = form_.criterios();
    // Shrinking the row count drops the surplus rows left from before a removal.
    grid_->setRowCount(int(criterios.size()));
    for (int row = 0; row < criterios.size(); ++row) {
      const Criterio& c = criterios.at(row);
      auto* conector = wordCombo(filterConnectors(), c.conector);
      auto* campo = combo(form_.campos(), c.campo, false);
      auto* op = wordCombo(filterOperators(), c.operador);
      auto* valor1 = new QLineEdit(c.valor1, grid_);
      auto* valor2 = new QLineEdit(c.valor2, grid_);
      // Caps typing at 40 characters per value; text set from the form is not cut.
      valor1->setMaxLength(40);
      valor2->setMaxLength(40);
      grid_->setCellWidget(row, ColConector, conector);
      grid_->setCellWidget(row, ColCampo, campo);
      grid_->setCellWidget(row, ColOperador, op);
      grid_->setCellWidget(row, ColValor1, valor1);
      grid_->setCellWidget(row, ColValor2, valor2);
      // The signal is connected only after the current index was set, so building the grid never
      // writes back to the form.
      connect(conector, &QComboBox::currentIndexChanged, this,
              [this, row, conector] { form_.setConector(row, conector->currentData().toString()); });
      connect(campo, &QComboBox::currentTextChanged, this, [this, row](const QString& t) { form_.setCampo(row, t); });
      // setOperador may clear one or both values; showValues then shows the cleared text and the
      // new editability.
      connect(op, &QComboBox::currentIndexChanged, this, [this, row, op] {
        form_.setOperador(row, op->currentData().toString());
        showValues(row);
      });
      // textEdited fires only for the person's typing, not for setText. The text written by
      // showValues therefore does not loop back into the form.
      connect(valor1, &QLineEdit::textEdited, this, [this, row](const QString& t) { form_.setValor1(row, t); });
      connect(valor2, &QLineEdit::textEdited, this, [this, row](const QString& t) { form_.setValor2(row, t); });
      // Each new row's value editors start read-only where its operator does not use them.
      showValues(row);
    }
  }

  // The values as the form holds them, editable only where the operator uses them.
  void showValues(int row) {
    // Fetched again from the form, because setOperador may just have changed the row.
    const Criterio& c = form_.criterios().at(row);
    const auto show = [this, row](int column, const QString& text, bool editable) {
      auto* edit = static_cast<QLineEdit*>(grid_->cellWidget(row, column));
      // Skips setText when the text is unchanged, so the editor keeps its cursor position.
      if (edit->text() != text) edit->setText(text);
      // A read-only editor still shows a value the form holds, for example valor2 left over from a
      // row loaded with setCriterios.
      edit->setReadOnly(!editable);
      edit->setCursor(editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    };
    show(ColValor1, c.valor1, form_.valor1Editavel(row));
    show(ColValor2, c.valor2, form_.valor2Editavel(row));
  }

  TF_FiltroGlobal2& form_;
  QTableWidget* grid_ = nullptr;
};

}  // namespace

// The form builds a fresh view each time it is asked; the caller owns it.
std::unique_ptr<QDialog> TF_FiltroGlobal2::createDialog(QWidget* parent) {
  return std::make_unique<FiltroGlobal2View>(*this, parent);
}

}  // namespace pcp::framework
