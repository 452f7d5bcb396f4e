/*
 * Checks the hand-off from the host to the module. A user is created and logs in, the host writes
 * its options and the user's name as session parameters on the fixture's connection, and a data
 * module that adopts that same connection reads them back. The file also checks how the opening
 * tab parameter maps to a scheduling tab and how Qt's own translations follow the host's language.
 * It ends with how password and credentials files are read and how a wrong password is refused.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "db/Query.h"
#include "host/HostSession.h"
#include "host/Login.h"
#include "module/LibraryDataModule.h"
#include "plantdb/server/DatabaseUsers.h"
#include "plantdb/server/Sqlite.h"
#include "scheduling/SchedulingFactory.h"
#include "support/PlantDbFixture.h"

namespace pcp::host {
namespace {

// Logins for tests: a cheap hash, the rules are the same.
void createTestUser(const pcp::test::PlantDb& plant, const QString& name, const QString& password) {
  // Uses the server's own user creation on the fixture's SQLite handle with a low iteration count
  // and no default company, so logIn below checks a real stored user.
  plantdb::server::createUser(plantdb::server::sqliteHandle(plant.database()), name, password, 1, {.iterations = 1000, .defaultCompany = std::nullopt});
}

TEST(HostSession, TheModuleTakesOverWhatTheHostLeftAndNoPasswordIsWritten) {
  pcp::test::PlantDb plant;
  const QString password = QStringLiteral("s3gr3d0-n4o-vai-p4ra-tabela");
  createTestUser(plant, QStringLiteral("PLANEJADOR"), password);
  // logIn throws std::runtime_error on refused credentials, as AWrongPasswordIsRefused shows, so
  // the test only goes on if the password matched.
  logIn(plant.database(), {QStringLiteral("PLANEJADOR"), password});

  HostOptions options;
  options.databasePath = QStringLiteral("/srv/plant.db");
  options.language = 3;
  options.company = 12;
  // Sets the company on the shared connection; the GET_EMPRESA query at the end must read this 12
  // back through the same connection.
  setCurrentCompany(plant.connectionName(), options.company);
  writeSessionParameters(plant.connectionName(), hostSessionParameters(options, QStringLiteral("PLANEJADOR")));

  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  // GROUP_CONCAT joins every NAME=C_VALUE pair of the session table into one string, so one
  // contains check covers every row written.
  const QString everythingWritten =
      db::Query::scalar(connection, QStringLiteral("SELECT GROUP_CONCAT(NAME || '=' || C_VALUE) FROM ZELTA.ZELTA_SESSION"))
          .toString();
  EXPECT_FALSE(everythingWritten.contains(password));
  EXPECT_FALSE(everythingWritten.contains(QStringLiteral("PASSWORD")));

  module::LibraryDataModule dataModule;
  dataModule.adoptHostConnection(plant.connectionName());
  // Exactly four lines in this order: databasePath as SERVER NAME, the user, language 3 and
  // company 12; an extra or reordered parameter fails the comparison.
  EXPECT_EQ(dataModule.parameters().lines(),
            (QStringList{"SERVER NAME=/srv/plant.db", "USER NAME=PLANEJADOR", "LANGUAGE=3", "DEFAULT COMPANY=12"}));
  // Language number 3 must select English in the module's dispatcher, the same number the login
  // test below treats as needing no Qt translation.
  EXPECT_EQ(dataModule.languageDispatcher().activeLanguage(), module::Language::English);
  EXPECT_EQ(db::Query::scalar(connection, QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA() FROM DUAL")).toInt(), 12);
  // USER on the adopted connection must be the logged-in name, so the module runs as the host's
  // user.
  EXPECT_EQ(db::Query::scalar(connection, QStringLiteral("SELECT USER FROM DUAL")).toString(), QStringLiteral("PLANEJADOR"));
}

// The screenshot of one tab: the host names it as a session parameter and
// the module's screen factory reads the name.
TEST(HostSession, TheOpeningTabOfAScreenshotReachesTheModuleAsAParameter) {
  pcp::test::PlantDb plant;
  HostOptions options;
  options.databasePath = QStringLiteral("/srv/plant.db");
  options.openingTab = QStringLiteral("Industrializados");
  writeSessionParameters(plant.connectionName(), hostSessionParameters(options, QStringLiteral("PLANEJADOR")));
  module::LibraryDataModule dataModule;
  dataModule.adoptHostConnection(plant.connectionName());
  // The value is read back through the module, so the first case below also proves the round trip
  // from host option to scheduling tab.
  const QString named = dataModule.parameters().value(QStringLiteral("OPENING TAB"));
  EXPECT_EQ(named, QStringLiteral("Industrializados"));

  // Each value with the tab it must give: the cases show that case and surrounding spaces are
  // ignored, and that empty or unknown text gives no tab rather than a default.
  const struct {
    QString value;
    std::optional<scheduling::SchedulingTab> tab;
  } cases[] = {
      {named, scheduling::SchedulingTab::Industrializados},
      {QStringLiteral("genericas"), scheduling::SchedulingTab::Genericas},
      {QStringLiteral(" PROGRAMADAS "), scheduling::SchedulingTab::Programadas},
      {QStringLiteral("encomenda"), scheduling::SchedulingTab::ProducaoEncomenda},
      {QString(), std::nullopt},
      {QStringLiteral("outra"), std::nullopt},
  };
  // Streaming the value names the failing case in the test output.
  for (const auto& c : cases) EXPECT_EQ(scheduling::openingTabFromParameter(c.value), c.tab) << qPrintable(c.value);
}

// The login dialog comes before the module: its Qt buttons follow --language.
TEST(HostLogin, QtsOwnButtonsSpeakTheHostsLanguage) {
  // Looks up Cancel in the QPlatformTheme context, where Qt's standard dialog buttons get their
  // text, so the result shows which translator is installed.
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  const struct {
    int language;
    const char* cancel;
  } cases[] = {{1, "Cancelar"}, {2, "Cancelar"}, {3, "Cancel"}};
  for (const auto& c : cases) {
    {
      // The returned handle keeps the translator installed for this inner block only; for language
      // 3 it is null because English needs no translation.
      const auto translation = installQtTranslation(c.language);
      EXPECT_EQ(translation != nullptr, c.language != 3) << c.language;
      EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel)) << c.language;
    }
    // Once the handle is destroyed at the end of the block, the text must fall back to English, so
    // translators never pile up across the loop.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel")) << "removed with the translator";
  }
}

TEST(HostLogin, PasswordAndCredentialsFilesGiveTheirFirstLine) {
  QTemporaryDir dir;
  // Writes raw bytes into a file in the temporary directory and returns its path, so line endings
  // such as CRLF reach the readers unchanged.
  const auto write = [&](const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
  };
  // Only the first line is kept, with its CR stripped and the inner space kept.
  EXPECT_EQ(readPasswordFile(write("pw", "abc def\r\nsecond line\n")), QStringLiteral("abc def"));
  // An empty first line and a missing file both throw, rather than giving an empty password.
  EXPECT_THROW(readPasswordFile(write("empty", "\n")), std::runtime_error);
  EXPECT_THROW(readPasswordFile(dir.filePath("missing")), std::runtime_error);

  // Each line is split at its first '=' only, so the password keeps its own '='; only the first
  // line's user is used.
  const auto first = firstCredentials(write("credentials", "PLANEJADOR=a=b\nSUPERVISOR=c\n"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->user, QStringLiteral("PLANEJADOR"));
  EXPECT_EQ(first->password, QStringLiteral("a=b"));
  // A missing credentials file gives an empty optional instead of throwing, unlike
  // readPasswordFile.
  EXPECT_FALSE(firstCredentials(dir.filePath("missing")));
}

TEST(HostLogin, AWrongPasswordIsRefused) {
  pcp::test::PlantDb plant;
  createTestUser(plant, QStringLiteral("OPERADOR"), QStringLiteral("certa"));
  // The stored user is kept after the refusal: the right password still logs in on the next line.
  EXPECT_THROW(logIn(plant.database(), {QStringLiteral("OPERADOR"), QStringLiteral("errada")}), std::runtime_error);
  EXPECT_NO_THROW(logIn(plant.database(), {QStringLiteral("OPERADOR"), QStringLiteral("certa")}));
}

}  // namespace
}  // namespace pcp::host
