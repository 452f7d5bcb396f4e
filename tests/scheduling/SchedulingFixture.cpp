/*
 * Builds a small plant for the scheduling tests and gives them helpers to change it. The
 * constructor creates two users with one shared password, inserts companies, lines, shifts and a
 * family through run(), and leaves the connection logged in as PLANEJADOR. The add helpers insert
 * orders, mother orders and hours periods through the same connection. showScreen must run before
 * showLine or rowOf, because both use screen without checking it.
 */
#include "SchedulingFixture.h"

#include "plantdb/server/ServerSide.h"

namespace pcp::test {

namespace {
// The single password given to every created user and used by every logIn here.
const QString kPassword = QStringLiteral("senha-planejador");
}

SchedulingFixture::SchedulingFixture(PlantDb::Storage storage) : plant(storage) {
  QSqlDatabase db = plant.database();
  plantdb::createUser(db, QStringLiteral("PLANEJADOR"), kPassword, 21, {1, 1});
  plantdb::createUser(db, QStringLiteral("SEMLINHA"), kPassword, 22, {1, 1});
  const QStringList setup{
      "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, SIF) VALUES (1, 'Frigorifico Um', 'MT', 101)",
      "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, SIF) VALUES (2, 'Frigorifico Dois', 'GO', 202)",
      "INSERT INTO ZELTA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('PLANEJADOR', 1)",
      "INSERT INTO ZELTA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('PLANEJADOR', 2)",
      "INSERT INTO ZELTA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('SEMLINHA', 1)",
      "INSERT INTO ZELTA.CONFIG_ZELTA (ID_CONFIG_ZELTA, ESTOQUE_ON_LINE, GERAR_CONSUMO_TEORICO) VALUES (1, 1, 0)",
      "INSERT INTO ZELTA_PCP.PARAMETROS (CODIGO_EMPRESA, USA_ORDEM_PRODUCAO_GENERICA) VALUES (1, 1)",
      "INSERT INTO ZELTA_PCP.PARAMETROS (CODIGO_EMPRESA, USA_ORDEM_PRODUCAO_GENERICA) VALUES (2, 0)",
      "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, TIPO_PROCESSO) "
      "VALUES (10, 'A Desossa', 1, 1, 'D')",
      "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, TIPO_PROCESSO, "
      "UTILIZA_TURNO_PRODUCAO) VALUES (20, 'B Industrializados', 1, 1, 'I', 1)",
      "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, TIPO_PROCESSO) "
      "VALUES (30, 'C Tendal', 2, 1, 'T')",
      "INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (10, 'PLANEJADOR')",
      "INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (20, 'PLANEJADOR')",
      "INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (30, 'PLANEJADOR')",
      "INSERT INTO ZELTA_PCP.TURNO_PRODUCAO (ID_TURNO_PRODUCAO, DESCRICAO) VALUES (1, 'Manhã')",
      "INSERT INTO ZELTA_PCP.TURNO_PRODUCAO (ID_TURNO_PRODUCAO, DESCRICAO) VALUES (3, 'Noite')",
      "INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL) "
      "VALUES (1, 100, 'Traseiro', 2.5, 80)",
  };
  // Runs the statements in list order, so companies exist before the rows that refer to them.
  for (const QString& sql : setup) run(sql);
  // Every test starts logged in as PLANEJADOR; logInAs switches the user on the same connection.
  logInAs(QStringLiteral("PLANEJADOR"));
}

// Resetting in the body ends the screen before any member, such as the plant it reads from, is
// destroyed.
SchedulingFixture::~SchedulingFixture() { screen.reset(); }

void SchedulingFixture::logInAs(const QString& user) {
  QSqlDatabase db = plant.database();
  plantdb::logIn(db, user, kPassword);
}

// The second connection logs in as the same planner, and db::Connection adopts it by its
// connection name.
db::Connection SchedulingFixture::secondPlanner() {
  QSqlDatabase db = plant.openSecondConnection();
  plantdb::logIn(db, QStringLiteral("PLANEJADOR"), kPassword);
  return db::Connection::adopt(db.connectionName());
}

void SchedulingFixture::addOrder(const OrderRow& order) {
  // The company follows from the line: for example comLinha(30) is inserted with EMPRESA 2, and
  // any other line with EMPRESA 1.
  const qlonglong empresa = order.linha == kLinhaOutraEmpresa ? 2 : 1;
  // Family 1 and quantity 10 are fixed for every order.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, SITUACAO, "
                     "ORIGEM, DESCRICAO, PRIORIDADE, DATA_PROGRAMACAO, ID_FAMILIA, QUANTIDADE, LIBERADO, "
                     "ID_TABELA_PCP_MAE) VALUES (:ID, :EMPRESA, :LINHA, :SITUACAO, :ORIGEM, :DESCRICAO, :PRIORIDADE, "
                     ":PROGRAMACAO, 1, 10, :LIBERADO, :MAE)"),
      {{"ID", order.id},
       {"EMPRESA", empresa},
       {"LINHA", order.linha},
       {"SITUACAO", order.situacao},
       {"ORIGEM", order.origem},
       {"DESCRICAO", QStringLiteral("Ordem %1").arg(order.id)},
       {"PRIORIDADE", order.prioridade},
       {"PROGRAMACAO", order.programacao.isValid() ? QVariant(order.programacao) : QVariant()},
       {"LIBERADO", order.liberado},
       {"MAE", order.mae}});
}

void SchedulingFixture::addMother(qlonglong id, qlonglong linha, const QDateTime& programacao) {
  // Mother orders always go to company 1 and family 1.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP_MAE (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, DESCRICAO, "
                     "ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, ID_FAMILIA) VALUES (:ID, 1, 'Mãe', :LINHA, :DIA, 1)"),
      {{"ID", id}, {"LINHA", linha}, {"DIA", programacao}});
}

// Every period has the same fixed start; a closed one ends two hours later, and an open one stores
// NULL in DATA_FIM.
void SchedulingFixture::addPeriod(qlonglong order, const QString& situacao, bool open) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP (ID_TABELA_PCP, DATA_INICIO, DATA_FIM, SITUACAO) "
                     "VALUES (:ID, '2024-03-01 08:00:00', :FIM, :SITUACAO)"),
      {{"ID", order}, {"FIM", open ? QVariant() : QVariant(QStringLiteral("2024-03-01 10:00:00"))}, {"SITUACAO", situacao}});
}

// The server clock is set to 09:30 of today before the screen is built, so FormShow reads with
// that clock. Any earlier screen is replaced.
scheduling::SchedulingScreen& SchedulingFixture::showScreen(const QDate& today) {
  QSqlDatabase db = plant.database();
  plantdb::setServerClock(db, QDateTime(today, QTime(9, 30)));
  screen = std::make_unique<scheduling::SchedulingScreen>(connection, person);
  screen->FormShow();
  return *screen;
}

void SchedulingFixture::showLine(qlonglong line) {
  screen->selecionarLinha(line);
  screen->selecionarAba(line == kLinhaIndustrializados ? scheduling::SchedulingTab::Industrializados
                                                      : scheduling::SchedulingTab::Programadas);
}

// The row key pairs the TABELA_MAE flag (1 for a mother, 0 for an order) with the ID, so an order
// and a mother order that share an ID are told apart.
int SchedulingFixture::rowOf(qlonglong id, bool mae) {
  return screen->MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                     {mae ? 1LL : 0LL, id});
}

}  // namespace pcp::test
