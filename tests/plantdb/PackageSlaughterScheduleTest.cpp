// The functions the slaughter schedule reads: the lot's pens, farmers,
// species and pen observations (ZELTA_PEC) and ZELTA's hour conversions.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

class PackageSlaughterSchedule : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lot 1 reaches farmer 1 through property 1 and farmer 2 through purchase order 1. Lot 2's
    // property belongs to farmer 3, who has no entity, and lot 3 has no property. Lot 1 has pens
    // C12 twice and C03; lot 2 has one unnamed pen with an empty observation. Purchase order 1
    // holds species Vaca, Boi, Búfalo and Boi, and family 1 covers only the BOI and VACA
    // materials.
    for (const char* sql : {
             "INSERT INTO ZELTA_VEN__ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) "
             "VALUES (1, 1, 'João da Serra'), (2, 2, 'Maria do Vale')",
             "INSERT INTO ZELTA_PEC__PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (1, 1), (2, 2), (3, NULL)",
             "INSERT INTO ZELTA_PEC__PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_PECUARISTA) VALUES (1, 1), (2, 3)",
             "INSERT INTO ZELTA_PEC__ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PECUARISTA) VALUES (1, 2), (2, NULL)",
             "INSERT INTO ZELTA_PEC__LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL) "
             "VALUES (1, 1, 1), (2, 2, 2), (3, 2, NULL)",
             "INSERT INTO ZELTA_PEC__LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, CURRAL, OBSERVACAO) "
             "VALUES (1, 1, 'C12', 'mancando'), (2, 1, 'C03', NULL), (3, 1, 'C12', 'agitados'), (4, 2, NULL, '')",
             "INSERT INTO ZELTA_MAT__MATERIAL (CODIGO_MATERIAL, NOME) VALUES ('BOI', 'Boi'), ('VACA', 'Vaca'), "
             "('BUF', 'Búfalo')",
             "INSERT INTO ZELTA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) "
             "VALUES (1, 'BOI', 'Boi', 'BOI'), (2, 'VACA', 'Vaca', 'VACA'), (3, 'BUF', 'Búfalo', 'BUF')",
             "INSERT INTO ZELTA_PEC__ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEQUENCIAL_PRODUTO) "
             "VALUES (1, 'Boi', 1), (2, 'Vaca', 2), (3, 'Búfalo', 3)",
             "INSERT INTO ZELTA_PEC__ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, "
             "ID_ESPECIE_GADO) VALUES (1, 1, 2), (2, 1, 1), (3, 1, 3), (4, 1, 1)",
             "INSERT INTO ZELTA_PCP__FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO) VALUES (1, 1, 'Miúdos bovinos')",
             "INSERT INTO ZELTA_PCP__FAMILIA_MATERIA_PRIMA (ID_FAMILIA, CODIGO_MATERIAL) VALUES (1, 'BOI'), (1, 'VACA')",
         }) {
      // Read as UTF-8 because the names carry accented letters.
      runSql(db, QString::fromUtf8(sql));
    }
  }

  PlantDb plant;
  QSqlDatabase db = plant.database();
};

