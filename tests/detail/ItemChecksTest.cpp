// The checks an item passes before it is written, as the planner meets them
// in the item editor: each refusal with its text, kind and title, nothing
// written and the item still in edit for the planner to correct.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "ItemsFixture.h"

namespace pcp::test {
namespace {

using Edit = std::function<void(db::Dataset&)>;

// One refusal scenario for the item editor, run on a fresh fixture by the parameterized test
// below.
struct CheckCase {
  const char* name;
  QStringList arrange;  // statements run on the plant before the form opens
  Edit edit;            // what the planner changes in the editor
  ShownText shown;      // the message, its kind and its title
  // Empty means no field is expected to take the focus. It is compared with what itemEditor()
  // recorded.
  QString focus{};      // the editor field that takes the focus, if any
};

// Captures the field pointer and the value by copy. The callers pass string literals, so the
// pointer stays valid after set returns.
Edit set(const char* field, const QVariant& value) {
  return [field, value](db::Dataset& item) { item.setFieldValue(field, value); };
}

// Runs a and then b. Nesting gives three edits, as in the counter mark case: both(x, both(y, z))
// sets x, y, z in that order.
Edit both(Edit a, Edit b) {
  return [a, b](db::Dataset& item) {
    a(item);
    b(item);
  };
}

// Sales order 900 for company 1, with PRE_PAGAMENTO 'F' and no destination or payment form. Cases
// update these columns to reach a given check.
const char* const kOv900 =
    "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, PRE_PAGAMENTO, ID_DESTINO_ABATE, "
    "ID_FORMA_PAGAMENTO_EXPORTACAO) VALUES (900, 1, 'OV 900', 'F', NULL, NULL)";
// The order's single item, for product 501 with quantity 1000. Some cases insert only kOv900 to
// get an order without this item.
const char* const kOv900Picanha =
    "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
    "VALOR_UNITARIO) VALUES (1, 900, 501, 1000, 10)";

// These three helpers carry no title. box always gives Warning with a title, and box({}, …)
// expects an empty title.
ShownText warning(const QString& text) { return {ShownText::Warning, text}; }
ShownText error(const QString& text) { return {ShownText::Error, text}; }
ShownText information(const QString& text) { return {ShownText::Information, text}; }
ShownText box(const QString& title, const QString& text) { return {ShownText::Warning, text, title}; }

// The arrange statements run after item 11 is added. Worked boundaries: label 21 March against
// production 15 March is 6 days, past the 5 in the text. 120.5 to produce exceeds the 120 on
// counter mark item 6. 60 to produce is under the 60.5 already weighed. Priority 2 is held by item
// 12 with the same product 501. Logistics digits 10 and -1 both fall outside 0 to 9.
std::vector<CheckCase> checkCases() {
  return {
      {"counter mark required",
       {"INSERT INTO ZELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, EXIGE_CONTROLE_CONTRA_MARCA) VALUES (2, 'UE', 1)",
        kOv900, kOv900Picanha, "UPDATE ZELTA_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 2",
        "UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET ID_ORDEM_VENDA = 900"},
       set("QUANTIDADE_PRODUZIR", 90),
       warning("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.")},
      {"priority required", {}, set("PRIORIDADE_PRODUCAO", 0),
       warning("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.")},
      {"priority taken by the same product",
       {"INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "PRIORIDADE_PRODUCAO) VALUES (12, 1, 501, 2)"},
       set("PRIORIDADE_PRODUCAO", 2),
       error("ATENÇÃO! Já existe um produto \"501\" com a prioridade \"2\" cadastrado para está ordem de produção. "
             "Por favor verifique.")},
      {"minimum pieces", {}, set("QTD_MINIMA_PECAS", 0),
       box("Atenção", "Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais")},
      {"maximum weight", {}, set("LIMITE_MAXIMO_PESO", 0),
       box("Atenção", "Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.")},
      {"label before slaughter", {},
       both(set("DATA_ABATE", QDate(2024, 3, 14)), set("DATA_ETIQUETA", QDate(2024, 3, 13))),
       box({}, "Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.")},
      {"pallet without quantity", {}, set("IMPRIME_ETIQUETA_PALLET", 1),
       box({}, "Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!")},
      {"address without automatic addressing", {}, set("ID_ENDERECO_ALMOXARIFADO", 5),
       box({}, "Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!")},
      {"label date one day too far", {},
       both(set("DATA_PRODUCAO", QDateTime(QDate(2024, 3, 15), QTime(6, 0))), set("DATA_ETIQUETA", QDate(2024, 3, 21))),
       box("Atenção", "Data Etiqueta não pode ser maior que ( 5) dias da Data Produção, conforme parametrizado na "
                      "Linha de Produção. Verifique! ")},
      {"language not registered for the product", {}, set("ID_IDIOMA", 2),
       box(".:: Advertência ::.", " Operação não permitida!\rÉ necessário cadastrar o idioma 2 no cadastro de produtos.")},
      {"distributed sales order without this company's share",
       {kOv900, kOv900Picanha, "INSERT INTO ZELTA_VEN.PARAMETRO_EXPORTACAO VALUES (1, 1)"},
       set("ID_ORDEM_VENDA", 900),
       box(".:: Advertência ::.", "Não existe Distribuição de Produção cadastrada para a empresa (1)\rAcesse os "
                                  "cadastros de \"Ordem de Venda\" e \"Distribuição de Produção de Venda\" para poder "
                                  "continuar.")},
      {"pre-payment without an advance order",
       {kOv900, kOv900Picanha,
        "INSERT INTO ZELTA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, PERCENTUAL_ADIANTAMENTO) "
        "VALUES (1, 30)",
        "UPDATE ZELTA_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = 'P', ID_FORMA_PAGAMENTO_EXPORTACAO = 1"},
       set("ID_ORDEM_VENDA", 900),
       box({}, "Ordem Venda (900) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma ordem de "
               "pagamento de adiantamento vinculada!")},
      {"counter mark exceeded",
       {kOv900, kOv900Picanha,
        "INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA (ID_OV_CONTRA_MARCA, ID_ORDEM_VENDA, CONTRA_MARCA) "
        "VALUES (5, 900, 'CM')",
        "INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, ID_OV_CONTRA_MARCA, "
        "ID_ORDEM_VENDA_ITEM, QUANTIDADE) VALUES (6, 5, 1, 120)"},
       both(set("ID_ORDEM_VENDA", 900), both(set("ID_OV_CONTRA_MARCA_ITEM", 6), set("QUANTIDADE_PRODUZIR", 120.5))),
       error("Atenção! A Soma dos Itens a Produzir 120,50 Kg, não pode ser maior que 120,00 Kg Informado na contra "
             "marca! ")},
      {"unknown product", {}, set("CODIGO_PRODUTO", "X'1"),
       error("Produto não cadastrado. Informe um produto para inclusão da ordem de produção."), "CODIGO_PRODUTO"},
      {"blocked product",
       {"INSERT INTO ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL, TIPO, DATA) "
        "VALUES ('M501', 'D', '2024-01-01 00:00:00')",
        "INSERT INTO ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL, TIPO, DATA) "
        "VALUES ('M501', 'B', '2024-02-01 00:00:00')"},
       set("QUANTIDADE_PRODUZIR", 90),
       error("Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos.")},
      {"less to produce than produced",
       {"INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "PESO, PRODUCAO) VALUES (1, 1, 11, 501, 60.5, 1)"},
       set("QUANTIDADE_PRODUZIR", 60),
       information(" Atenção: Quantidade à produzir menor que Quantidade produzida! "), "QUANTIDADE_PRODUZIR"},
      {"product not in the sales order", {kOv900}, set("ID_ORDEM_VENDA", 900),
       error("Produto inexistente nesta ordem de venda !")},
      {"lot of another kind", {}, both(set("NUMERO_LOTE", 8), set("ID_PARAMETRO_LOTE", 81)),
       warning("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."), "NUMERO_LOTE"},
      {"logistics digit 10", {}, set("CODIGO_LOGISTICA", 10),
       information("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! ")},
      {"logistics digit -1", {}, set("CODIGO_LOGISTICA", -1),
       information("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! ")},
      {"inactive head layout",
       {"INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (40, 'Antigo', 0)"},
       set("ID_LAYOUT_EXP", 40), error("O Layout (40) encontra-se inativo! Por favor, verifique! ")},
      {"secondary head layout alone",
       {"INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (41, 'Secundário', 1)"},
       set("ID_LAYOUT_EXP_SECUNDARIO", 41),
       error("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, "
             "verifique! ")},
      {"process required on a line with steps",
       {"UPDATE ZELTA_PCP.LINHA_PRODUCAO SET POSSUI_ETAPAS_PRODUCAO = 1 WHERE ID_LINHA_PRODUCAO = 10"},
       set("QUANTIDADE_PRODUZIR", 90),
       warning("Operação não permitida! É obrigatório informar o Processo. Por favor verifique.")},
      {"process of another group than the other items",
       {"UPDATE ZELTA_PCP.LINHA_PRODUCAO SET POSSUI_ETAPAS_PRODUCAO = 1 WHERE ID_LINHA_PRODUCAO = 10",
        "INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (1, 'Corte')",
        "INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (2, 'Embalagem')",
        "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA, AGRUPAR) "
        "VALUES (10, 1, 1, 1)",
        "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA, AGRUPAR) "
        "VALUES (10, 2, 2, 2)",
        "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_PROCESSO) "
        "VALUES (12, 1, 502, 1)"},
       set("ID_PROCESSO", 2),
       error("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"1\", "
             "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")},
      {"destination line required", {}, set("GERA_CONSUMO_AUTO_OP_DESTINO", 1),
       warning("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.")},
      {"product changed while the order runs",
       {"INSERT INTO ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP (ID_TABELA_PCP, DATA_INICIO, SITUACAO) "
        "VALUES (1, '2024-03-15 06:00:00', 'A')"},
       both(set("SEQUENCIAL_PRODUTO", kAlcatra), set("CODIGO_PRODUTO", "502")),
       error("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.")},
      {"customer order without this product",
       {"INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (77, 1, 'A')"},
       set("SEQUENCIAL_PEDIDO", 77), warning("ATENÇÃO! Pedido não localizado. Por favor verifique.")},
      {"customer order exceeded",
       {"INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (77, 1, 'A')",
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
        "PRODUTO_ENCOMENDA) VALUES (1, 77, 501, 80, 1)"},
       set("SEQUENCIAL_PEDIDO", 77),
       warning("ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (80,000). "
               "Por favor verifique.")},
  };
}

// Each parameter gets its own fixture instance, so one case's arranged rows never reach another.
class ItemChecks : public ItemsFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ItemChecks, RefuseTheSaveAndKeepTheItemInEdit) {
  const CheckCase& c = GetParam();
  // Item 11 must exist first, because some arrange statements update ITEM_TABELA_PCP with no
  // WHERE, and these must reach it.
  addItem(11);
  for (const QString& sql : c.arrange) run(sql);
  withItems([&](detail::ItensPage& itens) {
    // saved starts true and stillEditing false, so if the editor never opens, both expectations
    // below fail.
    bool saved = true;
    bool stillEditing = false;
    // The answer is armed before b_modificaItemClick, which opens the editor modally and runs the
    // answer inside that call.
    person.answerModal([&](ui::ModalForm& modal) {
      auto& editor = static_cast<framework::DetailForm&>(modal);
      c.edit(*editor.MainTable());
      // Drops what was shown while the editor opened, so shown().first() is the save's first
      // message.
      person.clear();
      // saved holds what command reports for the save click. isEditing is read right after, while
      // the editor is still open.
      saved = command([&] { editor.B_GravaClick(); });
      stillEditing = editor.MainTable()->isEditing();
      // Returning false closes the editor without confirming, so nothing later can write the edit.
      return false;
    });
    command([&] { itens.b_modificaItemClick(); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stillEditing);
    // ASSERT, so that first() is never called on an empty list.
    ASSERT_FALSE(person.shown().isEmpty());
    EXPECT_EQ(person.shown().first(), c.shown) << person.shown().first().text.toStdString();
    // Read after the editor closed; itemEditor() keeps the field it last recorded as focused.
    EXPECT_EQ(itemEditor().focused, c.focus);
  });
  // Nothing of the edit was written.
  EXPECT_EQ(itemColumn(11, "QUANTIDADE_PRODUZIR").toDouble(), 100);
  // The product and priority addItem(11) wrote; the refused edit must leave them unchanged.
  EXPECT_EQ(itemColumn(11, "SEQUENCIAL_PRODUTO").toInt(), kPicanha);
  EXPECT_EQ(itemColumn(11, "PRIORIDADE_PRODUCAO").toInt(), 1);
}

// Each case's name becomes the test name, which gtest requires to be alphanumeric or underscore
// and unique within the suite.
INSTANTIATE_TEST_SUITE_P(Item, ItemChecks, ::testing::ValuesIn(checkCases()),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                           QString name = QString::fromUtf8(info.param.name);
                           // Each disallowed character becomes its own underscore: "logistics
                           // digit -1" becomes logistics_digit__1, which stays apart from
                           // logistics_digit_10.
                           name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                           return name.toStdString();
                         });

// ---- Edges the checks must let through --------------------------------------------------

TEST_F(ItemsFixture, EdgesThatAreAccepted) {
  // An edit that must save, with no refusal.
  struct Accepted {
    const char* name;
    Edit edit;
  };
  // Each case sits just inside a refused boundary. 20 March is exactly 5 days after 15 March,
  // where 21 is refused. Digit 9 sits beside 10 and -1. Priority 3 is held by item 12, but for
  // product 502, not the same product.
  const std::vector<Accepted> cases{
      {"label date exactly the allowed days ahead",
       both(set("DATA_PRODUCAO", QDateTime(QDate(2024, 3, 15), QTime(6, 0))), set("DATA_ETIQUETA", QDate(2024, 3, 20)))},
      {"logistics digit 9", set("CODIGO_LOGISTICA", 9)},
      {"another product may repeat a priority", set("PRIORIDADE_PRODUCAO", 3)},
      // 60.0004 produced rounds to what is to produce.
      {"produced equal to three decimals", set("QUANTIDADE_PRODUZIR", 60)},
  };
  addItem(11);
  // Item 12 holds priority 3 under another product, which is what the priority case needs.
  run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
      "PRIORIDADE_PRODUCAO) VALUES (12, 1, 502, 3)");
  // A weighed lot of 60.0004 on item 11, against which 60 to produce is set.
  run("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, SEQUENCIAL_PRODUTO, "
      "PESO, PRODUCAO) VALUES (1, 1, 11, 501, 60.0004, 1)");
  withItems([&](detail::ItensPage& itens) {
    // The cases share item 11 and run one after another. Each save persists, so the final checks
    // see digit 9 and priority 3 written by two different cases.
    for (const Accepted& c : cases) {
      SCOPED_TRACE(c.name);
      bool saved = false;
      // Arms the editor answer for one edit. saved reports whether its save went through.
      inEditor(c.edit, &saved);
      // Positions the page's item dataset on item 11 before each opening, so every edit reaches
      // item 11 and not item 12, which is also listed.
      ASSERT_TRUE(itens.Q_ItemTabelaPCP.locate("ID_ITEM_TABELA_PCP", 11));
      command([&] { itens.b_modificaItemClick(); });
      // On failure, prints every text the person was shown, which names the check that refused.
      EXPECT_TRUE(saved) << person.shownTexts().join("\n").toStdString();
    }
  });
  EXPECT_EQ(itemColumn(11, "CODIGO_LOGISTICA").toInt(), 9);
  EXPECT_EQ(itemColumn(11, "PRIORIDADE_PRODUCAO").toInt(), 3);
}

