#pragma once
// The scheduling plant ready for closing orders: the planner may close
// orders, the processed-products line (20) takes a closing date by hand, the
// audit log is on, and the closing dialogs and the integration service are
// stand-ins that record what the screen hands them and answer as scripted.

#include <deque>
#include <vector>

#include "OrderFixture.h"
#include "scheduling/OrderClosing.h"
#include "module/ExceptionHandler.h"
#include "support/StatementFaults.h"
#include "services/AuditLog.h"

namespace pcp::test {

struct ClosingDateRecord {
  int opened = 0;
  QDate proposta;
  std::optional<bool> editavel;
  bool confirma = true;
  QDate data;  // invalid: keeps the proposed date
};

class StandInClosingDate : public scheduling::ClosingDateDialogPort {
 public:
  explicit StandInClosingDate(ClosingDateRecord& record) : record_(record) {}
  void setDataEncerramento(const QDate& date) override { record_.proposta = date; }
  void setDataEnabled(bool enabled) override { record_.editavel = enabled; }
  bool exec() override {
    ++record_.opened;
    return record_.confirma;
  }
  QDate dataEncerramento() const override { return record_.data.isValid() ? record_.data : record_.proposta; }

 private:
  ClosingDateRecord& record_;
};

// The inputs a cost closing left without stock, as the dialog would read
// them (in the closing's transaction) and show them (after it).
struct ShortageRecord {
  QStringList read;   // CODIGO_MATERIAL/CODIGO_ALMOXARIFADO: QTDE x QTDE_ESTOQUE
  int shown = 0;
  QStringList shownRows;
};

class StandInShortage : public scheduling::InputsWithoutStockDialogPort {
 public:
  StandInShortage(const db::Connection& connection, ShortageRecord& record) : connection_(connection), record_(record) {}
  bool VerificaInsumosSemEstoque(qlonglong id) override {
    db::Query q(connection_, QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QTDE, QTDE_ESTOQUE FROM "
                                            "ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE WHERE ID_TABELA_PCP = :ID "
                                            "ORDER BY CODIGO_MATERIAL"));
    q.bind(QStringLiteral("ID"), id);
    q.exec();
    record_.read.clear();
    while (q.next()) {
      record_.read << QStringLiteral("%1/%2: %3 x %4")
                          .arg(q.text(QStringLiteral("CODIGO_MATERIAL")), q.text(QStringLiteral("CODIGO_ALMOXARIFADO")),
                               q.text(QStringLiteral("QTDE")), q.text(QStringLiteral("QTDE_ESTOQUE")));
    }
    return !record_.read.isEmpty();
  }
  void exec() override {
    ++record_.shown;
    record_.shownRows = record_.read;
  }

 private:
  db::Connection connection_;
  ShortageRecord& record_;
};

// The integration service as the closing sees it: every post recorded, and
// answered from the script ("OK" once it runs out).
struct WebhookRecord {
  QStringList posts;  // "OP 1 I", "RC 1 I EP"
  std::deque<QString> answers;
  // Called at every post (inside the closing's transaction): a test may
  // look at the database there.
  std::function<void()> duringPost;
};

class StandInWebhooks : public scheduling::WebhookPosting {
 public:
  explicit StandInWebhooks(WebhookRecord& record) : record_(record) {}
  QString postOrdemProducao(qlonglong id, const QString& operacao) override {
    return answer(QStringLiteral("OP %1 %2").arg(id).arg(operacao));
  }
  QString postReclassificacao(qlonglong id, const QString& operacao, const QString& tipo) override {
    return answer(QStringLiteral("RC %1 %2 %3").arg(id).arg(operacao, tipo));
  }

 private:
  QString answer(const QString& post) {
    record_.posts << post;
    if (record_.duringPost) record_.duringPost();
    if (record_.answers.empty()) return QStringLiteral("OK");
    const QString a = record_.answers.front();
    record_.answers.pop_front();
    return a;
  }
  WebhookRecord& record_;
};

struct ConsumptionRecord {
  QStringList calls;  // "order line closing start end"
};

class StandInConsumption : public scheduling::ConsumptionListPort {
 public:
  explicit StandInConsumption(ConsumptionRecord& record) : record_(record) {}
  void ExibeConsumoDentroOP(qlonglong id, qlonglong linha, qlonglong encerramento, const QDate& inicio,
                            const QDate& fim) override {
    record_.calls << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(id)
                         .arg(linha)
                         .arg(encerramento)
                         .arg(inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate));
  }

 private:
  ConsumptionRecord& record_;
};

