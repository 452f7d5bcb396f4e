// The traceability code a label prints: SIF, slaughter day and lot.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// The fields are QVariant so that a missing value can be bound as SQL NULL.
struct TraceabilityCase {
  const char* name;
  QVariant sif;
  QVariant dataAbate;
  QVariant numeroLote;
  QVariant expected;  // Null: no code
};

// The code is the SIF padded to 4 digits, then the slaughter day as ddmmyy, then the lot padded to
// 2 digits. For example, 42, 2024-03-05 and 7 give 0042 050324 07. Longer values are kept whole
// (12345 and 123), any time of day is ignored, and a lot given as text "07" gives the same result.
// A null SIF or lot becomes zeros, and a null date gives no code.
TEST(PackageParametros, TraceabilityCodeIsSifDayAndLot) {
  const TraceabilityCase cases[] = {
      {"padded", 42, QStringLiteral("2024-03-05 00:00:00"), 7, QStringLiteral("0042050324" "07")},
      {"full width", 1234, QStringLiteral("2024-12-31"), 15, QStringLiteral("1234311224" "15")},
      {"wider values kept whole", 12345, QStringLiteral("2024-01-02 10:30:00"), 123, QStringLiteral("12345020124" "123")},
      {"lot as padded text", 42, QStringLiteral("2024-03-05"), QStringLiteral("07"), QStringLiteral("0042050324" "07")},
      {"no sif, no lot", QVariant(), QStringLiteral("2024-03-05"), QVariant(), QStringLiteral("0000050324" "00")},
      {"no slaughter date", 42, QVariant(), 7, QVariant()},
  };
  PlantDb plant;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QVariant code = scalar(plant.database(),
                                 QStringLiteral("SELECT ZELTA_PCP__PKG_PARAMETROS__FORMATA_COD_RASTREABILIDADE(1, ?, ?, ?)"),
                                 {c.sif, c.dataAbate, c.numeroLote});
    // Nullness is checked on its own, because a null result and an empty string would both compare
    // equal as text.
    EXPECT_EQ(code.isNull(), c.expected.isNull());
    if (!c.expected.isNull()) {
      EXPECT_EQ(code.toString(), c.expected.toString());
    }
  }
}

TEST(PackageParametros, SlaughterDatePrintingIsOffUntilAPlantSwitchesItOn) {
  PlantDb plant;
  // Only the id is given, so the 0 read back is the column's default.
  runSql(plant.database(), QStringLiteral("INSERT INTO ZELTA__CONFIG_ZELTA (ID_CONFIG_ZELTA) VALUES (1)"));
  EXPECT_EQ(scalar(plant.database(), QStringLiteral("SELECT PERMITE_DATA_ABATE_IMPRES_ETQ FROM ZELTA__CONFIG_ZELTA")).toInt(), 0);
}

}  // namespace
}  // namespace pcp::test
