/*
 * Stores database users' passwords as PBKDF2-HMAC-SHA256 hashes with a random salt and an
 * iteration count kept per user, and binds a connection's Session to a user on login. createUser
 * writes salt and hash as hex. verify re-derives the hash with the stored salt and count and
 * compares it, and both logIn and credentialsValid go through verify. Names are trimmed and
 * upper-cased on every write and lookup. It also registers the SQL functions that report or change
 * the session's user, and writes generated credentials to an owner-only file.
 */
#include "plantdb/server/DatabaseUsers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "db/DialectNames.h"
#include "plantdb/server/ServerFunction.h"

namespace pcp::plantdb::server {

namespace {

constexpr int kSaltBytes = 16;
// 32 bytes is the SHA-256 output size, so PBKDF2 computes a single block.
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                            iterations, kHashBytes);
}

QByteArray randomBytes(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  // Only whole 32-bit words are written, so a count that is not a multiple of 4 leaves its last
  // bytes unset; kSaltBytes (16) fills all of them.
  QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                       reinterpret_cast<quint32*>(bytes.data() + count));
  return bytes;
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  // ORs every byte difference instead of returning at the first mismatch, so the time taken
  // depends only on the length, not on where the bytes differ.
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

// Matches the table's CHECK that names are trimmed and upper case, so ' ana ' is stored and found
// as 'ANA'.
QString normalizedName(const QString& name) { return name.trimmed().toUpper(); }

struct StoredUser {
  long long id = 0;
  QString name;
  std::optional<long long> defaultCompany;
};

std::optional<StoredUser> verify(sqlite3* db, const QString& name, const QString& password) {
  Statement select(db,
                   "SELECT USER_ID, USER_NAME, PASSWORD_SALT, PASSWORD_HASH, ITERATIONS, "
                   "DEFAULT_COMPANY FROM PLANTDB_USER WHERE USER_NAME = ?1");
  select.bind(1, normalizedName(name));
  if (!select.step()) {
    // Spend the same work as for a real user, so the answer time does not
    // tell which names exist.
    derive(password, QByteArray(kSaltBytes, '\0'), kDefaultPasswordIterations);
    return std::nullopt;
  }
  const QByteArray salt = QByteArray::fromHex(select.text(2).toLatin1());
  const QByteArray stored = QByteArray::fromHex(select.text(3).toLatin1());
  // Uses the iteration count stored with the user, not the current default, so users created with
  // other counts still verify. A stored hash of another length never matches, because sameBytes
  // checks sizes first.
  if (!sameBytes(derive(password, salt, int(select.integer(4))), stored)) return std::nullopt;
  StoredUser user{select.integer(0), select.text(1), std::nullopt};
  // A NULL default company stays nullopt, and logIn then leaves the session's company as it was.
  if (!select.isNull(5)) user.defaultCompany = select.integer(5);
  return user;
}

void bindOptional(Statement& statement, int index, const std::optional<int>& value) {
  if (value) {
    statement.bind(index, static_cast<long long>(*value));
  } else {
    statement.bindNull(index);
  }
}

}  // namespace

LoginError::LoginError() : ServerError(QStringLiteral("ORA-01017: usuário/senha inválidos; logon negado")) {}

