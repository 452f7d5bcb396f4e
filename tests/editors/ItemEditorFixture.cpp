#include "ItemEditorFixture.h"

#include <QSqlQuery>

#include "detail/ItemFields.h"

namespace pcp::test {

namespace {

// The item's columns the items query joins or computes rather than reads.
const QHash<QString, QString>& joinedColumns() {
  static const QHash<QString, QString> columns{
      {"CODIGO_PRODUTO", "P.CODIGO_PRODUTO"},
      {"NOME_PRODUTO", "P.DESCRICAO"},
      {"NUMERO_LOTE", "PL.NUMERO_LOTE"},
      {"DESCRICAO_LOTE", "PL.DESCRICAO"},
      {"PERMITE_PRODUCAO_ENCOMENDA", "NVL(P.PERMITE_PRODUCAO_ENCOMENDA, 0)"},
      {"CALCULA_VALIDADE_SOBRE", "NVL(P.CALCULA_VALIDADE_SOBRE, 'E')"},
      {"QUANTIDADE_PRODUZIDA",
       "(SELECT COUNT(*) FROM ZELTA_PCP.LOTE_ENTRADA LE WHERE LE.ID_ITEM_TABELA_PCP = T.ID_ITEM_TABELA_PCP "
       "AND LE.PRODUCAO = 1)"},
      {"QTDE_ETIQUETA_INTERNA",
       "(SELECT COUNT(*) FROM ZELTA_PCP.IMPRESSAO_ETIQUETA_INTERNA IE WHERE IE.ID_ITEM_TABELA_PCP = T.ID_ITEM_TABELA_PCP)"},
  };
  return columns;
}

// Until the items page reads them, the editor's tests read the items of
// order 7 with a query of their own over the same fields.
QString itemsSql(const QSqlDatabase& db) {
  QSet<QString> tableColumns;
  QSqlQuery info(db);
  info.exec(QStringLiteral("PRAGMA table_info(ZELTA_PCP__ITEM_TABELA_PCP)"));
  while (info.next()) tableColumns.insert(info.value(1).toString().toUpper());
  QStringList select;
  for (const db::FieldDef& field : detail::itemFields()) {
    const QString name = field.name.toUpper();
    const QString expression = joinedColumns().value(name, tableColumns.contains(name) ? QStringLiteral("T.") + name
                                                                                         : QStringLiteral("NULL"));
    select << expression + QLatin1Char(' ') + name;
  }
  return QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
         QStringLiteral(" FROM ZELTA_PCP.ITEM_TABELA_PCP T"
                        " LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO"
                        " LEFT JOIN ZELTA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = T.ID_PARAMETRO_LOTE"
                        " WHERE T.ID_TABELA_PCP = :ID_TABELA_PCP ORDER BY T.ID_ITEM_TABELA_PCP");
}

}  // namespace

ItemEditorFixture::ItemEditorFixture() {
  const QStringList setup{
      "UPDATE ZELTA_PCP.PARAMETROS SET PERCENTUAL_VARIACAO_PESO = 5 WHERE CODIGO_EMPRESA = 1",
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO) VALUES ('M1', 'Carne', 'P')",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, ORIGEM, PRODUTO_EXPORTACAO) "
      "VALUES (1, 'DES', 'Desossa', 'P', 0)",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, ORIGEM, PRODUTO_EXPORTACAO) "
      "VALUES (2, 'EXP', 'Exportação', 'P', 1)",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, ORIGEM) VALUES (3, 'COU', 'Couros', 'X')",
      "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (4, 'SEB', 'Sebo')",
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
  editors.item = [this](detail::OrderDetailForm& detalhe) {
    return std::make_unique<editors::item::ItemEditorForm>(detalhe, search.get());
  };
  items_.setConnection(connection);
  items_.setSql(itemsSql(plant.database()));
  for (const db::FieldDef& field : detail::itemFields()) items_.addField(field);
  items_.setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP")});
  items_.setCachedOnly(true);
  items_.afterInsert.add([](db::Dataset& d) {
    d.setFieldValue(QStringLiteral("ID_ITEM_TABELA_PCP"), 900);
    d.setFieldValue(QStringLiteral("ID_TABELA_PCP"), 7);
    d.setFieldValue(QStringLiteral("CODIGO_EMPRESA"), 1);
    d.setFieldValue(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    d.setFieldValue(QStringLiteral("QUANTIDADE_PRODUZIR"), 999999999);
    d.setFieldValue(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("P"));
    d.setFieldValue(QStringLiteral("UNIDADE_PRODUZIDA_PALLET"), QStringLiteral("C"));
    d.setFieldValue(QStringLiteral("IMPRIME_RASTREABILIDADE"), 1);
  });
}

void ItemEditorFixture::openOrder(const QVariantMap& order, qlonglong linha) {
  addOrder(OrderRow::of(7).comLinha(linha).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  for (auto it = order.cbegin(); it != order.cend(); ++it) {
    run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET %1 = :V WHERE ID_TABELA_PCP = 7").arg(it.key()), {{"V", it.value()}});
  }
  openLine(linha);
}

qlonglong ItemEditorFixture::addItem(const QString& codigoProduto, const QVariantMap& columns) {
  const qlonglong id = value(QStringLiteral("SELECT NVL(MAX(ID_ITEM_TABELA_PCP), 0) + 1 FROM ZELTA_PCP.ITEM_TABELA_PCP")).toLongLong();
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
  return *dynamic_cast<editors::item::ItemEditorForm*>(form->itemEditor());
}

bool ItemEditorFixture::showEditor(const std::function<bool(editors::item::ItemEditorForm&)>& entry,
                                   const std::function<void(editors::item::ItemEditorForm&)>& whileShown) {
  bool saved = false;
  editOrder(7, [&](detail::OrderDetailForm&) {
    items_.close();
    items_.setParam(QStringLiteral("ID_TABELA_PCP"), 7);
    items_.open();
    bool shown = false;
    person.answerModal([&](ui::ModalForm&) {
      shown = true;
      whileShown(editor());
      return false;
    });
    saved = entry(editor());
    EXPECT_TRUE(shown) << "the item editor was not shown";
  });
  return saved;
}

bool ItemEditorFixture::newItem(const std::function<void(editors::item::ItemEditorForm&)>& whileShown) {
  return showEditor([this](editors::item::ItemEditorForm& e) { return e.NovoRegistro(items_); }, whileShown);
}

bool ItemEditorFixture::editItem(qlonglong id, const std::function<void(editors::item::ItemEditorForm&)>& whileShown) {
  return showEditor(
      [this, id](editors::item::ItemEditorForm& e) {
        EXPECT_TRUE(items_.locate(QStringLiteral("ID_ITEM_TABELA_PCP"), id)) << "item " << id << " is not listed";
        return e.AlteraRegistro(items_);
      },
      whileShown);
}

void ItemEditorFixture::typeProduct(editors::item::ItemEditorForm& editor, const QString& code) {
  editor.DBEdit4Enter();
  editor.MainTable()->setFieldValue(QStringLiteral("CODIGO_PRODUTO"), code);
  editor.DBEdit4Exit();
}

}  // namespace pcp::test
