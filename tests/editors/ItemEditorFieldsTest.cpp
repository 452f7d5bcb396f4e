// The item's tare, pallet, traceability, chamber and address as a planner
// fills them in.

#include <gtest/gtest.h>

#include "ItemEditorFixture.h"
#include "editors/item/ItemEditorLooks.h"

namespace pcp::test {
namespace {

namespace looks = editors::item::looks;
using editors::item::ItemEditorForm;

// Empty subclass that only names this group of tests on the item-editor fixture.
class ItemEditorFields : public ItemEditorFixture {};

TEST_F(ItemEditorFields, UncheckingModifyTareClearsBothTaresAndCheckingMakesThemWritable) {
  openOrder();
  // The item starts with both tares set, so the modify-tare box opens checked and the tares are
  // writable.
  const qlonglong id = addItem(QStringLiteral("1001"), {{"TARA_EMBALAGEM", 2}, {"TARA_ORDEM_PRODUCAO", 3}});
  editItem(id, [&](ItemEditorForm& editor) {
    ASSERT_TRUE(editor.modificarTara());
    EXPECT_FALSE(editor.somenteLeitura(looks::kTaraEmbalagem));
    // Unchecking sets both tares to null and makes them read-only; checking again makes both
    // writable.
    editor.chkModificarTaraClick(false);
    EXPECT_TRUE(editor.MainTable()->isNull(QStringLiteral("TARA_EMBALAGEM")));
    EXPECT_TRUE(editor.MainTable()->isNull(QStringLiteral("TARA_ORDEM_PRODUCAO")));
    EXPECT_TRUE(editor.somenteLeitura(looks::kTaraOrdemProducao));
    editor.chkModificarTaraClick(true);
    EXPECT_FALSE(editor.somenteLeitura(looks::kTaraEmbalagem));
    EXPECT_FALSE(editor.somenteLeitura(looks::kTaraOrdemProducao));
  });
}

TEST_F(ItemEditorFields, PalletQuantityIsFilledInKilosAndReplacedInBoxes) {
  // Product 1002 weighs 25 kg gross, and this update gives it 40 boxes per pallet.
  run(QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET QUANTIDADE_CAIXA_PALLET = 40 WHERE CODIGO_PRODUTO = '1002'"));
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    typeProduct(editor, QStringLiteral("1002"));  // 25 kg gross
    editor.cxDBRdUnidadePalletClick(1);            // "Quilos Produzidos" before the label is asked for
    // Choosing the unit alone fills nothing; the pallet quantity is filled once the pallet label
    // is asked for.
    EXPECT_TRUE(editor.MainTable()->isNull(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")));
    editor.DBchkEtiquetaPalletClick(true);
    EXPECT_TRUE(editor.controls().isEnabled(looks::kPallet));
    // With kilos chosen, the quantity is boxes times gross weight: 40 × 25 = 1000.
    EXPECT_EQ(editor.MainTable()->number(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")), 1000);
    editor.cxDBRdUnidadePalletClick(0);  // "Caixas Produzidas"
    // Switching to boxes replaces the kilos with the pallet's 40 boxes.
    EXPECT_EQ(editor.MainTable()->number(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")), 40);
    editor.DBchkEtiquetaPalletClick(false);
    // Turning the pallet label off disables the pallet controls again.
    EXPECT_FALSE(editor.controls().isEnabled(looks::kPallet));
  });
}

TEST_F(ItemEditorFields, TheTraceabilityCodeComesFromSifSlaughterDayAndTheOrdersSlaughterLot) {
  struct Case {
    const char* name;
    QVariant codigoAtual;  // the item's code before the slaughter date changes
    bool respostaSim;      // the answer when asked to replace it
    QString esperado;
  } cases[] = {
      {"an empty code is written", QVariant(), false, "0042050324" "07"},
      {"a code is replaced on Yes", "ANTIGO", true, "0042050324" "07"},
      {"and kept on No", "ANTIGO", false, "ANTIGO"},
  };
  // Slaughter lot 1 has number 7. The expected code is the SIF in four digits, then the slaughter
  // day as day, month and two-digit year, then the lot number in two digits: SIF 42, 5 March 2024
  // and lot 7 give 0042, 050324 and 07.
  run(QStringLiteral("INSERT INTO ZELTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, NUMERO_LOTE) VALUES (1, 7)"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rebuilds order 7 and links its production order to slaughter lot 1, so no case
    // sees the previous case's data.
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    openOrder();
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, ID_LOTE_ABATE) VALUES (1, 7, 1)"));
    newItem([&](ItemEditorForm& editor) {
      db::Dataset& item = *editor.MainTable();
      item.setFieldValue(QStringLiteral("SIF"), 42);
      item.setFieldValue(QStringLiteral("RASTREABILIDADE"), c.codigoAtual);
      item.setFieldValue(QStringLiteral("DATA_ABATE"), QDate(2024, 3, 5));
      // An answer is queued only when a code already exists; expectAllAnswersUsed then checks that
      // the replace question was asked and answered.
      if (!c.codigoAtual.isNull()) person.answerYesNo(c.respostaSim);
      editor.AdrockDBDateTimeEdit4Exit();
      EXPECT_EQ(item.text(QStringLiteral("RASTREABILIDADE")), c.esperado);
      // Clearing the date and leaving the field again removes the code, with no question asked.
      item.setFieldValue(QStringLiteral("DATA_ABATE"), QVariant());
      editor.AdrockDBDateTimeEdit4Exit();
      EXPECT_TRUE(item.isNull(QStringLiteral("RASTREABILIDADE"))) << "no slaughter date, no code";
    });
    person.expectAllAnswersUsed();
    run(QStringLiteral("DELETE FROM ZELTA_PCP.ORDEM_PRODUCAO"));
  }
}

TEST_F(ItemEditorFields, AnOrderProducedWithASlaughterDateGivesItToItsNewItems) {
  openOrder();
  // The production order carries slaughter date 1 March 2024 but no slaughter lot.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, DATA_ABATE) "
                     "VALUES (1, 7, '2024-03-01 00:00:00')"));
  newItem([&](ItemEditorForm& editor) {
    // A new item takes the order's date, and its code ends in 00 because there is no slaughter
    // lot: 0101, 010324, 00.
    EXPECT_EQ(editor.MainTable()->date(QStringLiteral("DATA_ABATE")), QDate(2024, 3, 1));
    // SIF 101 is the company's, which a new item takes.
    EXPECT_EQ(editor.MainTable()->text(QStringLiteral("RASTREABILIDADE")), QStringLiteral("0101" "010324" "00"));
    // Date and code come from the production order, so both controls are locked.
    EXPECT_FALSE(editor.controls().isEnabled(looks::kDataAbate));
    EXPECT_FALSE(editor.controls().isEnabled(looks::kRastreabilidade));
  });
}

TEST_F(ItemEditorFields, TheLotAndTheProcessAreLookedUpForTheOrdersLineAndOperation) {
  // Lot 2 is a reprocessing lot with operation RP, while the fixture's lot 1 is a production lot
  // with parameter id 31.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO, OPERACAO) "
                     "VALUES (32, 1, 2, 'Lote de reprocesso', 'RP')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (5, 'Embalagem')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) VALUES (10, 5, 1)"));
  struct Case {
    const char* name;
    QVariant lote;
    QString descricao;
    qlonglong id;
  } cases[] = {
      {"a production lot", 1, "Lote de produção", 31},
      {"a reprocessing lot in a production order", 2, {}, 0},
      {"an unknown lot", 9, {}, 0},
  };
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    db::Dataset& item = *editor.MainTable();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Each number is looked up on leaving the lot field. Only the production lot fills the
      // description and parameter id; the reprocessing lot and the unknown number leave them empty
      // and 0.
      item.setFieldValue(QStringLiteral("NUMERO_LOTE"), c.lote);
      editor.DBEdit1Exit();
      EXPECT_EQ(item.text(QStringLiteral("DESCRICAO_LOTE")), c.descricao);
      EXPECT_EQ(item.integer(QStringLiteral("ID_PARAMETRO_LOTE")), c.id);
    }
    item.setFieldValue(QStringLiteral("ID_PROCESSO"), 5);
    editor.edtProcessoExit();
    EXPECT_EQ(item.text(QStringLiteral("DESCRICAO_PROCESSO")), QStringLiteral("Embalagem"));
    // Clears earlier messages so the warning is the first one shown.
    person.clear();
    item.setFieldValue(QStringLiteral("ID_PROCESSO"), 6);
    editor.edtProcessoExit();  // warns, keeps the id, clears the description
    EXPECT_EQ(person.shown().value(0), ShownText(ShownText::Warning, QStringLiteral("ATENÇÃO! Processo não localizado. Por favor verifique.")));
    EXPECT_EQ(item.integer(QStringLiteral("ID_PROCESSO")), 6);
    EXPECT_TRUE(item.isNull(QStringLiteral("DESCRICAO_PROCESSO")));
  });
}