class ClosingFixture : public OrderFixture {
 public:
  explicit ClosingFixture(PlantDb::Storage storage = PlantDb::Storage::Memory) : OrderFixture(storage) {
    run("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA, "
        "ENCERRAR_ORDEM_PRODUCAO) VALUES (1, 'Planejador', 'PLANEJADOR', 1, 1)");
    run("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = 1");
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET VALIDA_DATA_ENCERRAMENTO_OP = 'M', DATA_PRODUCAO_IGUAL_PROGRAM = 0, "
        "REABERTURA_PRODUCAO = 30 WHERE ID_LINHA_PRODUCAO = 20");
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) "
        "VALUES (1, 'KorvelinWebhooks', 'http://127.0.0.1:9/')");
  }

  int sql(const QString& text, const QVariantMap& binds = {}) { return run(text, binds); }

  // A resource of the webhook API ("OrdemProducao", "Reclassificacao").
  void activateWebhook(const QString& recurso) {
    run(QStringLiteral("INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                       "NOME_RECURSO) VALUES ((SELECT COUNT(*) + 1 FROM ZELTA_MAT.INTEGRACAO_RECURSO), 1, :NOME)"),
        {{"NOME", recurso}});
  }

  // A processed-products order on the 15th with one item.
  void addProcessedOrder(qlonglong id, const QString& situacao = QStringLiteral("A")) {
    addOrder(OrderRow::of(id).comLinha(kLinhaIndustrializados).comOrigem("I").comSituacao(situacao).comProgramacao(dia(15)));
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, SITUACAO, QUANTIDADE_PRODUZIR) "
        "VALUES (:ID, 1, 'A', 10)",
        {{"ID", id}});
  }
  void closeInDatabase(qlonglong id, const QDateTime& when = dia(14)) {
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = :D WHERE ID_TABELA_PCP = :ID",
        {{"ID", id}, {"D", when}});
  }
  void costCloseInDatabase(qlonglong id, const QDateTime& when = dia(14)) {
    run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FECHAMENTO = :D, USUARIO_FECHAMENTO = 'PLANEJADOR' "
        "WHERE ID_TABELA_PCP = :ID",
        {{"ID", id}, {"D", when}});
  }
  // A production entry of the order on a day.
  void addProduction(qlonglong id, const QDateTime& when) {
    run("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_TABELA_PCP, CANCELADO, ESPECIE_MOVIMENTO, DATA_PRODUCAO) "
        "VALUES (:ID, 0, 'PRD', :D)",
        {{"ID", id}, {"D", when}});
  }

  // Order 1 makes product 300 for a sales order whose slaughter destination
  // collects samples (first box only) in separation lots.
  void addSamplingDestination() {
    run("INSERT INTO ZELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, UTILIZA_COLETA_LOTE, COLETA_PRIMEIRA_CAIXA_LOTE) "
        "VALUES (1, 1, 1)");
    run("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, ID_DESTINO_ABATE) VALUES (1, 1)");
    run("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UTILIZA_PRE_PESAGEM) "
        "VALUES (300, '300', 'Linguiça', 1)");
    run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SEQUENCIAL_PRODUTO = 300, ID_ORDEM_VENDA = 1 WHERE ID_TABELA_PCP = 1");
  }

  // The screen on the processed-products line with every closing stand-in.
  scheduling::SchedulingScreen& showClosing() {
    showScreen();
    scheduling::SchedulingForms plugged = forms.factories(person);
    plugged.closingDate = [this](scheduling::SchedulingScreen&) {
      return std::unique_ptr<scheduling::ClosingDateDialogPort>(std::make_unique<StandInClosingDate>(closingDate));
    };
    plugged.inputsWithoutStock = [this](scheduling::SchedulingScreen&) {
      return std::unique_ptr<scheduling::InputsWithoutStockDialogPort>(
          std::make_unique<StandInShortage>(connection, shortage));
    };
    plugged.webhooks = [this](scheduling::SchedulingScreen&) {
      return std::unique_ptr<scheduling::WebhookPosting>(std::make_unique<StandInWebhooks>(webhooks));
    };
    plugged.consumption = [this](scheduling::SchedulingScreen&) {
      return std::unique_ptr<scheduling::ConsumptionListPort>(std::make_unique<StandInConsumption>(consumption));
    };
    screen->setForms(std::move(plugged));
    showLine(kLinhaIndustrializados);
    return *screen;
  }
  // Runs a routine as the command guard would: a refusal's text is shown,
  // any other error goes to the error box (recorded as an error here).
  template <typename F>
  void guarded(F&& routine) {
    try {
      routine();
    } catch (const module::Refusal& refusal) {
      if (refusal.box() == module::Refusal::Box::Warning) person.warning(refusal.text());
      if (refusal.box() == module::Refusal::Box::Error) person.error(refusal.text());
    } catch (const std::exception&) {
      person.error(module::exceptionText(std::current_exception()));
    }
  }
  void click(scheduling::SchedulingCommand c) {
    guarded([&] { EXPECT_TRUE(screen->runCommand(c)) << int(c); });
  }
  void tick(qlonglong id) { ASSERT_TRUE(screen->marcarLinha(rowOf(id), true)) << id; }
  // The current row on an order, as the person clicks it.
  void select(qlonglong id) { screen->MainTable().moveTo(rowOf(id)); }

  QStringList audit() {
    QStringList rows;
    db::Query q(connection, QStringLiteral("SELECT OBSERVACAO FROM ZELTA.LOG_ZELTA ORDER BY ID_LOG_ZELTA"));
    q.exec();
    while (q.next()) rows << q.text(QStringLiteral("OBSERVACAO"));
    return rows;
  }
  QVariant field(qlonglong id, const QString& column) { return orderRow(id).value(column); }

  ClosingDateRecord closingDate;
  ShortageRecord shortage;
  WebhookRecord webhooks;
  ConsumptionRecord consumption;
};

}  // namespace pcp::test
