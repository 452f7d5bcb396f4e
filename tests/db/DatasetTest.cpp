// Reading, navigating, locating and calculating over a dataset.

#include <gtest/gtest.h>

#include "DatasetFixture.h"
#include "db/DbError.h"

#include <QSqlQuery>

namespace {

using namespace pcp::db;
using DatasetTest = pcp::test::DatasetFixture;

TEST_F(DatasetTest, OpenReadsEveryColumnInItsDeclaredType) {
  products_->open();
  ASSERT_EQ(products_->recordCount(), 4);
  EXPECT_EQ(products_->state(), DatasetState::Browse);
  // The declared type decides the read type: an Integer field comes back as LongLong and a Flag
  // field as Int.
  EXPECT_EQ(products_->fieldValue(QStringLiteral("ID")).metaType().id(), QMetaType::LongLong);
  EXPECT_EQ(products_->fieldValue(QStringLiteral("QUANTIDADE")), QVariant(1234.56));
  EXPECT_EQ(products_->date(QStringLiteral("DATA_PRODUCAO")), QDate(2024, 3, 5));
  EXPECT_EQ(products_->fieldValue(QStringLiteral("ATIVO")).metaType().id(), QMetaType::Int);
  EXPECT_EQ(products_->text(QStringLiteral("descricao")), QStringLiteral("Linguiça"));  // names any case
  // displayText applies the fixture's ',0.00' format, with a dot for thousands and a comma for
  // decimals.
  EXPECT_EQ(products_->displayText(QStringLiteral("QUANTIDADE")), QStringLiteral("1.234,56"));

  // An integer stored in a Number column still reads as a number.
  products_->moveTo(1);
  // Row 1 is Bacon, whose QUANTIDADE is stored as 10.
  EXPECT_EQ(products_->fieldValue(QStringLiteral("QUANTIDADE")).metaType().id(), QMetaType::Double);
  // Nulls stay Null (not 0) but keep their type.
  products_->moveTo(2);
  EXPECT_TRUE(products_->isNull(QStringLiteral("QUANTIDADE")));
  EXPECT_EQ(products_->fieldValue(QStringLiteral("QUANTIDADE")).metaType().id(), QMetaType::Double);

  // A column the owner did not declare is text, hidden.
  const int observation = products_->fieldIndex(QStringLiteral("OBSERVACAO"));
  ASSERT_GE(observation, 0);
  EXPECT_FALSE(products_->isDeclared(observation));
  EXPECT_EQ(products_->field(observation).type, FieldType::Text);
  EXPECT_FALSE(products_->field(observation).visible);
}

// NAO_EXISTE is declared, but the query selects only ID, so open throws and leaves the dataset
// closed.
TEST_F(DatasetTest, ADeclaredFieldTheQueryDoesNotReturnFailsTheOpen) {
  Dataset broken(connection_, QStringLiteral("SELECT ID FROM ZELTA_PCP.TESTE_PRODUTO"));
  broken.addField({QStringLiteral("NAO_EXISTE"), FieldType::Number});
  EXPECT_THROW(broken.open(), DatasetError);
  EXPECT_FALSE(broken.isOpen());
}

TEST_F(DatasetTest, NavigationWalksTheRowsAndReportsTheEnds) {
  products_->open();
  QList<qlonglong> walked;
  // Walks rows 0 to 3. The next() after row 3 sets eof but leaves the current row at 3, so there
  // is never a row past the end.
  for (products_->first(); !products_->eof(); products_->next()) walked << products_->integer(QStringLiteral("ID"));
  EXPECT_EQ(walked, (QList<qlonglong>{1, 2, 3, 4}));
  EXPECT_EQ(products_->currentRow(), 3);

  products_->prior();
  EXPECT_FALSE(products_->eof());
  EXPECT_EQ(products_->currentRow(), 2);
  products_->first();
  EXPECT_TRUE(products_->bof());
  products_->prior();
  EXPECT_TRUE(products_->bof());
  EXPECT_EQ(products_->currentRow(), 0);
  // last() sets eof while still on a readable row, ID 4; the rows are 0 to 3, so moveTo(4) throws.
  products_->last();
  EXPECT_TRUE(products_->eof());
  EXPECT_EQ(products_->integer(QStringLiteral("ID")), 4);
  EXPECT_THROW(products_->moveTo(4), DatasetError);
}

TEST_F(DatasetTest, ParametersFilterAndAnEmptyResultHasNoCurrentRow) {
  Dataset filtered(connection_, QStringLiteral("SELECT ID, DESCRICAO FROM ZELTA_PCP.TESTE_PRODUTO WHERE ATIVO = :ATIVO"));
  // Parameter names match in any case, with or without the colon. ATIVO = 1 holds for IDs 1 and 4,
  // hence two rows.
  filtered.setParam(QStringLiteral(":ativo"), 1);
  filtered.open();
  EXPECT_EQ(filtered.recordCount(), 2);
  EXPECT_EQ(filtered.param(QStringLiteral("ATIVO")), QVariant(1));

  filtered.setParam(QStringLiteral("ATIVO"), 7);
  filtered.reopen();
  // With no rows, bof and eof are both true, the current row is -1 and fields read as Null.
  EXPECT_TRUE(filtered.isEmpty());
  EXPECT_TRUE(filtered.eof());
  EXPECT_TRUE(filtered.bof());
  EXPECT_EQ(filtered.currentRow(), -1);
  EXPECT_TRUE(filtered.fieldValue(QStringLiteral("ID")).isNull());
}

TEST_F(DatasetTest, AfterScrollRunsWhenTheCurrentRowChanges) {
  QList<int> scrolledTo;
  products_->afterScroll.add([&](Dataset& d) { scrolledTo << d.currentRow(); });
  products_->open();
  products_->next();
  // open scrolls to 0 and next to 1; this moveTo(1) and the next() past the end change nothing;
  // last goes to 3. Hence {0, 1, 3}.
  products_->moveTo(1);  // already there
  products_->last();
  products_->next();     // at the end: stays
  EXPECT_EQ(scrolledTo, (QList<int>{0, 1, 3}));
}

TEST_F(DatasetTest, CalculatedFieldsAreFilledOnOpenAndAfterAFieldChange) {
  products_->addField(FieldDef(QStringLiteral("DOBRO"), FieldType::Number, QStringLiteral("Dobro"), QStringLiteral(",0.00")).asCalculated());
  products_->calcFields.add([](CalcRow& row) {
    const QVariant quantity = row.value(QStringLiteral("QUANTIDADE"));
    row.setValue(QStringLiteral("DOBRO"), quantity.isNull() ? QVariant() : QVariant(quantity.toDouble() * 2));
  });
  products_->open();
  // Row 0: 1234.56 doubled is 2469.12. Row 2 has a Null quantity, so its DOBRO is Null too.
  EXPECT_EQ(products_->number(QStringLiteral("DOBRO")), 2469.12);
  products_->moveTo(2);
  EXPECT_TRUE(products_->isNull(QStringLiteral("DOBRO")));

  products_->edit();
  products_->setFieldValue(QStringLiteral("QUANTIDADE"), 7.5);
  // Changing QUANTIDADE recalculates at once, 7.5 giving 15. A calculated field cannot be set
  // directly, and cancel recalculates from the read row, back to Null.
  EXPECT_EQ(products_->number(QStringLiteral("DOBRO")), 15.0);
  EXPECT_THROW(products_->setFieldValue(QStringLiteral("DOBRO"), 1), DatasetError);
  products_->cancel();
  EXPECT_TRUE(products_->isNull(QStringLiteral("DOBRO")));
}


// Fields the query leaves to code: filled after the read as if read (the row
// stays clean, a later edit compares with them and writes them), and a
// stored date read as the text screens show.
TEST_F(DatasetTest, FieldsFilledAfterTheReadCountAsRead) {
  Dataset items(connection_, QStringLiteral("SELECT ID, DESCRICAO, DATA_PRODUCAO FROM ZELTA_PCP.TESTE_PRODUTO ORDER BY ID"));
  items.addFields({{QStringLiteral("ID"), FieldType::Integer},
                   {QStringLiteral("DESCRICAO"), FieldType::Text},
                   FieldDef(QStringLiteral("DATA_PRODUCAO"), FieldType::Text).asDateTimeText(),
                   FieldDef(QStringLiteral("POSICAO"), FieldType::Integer).asFilledAfterRead()});
  items.setCachedOnly(true);
  items.afterRead.add([](Dataset& d) {
    const int position = d.fieldIndex(QStringLiteral("POSICAO"));
    // Each row gets recordCount() - row, so row 0 gets 4 and row 2 gets 2; setReadValue is allowed
    // only inside afterRead.
    for (int row = 0; row < d.recordCount(); ++row) d.setReadValue(row, position, d.recordCount() - row);
  });
  items.open();
  EXPECT_EQ(items.integer(QStringLiteral("POSICAO")), 4);
  EXPECT_EQ(items.fieldValue(QStringLiteral("POSICAO")).metaType().id(), QMetaType::LongLong);
  EXPECT_EQ(items.text(QStringLiteral("DATA_PRODUCAO")), QStringLiteral("05/03/2024 00:00:00"));
  items.moveTo(2);
  EXPECT_TRUE(items.isNull(QStringLiteral("DATA_PRODUCAO")));
  // Filling values in afterRead leaves no pending updates, and edit() starts with no change
  // against them.
  EXPECT_FALSE(items.updatesPending());
  EXPECT_THROW(items.setReadValue(0, 0, 1), DatasetError) << "only while reading";

  items.edit();
  EXPECT_FALSE(items.recordChanged());
  items.setFieldValue(QStringLiteral("POSICAO"), 9);
  items.post();
  // oldValue is the 2 filled in for row 2, as if the query had read it.
  EXPECT_EQ(items.oldValue(QStringLiteral("POSICAO")), QVariant(2LL));
  EXPECT_EQ(items.integer(QStringLiteral("POSICAO")), 9);
}

// Rows put in order after the read behave as if the query had sorted them:
// navigation, edits and a cancel of every change keep the new order.
TEST_F(DatasetTest, RowsReorderedAfterTheReadStayInThatOrder) {
  // Row i after the reorder is read row order[i], so {3, 1, 0, 2} gives IDs 4, 2, 1, 3, and the
  // dataset starts on Picanha, ID 4.
  products_->afterRead.add([](Dataset& d) { d.reorderReadRows({3, 1, 0, 2}); });
  products_->open();
  EXPECT_EQ(idsInDataset(), (QList<qlonglong>{4, 2, 1, 3}));
  EXPECT_EQ(products_->text(QStringLiteral("DESCRICAO")), QStringLiteral("Picanha"));
  products_->moveTo(1);
  products_->edit();
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Bacon fatiado"));
  products_->post();
  products_->moveTo(3);
  products_->remove();
  // cancelUpdates undoes both the Bacon edit and the Costela delete, and puts the rows back in the
  // reordered order rather than the query's.
  products_->cancelUpdates();
  EXPECT_EQ(idsInDataset(), (QList<qlonglong>{4, 2, 1, 3}));
  EXPECT_EQ(products_->value(1, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Bacon"));
  // refresh reads the rows again, so afterRead reorders them again.
  products_->refresh();
  EXPECT_EQ(idsInDataset(), (QList<qlonglong>{4, 2, 1, 3}));

  EXPECT_THROW(products_->reorderReadRows({0, 1, 2, 3}), DatasetError) << "only while reading";
  const struct {
    const char* name;
    std::vector<int> order;
  } refused[]{{"a row missing", {0, 1, 2}}, {"a row twice", {0, 1, 1, 2}}, {"no such row", {0, 1, 2, 4}}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    Dataset items(connection_, productSql());
    items.afterRead.add([&c](Dataset& d) { d.reorderReadRows(c.order); });
    EXPECT_THROW(items.open(), DatasetError);
    EXPECT_FALSE(items.isOpen());
  }
}

// Texts that come back in a column, next to each other or not, and more
// distinct texts than are remembered, all read as they are stored.
TEST_F(DatasetTest, RepeatedAndUniqueTextsReadAsStored) {
  pcp::test::runRaw(plant_.database(), QStringLiteral("CREATE TABLE ZELTA_PCP__TESTE_REPETIDO (ID INTEGER PRIMARY KEY, "
                                           "DIA TEXT, MOMENTO TEXT, NOME TEXT, CODIGO INTEGER)"));
  QSqlQuery insert(plant_.database());
  insert.prepare(QStringLiteral("INSERT INTO ZELTA_PCP__TESTE_REPETIDO VALUES (?, ?, ?, ?, ?)"));
  // Ids 0 to 699. DIA cycles over three days and two hours (id 5 gives 2024-03-03 01:00:00).
  // MOMENTO is Null when id % 5 is 4. NOME differs on every row. CODIGO is 7 on even ids and the
  // id otherwise.
  constexpr int kRows = 700;
  for (int id = 0; id < kRows; ++id) {
    insert.addBindValue(id);
    insert.addBindValue(QStringLiteral("2024-03-%1 0%2:00:00").arg(1 + id % 3, 2, 10, QLatin1Char('0')).arg(id % 2));
    insert.addBindValue(id % 5 == 4 ? QVariant() : QVariant(QStringLiteral("2024-04-0%1 12:30:00").arg(1 + id % 4)));
    insert.addBindValue(QStringLiteral("Nome %1").arg(id));
    insert.addBindValue(id % 2 == 0 ? 7 : id);
    ASSERT_TRUE(insert.exec());
  }
  Dataset rows(connection_, QStringLiteral("SELECT ID, DIA, MOMENTO, NOME, CODIGO FROM ZELTA_PCP.TESTE_REPETIDO ORDER BY ID"));
  rows.addFields({{QStringLiteral("ID"), FieldType::Integer},
                  {QStringLiteral("DIA"), FieldType::DateTime},
                  FieldDef(QStringLiteral("MOMENTO"), FieldType::Text).asDateTimeText(),
                  {QStringLiteral("NOME"), FieldType::Text}});  // CODIGO undeclared: text
  rows.open();
  ASSERT_EQ(rows.recordCount(), kRows);
  for (int id = 0; id < kRows; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(rows.value(id, QStringLiteral("DIA")).toDateTime(),
              QDateTime(QDate(2024, 3, 1 + id % 3), QTime(id % 2, 0)));
    // A Null MOMENTO is expected as a Null QString, since the field is text.
    EXPECT_EQ(rows.value(id, QStringLiteral("MOMENTO")),
              id % 5 == 4 ? QVariant(QMetaType::fromType<QString>())
                          : QVariant(QStringLiteral("0%1/04/2024 12:30:00").arg(1 + id % 4)));
    EXPECT_EQ(rows.value(id, QStringLiteral("NOME")).toString(), QStringLiteral("Nome %1").arg(id));
    // CODIGO is not declared, so the stored integer is read as its text.
    EXPECT_EQ(rows.value(id, QStringLiteral("CODIGO")), QVariant(QString::number(id % 2 == 0 ? 7 : id)));
  }
}

TEST(DateTimeText, RearrangesStoredMomentsAndRefusesWhatIsNoDate) {
  struct Case {
    QVariant stored;
    QVariant shown;
  } const cases[]{
      {QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("05/03/2024 14:07:09")},
      {QStringLiteral("2024-12-31"), QStringLiteral("31/12/2024 00:00:00")},
      {QDateTime(QDate(2024, 2, 29), QTime(8, 5, 1)), QStringLiteral("29/02/2024 08:05:01")},  // a server's DATE
      {QStringLiteral("2024-03-05T14:07:09"), QStringLiteral("05/03/2024 14:07:09")},
  };
  // Stored text or a server date becomes dd/MM/yyyy HH:mm:ss. A date alone gets 00:00:00, a T
  // separator is accepted, Null stays Null, and anything else throws DbError.
  for (const Case& c : cases) EXPECT_EQ(dateTimeTextFromDatabase(c.stored), c.shown) << c.stored.toString().toStdString();
  EXPECT_TRUE(dateTimeTextFromDatabase(QVariant()).isNull());
  EXPECT_THROW(dateTimeTextFromDatabase(QStringLiteral("2024-13-45 99:99:99x")), DbError);
}
TEST_F(DatasetTest, LocateFindsExactMatchesAndStaysPutOtherwise) {
  products_->open();
  const struct {
    const char* name;
    QStringList fields;
    QVariantList values;
    bool caseInsensitive;
    int expectedRow;  // -1: not found
  } cases[] = {
      {"by key, any integer type", {"ID"}, {3}, false, 2},
      {"text exact", {"DESCRICAO"}, {"Bacon"}, false, 1},
      {"text in another case", {"DESCRICAO"}, {"BACON"}, false, -1},
      {"text in another case, insensitive", {"DESCRICAO"}, {"BACON"}, true, 1},
      {"a prefix is no match", {"DESCRICAO"}, {"Bac"}, true, -1},
      {"two fields", {"ATIVO", "DESCRICAO"}, {1, "Picanha"}, false, 3},
      {"two fields, one differs", {"ATIVO", "DESCRICAO"}, {0, "Picanha"}, false, -1},
      {"a date", {"DATA_PRODUCAO"}, {QDate(2024, 3, 6)}, false, 1},
      {"Null finds Null", {"QUANTIDADE"}, {QVariant()}, false, 2},
      {"0 is not Null", {"QUANTIDADE"}, {0}, false, -1},
  };
  // Each case starts from row 0, so a miss shows as the row staying at 0. A prefix never matches,
  // even ignoring case, and 0 does not find row 2's Null QUANTIDADE.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    products_->moveTo(0);
    EXPECT_EQ(products_->locate(c.fields, c.values, c.caseInsensitive), c.expectedRow >= 0);
    EXPECT_EQ(products_->currentRow(), c.expectedRow >= 0 ? c.expectedRow : 0);
  }
}

TEST_F(DatasetTest, BookmarksFindTheirRowAfterAReopen) {
  products_->open();
  products_->moveTo(2);
  // Costela, ID 3, is bookmarked at row 2.
  const Bookmark costela = products_->bookmark();

  otherUser(QStringLiteral("DELETE FROM ZELTA_PCP__TESTE_PRODUTO WHERE ID IN (1, 2)"));
  products_->reopen();
  // With IDs 1 and 2 gone, the reopen puts Costela at row 0, and the bookmark still finds it.
  ASSERT_TRUE(products_->gotoBookmark(costela));
  EXPECT_EQ(products_->currentRow(), 0);
  EXPECT_EQ(products_->text(QStringLiteral("DESCRICAO")), QStringLiteral("Costela"));

  otherUser(QStringLiteral("DELETE FROM ZELTA_PCP__TESTE_PRODUTO WHERE ID = 3"));
  products_->reopen();
  // Once ID 3 is gone, the bookmark finds nothing and returns false, and the dataset is on ID 4.
  EXPECT_FALSE(products_->gotoBookmark(costela));
  EXPECT_EQ(products_->integer(QStringLiteral("ID")), 4);
}

TEST_F(DatasetTest, RefreshKeepsTheRowByKeyOrElseThePosition) {
  products_->open();
  products_->moveTo(2);  // Costela
  otherUser(QStringLiteral("DELETE FROM ZELTA_PCP__TESTE_PRODUTO WHERE ID = 1"));
  otherUser(QStringLiteral("UPDATE ZELTA_PCP__TESTE_PRODUTO SET QUANTIDADE = 3 WHERE ID = 3"));
  // refresh keeps the current row by its key: ID 3 moves from row 2 to row 1 and shows the other
  // user's quantity of 3.
  products_->refresh();
  EXPECT_EQ(products_->recordCount(), 3);
  EXPECT_EQ(products_->integer(QStringLiteral("ID")), 3);
  EXPECT_EQ(products_->number(QStringLiteral("QUANTIDADE")), 3.0);

  // The current row itself gone: the same position, if there still is one.
  otherUser(QStringLiteral("DELETE FROM ZELTA_PCP__TESTE_PRODUTO WHERE ID IN (3, 4)"));
  // Only ID 2 is left, so the old position 1 no longer exists and the current row is 0.
  products_->refresh();
  EXPECT_EQ(products_->currentRow(), 0);
  EXPECT_EQ(products_->integer(QStringLiteral("ID")), 2);
}

TEST_F(DatasetTest, RecordChangedComparesWithWhatWasRead) {
  products_->open();
  EXPECT_FALSE(products_->recordChanged());  // browsing

  products_->edit();
  EXPECT_FALSE(products_->recordChanged());
  // recordChanged compares with what was read, so setting 1234.56 again is no change; the cancel
  // ends the edit before the append.
  products_->setFieldValue(QStringLiteral("QUANTIDADE"), 1234.56);  // the same value
  EXPECT_FALSE(products_->recordChanged());
  products_->setFieldValue(QStringLiteral("QUANTIDADE"), 1);
  EXPECT_TRUE(products_->recordChanged());
  EXPECT_EQ(products_->oldValue(QStringLiteral("QUANTIDADE")), QVariant(1234.56));
  products_->cancel();

  products_->append();
  EXPECT_FALSE(products_->recordChanged());  // nothing entered yet
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral(""));  // blank text is Null
  EXPECT_FALSE(products_->recordChanged());
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Cupim"));
  EXPECT_TRUE(products_->recordChanged());
}

// One typed text. An empty refusal means the text must be accepted, and value is what the field
// holds afterwards, which is the read value when the text is refused.
struct TypedTextCase {
  const char* field;
  const char* typed;
  const char* caption;
  const char* refusal;  // empty when the text reads
  QVariant value;       // the field's value afterwards
};

// Text typed by the person: read as screens show it, or refused with the
// field's name, the value kept and the row still in edit.
TEST_F(DatasetTest, TypedTextIsReadAsShownOrRefusedNamingTheField) {
  // Blank text clears the field to Null. A given caption replaces the field's header in the
  // message. An ID with a decimal comma and an ATIVO of 2 are both refused, keeping the read value
  // 1.
  const TypedTextCase cases[] = {
      {"QUANTIDADE", "1.234,5", "", "", 1234.5},
      {"QUANTIDADE", "  ", "", "", QVariant()},
      {"QUANTIDADE", "abc", "", "Quantidade: 'abc' não é um número válido.", 1234.56},
      {"QUANTIDADE", "12abc", "Peso", "Peso: '12abc' não é um número válido.", 1234.56},
      {"ID", "1,5", "Prioridade", "Prioridade: '1,5' não é um número válido.", 1LL},
      {"DATA_PRODUCAO", "31/12/2027", "", "", QDate(2027, 12, 31)},
      {"DATA_PRODUCAO", "31/02/2027", "Data Programação",
       "Data Programação: '31/02/2027' não é uma data válida.", QDate(2024, 3, 5)},
      {"DATA_PRODUCAO", "ontem", "", "Produção: 'ontem' não é uma data válida.", QDate(2024, 3, 5)},
      {"ATIVO", "2", "", "Ativo: '2' não é um valor válido.", 1},
      {"DESCRICAO", "Picanha fatiada", "", "", QStringLiteral("Picanha fatiada")},
  };
  products_->open();
  for (const TypedTextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case edits row 0 and cancels at the end, so every case starts from the values read.
    products_->edit();
    const QString field = QString::fromLatin1(c.field);
    try {
      products_->setFieldText(field, QString::fromUtf8(c.typed), QString::fromUtf8(c.caption));
      EXPECT_STREQ(c.refusal, "");
    } catch (const FieldInputError& refused) {
      EXPECT_EQ(refused.message(), QString::fromUtf8(c.refusal));
      EXPECT_EQ(refused.field(), field);
      EXPECT_EQ(refused.text(), QString::fromUtf8(c.typed));
    }
    EXPECT_EQ(products_->state(), DatasetState::Edit);
    // Null-ness is compared first and then the string form, so the expected value's variant type
    // need not be the field's.
    EXPECT_EQ(products_->isNull(field), c.value.isNull());
    if (!c.value.isNull()) {
      EXPECT_EQ(products_->fieldValue(field).toString(), c.value.toString());
    }
    products_->cancel();
  }
}

TEST_F(DatasetTest, AValueCodeCannotConvertIsRefusedNamingTheFieldNotInQtsEnglish) {
  products_->open();
  products_->edit();
  try {
    // Code passing a value of the wrong kind gets the same refusal as typed text, naming the
    // caption, with the old value kept and the row still in Edit.
    products_->setFieldValue(QStringLiteral("QUANTIDADE"), QStringLiteral("abc"));
    ADD_FAILURE() << "accepted";
  } catch (const FieldInputError& refused) {
    EXPECT_EQ(refused.message(), QStringLiteral("Quantidade: 'abc' não é um número válido."));
  }
  EXPECT_EQ(products_->number(QStringLiteral("QUANTIDADE")), 1234.56);
  EXPECT_EQ(products_->state(), DatasetState::Edit);
}

}  // namespace