// A sales order whose shipping is concluded refuses the edit and cancels it outright instead of
// keeping it in edit.
TEST_F(ItemsFixture, AShippedSalesOrderGivesTheEditUp) {
  addItem(11);
  run(kOv900);
  run(kOv900Picanha);
  // The UPDATE has no WHERE; order 900 is the only sales order in the table.
  run("UPDATE ZELTA_VEN.ORDEM_VENDA SET SITUACAO_CONCLUSAO_EXPEDICAO = 1");
  withItems([&](detail::ItensPage& itens) {
    bool saved = true;
    QVariant shownOrder;
    person.answerModal([&](ui::ModalForm& modal) {
      auto& editor = static_cast<framework::DetailForm&>(modal);
      editor.MainTable()->setFieldValue("ID_ORDEM_VENDA", 900);
      editor.MainTable()->setFieldValue("QUANTIDADE_PRODUZIR", 90);
      saved = command([&] { editor.B_GravaClick(); });
      // Read after the failed save. A null here means the editor's row was put back to its stored
      // value.
      shownOrder = editor.MainTable()->fieldValue("ID_ORDEM_VENDA");
      return false;
    });
    command([&] { itens.b_modificaItemClick(); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(shownOrder.isNull());  // the edit was given up
    EXPECT_TRUE(person.shownTexts().contains("Operação não Permitida!\r\nOrdem de Venda Expedida."));
    EXPECT_TRUE(form->MainTable()->isEditing());  // the header back in edit
  });
  // The stored item never took order 900.
  EXPECT_TRUE(itemColumn(11, "ID_ORDEM_VENDA").isNull());
}

// With 20 already weighed on item 11, changing its sales order is refused. The text goes to the
// error box, not to the person's shown list.
TEST_F(ItemsFixture, ChangingTheSalesOrderOfAProducedItemGoesToTheErrorBox) {
  addItem(11);
  run(kOv900);
  run(kOv900Picanha);
  run("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, SEQUENCIAL_PRODUTO, "
      "PESO, PRODUCAO) VALUES (1, 1, 11, 501, 20, 1)");
  withItems([&](detail::ItensPage& itens) {
    // No saved pointer is passed; only the error box and the stored row are checked.
    inEditor(set("ID_ORDEM_VENDA", 900));
    command([&] { itens.b_modificaItemClick(); });
  });
  EXPECT_TRUE(errors.texts.contains("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!"));
  EXPECT_TRUE(itemColumn(11, "ID_ORDEM_VENDA").isNull());
}

// The manual closing figure of an item whose product changes starts over,
// and only with the save: a refused save keeps it.
TEST_F(ItemsFixture, AProductChangeClearsTheClosingFigureOnlyWithTheSave) {
  addItem(11);
  // A manual closing figure of 42 that a product change must clear.
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIDA = 42 WHERE ID_ITEM_TABELA_PCP = 11");
  withItems([&](detail::ItensPage& itens) {
    // The product change passes its own checks, while logistics digit 10 is refused, so the whole
    // save fails and 42 stays.
    inEditor(both(both(set("SEQUENCIAL_PRODUTO", kAlcatra), set("CODIGO_PRODUTO", "502")), set("CODIGO_LOGISTICA", 10)));
    command([&] { itens.b_modificaItemClick(); });
    EXPECT_EQ(itemColumn(11, "QUANTIDADE_PRODUZIDA").toDouble(), 42);  // refused by a later check

    bool saved = false;
    // The same product change alone now saves.
    inEditor(both(set("SEQUENCIAL_PRODUTO", kAlcatra), set("CODIGO_PRODUTO", "502")), &saved);
    command([&] { itens.b_modificaItemClick(); });
    EXPECT_TRUE(saved) << person.shownTexts().join("\n").toStdString();
  });
  // Cleared by the successful save, together with the new product below.
  EXPECT_TRUE(itemColumn(11, "QUANTIDADE_PRODUZIDA").isNull());
  EXPECT_EQ(itemColumn(11, "SEQUENCIAL_PRODUTO").toInt(), kAlcatra);
}

}  // namespace
}  // namespace pcp::test
