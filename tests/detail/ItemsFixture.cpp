#include "ItemsFixture.h"

#include "module/CommandGuard.h"

namespace pcp::test {

ItemsFixture::ItemsFixture() {
  const QStringList setup{
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES ('M501', 'Picanha')",
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES ('M502', 'Alcatra')",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, ID_IDIOMA_ETIQUETA) "
      "VALUES (501, '501', 'Picanha', 'M501', 1)",
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, ID_IDIOMA_ETIQUETA) "
      "VALUES (502, '502', 'Alcatra', 'M502', 1)",
      "INSERT INTO ZELTA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'Português')",
      "INSERT INTO ZELTA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'Inglês')",
      "INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO, OPERACAO) "
      "VALUES (71, 1, 7, 'Produção', 'PR')",
      "INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO, OPERACAO) "
      "VALUES (81, 1, 8, 'Reprocesso', 'RP')",
      "UPDATE ZELTA_PCP.LINHA_PRODUCAO SET DIAS_FUTURO_DATA_ETIQUETA = 5 WHERE ID_LINHA_PRODUCAO = 10",
  };
  // Each setup statement runs on its own, in the listed order.
  for (const QString& sql : setup) run(sql);
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
}

void ItemsFixture::addItem(qlonglong id, qlonglong produto, double quantidade, int prioridade) {
  // Fixed values: order 1, company 1, lot parameter 71, situation 'A', piece range 1..1, weight
  // limits 10..20, language 1 and label registration 'SIF/1', which the audit test expects as the
  // old value.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
                     "SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, SITUACAO, QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, "
                     "PRIORIDADE_PRODUCAO, QTD_MINIMA_PECAS, QTD_MAXIMA_PECAS, LIMITE_MINIMO_PESO, LIMITE_MAXIMO_PESO, "
                     "ID_IDIOMA, REGISTRO_ROTULO, IMPRIME_ETIQUETA_PALLET, ENDERECAR_AUTOMATICAMENTE, "
                     "GERA_CONSUMO_AUTO_OP_DESTINO) "
                     "VALUES (:ID, 1, 1, :PRODUTO, 71, 'A', :QTD, 'P', :PRIORIDADE, 1, 1, 10, 20, 1, 'SIF/1', 0, 0, 0)"),
      {{"ID", id}, {"PRODUTO", produto}, {"QTD", quantidade}, {"PRIORIDADE", prioridade}});
}

void ItemsFixture::withItems(const std::function<void(detail::ItensPage&)>& whileShown, qlonglong order,
                             qlonglong line) {
  openLine(line);
  // The form takes ownership through the unique_ptr; `page` is only a non-owning pointer to it.
  auto added = std::make_unique<detail::ItensPage>(*form);
  page = added.get();
  form->addPage(std::move(added));
  // The test body gets the page while the order is shown; the editor form argument goes unused.
  editOrder(order, [&](detail::OrderDetailForm&) { whileShown(*page); });
}

void ItemsFixture::inEditor(const std::function<void(db::Dataset& item)>& edit, bool* saved) {
  // `edit` is captured by value because the lambda runs later, when the editor opens, after this
  // call has returned.
  person.answerModal([this, edit, saved](ui::ModalForm& modal) {
    auto& editor = static_cast<framework::DetailForm&>(modal);
    edit(*editor.MainTable());
    const bool ok = command([&editor] {
      // A false "Grava" result is turned into a refusal, so `command` returns false and the modal
      // reports that the save failed.
      if (!editor.B_GravaClick()) throw module::Refusal();
    });
    // Passing a null `saved` skips the report.
    if (saved) *saved = ok;
    return ok;
  });
}

bool ItemsFixture::command(const std::function<void()>& handler) {
  // A new guard is built for each call, on the fixture's connection and person.
  module::CommandGuard guard(connection, person);
  guard.setExceptionHandler(&errors);
  return guard.run(handler);
}

QVariant ItemsFixture::itemColumn(qlonglong id, const QString& column) {
  // The column name is spliced into the SQL text because a bound parameter cannot name a column; a
  // missing row reads as null.
  return value(QStringLiteral("SELECT %1 FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = :ID").arg(column),
               {{"ID", id}});
}

int ItemsFixture::itemCount(qlonglong order) {
  // Counts the items of one order, order 1 by default.
  return value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_TABELA_PCP = :ID"), {{"ID", order}})
      .toInt();
}

}  // namespace pcp::test
