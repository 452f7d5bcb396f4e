// The headless display with its real servers (Xvfb, x11vnc), on loopback:
// reachable from this machine only, and only with the secrets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLocalSocket>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <memory>

#include "host/HeadlessDisplay.h"

namespace pcp::host {
namespace {

// Upper bound in milliseconds for every connect, write and read wait in these tests, so a stuck
// server shows up as a failure instead of a hang.
constexpr int kHeadlessWaitMs = 5000;

// One listening row from /proc/net/tcp or /proc/net/tcp6.
struct ListeningSocket {
  QString localAddress;  // as /proc/net writes it, hex
  quint16 port = 0;
  bool ipv6 = false;
};

// Each socket descriptor under /proc/<pid>/fd links to "socket:[inode]". mid(8) and chopped(1)
// keep just the inode digits, to be matched against the /proc/net tables.
QSet<QString> socketInodesOf(qint64 pid) {
  QSet<QString> inodes;
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = QFile::symLinkTarget(fds.filePath(fd));
    const QString name = QFileInfo(target).fileName();
    if (name.startsWith(QLatin1String("socket:["))) inodes.insert(name.mid(8).chopped(1));
  }
  return inodes;
}

// Listening TCP sockets (IPv4 and IPv6) held by the given processes.
QList<ListeningSocket> listeningSocketsOf(const QList<qint64>& pids) {
  QSet<QString> inodes;
  // The sockets of all given processes are pooled, so a listener from either server counts.
  for (qint64 pid : pids) inodes.unite(socketInodesOf(pid));
  QList<ListeningSocket> sockets;
  for (const bool ipv6 : {false, true}) {
    QFile table(ipv6 ? QStringLiteral("/proc/net/tcp6") : QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly)) continue;
    table.readLine();  // heading
    while (!table.atEnd()) {
      // simplified collapses the column padding, so splitting on single spaces puts the local
      // address at field 1, the state at field 3 and the inode at field 9.
      const QStringList fields = QString::fromLatin1(table.readLine()).simplified().split(QLatin1Char(' '));
      constexpr auto kListen = "0A";
      if (fields.size() < 10 || fields[3] != QLatin1String(kListen) || !inodes.contains(fields[9])) continue;
      const QStringList local = fields[1].split(QLatin1Char(':'));
      // The port is the hex after the colon; for example, "170C" gives 5900.
      sockets.append({local[0], quint16(local[1].toUInt(nullptr, 16)), ipv6});
    }
  }
  return sockets;
}

bool isLoopback(const ListeningSocket& socket) {
  if (!socket.ipv6) return socket.localAddress.endsWith(QLatin1String("7F"));  // 127.x.x.x, little-endian
  // Only these two exact IPv6 forms count as loopback; any other IPv6 listener fails the test.
  return socket.localAddress == QLatin1String("00000000000000000000000001000000") ||
         socket.localAddress == QLatin1String("0000000000000000FFFF00000100007F");
}

// Loops until it has size bytes or a wait times out. A short result means the peer went quiet, so
// callers check the length.
QByteArray readExactly(QIODevice& socket, qint64 size) {
  QByteArray data;
  while (data.size() < size) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kHeadlessWaitMs)) break;
    data += socket.read(size - data.size());
  }
  return data;
}

// RFB sends its 32-bit fields in network order.
quint32 bigEndian32(const QByteArray& bytes) { return qFromBigEndian<quint32>(bytes.constData()); }