void createUser(sqlite3* db, const QString& name, const QString& password, long long id,
                const UserOptions& options) {
  // A name made only of spaces normalizes to empty and is refused here, before any salt is drawn
  // or row written.
  if (normalizedName(name).isEmpty()) throw ServerError(QStringLiteral("o nome do usuário é obrigatório"));
  if (password.isEmpty()) throw ServerError(QStringLiteral("a senha do usuário não pode ser vazia"));
  if (options.iterations < 1) throw ServerError(QStringLiteral("número de iterações inválido"));
  // A fresh salt for each user makes equal passwords give different hashes.
  const QByteArray salt = randomBytes(kSaltBytes);
  Statement insert(db,
                   "INSERT INTO PLANTDB_USER (USER_ID, USER_NAME, PASSWORD_SALT, PASSWORD_HASH, "
                   "ITERATIONS, DEFAULT_COMPANY) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  insert.bind(1, id)
      .bind(2, normalizedName(name))
      .bind(3, QString::fromLatin1(salt.toHex()))
      .bind(4, QString::fromLatin1(derive(password, salt, options.iterations).toHex()))
      .bind(5, static_cast<long long>(options.iterations));
  if (options.defaultCompany) {
    insert.bind(6, *options.defaultCompany);
  } else {
    insert.bindNull(6);
  }
  insert.run();
}

bool credentialsValid(sqlite3* db, const QString& name, const QString& password) {
  return verify(db, name, password).has_value();
}

void logIn(sqlite3* db, const QString& name, const QString& password) {
  const auto user = verify(db, name, password);
  if (!user) throw LoginError();
  // Only the user name, the id and, when the user has one, the company change in the connection's
  // session.
  Session& session = sessionOf(db);
  session.userName = user->name;
  session.userId = user->id;
  if (user->defaultCompany) session.company = double(*user->defaultCompany);
}

void setUserPermissions(sqlite3* db, const QString& name, const UserPermissions& permissions) {
  // A second call for the same user replaces all three flags, so an empty optional puts NULL back.
  Statement upsert(db,
                   "INSERT INTO PLANTDB_USER_PERMISSION (USER_NAME, NO_INSERT, NO_UPDATE, NO_DELETE) "
                   "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (USER_NAME) DO UPDATE SET "
                   "NO_INSERT = excluded.NO_INSERT, NO_UPDATE = excluded.NO_UPDATE, "
                   "NO_DELETE = excluded.NO_DELETE");
  upsert.bind(1, normalizedName(name));
  bindOptional(upsert, 2, permissions.noInsert);
  bindOptional(upsert, 3, permissions.noUpdate);
  bindOptional(upsert, 4, permissions.noDelete);
  upsert.run();
}

void registerUserFunctions(Session& session) {
  // Before any login both name and id are unset, so ORA_USER and ORA_UID return NULL.
  registerFunction(session, db::names::functionName(db::names::kUser), 0, [](const Call& call) {
    const auto& name = call.session().userName;
    return name ? call.returnText(*name) : call.returnNull();
  });
  registerFunction(session, db::names::functionName(db::names::kUid), 0, [](const Call& call) {
    const auto& id = call.session().userId;
    return id ? call.returnInteger(*id) : call.returnNull();
  });
  registerFunction(session, QStringLiteral("ORA_LOGON"), 2, [](const Call& call) {
    // Bad credentials throw LoginError out of the SQL call. On success the calling connection's
    // own session is rebound, and the function returns 1.
    logIn(call.db(), call.text(0), call.text(1));
    call.returnInteger(1);
  });
}

QString generatePassword(int length) {
  // The alphabet leaves out I, O, l, 0 and 1, which gives 57 characters; bounded draws each index
  // uniformly.
  static const QString alphabet =
      QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
  QString password;
  for (int i = 0; i < length; ++i) {
    password += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
  }
  return password;
}

void writeCredentialsFile(const QString& path, const QList<QPair<QString, QString>>& credentials) {
  const QByteArray nativePath = QFile::encodeName(path);
  // O_NOFOLLOW makes open fail when the path is a symbolic link, and O_TRUNC empties an existing
  // file. The 0600 mode applies only to a newly created file.
  const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw ServerError(QStringLiteral("não foi possível criar o arquivo %1").arg(path));
  // An existing file keeps its old mode through open(): narrow it first.
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
    ::close(fd);
    throw ServerError(QStringLiteral("não foi possível proteger o arquivo %1").arg(path));
  }
  QByteArray content;
  for (const auto& [user, password] : credentials) {
    // One line per pair. The name is normalized as stored names are, and the password is written
    // as given.
    content += normalizedName(user).toUtf8() + '=' + password.toUtf8() + '\n';
  }
  qsizetype written = 0;
  // write may accept fewer bytes than asked, so the loop repeats until all are written. A zero or
  // error result closes the file and throws, and the file is left partly written.
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.constData() + written, size_t(content.size() - written));
    if (n <= 0) {
      ::close(fd);
      throw ServerError(QStringLiteral("falha ao gravar o arquivo %1").arg(path));
    }
    written += n;
  }
  // close can report a deferred write error, so its result is checked as well.
  if (::close(fd) != 0) throw ServerError(QStringLiteral("falha ao gravar o arquivo %1").arg(path));
}

}  // namespace pcp::plantdb::server