// Pens give distinct names sorted and joined by ", ". Observations skip NULL and empty ones and
// keep row order, joined by "; ". NOME_PECUARISTA(1) resolves through the purchase order (Maria do
// Vale), the _LOTE variant through the property. Species are distinct and sorted, and Búfalo is
// dropped as outside family 1. Hours: 2.999 h is 179.94 min, which rounds to 03:00; 26.25 stays
// 26:15 without wrapping. '07:05:09' gives 7·3600 + 5·60 + 9 = 25509.
TEST_F(PackageSlaughterSchedule, EachFunctionOnItsCases) {
  struct Case {
    const char* call;
    QVariant expected;  // invalid: SQL NULL
  };
  const Case cases[] = {
      {"ZELTA_PEC__PKG_LOTE_ABATE__CURRAIS(1)", QStringLiteral("C03, C12")},
      {"ZELTA_PEC__PKG_LOTE_ABATE__CURRAIS(2)", QVariant()},  // a pen without a name
      {"ZELTA_PEC__PKG_LOTE_ABATE__CURRAIS(3)", QVariant()},  // no pens
      {"ZELTA_PEC__PKG_LOTE_ABATE__CURRAIS(NULL)", QVariant()},
      {"ZELTA_PEC__PKG_LOTE_ABATE__OBSERVACAO_CURRAIS(1)", QStringLiteral("mancando; agitados")},
      {"ZELTA_PEC__PKG_LOTE_ABATE__OBSERVACAO_CURRAIS(2)", QVariant()},
      {"ZELTA_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(1)", QStringLiteral("João da Serra")},
      {"ZELTA_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(2)", QVariant()},  // farmer without entity
      {"ZELTA_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(3)", QVariant()},  // no rural property
      {"ZELTA_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA(1)", QStringLiteral("Maria do Vale")},
      {"ZELTA_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA(2)", QVariant()},
      {"ZELTA_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO_FAMILIA(1, NULL, 1, 1)", QStringLiteral("Boi, Vaca")},
      {"ZELTA_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO_FAMILIA(2, NULL, 2, 1)", QVariant()},
      {"ZELTA_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO_FAMILIA(1, NULL, 1, NULL)", QVariant()},
      {"ZELTA__TRANSFORMA_NUMERO_HORA(1.5)", QStringLiteral("01:30")},
      {"ZELTA__TRANSFORMA_NUMERO_HORA(0)", QStringLiteral("00:00")},
      {"ZELTA__TRANSFORMA_NUMERO_HORA(2.999)", QStringLiteral("03:00")},
      {"ZELTA__TRANSFORMA_NUMERO_HORA(26.25)", QStringLiteral("26:15")},
      {"ZELTA__TRANSFORMA_NUMERO_HORA(NULL)", QVariant()},
      {"ZELTA__TRANSFORMA_HORA_SEGUNDOS('01:30')", 5400},
      {"ZELTA__TRANSFORMA_HORA_SEGUNDOS('07:05:09')", 25509},
      {"ZELTA__TRANSFORMA_HORA_SEGUNDOS(ZELTA__TRANSFORMA_NUMERO_HORA(26.25))", 94500},
      {"ZELTA__TRANSFORMA_HORA_SEGUNDOS(NULL)", QVariant()},
      {"ZELTA__TRANSFORMA_HORA_MINUTO('06:30')", 390},
      {"ZELTA__TRANSFORMA_HORA_MINUTO('')", QVariant()},
  };
  // An invalid expected value stands for SQL NULL. Other values are compared as text, so 5400
  // matches whatever numeric type the function returns.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Each call is spliced into the SELECT with its literal arguments; nothing is bound.
    const QVariant answer = scalar(db, QStringLiteral("SELECT %1").arg(QString::fromLatin1(c.call)));
    if (!c.expected.isValid()) {
      EXPECT_TRUE(answer.isNull()) << answer.toString().toStdString();
    } else {
      EXPECT_EQ(answer.toString(), c.expected.toString());
    }
  }
}

// The whole error text is compared, including the echoed input. Letters instead of a colon,
// minutes over 59, and seconds given to HORA_MINUTO are all refused with ORA-01850. Negative hours
// get ORA-20101, which shows the value.
TEST_F(PackageSlaughterSchedule, TimesThatDoNotReadAreNamed) {
  struct Case {
    const char* call;
    const char* error;
  };
  const Case cases[] = {
      {"ZELTA__TRANSFORMA_HORA_SEGUNDOS('7h30')", "ORA-01850: hora inválida: '7h30'"},
      {"ZELTA__TRANSFORMA_HORA_SEGUNDOS('07:75')", "ORA-01850: hora inválida: '07:75'"},
      {"ZELTA__TRANSFORMA_HORA_MINUTO('06:30:10')", "ORA-01850: hora inválida: '06:30:10'"},
      {"ZELTA__TRANSFORMA_NUMERO_HORA(-1)", "ORA-20101: Quantidade de horas negativa: -1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(sqlError(db, QStringLiteral("SELECT %1").arg(QString::fromLatin1(c.call))), QString::fromUtf8(c.error));
  }
}

}  // namespace
}  // namespace pcp::test
