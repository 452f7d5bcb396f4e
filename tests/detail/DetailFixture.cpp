#include "DetailFixture.h"

#include "module/Refusal.h"

namespace pcp::test {

DetailFixture::DetailFixture() {
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET OPERACAO_PRODUCAO = 1, OPERACAO_REPROCESSO = 1, "
                     "OPERACAO_RECLASSIFICACAO = 1, PESAGEM = 1, FORMA_ENTRADA_PADRAO = 'M' WHERE ID_LINHA_PRODUCAO = 10"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL, "
                     "TIPO_PROCESSO, ATIVO) VALUES (2, 200, 'Dianteiro', 3, 50, 'D', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL, "
                     "TIPO_PROCESSO, ATIVO) VALUES (3, 300, 'Miudos', 1, 90, 'M', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL, "
                     "TIPO_PROCESSO, ATIVO) VALUES (4, 400, 'Antiga', 2, 70, 'D', 0)"));
}

DetailFixture::~DetailFixture() {
  form.reset();
  search.reset();
}

void DetailFixture::openLine(qlonglong line) {
  showScreen();
  showLine(line);
  search = std::make_unique<framework::SearchForm>(person, connection);
  form = std::make_unique<detail::OrderDetailForm>(*screen, search.get());
  // A new row needs the screen's defaults; where the screen gives none yet,
  // the few the form reads.
  screen->MainTable().afterInsert.add([this](db::Dataset& d) {
    if (!d.isNull(QStringLiteral("ID_TABELA_PCP"))) return;
    d.setFieldValue(QStringLiteral("ID_TABELA_PCP"), 9000);
    d.setFieldValue(QStringLiteral("ID_LINHA_PRODUCAO"), screen->selectedLine());
    d.setFieldValue(QStringLiteral("CODIGO_EMPRESA"), 1);
    d.setFieldValue(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    d.setFieldValue(QStringLiteral("OPERACAO"), QStringLiteral("P"));
    d.setFieldValue(QStringLiteral("LIBERADO"), 0);
    d.setFieldValue(QStringLiteral("QUANTIDADE"), 0);
  });
  if (!screen->MainTable().canInsert()) {
    screen->MainTable().setUpdateObject(
        {QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, SITUACAO, "
                        "OPERACAO, DESCRICAO, ID_FAMILIA) VALUES (:ID_TABELA_PCP, :CODIGO_EMPRESA, :ID_LINHA_PRODUCAO, "
                        ":SITUACAO, :OPERACAO, :DESCRICAO, :ID_FAMILIA)"),
         QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET DESCRICAO = :DESCRICAO, SITUACAO = :SITUACAO, "
                        "ID_FAMILIA = :ID_FAMILIA, DATA_PROGRAMACAO = :DATA_PROGRAMACAO "
                        "WHERE ID_TABELA_PCP = :OLD_ID_TABELA_PCP"),
         QString()});
  }
}

bool DetailFixture::editOrder(qlonglong id, const std::function<void(detail::OrderDetailForm&)>& whileShown) {
  const int row = rowOf(id);
  EXPECT_GE(row, 0) << "order " << id << " is not listed";
  screen->MainTable().moveTo(row);
  person.answerModal([&](ui::ModalForm&) {
    whileShown(*form);
    return false;
  });
  return form->AlteraRegistro(screen->MainTable());
}

bool DetailFixture::newOrder(const std::function<void(detail::OrderDetailForm&)>& whileShown) {
  person.answerModal([&](ui::ModalForm&) {
    whileShown(*form);
    return false;
  });
  return form->NovoRegistro(screen->MainTable());
}

bool DetailFixture::accepted(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const module::Refusal&) {
    return false;
  }
}

void DetailFixture::answerSearch(const QVariant& code) {
  person.answerModal([this, code](ui::ModalForm&) {
    db::Dataset* rows = search->rows();
    const int row = rows ? rows->findRow({rows->field(0).name}, {code}) : -1;
    if (row < 0) return false;
    search->setCurrentRow(row);
    search->B_OKClick();
    return search->isAccepted();
  });
}

QVariant DetailFixture::column(qlonglong id, const QString& name) {
  return value(QStringLiteral("SELECT %1 FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID").arg(name), {{"ID", id}});
}

}  // namespace pcp::test
