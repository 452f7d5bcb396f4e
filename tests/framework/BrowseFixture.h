#pragma once
// What the browse, detail and search tests share: a plant database with one
// small table of their own, a logged-in user whose browse permissions a test
// sets, and a dataset over that table declared as a screen would.

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {

// ZELTA_PCP.TESTE_FORM (ID INTEGER PRIMARY KEY, NOME NOT NULL, VALOR, DATA),
// ZELTA_PCP.TESTE_MARCA (TEXTO): a row an outer transaction writes.
class FormsDb {
 public:
  FormsDb();

  db::Connection connection() const { return connection_; }

  // The answers of the permission package for the logged-in user; nullopt
  // answers Null.
  void setPermissions(std::optional<int> noInsert, std::optional<int> noUpdate, std::optional<int> noDelete);

  void addRow(int id, const QString& nome, const QVariant& valor = {}, const QString& data = {});
  int rowCount(const QString& where = QStringLiteral("1 = 1")) const;
  QVariant nomeOf(int id) const;

  // A dataset over TESTE_FORM with fields ID, NOME, VALOR, DATA, key ID and
  // the update statements; not opened.
  std::unique_ptr<db::Dataset> formDataset() const;
  void declareFormDataset(db::Dataset& dataset) const;

 private:
  PlantDb plant_;
  db::Connection connection_;
};

}  // namespace pcp::test
