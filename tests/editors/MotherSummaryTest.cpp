// What a mother order adds up on a small plant: Friday's two deboning orders
// under mother 50 (raw material, leftovers, items for a sales order, inputs)
// and an offal mother 60 whose slaughter schedule lists the day's lots.

#include <gtest/gtest.h>

#include "MotherFixture.h"

namespace pcp::test {
namespace {

using editors::mother::MotherOrderForm;

// Line id 40, which addOffalDay inserts as 'D Miúdos' with TIPO_PROCESSO 'M' and gives the offal
// mother 60.
constexpr qlonglong kLinhaMiudos = 40;

// Every shown row of a dataset, its listed fields as shown, joined by '|'.
QStringList rowsOf(const db::Dataset& dataset, const QStringList& fields) {
  QStringList rows;
  for (int row = 0; row < dataset.recordCount(); ++row) {
    QStringList values;
    for (const QString& field : fields) values << dataset.displayText(row, dataset.fieldIndex(field));
    rows << values.join(QLatin1Char('|'));
  }
  return rows;
}

class MotherSummaryTest : public MotherFixture {
 protected:
  MotherSummaryTest() {
    for (const char* sql : {
             "UPDATE ZELTA_PCP.LINHA_PRODUCAO SET POSSUI_ETAPAS_PRODUCAO = 1 WHERE ID_LINHA_PRODUCAO = 10",
             "INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (1, 'Desossa'), (2, 'Embalagem')",
             "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) "
             "VALUES (10, 1, 1), (10, 2, 2)",
             "INSERT INTO ZELTA_PCP.PROCEDENCIA (ID_PROCEDENCIA, DESCRICAO) VALUES (1, 'Própria')",
             "INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO) "
             "VALUES (1, 1, 1, 'Lote normal')",
             "INSERT INTO ZELTA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'Português')",
             "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO) VALUES ('M1', 'Picanha', 'P'), "
             "('M2', 'Acém', 'P'), ('M4', 'Caixa', 'E'), ('M5', 'Fita', 'E'), ('BOI', 'Boi', 'G')",
             "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO, ORIGEM) VALUES (1, 'Cortes', 'P')",
             "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, "
             "SEQUENCIAL_LINHA) VALUES (101, '101', 'Picanha', 'M1', 1), (102, '102', 'Acém', 'M2', 1), "
             "(110, 'BOI', 'Boi gordo', 'BOI', 1)",
             "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (1, 1, 'Fornecedor Sul'), "
             "(2, 2, 'João da Serra'), (3, 3, 'Assessor Zé'), (4, 4, 'Maria do Vale')",
             "INSERT INTO ZELTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (1, 2), (2, 4)",
             "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, ID_PECUARISTA) VALUES (5, 1, 1)",
             "INSERT INTO ZELTA_PCP.TABELA_PCP_MAE (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, "
             "DATA_PROGRAMACAO, ID_FAMILIA) VALUES (50, 1, 10, '2024-03-15 00:00:00', 1)",
             "UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 50 WHERE ID_TABELA_PCP IN (700, 701)",
             "UPDATE ZELTA_PCP.TABELA_PCP SET ID_ORDEM_VENDA = 900 WHERE ID_TABELA_PCP = 701",
             // Raw material of both orders (the same lot twice), a leftover, and weighings.
             "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_EMPRESA, ID_PROCEDENCIA, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, ID_PROCESSO, ID_PARAMETRO_LOTE, SOBRA, "
             "ID_RECEPCAO_PRODUTO, OBSERVACAO) VALUES "
             "(1, 700, 1, 1, 101, 10, 'KG', 1, 1, 0, 5, 'Carga fria'), "
             "(2, 701, 1, 1, 101, 5, 'KG', 1, 1, NULL, 5, 'Carga fria'), "
             "(3, 701, 1, 1, 102, 4, 'KG', 2, 1, 1, NULL, NULL)",
             "INSERT INTO ZELTA_PEC.PESAGEM_DESOSSA (ID_ORDEM_PRODUCAO, NUMERO) VALUES (1, 1), (1, 2), (1, 3), "
             "(2, 1), (2, 2)",
             // Items: Picanha for sales order 900 in both orders, Acém in boxes.
             "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
             "SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, ID_IDIOMA, ID_PROCESSO, TIPO_UNIDADE_MEDIDA, "
             "QUANTIDADE_PRODUZIR, ID_ORDEM_VENDA, SIF, TURNO1) VALUES "
             "(1, 700, 1, 101, 1, 1, 2, 'P', 100, 900, 101, 1), "
             "(2, 701, 1, 101, 1, 1, 2, 'P', 50, NULL, 101, 1), "
             "(3, 701, 1, 102, 1, 1, 2, 'U', 30, NULL, 101, 0)",
             "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_ITEM_TABELA_PCP, PESO, PRODUCAO) VALUES (1, 12.5, 1), "
             "(1, 7.5, 1), (1, 99, 0), (3, 20, 1), (3, 20, 1)",
             // Another company's order of the same sales order and product.
             "INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ID_ORDEM_VENDA) "
             "VALUES (710, 2, 30, 900)",
             "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_TABELA_PCP, SEQUENCIAL_PRODUTO, QUANTIDADE_PRODUZIR) "
             "VALUES (710, 101, 70)",
             "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (900, 1)",
             "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
             "VALUES (900, 101, 600), (900, 101, 400)",
             "INSERT INTO ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ORDEM_VENDA, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
             "QUANTIDADE) VALUES (900, 1, 101, 300)",
             // Inputs: boxes for Picanha in both orders, tape for the order itself.
             "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, "
             "CODIGO_UNIDADE_MEDIDA, CONSUMO_PREVISTO, CONSUMO_REAL) VALUES (700, 101, 'M4', 'UN', 2, 1.5), "
             "(701, 101, 'M4', 'UN', 3, 2), (700, NULL, 'M5', 'M', 1, NULL)",
         }) {
      // Each statement runs on its own, in order, because later rows refer to ids inserted earlier
      // (products to materials, items to orders, entries to items).
      run(QString::fromUtf8(sql));
    }
  }