// The X11 connection setup; answers the server's first byte (0 failed,
// 1 success) or -1 when nothing came back.
int x11SetupAnswer(const QString& display, const QByteArray& cookie) {
  QLocalSocket socket;
  // A display ":N" maps to the Unix socket XN; mid(1) drops the colon.
  socket.connectToServer(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1));
  if (!socket.waitForConnected(kHeadlessWaitMs)) return -1;
  // With no cookie, no authorization name is sent either, so the server sees a client without
  // credentials.
  const QByteArray name = cookie.isEmpty() ? QByteArray() : QByteArray("MIT-MAGIC-COOKIE-1");
  // 'l' asks for little-endian byte order, which is why each 16-bit field below is written low
  // byte first.
  QByteArray request("l\0", 2);
  // The fields are: protocol major 11, minor 0, name length, data length, and an unused pad.
  for (const quint16 value : {quint16(11), quint16(0), quint16(name.size()), quint16(cookie.size()), quint16(0)}) {
    request += char(value & 0xff);
    request += char(value >> 8);
  }
  // Name and data are each padded to a multiple of four bytes; for example, the 18-byte name gets
  // two zero bytes.
  const auto padded = [](QByteArray bytes) { return bytes + QByteArray((4 - bytes.size() % 4) % 4, '\0'); };
  socket.write(request + padded(name) + padded(cookie));
  socket.waitForBytesWritten(kHeadlessWaitMs);
  const QByteArray answer = readExactly(socket, 1);
  return answer.isEmpty() ? -1 : int(answer[0]);
}

class HeadlessDisplayTest : public ::testing::Test {
 protected:
  // One display is started for the whole suite and shared by the fixture's tests. The password
  // file has to exist before the display's options can name it.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    passwordFile_ = dir_->filePath(QStringLiteral("plant.db.vnc-password"));
    ensureVncPassword(passwordFile_);
    display_ = new HeadlessDisplay({passwordFile_, 5900});
    display_->start();
  }
  // The display is deleted before the folder that holds its password file.
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  static inline QTemporaryDir* dir_ = nullptr;
  static inline QString passwordFile_;
  static inline HeadlessDisplay* display_ = nullptr;
};

TEST_F(HeadlessDisplayTest, ItListensOnLoopbackOnly) {
  ASSERT_TRUE(display_->running());
  const QList<ListeningSocket> sockets = listeningSocketsOf(display_->serverProcessIds());
  bool vncOnLoopback = false;
  for (const ListeningSocket& socket : sockets) {
    EXPECT_TRUE(isLoopback(socket)) << "listening on " << qPrintable(socket.localAddress) << ":" << socket.port;
    // The VNC port must show up as an IPv4 listener; an IPv6 listener on that port does not
    // satisfy this.
    vncOnLoopback = vncOnLoopback || (socket.port == display_->vncPort() && !socket.ipv6);
  }
  EXPECT_TRUE(vncOnLoopback) << "nothing listens on 127.0.0.1:" << display_->vncPort();

  QTcpSocket local;
  local.connectToHost(QHostAddress::LocalHost, display_->vncPort());
  EXPECT_TRUE(local.waitForConnected(kHeadlessWaitMs));
}

TEST_F(HeadlessDisplayTest, AViewerWithoutThePasswordIsRefused) {
  QTcpSocket viewer;
  viewer.connectToHost(QHostAddress::LocalHost, display_->vncPort());
  ASSERT_TRUE(viewer.waitForConnected(kHeadlessWaitMs));
  // RFB opens with a 12-byte version string such as "RFB 003.008\n". Echoing it back accepts the
  // server's version.
  const QByteArray version = readExactly(viewer, 12);
  ASSERT_TRUE(version.startsWith("RFB 003.")) << version.constData();
  viewer.write(version);

  QList<int> offered;
  // mid(8, 3) gives the minor version, for example "008" as 8. From minor 7 on, the server sends a
  // count and then a list of security types.
  if (version.mid(8, 3).toInt() >= 7) {
    const QByteArray count = readExactly(viewer, 1);
    ASSERT_EQ(count.size(), 1);
    for (const char type : readExactly(viewer, quint8(count[0]))) offered.append(quint8(type));
  } else {
    offered.append(int(bigEndian32(readExactly(viewer, 4))));  // RFB 3.3: the server picks
  }
  EXPECT_EQ(offered, QList<int>{2}) << "VNC authentication only, never None (1)";

  // From 3.7 on, the client must pick type 2 with one byte. Under 3.3, the server's choice already
  // stands.
  if (version.mid(8, 3).toInt() >= 7) viewer.write(QByteArray(1, char(2)));
  ASSERT_EQ(readExactly(viewer, 16).size(), 16);  // the challenge
  viewer.write(QByteArray(16, '\0'));               // not its DES answer
  const QByteArray result = readExactly(viewer, 4);
  ASSERT_EQ(result.size(), 4);
  EXPECT_EQ(bigEndian32(result), 1u) << "security result: failed";
}

