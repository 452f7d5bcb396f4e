#include "ClosingPageFixture.h"

#include "module/Refusal.h"

namespace pcp::test {

ClosingPageFixture::ClosingPageFixture() {
  // Lots 1 and 2 differ only in SOBRA_PRODUCAO; both have origin P and RENDIMENTO 1, and they are
  // the rows that kLoteProducao and kLoteSobra point to.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO, "
                     "OPERACAO, ORIGEM, RENDIMENTO, SOBRA_PRODUCAO) VALUES (1, 1, 1, 'Produção', 'PR', 'P', 1, 0)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, CODIGO_EMPRESA, NUMERO_LOTE, DESCRICAO, "
                     "OPERACAO, ORIGEM, RENDIMENTO, SOBRA_PRODUCAO) VALUES (2, 1, 2, 'Sobra', 'PR', 'P', 1, 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (1, 'Desossa')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (2, 'Embalagem')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) "
                     "VALUES (10, 1, 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) "
                     "VALUES (10, 2, 2)"));
  // PLANEJADOR is the username that addEncerramento writes as the closer, and
  // ENCERRAR_ORDEM_PRODUCAO = 1 marks this person as one who may close orders.
  run("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA, "
      "ENCERRAR_ORDEM_PRODUCAO) VALUES (1, 'Planejador', 'PLANEJADOR', 1, 1)");
  // PERMITE_FECHAR_OP_ELABORACAO is left untouched here, so partial closing stays as the base
  // plant has it until a test calls allowPartialClosing.
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET VALIDA_DATA_ENCERRAMENTO_OP = 'M', DATA_PRODUCAO_IGUAL_PROGRAM = 0, "
      "REABERTURA_PRODUCAO = 30 WHERE ID_LINHA_PRODUCAO = 10");
  // With the schedule at midnight of kDiaFechamento, boxes and weighings that take the default
  // date fall on the order's scheduled day.
  addOrder(OrderRow::of(1).comProgramacao(kDiaFechamento));
  pluggedForms.closingDate = [this](scheduling::SchedulingScreen&) {
    return std::unique_ptr<scheduling::ClosingDateDialogPort>(std::make_unique<StandInClosingDate>(closingDate));
  };
  pluggedForms.consumption = [this](scheduling::SchedulingScreen&) {
    return std::unique_ptr<scheduling::ConsumptionListPort>(std::make_unique<StandInConsumption>(consumption));
  };
  pluggedForms.partialClosing = [this](scheduling::SchedulingScreen&, scheduling::PartialClosingHost& host) {
    return std::unique_ptr<scheduling::PartialClosingDialogPort>(
        std::make_unique<StandInPartialClosing>(host, partialClosingPerson));
  };
}

void ClosingPageFixture::allowPartialClosing() {
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = 1 WHERE ID_LINHA_PRODUCAO = 10");
}

// Product 102 is moved by hand, 301 and 302 stand for the 'R' and 'D' groups, and 201 feeds group
// 1 only. In the window test the output is 200 + 50.5, which leaves 'R' at 100 and 'D' at 649.5 of
// the 1000 kg.
void ClosingPageFixture::addReleasedOrderWithYield(const QDateTime& pesagem) {
  addProduto(102, "102", "M");
  addProduto(301, "301", "A");
  addProduto(302, "302", "A");
  addProduto(201, "201", "A");
  addGrupo(1, "R", 10, 301);
  addGrupo(2, "D", 0, 302);
  addGrupoMateriaPrima(1, 201);
  addItem(12, 1, 102);
  addMateriaPrima(21, 1, 201);
  addPesagem(31, 21, 1000, pesagem);
  releaseOrder();
}

// This follows the command guard. A Refusal is shown to the test person as a warning or an error,
// chosen by its box, and the call returns false. Any other exception passes on to the test.
bool ClosingPageFixture::guarded(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const module::Refusal& refusal) {
    if (refusal.box() == module::Refusal::Box::Warning) person.warning(refusal.text());
    if (refusal.box() == module::Refusal::Box::Error) person.error(refusal.text());
    return false;
  }
}

void ClosingPageFixture::releaseOrder(qlonglong order) {
  run("UPDATE ZELTA_PCP.TABELA_PCP SET LIBERADO = 1 WHERE ID_TABELA_PCP = :ID", {{"ID", order}});
}

// Every row belongs to order 1. With no fechamento, NVL2 leaves USUARIO_FECHAMENTO null, so the
// row reads as not yet closed. With a date, PLANEJADOR is recorded as the closer.
void ClosingPageFixture::addEncerramento(qlonglong id, const QString& tipo, const QDateTime& data,
                                         const QVariant& fechamento) {
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "USUARIO_ENCERRAMENTO, DATA_FECHAMENTO, USUARIO_FECHAMENTO, TIPO_ENCERRAMENTO) "
      "VALUES (:I, 1, :D, 'PLANEJADOR', :F, NVL2(:F, 'PLANEJADOR', NULL), :T)",
      {{"I", id}, {"D", data}, {"F", fechamento}, {"T", tipo}});
}

