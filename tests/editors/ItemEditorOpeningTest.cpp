// What the item editor lets a planner change when it opens: the locks on
// released, produced and labelled items (a closed order is the lock rule's
// own table).

#include <gtest/gtest.h>

#include "ItemEditorFixture.h"
#include "editors/item/ItemEditorLooks.h"

namespace pcp::test {
namespace {

namespace looks = editors::item::looks;
using editors::item::ItemEditorForm;

class ItemEditorOpening : public ItemEditorFixture {};

TEST_F(ItemEditorOpening, ReleasedProducedAndLabelledItemsOpenLocked) {
  struct Case {
    const char* name;
    QVariantMap ordem;
    const char* producao;  // a statement giving item 1 production or labels
    bool travado;
    bool quantidade;       // DBEdit12, DBRadioSituacao, DBchkEtiquetaPallet
    bool produto;          // DBEdit4 and b_produto
  } cases[] = {
      {"an open order's unproduced item", {}, nullptr, false, true, true},
      {"a released order", {{"LIBERADO", 1}}, nullptr, true, false, false},
      {"an item with production", {},
       "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, PRODUCAO, PESO) "
       "VALUES (1, 7, 1, 1, 20)",
       true, true, false},
      {"an item with printed internal labels", {},
       "INSERT INTO ZELTA_PCP.IMPRESSAO_ETIQUETA_INTERNA (ID_IMPRESSAO_ETIQUETA_INTERNA, ID_ITEM_TABELA_PCP) VALUES (1, 1)",
       true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(QStringLiteral("DELETE FROM ZELTA_PCP.LOTE_ENTRADA"));
    run(QStringLiteral("DELETE FROM ZELTA_PCP.IMPRESSAO_ETIQUETA_INTERNA"));
    run(QStringLiteral("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP"));
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    openOrder(c.ordem);
    const qlonglong id = addItem(QStringLiteral("1001"));
    ASSERT_EQ(id, 1);
    if (c.producao) run(QString::fromLatin1(c.producao));
    editItem(id, [&](ItemEditorForm& editor) {
      EXPECT_EQ(editor.vDesabilitaTodosCamposParaEdicao(), c.travado);
      const auto& controls = editor.controls();
      for (const QString& control : {looks::kQuantidade, looks::kSituacao, looks::kEtiquetaPallet}) {
        EXPECT_EQ(controls.isEnabled(control), c.quantidade && !c.travado) << control.toStdString();
      }
      EXPECT_EQ(controls.isEnabled(looks::kProduto), c.produto);
      EXPECT_EQ(controls.isEnabled(looks::kProdutoSearch), c.produto);
      EXPECT_EQ(controls.isEnabled(looks::kObservacao), !c.travado);
      // The way out is always open; a locked item may still save its tare
      // where the line allows it.
      EXPECT_TRUE(editor.isCommandEnabled(framework::DetailCommand::Sair));
      EXPECT_EQ(controls.isEnabled(looks::kModificarTara), !c.travado);
    });
  }
}

TEST_F(ItemEditorOpening, ALockedItemsTareStaysEditableWhereTheLineAllowsIt) {
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET EDITAR_MODIFICAR_TARA = 1 WHERE ID_LINHA_PRODUCAO = 10"));
  openOrder({{"LIBERADO", 1}});
  const qlonglong id = addItem(QStringLiteral("1001"), {{"TARA_EMBALAGEM", 2}});
  editItem(id, [&](ItemEditorForm& editor) {
    EXPECT_TRUE(editor.vDesabilitaTodosCamposParaEdicao());
    EXPECT_TRUE(editor.controls().isEnabled(looks::kModificarTara));
    EXPECT_TRUE(editor.modificarTara());
    EXPECT_TRUE(editor.controls().isEnabled(looks::kTaraEmbalagem));
  });
}

// A reprocess layout left on an item whose company no longer asks for one
// would make the item's save refuse it.
TEST_F(ItemEditorOpening, AHiddenReprocessPanelLeavesNoReprocessLayout) {
  run(QStringLiteral("INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (3, 'Reprocesso', 0)"));
  openOrder();
  const qlonglong id = addItem(QStringLiteral("1001"), {{"ID_LAYOUT_EXP_REPROCESSO", 3}});
  editItem(id, [&](ItemEditorForm& editor) {
    EXPECT_FALSE(editor.controls().isVisible(looks::kPainelReprocesso));
    EXPECT_TRUE(editor.MainTable()->isNull(QStringLiteral("ID_LAYOUT_EXP_REPROCESSO")));
  });
}

TEST_F(ItemEditorOpening, ANewItemOfAnOrderWithASalesOrderOpensQuietlyAndTakesOnlyThatOrdersProducts) {
  openOrder({{"ID_ORDEM_VENDA", 500}});
  newItem([&](ItemEditorForm& editor) {
    EXPECT_TRUE(person.shown().isEmpty()) << person.shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(editor.controls().isEnabled(looks::kOrdemVendaSearch));  // the header's order holds
    EXPECT_TRUE(editor.somenteLeitura(looks::kOrdemVenda));
    // The header's sales order narrows the products to its own.
    EXPECT_FALSE(DetailFixture::accepted([&] { typeProduct(editor, QStringLiteral("10'5")); }));
    EXPECT_EQ(person.lastText(),
              QStringLiteral("Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha."));
    typeProduct(editor, QStringLiteral("1001"));
    EXPECT_EQ(editor.MainTable()->text(QStringLiteral("DESCRICAO_ORDEM_VENDA")), QStringLiteral("OV Europa"));
  });
}

// The label layouts, language and technical sheet join at these points, in
// this order, through the editor's one hook.
TEST_F(ItemEditorOpening, TheLabelPartsAreCalledAtTheirPointsOfTheOpeningAndTheProductExit) {
  openOrder();
  using E = editors::item::EtapaEtiquetas;
  QList<E> chamadas;
  editor().etiquetas = [&](E etapa) { chamadas << etapa; };
  newItem([&](ItemEditorForm& e) {
    EXPECT_EQ(chamadas, (QList<E>{E::PainelReprocesso, E::LayoutsOrdemVenda, E::FichaTecnica, E::Idiomas}));
    chamadas.clear();
    typeProduct(e, QStringLiteral("1001"));  // picks up sales order 500 on the way
    EXPECT_EQ(chamadas, (QList<E>{E::Idiomas, E::PadroesProduto, E::SaidaOrdemVenda, E::LayoutTesteiraProduto,
                                  E::PadroesProduto, E::FichaTecnica}));
  });
}

TEST_F(ItemEditorOpening, TheProductionDateIsTheOrdersWhereTheLineSaysSo) {
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET DATA_PRODUCAO_IGUAL_PROGRAM = 1 WHERE ID_LINHA_PRODUCAO = 10"));
  openOrder();
  newItem([&](ItemEditorForm& editor) { EXPECT_FALSE(editor.controls().isEnabled(looks::kDataProducao)); });
}

}  // namespace
}  // namespace pcp::test
