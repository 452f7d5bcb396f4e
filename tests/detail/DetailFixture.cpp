#include "DetailFixture.h"

#include <gtest/gtest.h>

#include "detail/ControlLooks.h"
#include "module/Refusal.h"

namespace pcp::test {

namespace {

// A look asked for by a name no rule recorded fails the test that asks.
class UnknownControlLooksFail : public ::testing::Environment {
 public:
  // gtest calls SetUp once before the first test and TearDown after the last. The flag is static,
  // so it reaches every ControlLooks any test creates.
  void SetUp() override { detail::ControlLooks::setUnknownNamesThrow(true); }
  void TearDown() override { detail::ControlLooks::setUnknownNamesThrow(false); }
};
// The call runs during static initialization, and gtest takes ownership of the new environment.
// The variable exists only so that the call happens.
[[maybe_unused]] ::testing::Environment* const kUnknownControlLooksFail =
    ::testing::AddGlobalTestEnvironment(new UnknownControlLooksFail);

}  // namespace

DetailFixture::DetailFixture() {
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET OPERACAO_PRODUCAO = 1, OPERACAO_REPROCESSO = 1, "
                     "OPERACAO_RECLASSIFICACAO = 1, PESAGEM = 1, FORMA_ENTRADA_PADRAO = 'M' WHERE ID_LINHA_PRODUCAO = 10"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL, "
                     "TIPO_PROCESSO, ATIVO) VALUES (2, 200, 'Dianteiro', 3, 50, 'D', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL, "
                     "TIPO_PROCESSO, ATIVO) VALUES (3, 300, 'Miudos', 1, 90, 'M', 1)"));
  // Family 4 has ATIVO 0, which gives tests one inactive family beside the two active ones.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL, "
                     "TIPO_PROCESSO, ATIVO) VALUES (4, 400, 'Antiga', 2, 70, 'D', 0)"));
}

DetailFixture::~DetailFixture() {
  screen.reset();  // with its detail form, before the search it uses
  search.reset();
}

void DetailFixture::openLine(qlonglong line) {
  showScreen();
  showLine(line);
  // search is created before the factory below can run, because the factory reads search.get()
  // when the screen calls it.
  search = std::make_unique<framework::SearchForm>(person, connection);
  // The screen owns its detail form, as in the module: its save checks then
  // know when the form is showing.
  scheduling::SchedulingForms forms = pluggedForms;
  // The lambda reads search and editors through this at call time, so a test that changes editors
  // before openLine gets its own editors into the form.
  forms.orderDetail = [this](scheduling::SchedulingScreen& s) {
    return std::make_unique<detail::OrderDetailForm>(s, search.get(), editors);
  };
  screen->setForms(std::move(forms));
  // The factory installed above builds an OrderDetailForm, so the downcast matches. form does not
  // own the object; the screen does.
  form = static_cast<detail::OrderDetailForm*>(screen->orderDetail());
}

bool DetailFixture::editOrder(qlonglong id, const std::function<void(detail::OrderDetailForm&)>& whileShown) {
  const int row = rowOf(id);
  // rowOf gives a negative row for an order that is not listed. EXPECT reports this but lets the
  // call go on.
  EXPECT_GE(row, 0) << "order " << id << " is not listed";
  screen->MainTable().moveTo(row);
  bool shown = false;
  // The answer is registered before AlteraRegistro, which shows the form modally. Returning false
  // answers the modal without confirming it, so the outcome depends on what whileShown did.
  person.answerModal([&](ui::ModalForm&) {
    shown = true;
    whileShown(*form);
    return false;
  });
  // shown is checked after the call because it only turns true if the modal actually opened inside
  // AlteraRegistro.
  const bool saved = form->AlteraRegistro(screen->MainTable());
  EXPECT_TRUE(shown) << "the form was not shown on order " << id;
  return saved;
}

bool DetailFixture::newOrder(const std::function<void(detail::OrderDetailForm&)>& whileShown) {
  bool shown = false;
  person.answerModal([&](ui::ModalForm&) {
    shown = true;
    whileShown(*form);
    return false;
  });
  const bool saved = form->NovoRegistro(screen->MainTable());
  EXPECT_TRUE(shown) << "the form was not shown on a new order";
  return saved;
}

// Only module::Refusal counts as a refusal. Any other exception reaches the test.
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
    // The row is looked up by the dataset's first field. With no dataset or no match, the answer
    // returns false and the search is left unaccepted.
    const int row = rows ? rows->findRow({rows->field(0).name}, {code}) : -1;
    if (row < 0) return false;
    search->setCurrentRow(row);
    search->B_OKClick();
    // The answer is whatever the search form decided after OK, not simply true.
    return search->isAccepted();
  });
}

QVariant DetailFixture::column(qlonglong id, const QString& name) {
  // The column name is spliced into the statement text through arg, while the id is bound as a
  // parameter.
  return value(QStringLiteral("SELECT %1 FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID").arg(name), {{"ID", id}});
}

}  // namespace pcp::test
