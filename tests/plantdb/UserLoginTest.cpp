// Database users: login binds the session, refusals do not tell an unknown
// user from a wrong password, and passwords only exist as salted hashes.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// A low iteration count keeps password hashing fast in tests; the stored ITERATIONS column is
// checked against it below.
constexpr int kFastIterations = 1000;

class UserLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    // The user gets id 7 and company 2, and RightPasswordBindsTheSession reads both back after
    // login.
    plantdb::createUser(db, QStringLiteral("planejador"), password, 7, {kFastIterations, 2});
  }

  // Gives the LoginError text, or an empty string when the login succeeds; any other exception
  // escapes and fails the test.
  QString refusalOf(const QString& name, const QString& typed) {
    try {
      plantdb::logIn(db, name, typed);
    } catch (const plantdb::LoginError& error) {
      return QString::fromUtf8(error.what());
    }
    return {};
  }

  PlantDb plant;
  QSqlDatabase db = plant.database();
  const QString password = plantdb::generatePassword();
};

TEST_F(UserLogin, RightPasswordBindsTheSession) {
  EXPECT_TRUE(scalar(db, QStringLiteral("SELECT ORA_USER()")).isNull());
  // The name is given with surrounding spaces and mixed case, yet ORA_USER returns it trimmed and
  // upper-cased, ORA_UID returns 7, and the session company becomes 2.
  plantdb::logIn(db, QStringLiteral(" Planejador "), password);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT ORA_USER()")).toString(), QStringLiteral("PLANEJADOR"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT ORA_UID()")).toInt(), 7);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT ZELTA__PKG_ZELTA__GET_EMPRESA()")).toInt(), 2);
}

TEST_F(UserLogin, UnknownUserAndWrongPasswordGetTheSameRefusal) {
  const QString wrongPassword = refusalOf(QStringLiteral("planejador"), password + QLatin1Char('x'));
  const QString unknownUser = refusalOf(QStringLiteral("ninguem"), password);
  EXPECT_FALSE(wrongPassword.isEmpty());
  // Both refusals must be non-empty and identical, so the text never tells an unknown user from a
  // wrong password; the session stays unbound after both.
  EXPECT_EQ(wrongPassword, unknownUser);
  EXPECT_TRUE(scalar(db, QStringLiteral("SELECT ORA_USER()")).isNull());
  EXPECT_FALSE(plantdb::credentialsValid(db, QStringLiteral("planejador"), QString()));
}

TEST_F(UserLogin, SqlLogonForAConnectionOfTheModule) {
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT ORA_LOGON(?, ?)"), {QStringLiteral("planejador"), password}).toInt(), 1);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT ORA_USER()")).toString(), QStringLiteral("PLANEJADOR"));
  // A failed ORA_LOGON gives the same error text as logIn, so the SQL path and the C++ path share
  // one refusal message.
  EXPECT_EQ(sqlError(db, QStringLiteral("SELECT ORA_LOGON(?, ?)"), {QStringLiteral("planejador"), QStringLiteral("x")}),
            refusalOf(QStringLiteral("planejador"), QStringLiteral("x")));
}

TEST_F(UserLogin, PasswordsAreStoredAsSaltedHashes) {
  plantdb::createUser(db, QStringLiteral("outro"), password, 8, {kFastIterations, std::nullopt});
  QSqlQuery rows = runSql(db, QStringLiteral("SELECT PASSWORD_SALT, PASSWORD_HASH, ITERATIONS FROM PLANTDB_USER "
                                             "ORDER BY USER_ID"));
  QStringList salts, hashes;
  while (rows.next()) {
    salts << rows.value(0).toString();
    hashes << rows.value(1).toString();
    EXPECT_EQ(rows.value(2).toInt(), kFastIterations);
    EXPECT_FALSE(rows.value(1).toString().contains(password));
  }
  ASSERT_EQ(hashes.size(), 2);
  EXPECT_NE(salts[0], salts[1]);
  EXPECT_NE(hashes[0], hashes[1]);  // same password, different salt
  // A user with an empty password is refused with ServerError.
  EXPECT_THROW(plantdb::createUser(db, QStringLiteral("vazio"), QString(), 9), plantdb::ServerError);
}

TEST(UserCredentialsFile, IsOwnerOnlyEvenWhenItExistedBefore) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plant.credentials"));
  QFile existing(path);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("old content that is longer than the new one\n");
  existing.close();
  ASSERT_TRUE(existing.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

  plantdb::writeCredentialsFile(path, {{QStringLiteral("zelta"), QStringLiteral("a1")},
                                       {QStringLiteral("planejador"), QStringLiteral("b2")}});

  // ReadUser and WriteUser are masked out because Qt reports them for the current user rather than
  // the owner. What remains must be owner read and write only, so the group and other read bits
  // set before are gone.
  EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The old, longer text leaves no tail, so the file is replaced whole; names are upper-cased and
  // written one NAME=password per line, in the order given.
  EXPECT_EQ(written.readAll(), QByteArray("ZELTA=a1\nPLANEJADOR=b2\n"));
}

TEST(UserPasswordGenerator, GivesLongDistinctPasswords) {
  const QString a = plantdb::generatePassword();
  // Each call gives a 20-character password, and two calls in a row give different ones.
  EXPECT_EQ(a.size(), 20);
  EXPECT_NE(a, plantdb::generatePassword());
}

}  // namespace
}  // namespace pcp::test
