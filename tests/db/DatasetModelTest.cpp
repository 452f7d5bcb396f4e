// The table model grids use: what it shows and how grid edits reach the dataset.

#include <gtest/gtest.h>

#include "DatasetFixture.h"
#include "db/DatasetModel.h"

namespace {

using namespace pcp::db;

class DatasetModelTest : public pcp::test::DatasetFixture {
 protected:
  // ID is made read-only and the model is built before open, so the model must pick up the open's
  // rows itself; errors the model reports as exception_ptr are rethrown here only to keep their
  // message.
  void SetUp() override {
    DatasetFixture::SetUp();
    products_->setFieldReadOnly(QStringLiteral("ID"), true);
    model_ = std::make_unique<DatasetModel>(*products_);
    QObject::connect(model_.get(), &DatasetModel::errorRaised, [this](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        errors_ << QString::fromUtf8(e.what());
      }
    });
    products_->open();
  }

  QModelIndex cell(int row, const char* field) { return model_->index(row, model_->columnOf(QString::fromLatin1(field))); }

  std::unique_ptr<DatasetModel> model_;
  QStringList errors_;
};

TEST_F(DatasetModelTest, ShowsTheVisibleDeclaredFieldsFormatted) {
  // Only declared fields become columns, in declared order, so QUANTIDADE is column 2, with its
  // caption as the header and its name under FieldNameRole.
  ASSERT_EQ(model_->columnCount(), 5);  // OBSERVACAO was not declared
  EXPECT_EQ(model_->rowCount(), 4);
  EXPECT_EQ(model_->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Quantidade"));
  EXPECT_EQ(model_->headerData(2, Qt::Horizontal, DatasetModel::FieldNameRole).toString(), QStringLiteral("QUANTIDADE"));

  const struct {
    int row;
    const char* field;
    int role;
    QVariant expected;
  } cases[] = {
      {0, "QUANTIDADE", Qt::DisplayRole, QStringLiteral("1.234,56")},
      {0, "QUANTIDADE", Qt::EditRole, 1234.56},
      {0, "QUANTIDADE", Qt::TextAlignmentRole, QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter)},
      {2, "QUANTIDADE", Qt::DisplayRole, QString()},
      {0, "DATA_PRODUCAO", Qt::DisplayRole, QStringLiteral("05/03/2024")},
      {0, "DATA_PRODUCAO", Qt::EditRole, QDate(2024, 3, 5)},
      {0, "ATIVO", Qt::CheckStateRole, Qt::Checked},
      {1, "ATIVO", Qt::CheckStateRole, Qt::Unchecked},
      {0, "ATIVO", Qt::DisplayRole, QVariant()},
      {0, "DESCRICAO", Qt::CheckStateRole, QVariant()},
      {0, "DESCRICAO", Qt::TextAlignmentRole, QVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " role " + std::to_string(c.role));
    const QVariant shown = model_->data(cell(c.row, c.field), c.role);
    // Check states and alignments are compared as int and as Qt::Alignment, so the variant types
    // the model picks need not match the expected ones exactly.
    if (c.role == Qt::CheckStateRole && c.expected.isValid()) {
      EXPECT_EQ(shown.toInt(), c.expected.toInt());
    } else if (c.role == Qt::TextAlignmentRole && c.expected.isValid()) {
      EXPECT_EQ(shown.value<Qt::Alignment>(), c.expected.value<Qt::Alignment>());
    } else {
      EXPECT_EQ(shown, c.expected);
    }
  }

  // A format set after the open shows at once.
  products_->setDisplayFormat(QStringLiteral("QUANTIDADE"), QStringLiteral(",0"));
  // The ',0' format rounds to no decimals with a dot between thousands: 1234.56 shows as 1.235.
  EXPECT_EQ(model_->data(cell(0, "QUANTIDADE")).toString(), QStringLiteral("1.235"));
}