  void addOffalDay() {
    for (const char* sql : {
             "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, TIPO_PROCESSO) "
             "VALUES (40, 'D Miúdos', 1, 1, 'M')",
             "INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (40, 'PLANEJADOR')",
             "INSERT INTO ZELTA_PCP.TABELA_PCP_MAE (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, "
             "DATA_PROGRAMACAO, ID_FAMILIA) VALUES (60, 1, 40, '2024-03-15 00:00:00', 3)",
             "INSERT INTO ZELTA_PCP.FAMILIA_MATERIA_PRIMA (ID_FAMILIA, CODIGO_MATERIAL) VALUES (3, 'BOI')",
             "INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEQUENCIAL_PRODUTO) VALUES (1, 'Boi', 110)",
             "INSERT INTO ZELTA_PEC.PARAMETROS (CODIGO_EMPRESA, HORA_INICIO_ABATE, QUANTIDADE_CABECA_ABATE_HORA) "
             "VALUES (1, '06:00', 40)",
             "INSERT INTO ZELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA) VALUES (1, 'UE')",
             "INSERT INTO ZELTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_PECUARISTA) VALUES (1, 1)",
             // Purchase orders: 1 the farmer's own lot, 2 through an assessor, 3 owned by another entity.
             "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, DATA_ABATE, ID_PECUARISTA, "
             "ID_ENTIDADE_PROPRIETARIO, ID_ENTIDADE_ACESSOR, OBSERVACAO_RECEBIMENTO) VALUES "
             "(1, 1, '2024-03-15 00:00:00', 1, NULL, 3, 'Gado calmo'), "
             "(2, 1, '2024-03-15 00:00:00', NULL, NULL, 3, NULL), "
             "(3, 1, '2024-03-15 00:00:00', 2, 4, 3, NULL), "
             "(4, 2, '2024-03-15 00:00:00', 2, NULL, NULL, NULL)",
             "INSERT INTO ZELTA_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, "
             "ID_ESPECIE_GADO) VALUES (1, 1, 1), (2, 2, 1), (3, 3, 1), (4, 4, 1)",
             "INSERT INTO ZELTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, NUMERO_LOTE, SEQUENCIA, ID_ORDEM_COMPRA_GADO, "
             "ID_DESTINO_ABATE, ID_PROPRIEDADE_RURAL, RASTREADO) VALUES "
             "(1, '2024-03-15 00:00:00', 10, 1, 1, 1, 1, 1), (2, '2024-03-15 00:00:00', 11, 2, 2, NULL, NULL, 0), "
             "(3, '2024-03-15 00:00:00', 12, 3, 3, NULL, NULL, 0), (4, '2024-03-16 00:00:00', 13, 1, 1, 1, 1, 1), "
             "(5, '2024-03-15 00:00:00', 14, 4, 4, NULL, NULL, 0)",
             "INSERT INTO ZELTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) VALUES (1, 1), (2, 2), "
             "(3, 3)",
             "INSERT INTO ZELTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO) "
             "VALUES (1, 1), (2, 1), (3, 2), (4, 3)",
             "INSERT INTO ZELTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, CURRAL, QUANTIDADE, "
             "OBSERVACAO) VALUES (1, 1, 'C2', 20, NULL), (1, 2, 'C1', 20, NULL), (2, 3, 'C7', 60, 'Dois mancando'), "
             "(3, 4, 'C9', 10, NULL)",
         }) {
      // Curral rows give lot 1 two pens of 20 head each, lot 2 one pen of 60 with a note, and lot
      // 3 one pen of 10. Lots 4 and 5 get no pen rows.
      run(QString::fromUtf8(sql));
    }
  }

