// Editing rows and writing them through the update object: the cached
// changes, the stale-row check, and the events that guard them.

#include <gtest/gtest.h>

#include <functional>

#include "DatasetFixture.h"
#include "db/DbError.h"
#include "db/TransactionScope.h"

namespace {

using namespace pcp::db;
using DatasetUpdatesTest = pcp::test::DatasetFixture;

// What a detail form's save does: post, apply and commit in one transaction.
void save(Dataset& dataset) {
  // Opening the transaction before post means the row's write and the commit share one
  // transaction. If post or applyUpdates throws, neither commit nor commitUpdates runs, so the
  // cached changes stay pending. The stale-row test relies on that. commitUpdates comes after the
  // database commit, so the cache is cleared only once the rows are really stored.
  TransactionScope transaction(dataset.connection());
  dataset.post();
  dataset.applyUpdates();
  transaction.commit();
  dataset.commitUpdates();
}

// Each case pairs a change to the open dataset with checks on what the table then holds. The
// checks capture the fixture by reference so they can call stored() and storedExists() after the
// save.
TEST_F(DatasetUpdatesTest, EachKindOfChangeReachesTheDatabase) {
  const struct {
    const char* name;
    std::function<void(Dataset&)> change;
    std::function<void()> check;
  } cases[] = {
      {"insert",
       [](Dataset& d) {
         d.append();
         d.setFieldValue(QStringLiteral("ID"), 9);
         d.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Cupim"));
         d.setFieldValue(QStringLiteral("DATA_PRODUCAO"), QDate(2024, 7, 1));
         d.setFieldValue(QStringLiteral("ATIVO"), true);
       },
       [&] {
         EXPECT_EQ(stored(9, QStringLiteral("DESCRICAO")), QVariant(QStringLiteral("Cupim")));
         // A date is written as text with a midnight time: QDate(2024, 7, 1) is stored as
         // "2024-07-01 00:00:00".
         EXPECT_EQ(stored(9, QStringLiteral("DATA_PRODUCAO")), QVariant(QStringLiteral("2024-07-01 00:00:00")));
         // A true flag is stored as the integer 1, not as text or a boolean.
         EXPECT_EQ(stored(9, QStringLiteral("ATIVO")).toInt(), 1);
       }},
      {"modify",
       [](Dataset& d) {
         // Rows are counted from zero, so row 1 is the one whose ID is 2. That is why the checks
         // read stored(2).
         d.moveTo(1);
         d.edit();
         d.setFieldValue(QStringLiteral("QUANTIDADE"), 42.25);
         d.setFieldValue(QStringLiteral("DESCRICAO"), QString());
       },
       [&] {
         EXPECT_EQ(stored(2, QStringLiteral("QUANTIDADE")).toDouble(), 42.25);
         EXPECT_TRUE(stored(2, QStringLiteral("DESCRICAO")).isNull());
         EXPECT_EQ(stored(1, QStringLiteral("QUANTIDADE")).toDouble(), 1234.56);  // others untouched
       }},
      {"modify the key itself, found by its old value",
       [](Dataset& d) {
         d.moveTo(1);
         d.edit();
         // The update has to find the row by the ID that was read at open, 2, and not by the new
         // value 20. A WHERE clause on 20 would match no row.
         d.setFieldValue(QStringLiteral("ID"), 20);
       },
       [&] {
         EXPECT_FALSE(storedExists(2));
         EXPECT_EQ(stored(20, QStringLiteral("DESCRICAO")), QVariant(QStringLiteral("Bacon")));
       }},
      {"delete",
       [](Dataset& d) {
         d.moveTo(1);
         d.remove();
       },
       [&] {
         EXPECT_FALSE(storedExists(2));
         // Only the current row goes; the row with ID 1 must survive the delete of ID 2.
         EXPECT_TRUE(storedExists(1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is dropped by its SQLite name through the raw database handle, so the dialect is
    // not involved.
    plant_.database().exec(QStringLiteral("DROP TABLE ZELTA_PCP__TESTE_PRODUTO"));
    SetUp();  // a fresh table for each kind
    products_->open();
    c.change(*products_);
    save(*products_);
    c.check();
    // After a successful save the cache is empty and the dataset has left Insert or Edit mode.
    EXPECT_FALSE(products_->updatesPending());
    EXPECT_EQ(products_->state(), DatasetState::Browse);
  }
}

// The delete of ID 2 is cached before the insert that reuses ID 2. Only applying them in that same
// order leaves the new description stored; the other order would meet the old row when inserting.
TEST_F(DatasetUpdatesTest, ChangesApplyInTheOrderTheyWerePosted) {
  products_->open();
  products_->moveTo(1);
  products_->remove();  // frees ID 2 ...
  products_->append();  // ... which a new row takes
  products_->setFieldValue(QStringLiteral("ID"), 2);
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Bacon novo"));
  save(*products_);
  EXPECT_EQ(stored(2, QStringLiteral("DESCRICAO")), QVariant(QStringLiteral("Bacon novo")));
}

// Another connection deletes row 2 after this dataset has read it, so the update or delete matches
// no row. applyUpdates then raises StaleRowError. Because the save never reaches commitUpdates,
// the change is still cached afterwards.
TEST_F(DatasetUpdatesTest, AChangeToARowSomeoneElseRemovedIsStaleAndStaysPending) {
  const struct {
    const char* name;
    std::function<void(Dataset&)> change;
    UpdateStatus pending;
  } cases[] = {
      {"modify",
       [](Dataset& d) {
         d.edit();
         d.setFieldValue(QStringLiteral("QUANTIDADE"), 1);
       },
       UpdateStatus::Modified},
      {"delete", [](Dataset& d) { d.remove(); }, UpdateStatus::Deleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    products_->reopen();
    products_->moveTo(1);
    otherUser(QStringLiteral("DELETE FROM ZELTA_PCP__TESTE_PRODUTO WHERE ID = 2"));
    c.change(*products_);
    {
      TransactionScope transaction(connection_);
      products_->post();
      try {
        products_->applyUpdates();
        ADD_FAILURE() << "a change that touched no row was taken as written";
      } catch (const StaleRowError& error) {
        EXPECT_EQ(error.databaseText(), QStringLiteral("Registro alterado ou excluído por outro usuário."));
      }
    }
    EXPECT_TRUE(products_->updatesPending());
    // Only the modify case checks the row's status; the delete case checks just that an update is
    // still pending.
    if (c.pending == UpdateStatus::Modified) {
      EXPECT_EQ(products_->updateStatus(1), UpdateStatus::Modified);
    }
    // Row 2 is put back, with only ID and description, so the next case can find it and lose it
    // again.
    otherUser(QStringLiteral("INSERT INTO ZELTA_PCP__TESTE_PRODUTO (ID, DESCRICAO) VALUES (2, 'Bacon')"));
  }
}

// Cached changes of every kind are built up here: an edited and posted row, a delete, a delete of
// that edited row, and a posted insert of ID 8. cancelUpdates must undo all of them.
TEST_F(DatasetUpdatesTest, CancelUpdatesPutsEveryRowBackAsItWasRead) {
  products_->open();
  products_->moveTo(0);
  products_->edit();
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Alterada"));
  products_->post();
  products_->moveTo(2);
  products_->remove();  // Costela
  products_->moveTo(0);
  products_->remove();  // Linguiça, after changing it
  products_->insert();
  products_->setFieldValue(QStringLiteral("ID"), 8);
  products_->post();
  ASSERT_TRUE(products_->updatesPending());

  products_->cancelUpdates();
  EXPECT_FALSE(products_->updatesPending());
  // The deleted rows come back in their original places and the inserted ID 8 is gone, leaving IDs
  // 1 to 4 in order.
  EXPECT_EQ(idsInDataset(), (QList<qlonglong>{1, 2, 3, 4}));
  products_->first();
  // The first row shows its original description again, not the posted "Alterada".
  EXPECT_EQ(products_->text(QStringLiteral("DESCRICAO")), QStringLiteral("Linguiça"));
  EXPECT_FALSE(storedExists(8));
}

// The beforePost handler throws for a negative quantity, so save fails inside post before
// applyUpdates runs. The row stays in Edit with the typed -1, nothing is cached, and the table
// still holds 1234.56 for ID 1.
TEST_F(DatasetUpdatesTest, ACheckThatRefusesThePostKeepsTheRowInEditAndWritesNothing) {
  products_->beforePost.add([](Dataset& d) {
    if (d.number(QStringLiteral("QUANTIDADE")) < 0) throw std::runtime_error("Quantidade negativa");
  });
  products_->open();
  products_->edit();
  products_->setFieldValue(QStringLiteral("QUANTIDADE"), -1);
  EXPECT_THROW(save(*products_), std::runtime_error);
  EXPECT_EQ(products_->state(), DatasetState::Edit);
  EXPECT_EQ(products_->number(QStringLiteral("QUANTIDADE")), -1.0);
  EXPECT_FALSE(products_->updatesPending());
  EXPECT_EQ(stored(1, QStringLiteral("QUANTIDADE")).toDouble(), 1234.56);

  // Moving away posts, so the check stops that too.
  EXPECT_THROW(products_->next(), std::runtime_error);
  // The refused implicit post also keeps the cursor on row 0.
  EXPECT_EQ(products_->currentRow(), 0);

  // The refused edit is still open, so the value can be corrected and saved without calling edit()
  // again.
  products_->setFieldValue(QStringLiteral("QUANTIDADE"), 5);
  save(*products_);
  EXPECT_EQ(stored(1, QStringLiteral("QUANTIDADE")).toDouble(), 5.0);
}

// Each before-event throws before its operation changes anything. The state, the row count of 4,
// the current row 1 and the empty cache all stay as they were after open and moveTo(1).
TEST_F(DatasetUpdatesTest, BeforeEventsThatThrowLeaveTheDatasetAsItWas) {
  products_->open();
  products_->moveTo(1);
  const auto refuse = [](Dataset&) { throw std::runtime_error("recusado"); };
  products_->beforeInsert.add(refuse);
  products_->beforeEdit.add(refuse);
  products_->beforeDelete.add(refuse);
  EXPECT_THROW(products_->append(), std::runtime_error);
  EXPECT_THROW(products_->edit(), std::runtime_error);
  EXPECT_THROW(products_->remove(), std::runtime_error);
  EXPECT_EQ(products_->state(), DatasetState::Browse);
  EXPECT_EQ(products_->recordCount(), 4);
  EXPECT_EQ(products_->currentRow(), 1);
  EXPECT_FALSE(products_->updatesPending());
}

TEST_F(DatasetUpdatesTest, AfterInsertSetsTheDefaultsOfANewRow) {
  QStringList changed;
  products_->afterInsert.add([](Dataset& d) {
    d.setFieldValue(QStringLiteral("ATIVO"), 1);
    d.setFieldValue(QStringLiteral("QUANTIDADE"), 0);
  });
  products_->fieldChanged.add([&](Dataset&, const QString& field) { changed << field; });
  products_->open();
  products_->moveTo(1);
  products_->insert();
  EXPECT_EQ(products_->state(), DatasetState::Insert);
  // insert places the new row at the current position, so the row that was at 1 (ID 2) moves down.
  EXPECT_EQ(products_->currentRow(), 1);  // before the row that was current
  EXPECT_EQ(products_->number(QStringLiteral("QUANTIDADE")), 0.0);
  EXPECT_FALSE(products_->isNull(QStringLiteral("QUANTIDADE")));
  EXPECT_TRUE(products_->flag(QStringLiteral("ATIVO")));
  EXPECT_EQ(changed, (QStringList{QStringLiteral("ATIVO"), QStringLiteral("QUANTIDADE")}));

  // Cancelling an unposted insert removes the row and leaves the count at 4 again.
  products_->cancel();
  EXPECT_EQ(products_->recordCount(), 4);
  EXPECT_EQ(products_->integer(QStringLiteral("ID")), 2);  // back on the row it left
}

TEST_F(DatasetUpdatesTest, AnEditThatChangesNothingLeavesTheRowClean) {
  products_->open();
  products_->edit();
  // Row 0 already holds this description. Posting the same value leaves the row Unmodified,
  // because the post compares the row against the values that were read.
  products_->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Linguiça"));
  products_->post();
  EXPECT_FALSE(products_->updatesPending());
  EXPECT_EQ(products_->updateStatus(0), UpdateStatus::Unmodified);
}

TEST_F(DatasetUpdatesTest, WritesAreRefusedWhereTheDatasetDoesNotAllowThem) {
  // A dataset built from only a connection and SQL has no update object, so every write below
  // throws DatasetError.
  Dataset readOnly(connection_, productSql());
  readOnly.open();
  const std::function<void(Dataset&)> writes[] = {
      [](Dataset& d) { d.edit(); },
      [](Dataset& d) { d.insert(); },
      [](Dataset& d) { d.remove(); },
      [](Dataset& d) { d.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("x")); },  // not editing
      [](Dataset& d) { d.applyUpdates(); },
  };
  for (const auto& write : writes) EXPECT_THROW(write(readOnly), DatasetError);
  EXPECT_EQ(readOnly.state(), DatasetState::Browse);

  // An update object without a delete statement refuses deletes only.
  products_->setUpdateObject({QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_PRODUTO (ID) VALUES (:ID)"), QString(), QString()});
  products_->open();
  // canInsert is true because the insert text is present.
  EXPECT_TRUE(products_->canInsert());
  EXPECT_THROW(products_->edit(), DatasetError);
  EXPECT_THROW(products_->remove(), DatasetError);

  // Setting a field while browsing is a mistake of the caller, not an implicit edit.
  products_->setUpdateObject({QString(), QStringLiteral("UPDATE ZELTA_PCP.TESTE_PRODUTO SET ID = :ID WHERE ID = :OLD_ID"), QString()});
  EXPECT_THROW(products_->setFieldValue(QStringLiteral("ID"), 5), DatasetError);
}

TEST_F(DatasetUpdatesTest, ACachedOnlyDatasetEditsInMemoryAndNeverWrites) {
  // The WHERE 1 = 0 clause gives the columns with no rows. Rows appended to this dataset exist
  // only in memory.
  Dataset criteria(connection_, QStringLiteral("SELECT ID, DESCRICAO FROM ZELTA_PCP.TESTE_PRODUTO WHERE 1 = 0"));
  criteria.setCachedOnly(true);
  criteria.open();
  criteria.append();
  criteria.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("AND"));
  criteria.post();
  EXPECT_EQ(criteria.recordCount(), 1);
  // Posting works in memory, but applyUpdates on a cached-only dataset throws DatasetError.
  EXPECT_THROW(criteria.applyUpdates(), DatasetError);
}

}  // namespace