TEST_F(HeadlessDisplayTest, TheXDisplayBehindItWantsTheCookie) {
  QFile authority(display_->xAuthorityFile());
  ASSERT_TRUE(authority.open(QIODevice::ReadOnly));
  // The last 16 bytes are taken as the cookie, the data field that closes an Xauthority entry.
  const QByteArray cookie = authority.readAll().right(16);
  // Both a missing cookie and a wrong one of the right length must be refused (0) before the real
  // one is accepted (1).
  EXPECT_EQ(x11SetupAnswer(display_->display(), {}), 0);
  EXPECT_EQ(x11SetupAnswer(display_->display(), QByteArray(16, 'x')), 0);
  EXPECT_EQ(x11SetupAnswer(display_->display(), cookie), 1);
  EXPECT_EQ(QFile::permissions(display_->xAuthorityFile()) & (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
}

TEST_F(HeadlessDisplayTest, StopEndsBothServers) {
  // A second display with the same options must get its own display number and VNC port, so the
  // 5900 it is given is not used as a fixed port.
  HeadlessDisplay second({passwordFile_, 5900});
  second.start();
  EXPECT_NE(second.display(), display_->display());
  EXPECT_NE(second.vncPort(), display_->vncPort());
  const QList<qint64> pids = second.serverProcessIds();
  ASSERT_EQ(pids.size(), 2);
  const quint16 port = second.vncPort();
  second.stop();
  EXPECT_FALSE(second.running());
  // Signal 0 only tests whether the process exists; a nonzero result means it is gone.
  for (qint64 pid : pids) EXPECT_NE(::kill(pid_t(pid), 0), 0) << pid;
  QTcpSocket late;
  late.connectToHost(QHostAddress::LocalHost, port);
  // After stop, nothing may accept on the old port within the wait.
  EXPECT_FALSE(late.waitForConnected(kHeadlessWaitMs));
}

// The password file: kept while private, replaced when others could read it
// or it holds no usable password.
TEST(VncPassword, IsAPrivateFileOfEightCharacters) {
  // Each case gives optional existing content, the permissions put on it, and whether
  // ensureVncPassword must leave it as it is.
  struct Case {
    const char* name;
    QByteArray existing;  // empty: no file
    QFile::Permissions permissions;
    bool kept;
  };
  const auto privateOnly = QFile::ReadOwner | QFile::WriteOwner;
  const Case cases[] = {
      {"missing", {}, privateOnly, false},
      {"private", "Abc23456\n", privateOnly, true},
      {"readable by others", "Abc23456\n", privateOnly | QFile::ReadOther, false},
      {"empty", "\n", privateOnly, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = vncPasswordPath(dir.filePath(QStringLiteral("plant.db")));
    // Missing case: no file is written, so ensureVncPassword must create one.
    if (!c.existing.isEmpty()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.existing);
      file.close();
      QFile::setPermissions(path, c.permissions);
    }
    ensureVncPassword(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_EQ(content == c.existing, c.kept);
    // Whichever path was taken, the file holds eight characters once the trailing newline is
    // trimmed.
    EXPECT_EQ(content.trimmed().size(), 8);
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
  }
}

}  // namespace
}  // namespace pcp::host