TEST_F(DatasetModelTest, OnlyDeclaredEditableColumnsOfAnEditableDatasetAreEditable) {
  EXPECT_TRUE(model_->flags(cell(0, "DESCRICAO")) & Qt::ItemIsEditable);
  EXPECT_FALSE(model_->flags(cell(0, "ID")) & Qt::ItemIsEditable);
  EXPECT_TRUE(model_->flags(cell(0, "ATIVO")) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(model_->setData(cell(0, "ID"), 99));

  // A dataset with no update object: even its one declared column, DESCRICAO at column 0, is not
  // editable. It is declared before the model, so the model is destroyed first at scope end.
  Dataset readOnly(connection_, productSql());
  readOnly.addField({QStringLiteral("DESCRICAO")});
  DatasetModel readOnlyModel(readOnly);
  readOnly.open();
  EXPECT_FALSE(readOnlyModel.flags(readOnlyModel.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(DatasetModelTest, TickingAFlagTogglesItThroughTheDataset) {
  QList<QString> changed;
  products_->fieldChanged.add([&](Dataset&, const QString& field) { changed << field; });
  // Unticking row 0 goes through the dataset: it enters Edit, ATIVO becomes 0, and fieldChanged
  // fires once, for ATIVO.
  ASSERT_TRUE(model_->setData(cell(0, "ATIVO"), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(products_->state(), DatasetState::Edit);
  EXPECT_EQ(products_->fieldValue(QStringLiteral("ATIVO")), QVariant(0));
  EXPECT_EQ(model_->data(cell(0, "ATIVO"), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
  EXPECT_EQ(changed, QList<QString>{QStringLiteral("ATIVO")});

  // Ticking another row posts this one first; with immediate post it is posted too.
  model_->setPostImmediately(true);
  // Moving to row 1 posts row 0, and immediate post then posts the new tick as well. The dataset
  // ends in Browse with both rows Modified, and row 1's ATIVO goes from 0 to 1.
  ASSERT_TRUE(model_->setData(cell(1, "ATIVO"), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(products_->state(), DatasetState::Browse);
  EXPECT_EQ(products_->updateStatus(0), UpdateStatus::Modified);
  EXPECT_EQ(products_->updateStatus(1), UpdateStatus::Modified);
  EXPECT_EQ(products_->integer(QStringLiteral("ATIVO")), 1);
}

TEST_F(DatasetModelTest, TypedTextIsReadAsPtBrAndBadTextIsRefused) {
  // Text is read the pt-BR way: a dot for thousands, a comma for decimals, and the day before the
  // month.
  ASSERT_TRUE(model_->setData(cell(1, "QUANTIDADE"), QStringLiteral("1.234,5")));
  EXPECT_EQ(products_->number(QStringLiteral("QUANTIDADE")), 1234.5);
  ASSERT_TRUE(model_->setData(cell(1, "DATA_PRODUCAO"), QStringLiteral("05/03/2024")));
  EXPECT_EQ(products_->date(QStringLiteral("DATA_PRODUCAO")), QDate(2024, 3, 5));

  // Each refusal returns false and raises errorRaised, whose messages SetUp collects in errors_.
  EXPECT_FALSE(model_->setData(cell(1, "QUANTIDADE"), QStringLiteral("doze")));
  EXPECT_FALSE(model_->setData(cell(1, "DATA_PRODUCAO"), QStringLiteral("31/02/2027")));
  // Named by the column's header, the row still in edit with what it had.
  EXPECT_EQ(errors_, (QStringList{QStringLiteral("Quantidade: 'doze' não é um número válido."),
                                  QStringLiteral("Produção: '31/02/2027' não é uma data válida.")}));
  EXPECT_EQ(products_->number(QStringLiteral("QUANTIDADE")), 1234.5);
  EXPECT_EQ(products_->date(QStringLiteral("DATA_PRODUCAO")), QDate(2024, 3, 5));
  EXPECT_EQ(products_->state(), DatasetState::Edit);
}

TEST_F(DatasetModelTest, FollowsTheDatasetsRowsValuesAndPosition) {
  int inserted = 0, removed = 0, resets = 0;
  QList<int> changedRows, currentRows;
  QObject::connect(model_.get(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
  QObject::connect(model_.get(), &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
  QObject::connect(model_.get(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(model_.get(), &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& topLeft) { changedRows << topLeft.row(); });
  QObject::connect(model_.get(), &DatasetModel::currentRowChanged, [&](int row) { currentRows << row; });

  // Trace of the current row: moveTo gives 2; append adds row 4 and moves there; the edit signals
  // dataChanged for row 4; cancel removes that row and returns to 2; remove deletes row 2 and
  // stays at 2, now ID 4; close resets the model and reports -1.
  products_->moveTo(2);
  products_->append();
  EXPECT_EQ(model_->rowCount(), 5);
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Cupim"));
  EXPECT_EQ(model_->data(model_->index(4, model_->columnOf(QStringLiteral("DESCRICAO")))).toString(),
            QStringLiteral("Cupim"));
  products_->cancel();
  products_->remove();
  EXPECT_EQ(model_->rowCount(), 3);
  products_->close();
  EXPECT_EQ(model_->rowCount(), 0);

  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(removed, 2);  // the cancelled insert and the delete
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(changedRows, QList<int>{4});
  EXPECT_EQ(currentRows, (QList<int>{2, 4, 2, 2, -1}));
}

TEST_F(DatasetModelTest, APickedRowThatCannotBeReachedLeavesTheViewOnTheDatasetsRow) {
  products_->beforePost.add([](Dataset&) { throw std::runtime_error("Informe a quantidade."); });
  QList<int> currentRows;
  QObject::connect(model_.get(), &DatasetModel::currentRowChanged, [&](int row) { currentRows << row; });
  products_->edit();
  products_->setFieldValue(QStringLiteral("QUANTIDADE"), 3);
  // Leaving row 0 must post it, and beforePost refuses. The dataset stays on row 0, and the model
  // signals row 0 again so the view follows.
  model_->setCurrentRow(2);
  EXPECT_EQ(products_->currentRow(), 0);
  EXPECT_EQ(errors_, QStringList{QStringLiteral("Informe a quantidade.")});
  EXPECT_EQ(currentRows, QList<int>{0});
}

TEST_F(DatasetModelTest, OutlivingItsDatasetIsSafe) {
  // The dataset is destroyed while the model lives on; the model then reports no rows, no columns
  // and a null dataset.
  products_.reset();
  EXPECT_EQ(model_->rowCount(), 0);
  EXPECT_EQ(model_->columnCount(), 0);
  EXPECT_EQ(model_->dataset(), nullptr);
}

}  // namespace
