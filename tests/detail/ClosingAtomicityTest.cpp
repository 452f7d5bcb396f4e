// Every command of the closing page is all or nothing: failing each of its
// statements in turn leaves the plant as it was, no transaction open, and
// the form showing the database.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "ClosingPageFixture.h"
#include "detail/OrderDetailLookNames.h"
#include "plantdb/server/ServerSide.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

namespace looks = detail::looks;

// The inputs page recalculating inside the closing: its write is undone
// with the rest.
class WritingInputsPage : public detail::OrderDetailPage, public detail::InsumosOperations {
 public:
  explicit WritingInputsPage(const db::Connection& connection) : connection_(connection) {}
  detail::DetailPage page() const override { return detail::DetailPage::Insumos; }
  QWidget* createView(QWidget*) override { return nullptr; }
  void atualizaInsumos(bool encerrando) override {
    if (!encerrando) return;
    db::Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, "
                                                   "ORIGEM, CONSUMO_REAL) VALUES (1, 'A', 12)"));
  }

 private:
  db::Connection connection_;
};

// The plant with its sequences' counters, so a run after a restore draws
// the keys the first run drew.
DatabaseSnapshot withSequences(const QSqlDatabase& db) {
  QStringList leftOut = defaultLeftOutTables();
  leftOut.removeAll(QStringLiteral("PLANTDB_SEQUENCE"));
  return snapshotDatabase(db, leftOut);
}

// Puts back the rows of every table that differs from the snapshot.
void restoreDatabase(const QSqlDatabase& db, const DatabaseSnapshot& before) {
  const DatabaseSnapshot now = withSequences(db);
  QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
  for (const auto& [table, rows] : before.tables) {
    const auto found = now.tables.find(table);
    if (found != now.tables.end() && found->second == rows) continue;
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM %1").arg(table));
    for (const QVariantList& row : rows) {
      QStringList marks;
      for (qsizetype i = 0; i < row.size(); ++i) marks << QStringLiteral("?");
      QSqlQuery insert(db);
      insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(','))));
      for (const QVariant& value : row) insert.addBindValue(value);
      EXPECT_TRUE(insert.exec()) << table.toStdString();
    }
  }
  QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

class ClosingAtomicity : public ClosingPageFixture {
 protected:
  ClosingAtomicity() {
    addReleasedOrderWithYield(kDiaFechamento.addDays(-1));
    run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIDA = 50, PECAS_PRODUZIDAS = 5");
    addPeriod(1, "E", true);
  }