TEST_F(ItemEditorFields, ChambersAndAddressesOfTheProductionWarehouse) {
  // The production line points at warehouse 50, which holds address A-01 in chamber 11.
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET CODIGO_ALMOXARIFADO_PRODUCAO = 50 WHERE ID_LINHA_PRODUCAO = 10"));
  run(QStringLiteral("INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (50, 'Produção', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, ATIVO) VALUES (1, 11, 'Câmara Fria', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, CODIGO_ALMOXARIFADO, ID_CAMARA, "
                     "BUSCA, DESCRICAO, ATIVO) VALUES (8, 50, 1, 'A-01', 'Rua A 01', 1)"));
  const QString naoEncontrada =
      QStringLiteral("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!");
  const QString enderecoInvalido = QStringLiteral(
      "Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: 50 configurado na linha de "
      "produção ou não está ativo! Verifique!");
  struct Case {
    const char* name;
    QVariant camara;
    QString endereco;
    QString mensagem;
    QVariant idEndereco;
  } cases[] = {
      {"chamber and address found", 11, "A-01", {}, 8},
      {"an unknown chamber", 99, {}, naoEncontrada, QVariant()},
      {"an address of no chamber", QVariant(), "A-01", "Atenção! É necessário informar a Câmara!", QVariant()},
      {"an address outside the warehouse", 11, "Z-99", enderecoInvalido, QVariant()},
  };
  openOrder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    person.clear();
    // Each case opens a fresh new item, so one case's lookups do not carry into the next.
    newItem([&](ItemEditorForm& editor) {
      db::Dataset& item = *editor.MainTable();
      item.setFieldValue(QStringLiteral("CODIGO_CAMARA"), c.camara);
      // Leaving the chamber field looks the chamber up. Leaving the address field then checks the
      // address against the chamber and warehouse 50, and the first message shown must be the
      // case's error.
      editor.DBEdit_CamaraExit();
      item.setFieldValue(QStringLiteral("CODIGO_ENDERECO"), c.endereco);
      editor.DBEdit_EnderecoExit();
      EXPECT_EQ(person.shown().isEmpty() ? QString() : person.shown().first().text, c.mensagem);
      if (!person.shown().isEmpty()) {
        EXPECT_EQ(person.shown().first().kind, ShownText::Error);
      }
      // A null expected id compares as 0, so every failed case must leave no address id.
      EXPECT_EQ(item.integer(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), c.idEndereco.toLongLong());
      if (c.mensagem.isEmpty()) {
        EXPECT_EQ(item.text(QStringLiteral("DESCRICAO_CAMARA")), QStringLiteral("Câmara Fria"));
        EXPECT_EQ(item.text(QStringLiteral("DESCRICAO_ENDERECO")), QStringLiteral("Rua A 01"));
      }
    });
  }
}

