/*
 * Checks the lookup helpers over the services test database: next sequence values, configuration
 * reads, single-value and single-row lookups, and session details such as user, company and
 * company logo. SetUp adds one company and two layout rows; the first is active and has a quote in
 * its description, and the second is inactive. Names that carry extra SQL text or refer to unknown
 * tables, columns or sequences must be refused with an error and leave the data unchanged.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>

#include "db/DbError.h"
#include "services/Lookups.h"
#include "services/ServiceError.h"
#include "services/Session.h"
#include "ServicesDb.h"

namespace pcp::services {
namespace {

class Lookups : public test::ServicesDb {
 protected:
  void SetUp() override {
    run("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Boa Carne')");
    run("INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (5, 'Caixa ''master''', 1)");
    run("INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (6, 'Inativo', 0)");
  }
};

TEST_F(Lookups, ProximoSequencialTrimsTheNameAndWordsAMissingSequenceItsWay) {
  // The padded name must work and share its sequence with the plain name, so the second call
  // returns first + 1.
  const qlonglong first = ProximoSequencial(connection, "  ZELTA_PCP.SQ_TABELA_PCP ");
  EXPECT_EQ(ProximoSequencial(connection, "ZELTA_PCP.SQ_TABELA_PCP"), first + 1);

  // For every name that is not an existing sequence, including ones with extra SQL text and the
  // empty name, the message quotes the trimmed name; " ZELTA_PCP.SQ_NAO_EXISTE " is reported
  // without its spaces.
  const struct {
    const char* name;
    const char* message;
  } failures[] = {{" ZELTA_PCP.SQ_NAO_EXISTE ", "Sequence ZELTA_PCP.SQ_NAO_EXISTE não existe!"},
                  {"x;drop", "Sequence x;drop não existe!"},
                  {"ZELTA_PCP.SQ_TABELA_PCP.NEXTVAL FROM DUAL --", "Sequence ZELTA_PCP.SQ_TABELA_PCP.NEXTVAL FROM DUAL -- não existe!"},
                  {"", "Sequence  não existe!"}};
  for (const auto& f : failures) {
    try {
      ProximoSequencial(connection, QString::fromUtf8(f.name));
      ADD_FAILURE() << "no error for " << f.name;
    } catch (const ServiceError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(f.message));
    }
  }
  // A result of first + 2 confirms that none of the refused names advanced the sequence.
  EXPECT_EQ(ProximoSequencial(connection, "ZELTA_PCP.SQ_TABELA_PCP"), first + 2)
      << "a refused name ran nothing";
}

// A busy database is not a missing sequence: the second connection holds the
// write lock, so the sequence cannot advance.
TEST(LookupsBusy, ProximoSequencialPassesOnAnErrorThatIsNotAMissingSequence) {
  // A file-backed database allows a second connection to the same data. The 20 ms busy_timeout set
  // below makes the first connection give up quickly instead of waiting for the lock.
  test::PlantDb plant(test::PlantDb::Storage::TempFile);
  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  QSqlDatabase other = plant.openSecondConnection();
  QSqlQuery lock(other);
  // BEGIN IMMEDIATE takes SQLite's write lock on the other connection at once and holds it until
  // the ROLLBACK below.
  ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE"))) << lock.lastError().text().toStdString();
  QSqlQuery shortWait(plant.database());
  ASSERT_TRUE(shortWait.exec(QStringLiteral("PRAGMA busy_timeout = 20")));
  // The lock failure must come out as a DbError that carries the database's "locked" text and not
  // the missing-sequence wording; either an advance or a ServiceError fails the test.
  try {
    ProximoSequencial(connection, "ZELTA_PCP.SQ_TABELA_PCP");
    ADD_FAILURE() << "the sequence advanced while another connection held the write lock";
  } catch (const ServiceError& e) {
    ADD_FAILURE() << "reported as " << e.message().toStdString();
  } catch (const db::DbError& e) {
    EXPECT_FALSE(e.databaseText().contains(QLatin1String("não existe"))) << e.databaseText().toStdString();
    EXPECT_TRUE(e.databaseText().contains(QLatin1String("locked"), Qt::CaseInsensitive)) << e.databaseText().toStdString();
  }
  ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
  // Once the rollback releases the lock, the same call must succeed.
  EXPECT_GT(ProximoSequencial(connection, "ZELTA_PCP.SQ_TABELA_PCP"), 0) << "free again, it advances";
}

TEST_F(Lookups, LeConfiguracaoReadsKnownColumnsOnly) {
  // Before the configuration table has a row, the read gives an invalid QVariant instead of
  // throwing.
  EXPECT_FALSE(LeConfiguracao(connection, "ativa_log_auditoria").isValid()) << "no row yet";
  run("INSERT INTO ZELTA.CONFIG_ZELTA (ID_CONFIG_ZELTA, ATIVA_LOG_AUDITORIA, GERAR_CONSUMO_TEORICO) VALUES (1, 1, 0)");
  // The lower-case column name still reads the value, so column names are matched without regard
  // to case.
  EXPECT_EQ(LeConfiguracao(connection, "ativa_log_auditoria").toInt(), 1);
  EXPECT_EQ(LeConfiguracao(connection, "GERAR_CONSUMO_TEORICO").toInt(), 0);
  // An unknown column, extra SQL, two columns and the empty name must all throw a DbError.
  for (const char* bad : {"NAO_EXISTE", "1 FROM DUAL; DELETE", "ATIVA_LOG_AUDITORIA, GERAR_CONSUMO_TEORICO", ""}) {
    EXPECT_THROW(LeConfiguracao(connection, QString::fromUtf8(bad)), db::DbError) << bad;
  }
}

TEST_F(Lookups, BuscaValorBindsTheKeyAndChecksEveryName) {
  EXPECT_EQ(BuscaValor(connection, "ZELTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", 5).toString(),
            "Caixa 'master'");
  EXPECT_EQ(BuscaValor(connection, "zelta_ven.layout_exp", "id_layout_exp", "descricao", "Caixa 'master'").toInt(), 5)
      << "the quote in the key is bound, not spliced";
  // A key that matches no row gives an invalid QVariant.
  EXPECT_FALSE(BuscaValor(connection, "ZELTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", 99).isValid());
  run("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO)"
      " VALUES (1, 'Desossa', 1, 'D')");
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_MAE (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO)"
      " VALUES (3, 1, 1, :DIA)",
      {{"DIA", QDate(2024, 5, 6)}});
  // The row is inserted with a bound QDate and must be found again with a QDate key.
  EXPECT_EQ(BuscaValor(connection, "ZELTA_PCP.TABELA_PCP_MAE", "ID_TABELA_PCP_MAE", "DATA_PROGRAMACAO",
                       QDate(2024, 5, 6))
                .toInt(),
            3)
      << "a date key is compared as the database stores dates";
  // The Condicao text is added to the filter, so the inactive row 6 is not found; its second
  // member binds named parameters, as the join below shows with :EMPRESA.
  EXPECT_FALSE(BuscaValor(connection, "ZELTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", 6, Condicao{"ativo = 1", {}})
                   .isValid());
  // A comma-separated table list with aliases is accepted, and the aliased names E.RAZAO_SOCIAL
  // and L.ID_LAYOUT_EXP are used with it.
  EXPECT_EQ(BuscaValor(connection, "ZELTA_VEN.LAYOUT_EXP L, ZELTA_FIS.EMPRESA E", "E.RAZAO_SOCIAL", "L.ID_LAYOUT_EXP", 5,
                       Condicao{"E.CODIGO_EMPRESA = :EMPRESA", {{"EMPRESA", 1}}})
                .toString(),
            "Frigorífico Boa Carne");

  // Every entry must throw a DbError: each one adds SQL text to a name, uses an unknown table or
  // column, uses an unknown alias, or asks for two columns. The count of 2 afterwards shows that
  // the DELETE inside one table name did not run.
  const struct {
    const char* table;
    const char* field;
    const char* key;
  } refused[] = {{"ZELTA_VEN.LAYOUT_EXP", "DESCRICAO FROM ZELTA_FIS.EMPRESA --", "ID_LAYOUT_EXP"},
                 {"ZELTA_VEN.LAYOUT_EXP", "SENHA", "ID_LAYOUT_EXP"},
                 {"ZELTA_VEN.LAYOUT_EXP", "DESCRICAO", "1=1 OR ID_LAYOUT_EXP"},
                 {"ZELTA_VEN.NAO_EXISTE", "DESCRICAO", "ID_LAYOUT_EXP"},
                 {"ZELTA_VEN.LAYOUT_EXP; DELETE FROM ZELTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP"},
                 {"ZELTA_VEN.LAYOUT_EXP L", "X.DESCRICAO", "ID_LAYOUT_EXP"},
                 {"ZELTA_VEN.LAYOUT_EXP", "DESCRICAO, ATIVO", "ID_LAYOUT_EXP"}};
  for (const auto& r : refused) {
    EXPECT_THROW(BuscaValor(connection, r.table, r.field, r.key, 5), db::DbError) << r.table << " " << r.field;
  }
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_VEN.LAYOUT_EXP").toInt(), 2);
}

TEST_F(Lookups, BuscaRegistroGivesTheRowsColumnsAsTexts) {
  // The columns are given as one comma-separated text, and the result lists name and value pairs
  // in that order, read through valorDe by name without regard to case.
  const auto found = BuscaRegistro(connection, "ZELTA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP, DESCRICAO, SQL",
                                   "ID_LAYOUT_EXP", "5");
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 3);
  EXPECT_EQ(found->at(0).nome.toUpper(), "ID_LAYOUT_EXP");
  EXPECT_EQ(valorDe(*found, "id_layout_exp"), "5");
  EXPECT_EQ(valorDe(*found, "DESCRICAO"), "Caixa 'master'");
  EXPECT_EQ(valorDe(*found, "SQL"), QString()) << "Null reads as an empty text";
  // An integer key with no matching row gives an empty result, whereas the key above was passed as
  // text.
  EXPECT_FALSE(BuscaRegistro(connection, "ZELTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", 42));
}

TEST_F(Lookups, SessionRoutines) {
  // The expected values belong to the fixture's session: user PLANEJADOR with code 21, and company
  // 1.
  EXPECT_EQ(UsuarioBanco(connection), "PLANEJADOR");
  EXPECT_EQ(CodigoUsuarioBanco(connection), 21);
  EXPECT_EQ(EmpresaAtual(connection), 1);
  // The company name is expected in upper case; code 0 gives "<Todas>", and an unknown code gives
  // an empty text.
  EXPECT_EQ(NomeEmpresa(connection, 1), "FRIGORÍFICO BOA CARNE");
  EXPECT_EQ(NomeEmpresa(connection, 0), "<Todas>");
  EXPECT_EQ(NomeEmpresa(connection, 7), QString());
  EXPECT_FALSE(LogotipoEmpresa(connection)) << "no logo";
  // Bytes that do not decode as an image must give no logo, the same as a null column.
  run("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1", {{"LOGO", QByteArray("not an image")}});
  EXPECT_FALSE(LogotipoEmpresa(connection)) << "an unreadable logo is no logo";
  // A 3x2 PNG encoded in memory must decode back to the same size.
  QImage logo(3, 2, QImage::Format_RGB32);
  logo.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  run("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1", {{"LOGO", png}});
  const auto read = LogotipoEmpresa(connection);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), QSize(3, 2));
  // LayoutExpAtivo gives 1 for the active layout, and 0 both for the inactive one and for an id
  // with no row.
  EXPECT_EQ(LayoutExpAtivo(connection, 5), 1);
  EXPECT_EQ(LayoutExpAtivo(connection, 6), 0);
  EXPECT_EQ(LayoutExpAtivo(connection, 99), 0);
}

}  // namespace
}  // namespace pcp::services