  // Opens mother `id` on its line; `whileShown` looks at the form.
  void viewMother(qlonglong line, qlonglong id, const QString& tipo,
                  const std::function<void(MotherOrderForm&)>& whileShown) {
    // The line is opened first so that editMother finds mother `id` among that line's rows.
    openLine(line);
    editMother(id, [&](MotherOrderForm& f) {
      // The screen hands over its view's type; "G" reads the items again.
      if (f.vTipo() != tipo) {
        // Setting the type alone leaves the grids as they were read for the previous type.
        // atualizaGrids has to follow before whileShown checks them.
        f.setVTipo(tipo);
        f.atualizaGrids();
      }
      whileShown(f);
    });
  }
};

// Orders 1 and 2 are the same product 101 and the same lot, so they merge: 10 + 5 = 15 kg, and 3 +
// 2 weighings give QUANTIDADE_CONSUMIDA 5. Order 3 has SOBRA 1, so it appears only among the
// leftovers. Order 2's NULL SOBRA counts as raw material.
TEST_F(MotherSummaryTest, RawMaterialAndLeftoversGroupedAndSummedWithTheirWeighings) {
  viewMother(kLinhaDesossa, 50, QStringLiteral("P"), [](MotherOrderForm& f) {
    EXPECT_TRUE(f.pages().materiaPrimaVisible);
    EXPECT_FALSE(f.pages().escalaVisible);
    EXPECT_TRUE(f.pages().groupedByProcess);
    EXPECT_FALSE(f.Q_EscalaAbate().isOpen());  // never read for a deboning mother
    // Reception 5 supplies both the supplier (entity 1, 'Fornecedor Sul') and the farmer (farmer 1
    // → entity 2, 'João da Serra').
    EXPECT_EQ(rowsOf(f.Q_MateriaPrima(), {"DESCRICAO_PROCESSO", "CODIGO_PRODUTO", "QUANTIDADE", "QUANTIDADE_CONSUMIDA",
                                          "DESCRICAO_LOTE", "DESCRICAO_PROCEDENCIA", "OBSERVACAO_REDUZIDA",
                                          "ID_RECEPCAO_PRODUTO", "NOME_FORNECEDOR", "PECUARISTA_GRID"}),
              QStringList({"1 - Desossa|101|15|5|Lote normal|Própria|Carga fria|5|Fornecedor Sul|João da Serra"}));
    EXPECT_EQ(rowsOf(f.Q_Sobras(), {"DESCRICAO_PROCESSO", "CODIGO_PRODUTO", "QUANTIDADE"}),
              QStringList({"2 - Embalagem|102|4"}));
  });
}

// QUANTIDADE_PRODUZIR for Picanha is 100 + 50 = 150. Produced weight is 12.5 + 7.5 = 20; the 99 kg
// entry has PRODUCAO 0 and is left out. Acém is counted in boxes ('U' → CX): two entries of 20
// give 2.
TEST_F(MotherSummaryTest, ItemsSumTheSalesOrderFiguresOfEveryAttachedOrder) {
  struct Case {
    const char* name;
    int distribui;
    QString tipo;
    QStringList rows;
  };
  // Picanha's two rows (700's own sales order, 701's through the order) add
  // up their sales-order figures: without distribution every company's
  // planned 220 against 1.000 sold, with it this company's 150 against 300.
  // Acém comes through order 701's sales order, which does not sell it.
  const Case cases[] = {
      {"without distribution", 0, QStringLiteral("P"),
       {"2 - Embalagem|101|KG|900|440,000|1.560,000|150,000|20,000|1", "2 - Embalagem|102|CX|900|30,000|-30,000|30,000|2,000|0"}},
      {"with distribution", 1, QStringLiteral("P"),
       {"2 - Embalagem|101|KG|900|300,000|300,000|150,000|20,000|1", "2 - Embalagem|102|CX|900|30,000|-30,000|30,000|2,000|0"}},
      {"generic orders", 0, QStringLiteral("G"),
       {"2 - Embalagem|101|KG|900|440,000|1.560,000|150,000|0,000|1", "2 - Embalagem|102|CX|900|30,000|-30,000|30,000|0,000|0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first keeps exactly one parameter row for company 1. Otherwise each case would add
    // another row next to the previous case's row.
    run(QStringLiteral("DELETE FROM ZELTA_VEN.PARAMETRO_EXPORTACAO"));
    run(QStringLiteral("INSERT INTO ZELTA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, DISTRIBUI_PRODUCAO_ENCOMENDADA) "
                       "VALUES (1, :D)"),
        {{"D", c.distribui}});
    viewMother(kLinhaDesossa, 50, c.tipo, [&](MotherOrderForm& f) {
      EXPECT_EQ(f.vTipo(), c.tipo);
      EXPECT_EQ(rowsOf(f.Q_ItensOP(), {"DESCRICAO_PROCESSO", "CODIGO_PRODUTO", "UNIDADE_MEDIDA", "ID_ORDEM_VENDA",
                                       "TOTAL_ALOCADO", "SALDO_CONTRATO", "QUANTIDADE_PRODUZIR",
                                       "QUANTIDADE_PRODUZIDA", "TURNO1"}),
                c.rows);
    });
  }
}

// Box M4 for Picanha adds 700's 2 / 1.5 and 701's 3 / 2, giving 5 / 3.5. Tape M5 has no product,
// so its process and product show as bare " - ", and its NULL real consumption shows blank. The
// expected order puts that row first.
TEST_F(MotherSummaryTest, InputsGroupedByProcessAndProduct) {
  viewMother(kLinhaDesossa, 50, QStringLiteral("P"), [](MotherOrderForm& f) {
    EXPECT_EQ(rowsOf(f.Q_Insumos(), {"PROCESSO", "DESCRICAO_PRODUTO", "DESCRICAO_MATERIAL", "CONSUMO_PREVISTO",
                                     "CONSUMO_REAL"}),
              QStringList({" - | - |M5 - Fita|1,00000|", "2 - Embalagem|101 - Picanha|M4 - Caixa|5,00000|3,50000"}));
  });
}

// Only company 1's lots dated the 15th are listed. Lot 1's two pens are joined as "C1, C2" and
// their heads summed to 40.
TEST_F(MotherSummaryTest, TheSlaughterScheduleOfAnOffalMother) {
  addOffalDay();
  viewMother(kLinhaMiudos, 60, QStringLiteral("P"), [](MotherOrderForm& f) {
    EXPECT_FALSE(f.pages().materiaPrimaVisible);
    EXPECT_TRUE(f.pages().escalaVisible);
    // Lot 13 is Saturday's, lot 14 another company's.
    EXPECT_EQ(rowsOf(f.Q_EscalaAbate(), {"SEQUENCIA", "NUMERO_LOTE", "CURRAL", "ID_ORDEM_COMPRA_GADO", "PECUARISTA",
                                         "OBSERVACAO_RECEBIMENTO", "ESPECIE", "QUANTIDADE", "LOTE_RASTREAO", "SIGLA",
                                         "PREVISAO_INICIO"}),
              QStringList({
                  "1|10|C1, C2|1|João da Serra|Gado calmo|Boi|40,00|Sim|UE|15/03/2024 06:00",
                  "2|11|C7|2|Assessor Zé|Dois mancando|Boi|60,00|Não||15/03/2024 07:00",
                  "3|12|C9|3|Maria do Vale||Boi|10,00|Não||15/03/2024 08:30",
              }));
  });

  // With no start hour, the forecast is blank for every lot, while the lots themselves are still
  // listed.
  run(QStringLiteral("UPDATE ZELTA_PEC.PARAMETROS SET HORA_INICIO_ABATE = NULL"));
  viewMother(kLinhaMiudos, 60, QStringLiteral("P"), [](MotherOrderForm& f) {
    EXPECT_EQ(rowsOf(f.Q_EscalaAbate(), {"NUMERO_LOTE", "PREVISAO_INICIO"}), QStringList({"10|", "11|", "12|"}));
  });
}

}  // namespace
}  // namespace pcp::test
