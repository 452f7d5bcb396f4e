/*
 * Builds the item-editor fixture: it seeds a plant with lines, lots, languages, products and sales
 * orders, and drives production order 7's item editor as a planner would. Tests call openOrder
 * first, then newItem or editItem, which open order 7's details and click the add or modify button
 * on its items page. The editor runs as a modal form, so the test body runs inside the scripted
 * modal answer while the editor is shown, and the answer then closes it.
 */
#include "ItemEditorFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "detail/ItensPage.h"

namespace pcp::test {

ItemEditorFixture::ItemEditorFixture() {
  // Seeds a 5 percent weight variation and four product lines that differ in origin and export
  // flag. It adds production lot 1 as parameter 31, products 1001 to 1004 on those lines plus
  // product 5 whose code holds a quote and whose PCP record uses language 2, and two sales orders,
  // the second already shipped.
  const QStringList setup{
      "UPDATE ZELTA_PCP.PARAMETROS SET PERCENTUAL_VARIACAO_PESO = 5 WHERE CODIGO_EMPRESA = 1",
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO) VALUES ('M1', 'Carne', 'P')",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, ORIGEM, PRODUTO_EXPORTACAO) "
      "VALUES (1, 'DES', 'Desossa', 'P', 0)",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, ORIGEM, PRODUTO_EXPORTACAO) "
      "VALUES (2, 'EXP', 'Exportação', 'P', 1)",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, ORIGEM) VALUES (3, 'COU', 'Couros', 'X')",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (4, 'SEB', 'Sebo')",
      "INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO, OPERACAO) "
      "VALUES (31, 1, 1, 'Lote de produção', 'PR')",
      "INSERT INTO ZELTA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'Português')",
      "INSERT INTO ZELTA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'Inglês')",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, SEQUENCIAL_LINHA, "
      "PESO_BRUTO, QUANTIDADE_CAIXA_PALLET, DIAS_VALIDADE, REGISTRO_ROTULO, ID_IDIOMA_ETIQUETA, EMBALAGEM_INDIVIDUAL, "
      "QUANTIDADE_EMBALAGEM, EMBALAGEM_COLETIVA) VALUES (1, '1001', 'Picanha', 'M1', 1, 20, 40, 90, 'REG-1001', 1, "
      "0.1, 10, 0.5)",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, SEQUENCIAL_LINHA, "
      "PESO_BRUTO) VALUES (2, '1002', 'Contra Filé Export', 'M1', 2, 25)",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, SEQUENCIAL_LINHA) "
      "VALUES (3, '1003', 'Couro', 'M1', 3)",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, SEQUENCIAL_LINHA) "
      "VALUES (4, '1004', 'Sebo', 'M1', 4)",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, SEQUENCIAL_LINHA, "
      "PESO_BRUTO) VALUES (5, '10''5', 'Cupim', 'M1', 1, 10)",
      "INSERT INTO ZELTA_VEN.PRODUTO_PCP (SEQUENCIAL_PRODUTO, ID_IDIOMA) VALUES (5, 2)",
      "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, SITUACAO_CONCLUSAO_EXPEDICAO) "
      "VALUES (500, 1, 'OV Europa', 0)",
      "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, SITUACAO_CONCLUSAO_EXPEDICAO) "
      "VALUES (501, 1, 'OV Expedida', 1)",
      "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
      "TIPO_UNIDADE) VALUES (5001, 500, 1, 1000, 'P')",
      "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
      "TIPO_UNIDADE) VALUES (5002, 500, 2, 300, 'U')",
      "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
      "TIPO_UNIDADE) VALUES (5011, 501, 1, 500, 'P')",
  };
  for (const QString& sql : setup) run(sql);
  // Every item editor the order form asks for is built with the fixture's search form.
  editors.item = [this](detail::OrderDetailForm& detalhe) {
    return std::make_unique<editors::item::ItemEditorForm>(detalhe, search.get());
  };
}