  // Runs `command` on order 1's closing page once per statement it sends,
  // that statement failing; each run starts from the plant as it is now.
  // A question asked is answered Yes.
  void sweep(const std::function<void(detail::ClosingPage&)>& command, int expectedYieldLeftOut = 0) {
    openClosingLine();
    form->addPage(std::make_unique<WritingInputsPage>(connection));
    QSqlDatabase db = plant.database();
    plantdb::fixServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    const DatabaseSnapshot before = snapshotDatabase(db);
    const DatabaseSnapshot restorePoint = withSequences(db);
    const QString situacao = column(1, "SITUACAO").toString();
    DatabaseSnapshot done;  // what the command leaves when nothing fails
    QString situacaoDone;
    int arranged = 0;
    whileClosing(1, [&](detail::ClosingPage& p) {
      const QString caption = p.form().controls()[looks::kEncerrarFechamento].caption;
      bool answerPending = false;
      int yieldLeftOut = 0;
      int afterCommit = 0;
      const auto arrange = [&] {
        if (arranged++ == 1) {
          done = snapshotDatabase(db);
          situacaoDone = column(1, "SITUACAO").toString();
        }
        restoreDatabase(db, restorePoint);
        p.mostraBanco();
        if (!answerPending) person.answerYesNo(true);
        answerPending = true;
        person.clear();
      };
      const auto run = [&] {
        command(p);
        if (person.shownTexts().contains(QStringLiteral("Deseja Encerrar a Ordem de Produção? "))) answerPending = false;
      };
      const int statements = sweepStatementFaults(connection, arrange, run, [&](int n, const QString& failedSql) {
        SCOPED_TRACE(testing::Message() << "statement " << n << ": " << failedSql.left(120).toStdString());
        if (person.shownTexts().contains(QStringLiteral("Deseja Encerrar a Ordem de Produção? "))) answerPending = false;
        if (person.lastText().startsWith(QStringLiteral("Atenção! O rendimento dos produtos"))) {
          // A yield row that cannot be written is left out of a closing
          // that is kept, and the person is told.
          EXPECT_EQ(column(1, "SITUACAO"), "C");
          EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP_RENDIMENTO").toInt(), 1);
          ++yieldLeftOut;
          return;
        }
        const DatabaseSnapshot after = snapshotDatabase(db);
        EXPECT_FALSE(connection.inTransaction());
        db::Dataset& header = *p.form().MainTable();
        EXPECT_TRUE(header.isEditing());
        if (after == done) {
          // Failed reading the page again once the work was committed: the
          // work stays whole and the form shows it.
          EXPECT_EQ(header.text("SITUACAO"), situacaoDone);
          ++afterCommit;
          return;
        }
        EXPECT_TRUE(after == before) << describeDifference(before, after).toStdString();
        EXPECT_EQ(header.text("SITUACAO"), situacao) << "the header shows the database";
        EXPECT_EQ(p.form().controls()[looks::kEncerrarFechamento].caption, caption);
        EXPECT_FALSE(p.Q_FechamentoManual.isEmpty()) << "the page shows the order";
      });
      EXPECT_GT(statements, 10);
      // The two yield rows' savepoint, insert and release each.
      EXPECT_EQ(yieldLeftOut, expectedYieldLeftOut);
      EXPECT_LT(afterCommit, statements / 2) << "most statements come before the commit";
      if (answerPending) person.askYesNo(QString());
    });
  }
};

TEST_F(ClosingAtomicity, ClosingProduction) {
  sweep([this](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); }, 6);
}

TEST_F(ClosingAtomicity, ClosingOnALineThatClosesWhileProducing) {
  allowPartialClosing();
  partialClosingPerson = [this](scheduling::PartialClosingHost& host) {
    guarded([&] { host.encerrarReabrirOP(QDate(2024, 3, 14)); });
  };
  sweep([this](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); }, 6);
}

TEST_F(ClosingAtomicity, Reactivation) {
  run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = '2024-03-14 00:00:00'");
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SITUACAO = 'C'");
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_RENDIMENTO (ID_TABELA_PCP_RENDIMENTO, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, "
      "QUANTIDADE, PESO) VALUES (900, 301, 1, 0, 100)");
  sweep([this](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
}

TEST_F(ClosingAtomicity, AMonthEndClosing) {
  allowPartialClosing();
  run("DELETE FROM ZELTA_PEC.PESAGEM_DESOSSA");
  addPesagem(31, 21, 1000, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
  partialClosingPerson = [this](scheduling::PartialClosingHost& host) {
    guarded([&] { host.inserirEncerramentoParcial("E", QDate(2024, 3, 31)); });
  };
  sweep([this](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
}

TEST_F(ClosingAtomicity, DeletingTheFinalClosing) {
  allowPartialClosing();
  run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = '2024-03-14 00:00:00'");
  addEncerramento(6, "F", QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
  run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP, ORIGEM, "
      "ID_TABELA_PCP_ENCERRAMENTO) VALUES (70, 1, 'A', 6)");
  run("UPDATE ZELTA_PEC.PESAGEM_DESOSSA SET ID_TABELA_PCP_ENCERRAMENTO = 6");
  partialClosingPerson = [this](scheduling::PartialClosingHost& host) {
    guarded([&] { host.excluirEncerramentoAtual(); });
  };
  sweep([this](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
}

}  // namespace
}  // namespace pcp::test
