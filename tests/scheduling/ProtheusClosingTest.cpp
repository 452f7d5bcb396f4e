// The external ERP's procedure of a cost closing runs last inside the
// closing's transaction: a refusal there rolls the closing back (and undoes
// a document already posted), and its message is shown once the
// transaction has ended.

#include <sqlite3.h>

#include "ClosingFixture.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::test {
namespace {

// State that the registered SQL function writes into; its address is passed as the function's user
// data, so it lives as a member of the fixture for as long as the database can call it.
struct ProtheusCalls {
  // Each call adds its two arguments joined by a space: closing order 1 gives "1 I" and reopening
  // it gives "1 D".
  QStringList calls;         // "chave operacao"
  QString failWith;          // empty: the procedure succeeds
  // True when the connection had a transaction open during the call, which is when
  // sqlite3_get_autocommit returns zero.
  bool insideTransaction = false;
  // Stays null when no row is found or the column is NULL.
  QVariant costClosedThen;   // the order's DATA_FECHAMENTO as the procedure saw it
};

class ProtheusClosing : public ClosingFixture {
 public:
  // Registers the ERP integration and its resource, then registers a two-argument SQLite function
  // whose name is the resource's STORED_PROCEDURE with each dot written as two underscores, so the
  // call lands in procedure().
  ProtheusClosing() {
    sql("INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (2, 'PROTHEUS', 'http://127.0.0.1:9/')");
    sql("INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
        "STORED_PROCEDURE) VALUES (90, 2, 'ABATE', 'ZELTA_INT.PKG_PROTHEUS.ENVIA')");
    sqlite3_create_function(plantdb::server::sqliteHandle(plant.database()), "ZELTA_INT__PKG_PROTHEUS__ENVIA", 2,
                            SQLITE_UTF8, &protheus, &ProtheusClosing::procedure, nullptr, nullptr);
  }

  // Records the call, then reads order 1 through the caller's own connection, so it sees the
  // closing's uncommitted writes. It then returns NULL to succeed, or raises failWith as an SQL
  // error, which makes the statement that called it fail.
  static void procedure(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* state = static_cast<ProtheusCalls*>(sqlite3_user_data(ctx));
    sqlite3* db = sqlite3_context_db_handle(ctx);
    state->calls << QStringLiteral("%1 %2").arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))),
                                                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1]))));
    state->insideTransaction = sqlite3_get_autocommit(db) == 0;
    sqlite3_stmt* stmt = nullptr;
    // Order 1 is fixed here because every test closes order 1.
    sqlite3_prepare_v2(db, "SELECT DATA_FECHAMENTO FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = 1", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
      state->costClosedThen = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    // An empty failWith means success, so the default is a successful call.
    if (state->failWith.isEmpty()) return sqlite3_result_null(ctx);
    const QByteArray text = state->failWith.toUtf8();
    // The explicit byte length passes the whole UTF-8 message, accented characters included.
    sqlite3_result_error(ctx, text.constData(), int(text.size()));
  }

  ProtheusCalls protheus;
  // The sink reads and writes this caption, so a test can check that a refused closing leaves
  // "&Fechar" as it was.
  QString caption = QStringLiteral("&Fechar");
  scheduling::CaptionSink button{[this] { return caption; }, [this](const QString& c) { caption = c; }};
};

// A non-null closing date seen by the procedure means the order's update ran before the call,
// inside the same open transaction. 'R' then reopens the order and sends the "D" call.
TEST_F(ProtheusClosing, RunsLastInsideTheClosingsTransaction) {
  addProcessedOrder(1);
  closeInDatabase(1);
  showClosing();
  select(1);
  screen->closing().FecharReabrirOP(QLatin1Char('F'), button);
  EXPECT_EQ(protheus.calls, QStringList{"1 I"});
  EXPECT_TRUE(protheus.insideTransaction);
  EXPECT_FALSE(protheus.costClosedThen.isNull()) << "the package ran before";
  EXPECT_FALSE(field(1, "DATA_FECHAMENTO").isNull());
  screen->closing().FecharReabrirOP(QLatin1Char('R'), button);
  EXPECT_EQ(protheus.calls.last(), "1 D");
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
}

// The webhook posts "I" and then "D", which shows that the document posted before the refusal was
// undone. The single Information message carries the procedure's text, and the caption stays as it
// was.
TEST_F(ProtheusClosing, ARefusalRollsTheClosingBackAndUndoesThePostedDocument) {
  activateWebhook("OrdemProducao");
  addProcessedOrder(1);
  closeInDatabase(1);
  showClosing();
  select(1);
  protheus.failWith = QStringLiteral("ORA-20500: produto sem cadastro no ERP");
  guarded([&] { screen->closing().FecharReabrirOP(QLatin1Char('F'), button); });
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
  EXPECT_EQ(webhooks.posts, (QStringList{"OP 1 I", "OP 1 D"}));
  EXPECT_EQ(person.shown().size(), 1);
  EXPECT_EQ(person.shown().front().kind, ShownText::Information);
  EXPECT_TRUE(person.lastText().contains("produto sem cadastro no ERP")) << person.lastText().toStdString();
  EXPECT_EQ(caption, "&Fechar");
}

}  // namespace
}  // namespace pcp::test
