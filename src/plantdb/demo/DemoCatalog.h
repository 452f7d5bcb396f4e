#pragma once
// The master data of the demo plant and what the order generator needs to
// know about it.

#include <sqlite3.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace pcp::plantdb::demo {

struct DemoLine {
  int id;
  int company;
  char processType;  // 'D', 'M', 'T', 'E', 'I'
  bool stages;       // POSSUI_ETAPAS_PRODUCAO
  bool shifts;       // UTILIZA_TURNO_PRODUCAO
  bool partialClosing;
  bool reprocess;
  bool reclassification;
  int productionWarehouse;
  int inputWarehouse;
  std::vector<int> processes;  // in line order
};

struct DemoProduct {
  int id;  // SEQUENCIAL_PRODUTO
  int family;
  bool boxes;  // produced in boxes ('U') rather than kilograms ('P')
};

struct DemoMaterial {
  QString code;
  QString unit;
  char species;  // 'E' packaging, 'I' ingredient
};

struct DemoCatalog {
  QDate today;
  std::vector<DemoLine> lines;  // active lines
  std::vector<int> familyIds[5];  // by process type index (see typeIndex)
  std::vector<DemoProduct> products;  // finished products
  std::vector<int> rawMaterials[5];   // raw-material SEQUENCIAL_PRODUTO by process type index
  std::vector<DemoMaterial> inputs;
  std::vector<int> salesOrders[3];    // by company (index 1 and 2)
  QStringList users;

  static int typeIndex(char processType);
  std::vector<const DemoProduct*> productsOf(int family) const;
  static int lotParameter(int company, int kind) { return company * 10 + kind; }  // kind 1 PR, 2 RP, 3 RC, 4 leftover
};

// Writes the master data on the handle (inside the caller's transaction).
DemoCatalog seedCatalog(sqlite3* db, const QDate& today);

// Parts of seedCatalog, by area.
void seedCompaniesAndPeople(sqlite3* db, DemoCatalog& catalog);
void seedProducts(sqlite3* db, DemoCatalog& catalog);
void seedPartners(sqlite3* db, DemoCatalog& catalog);

}  // namespace pcp::plantdb::demo