void ItemEditorFixture::openOrder(const QVariantMap& order, qlonglong linha) {
  // Order 7 is scheduled for 15 March 2024; each entry of order then overrides one column, its key
  // used as the column name.
  addOrder(OrderRow::of(7).comLinha(linha).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  for (auto it = order.cbegin(); it != order.cend(); ++it) {
    run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET %1 = :V WHERE ID_TABELA_PCP = 7").arg(it.key()), {{"V", it.value()}});
  }
  openLine(linha);
  // The items page is added after the line is open; page() and items() rely on it.
  form->addPage(std::make_unique<detail::ItensPage>(*form));
}

qlonglong ItemEditorFixture::addItem(const QString& codigoProduto, const QVariantMap& columns) {
  // The next free id, which is 1 on an empty table.
  const qlonglong id = value(QStringLiteral("SELECT NVL(MAX(ID_ITEM_TABELA_PCP), 0) + 1 FROM ZELTA_PCP.ITEM_TABELA_PCP")).toLongLong();
  // Inserts through a select on the product code, so an unknown code inserts no row while the id
  // is still returned; other columns take fixed values such as 100 to produce.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
                     "SEQUENCIAL_PRODUTO, SITUACAO, QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, IMPRIME_RASTREABILIDADE) "
                     "SELECT :ID, 7, 1, SEQUENCIAL_PRODUTO, 'A', 100, 'P', 0 FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C"),
      {{"ID", id}, {"C", codigoProduto}});
  for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
    run(QStringLiteral("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET %1 = :V WHERE ID_ITEM_TABELA_PCP = :ID").arg(it.key()),
        {{"V", it.value()}, {"ID", id}});
  }
  return id;
}

editors::item::ItemEditorForm& ItemEditorFixture::editor() const {
  // The cast's result is dereferenced, so call this only while an item editor is open.
  return *dynamic_cast<editors::item::ItemEditorForm*>(form->itemEditor());
}

void ItemEditorFixture::showEditor(const std::function<void()>& entry,
                                   const std::function<void(editors::item::ItemEditorForm&)>& whileShown) {
  editOrder(7, [&](detail::OrderDetailForm&) {
    bool shown = false;
    // The answer is queued before entry runs, because entry opens the editor modally. It runs
    // whileShown on the open editor and returns false to close it.
    person.answerModal([&](ui::ModalForm&) {
      shown = true;
      whileShown(editor());
      return false;
    });
    entry();
    EXPECT_TRUE(shown) << "the item editor was not shown";
  });
}

detail::ItensPage& ItemEditorFixture::page() const { return *form->page<detail::ItensPage>(); }

db::Dataset& ItemEditorFixture::items() { return page().Q_ItemTabelaPCP; }

void ItemEditorFixture::newItem(const std::function<void(editors::item::ItemEditorForm&)>& whileShown) {
  showEditor([this] { page().b_addItemClick(); }, whileShown);
}

void ItemEditorFixture::editItem(qlonglong id, const std::function<void(editors::item::ItemEditorForm&)>& whileShown) {
  showEditor(
      [this, id] {
        // ASSERT_TRUE leaves only this lambda, so when the item is missing the modify click is
        // skipped and showEditor then reports that the editor was not shown.
        ASSERT_TRUE(items().locate(QStringLiteral("ID_ITEM_TABELA_PCP"), id)) << "item " << id << " is not listed";
        page().b_modificaItemClick();
      },
      whileShown);
}

void ItemEditorFixture::typeProduct(editors::item::ItemEditorForm& editor, const QString& code) {
  // Enter, set and exit run in that order, as typing would, so the exit handler looks up the
  // product.
  editor.DBEdit4Enter();
  editor.MainTable()->setFieldValue(QStringLiteral("CODIGO_PRODUTO"), code);
  editor.DBEdit4Exit();
}

// Sends real focus-in and focus-out events around setText, so the widget's own enter and exit
// handling runs; the widget must be a QLineEdit.
void typeInto(QWidget* edit, const QString& text) {
  ASSERT_NE(qobject_cast<QLineEdit*>(edit), nullptr);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  static_cast<QLineEdit*>(edit)->setText(text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

void ItemEditorFixture::fillItem(editors::item::ItemEditorForm& editor, double quantidade) {
  // Setting lot 1 and leaving its field fills production lot parameter 31 before the product is
  // typed.
  editor.MainTable()->setFieldValue(QStringLiteral("NUMERO_LOTE"), 1);
  editor.DBEdit1Exit();
  typeProduct(editor, QStringLiteral("1001"));
  editor.MainTable()->setFieldValue(QStringLiteral("QUANTIDADE_PRODUZIR"), quantidade);
}

}  // namespace pcp::test
