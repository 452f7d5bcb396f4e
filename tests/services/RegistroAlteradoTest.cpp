/*
 * Checks RegistroAlterado, which tells whether a dataset's current row holds unsaved changes. The
 * fixture builds a dataset over one seeded layout row, with a key field and insert, update and
 * delete statements. Each test binds DESDE and opens the dataset itself.
 */
#include <gtest/gtest.h>

#include "db/Dataset.h"
#include "services/DatasetChanges.h"
#include "ServicesDb.h"

namespace pcp::services {
namespace {

class RegistroAlterado : public test::ServicesDb {
 protected:
  void SetUp() override {
    run("INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (5, 'Caixa', 1)");
    layouts.addFields({{"ID_LAYOUT_EXP", db::FieldType::Integer},
                       {"DESCRICAO", db::FieldType::Text},
                       {"ATIVO", db::FieldType::Flag}});
    layouts.setKeyFields({"ID_LAYOUT_EXP"});
    layouts.setUpdateObject({"INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO)"
                             " VALUES (:ID_LAYOUT_EXP, :DESCRICAO, :ATIVO)",
                             "UPDATE ZELTA_VEN.LAYOUT_EXP SET DESCRICAO = :DESCRICAO, ATIVO = :ATIVO"
                             " WHERE ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP",
                             "DELETE FROM ZELTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"});
  }

  db::Dataset layouts{connection, "SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO FROM ZELTA_VEN.LAYOUT_EXP"
                                  " WHERE ID_LAYOUT_EXP >= :DESDE ORDER BY ID_LAYOUT_EXP"};
};

// Null, unopened and opened-but-empty datasets all read as unchanged. DESDE 100 lies above the
// only row's id of 5.
TEST_F(RegistroAlterado, NoDatasetClosedOrEmptyIsUnchanged) {
  EXPECT_FALSE(services::RegistroAlterado(nullptr));
  EXPECT_FALSE(services::RegistroAlterado(&layouts));
  layouts.setParam("DESDE", 100);
  layouts.open();
  EXPECT_FALSE(services::RegistroAlterado(&layouts));
}

// While editing, a field counts only if its value differs from the loaded one. On an appended row,
// any field given a value counts.
TEST_F(RegistroAlterado, EditCountsFieldsThatDifferInsertCountsFieldsThatAreSet) {
  layouts.setParam("DESDE", 0);
  layouts.open();
  EXPECT_FALSE(services::RegistroAlterado(&layouts)) << "browsing";
  layouts.edit();
  EXPECT_FALSE(services::RegistroAlterado(&layouts));
  layouts.setFieldValue("DESCRICAO", "Caixa");
  EXPECT_FALSE(services::RegistroAlterado(&layouts)) << "the same value again is no change";
  layouts.setFieldValue("ATIVO", 0);
  EXPECT_TRUE(services::RegistroAlterado(&layouts));
  // Cancelling leaves edit state, so the append starts from browsing.
  layouts.cancel();

  layouts.append();
  EXPECT_FALSE(services::RegistroAlterado(&layouts)) << "a new row with nothing typed";
  layouts.setFieldValue("DESCRICAO", "Nova");
  EXPECT_TRUE(services::RegistroAlterado(&layouts));
}

}  // namespace
}  // namespace pcp::services