TEST_F(ItemEditorFields, KilosShowTheToleranceAndUnitsClearIt) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    // Index 1 chooses kilos and shows the tolerance. Index 0 chooses units, hides the tolerance,
    // resets it from 2.5 to 0 and stores U as the unit type.
    editor.AdrockDBRadioGroup2Click(1);
    EXPECT_TRUE(editor.controls().isVisible(looks::kTolerancia));
    editor.MainTable()->setFieldValue(QStringLiteral("TOLERANCIA"), 2.5);
    editor.AdrockDBRadioGroup2Click(0);
    EXPECT_FALSE(editor.controls().isVisible(looks::kTolerancia));
    EXPECT_EQ(editor.MainTable()->number(QStringLiteral("TOLERANCIA")), 0);
    EXPECT_EQ(editor.MainTable()->text(QStringLiteral("TIPO_UNIDADE_MEDIDA")), QStringLiteral("U"));
  });
}

TEST_F(ItemEditorFields, ConsumptionInAnotherOrderOffersTheOtherLinesAndTheirProcesses) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (5, 'Cozimento')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA, PESAGEM_ENTRADA) "
                     "VALUES (20, 5, 1, 'A')"));
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    EXPECT_FALSE(editor.controls().isEnabled(looks::kLinhaDestino));
    // Ticking automatic consumption in another order enables the destination line and fills its
    // list of candidate lines.
    editor.ckbGeraConsumoAutomaticoOutraOPClick(true);
    EXPECT_TRUE(editor.controls().isEnabled(looks::kLinhaDestino));
    QList<qlonglong> linhas;
    for (int row = 0; row < editor.Q_LinhaProducaoDestino.recordCount(); ++row) {
      linhas << editor.Q_LinhaProducaoDestino.value(row, QStringLiteral("ID_LINHA_PRODUCAO")).toLongLong();
    }
    EXPECT_EQ(linhas, (QList<qlonglong>{kLinhaIndustrializados, kLinhaOutraEmpresa}));  // the connected company's first
    // Choosing the line and then process 5 reads that process's input-weighing flag.
    editor.cmbLinhaProducaoDestinoCloseUp(kLinhaIndustrializados);
    editor.cmbProcessoDestinoCloseUp(5);
    EXPECT_EQ(editor.pesagemEntradaProcessoDestino(), QVariant(QStringLiteral("A")));
    // Unticking locks the destination fields again.
    editor.ckbGeraConsumoAutomaticoOutraOPClick(false);
    EXPECT_FALSE(editor.controls().isEnabled(looks::kProcessoDestino));
  });
}

TEST_F(ItemEditorFields, TheCentralProductMasterLocksWhatTheProductMasterFills) {
  // Turns the central product master on; the editor then locks the fields the product master
  // fills, such as the label date format and automatic addressing.
  run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1"));
  openOrder();
  const qlonglong id = addItem(QStringLiteral("1001"), {{"FORMATO_DATA_ETIQUETA", "DD/MM/YY"}, {"ENDERECAR_AUTOMATICAMENTE", 0}});
  editItem(id, [&](ItemEditorForm& editor) {
    EXPECT_TRUE(editor.vAtivaCadProdutoSuprimento());
    EXPECT_FALSE(editor.controls().isEnabled(looks::kFormatoData));
    EXPECT_FALSE(editor.controls().isEnabled(looks::kEnderecar));
    EXPECT_TRUE(editor.controls().isEnabled(looks::kCamara));  // no chamber yet: the planner may give one
    EXPECT_TRUE(editor.controls().isEnabled(looks::kModificarTara));
  });
}

}  // namespace
}  // namespace pcp::test