// openLine builds the form first. The page is built on that form and its ownership moves into the
// form through addPage. The fixture keeps only a raw pointer, which is valid while the form lives.
void ClosingPageFixture::openClosingLine(qlonglong line) {
  openLine(line);
  auto closing = std::make_unique<detail::ClosingPage>(*form);
  page = closing.get();
  form->addPage(std::move(closing));
}

// The form argument is ignored. The callback gets the stored page, which is null unless
// openClosingLine ran before.
void ClosingPageFixture::whileClosing(qlonglong order, const std::function<void(detail::ClosingPage&)>& whileShown) {
  editOrder(order, [&](detail::OrderDetailForm&) { whileShown(*page); });
}

// CODIGO_MATERIAL is always written as null, and tests that need a material set it afterwards. A
// grupo of 0 is bound as SQL null.
void ClosingPageFixture::addProduto(qlonglong seq, const QString& codigo, const QString& movimentacao, qlonglong grupo,
                                const QString& unidade) {
  run(QStringLiteral("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, "
                     "ID_GRUPO, CODIGO_UNIDADE_MEDIDA, MOVIMENTACAO_PRODUCAO) VALUES (:S, :C, :D, NULL, :G, :U, :M)"),
      {{"S", seq},
       {"C", codigo},
       {"D", QStringLiteral("Produto ") + codigo},
       {"G", grupo ? QVariant(grupo) : QVariant()},
       {"U", unidade},
       {"M", movimentacao}});
}

// QUANTIDADE_PRODUZIDA is not inserted, so an item's produced quantity stays null until a test
// updates it or the manual list writes it. The refusal checks in the tests rely on that null.
void ClosingPageFixture::addItem(qlonglong id, qlonglong order, qlonglong produto, const QString& tipoUnidade,
                             double programado, qlonglong parametroLote) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
                     "SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, ID_PROCESSO, "
                     "DATA_PRODUCAO) VALUES (:I, :O, 1, :P, :L, :Q, :T, 1, :D)"),
      {{"I", id}, {"O", order}, {"P", produto}, {"L", parametroLote}, {"Q", programado}, {"T", tipoUnidade},
       {"D", kDiaFechamento}});
}

// A box is always written as production (PRODUCAO 1, species PRD) and never cancelled. pecas goes
// into QUANTIDADE and peso into PESO.
void ClosingPageFixture::addCaixa(qlonglong id, qlonglong order, qlonglong produto, double peso, qlonglong parametroLote,
                              const QDateTime& producao, double pecas) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_EMPRESA, ID_TABELA_PCP, "
                     "SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, PESO, QUANTIDADE, PRODUCAO, CANCELADO, "
                     "ESPECIE_MOVIMENTO, DATA_PRODUCAO) VALUES (:I, 1, :O, :P, :L, :PESO, :Q, 1, 0, 'PRD', :D)"),
      {{"I", id}, {"O", order}, {"P", produto}, {"L", parametroLote}, {"PESO", peso}, {"Q", pecas}, {"D", producao}});
}

// The raw material's unit is fixed to KG and its process to 1.
void ClosingPageFixture::addMateriaPrima(qlonglong id, qlonglong order, qlonglong produto) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_EMPRESA, "
                     "SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, ID_PROCESSO) VALUES (:I, :O, 1, :P, 'KG', 1)"),
      {{"I", id}, {"O", order}, {"P", produto}});
}

// INSERT … SELECT copies the product from the raw material row. If addMateriaPrima has not created
// that row, zero rows are inserted and no error is raised. loteEntrada ties the weighing to a box
// that it consumed and is null by default.
void ClosingPageFixture::addPesagem(qlonglong id, qlonglong materiaPrima, double peso, const QDateTime& movimento,
                                const QVariant& loteEntrada) {
  run(QStringLiteral("INSERT INTO ZELTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, PESO, "
                     "SEQUENCIAL_PRODUTO, DATA_MOVIMENTO, ID_LOTE_ENTRADA) "
                     "SELECT :I, :MP, :PESO, SEQUENCIAL_PRODUTO, :D, :LE FROM ZELTA_PCP.ORDEM_PRODUCAO "
                     "WHERE ID_ORDEM_PRODUCAO = :MP"),
      {{"I", id}, {"MP", materiaPrima}, {"PESO", peso}, {"D", movimento}, {"LE", loteEntrada}});
}

// The same id is bound to both ID_GRUPO and CODIGO_GRUPO.
void ClosingPageFixture::addGrupo(qlonglong id, const QString& apuracao, double rendimento, qlonglong produto) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA, CODIGO_GRUPO, DESCRICAO, TIPO_GRUPO, "
                     "SEQUENCIAL_PRODUTO, RENDIMENTO_PADRAO, APURACAO_RENDIMENTO) VALUES (:I, 1, :I, 'Grupo', 'P', :P, "
                     ":R, :A)"),
      {{"I", id}, {"P", produto}, {"R", rendimento}, {"A", apuracao}});
}

// Nothing stops a product from being linked to several groups; the yield test does this on
// purpose.
void ClosingPageFixture::addGrupoMateriaPrima(qlonglong grupo, qlonglong produto) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.GRUPO_MATERIA_PRIMA (SEQUENCIAL_PRODUTO, ID_GRUPO) VALUES (:P, :G)"),
      {{"P", produto}, {"G", grupo}});
}

}  // namespace pcp::test
