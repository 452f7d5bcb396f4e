/*
 * Runs Xvfb and x11vnc as child processes so the host can show its window without a physical
 * display. start() makes a private temporary folder and writes a random X cookie there. It then
 * starts Xvfb and reads its display number from its output, and starts x11vnc on that display and
 * reads its port the same way; display_ and vncPort_ hold values only after that. stop() ends the
 * VNC server before the X server and deletes the folder with its logs and cookie; it runs first in
 * start() and again in the destructor. Free functions handle the VNC password file and the
 * connection message.
 */
#include "host/HeadlessDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pcp::host {

namespace {

// VNC authentication reads at most 8 characters of a password.
constexpr int kVncPasswordLength = 8;
// The time given to terminate() and then again to kill() in endProcess(), so stopping one server
// waits at most about 6 seconds.
constexpr int kStopTimeoutMs = 3000;

[[noreturn]] void failHeadless(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Creates or truncates path as a file only its owner can read, then writes
// content. O_NOFOLLOW: a link planted there is not followed.
void writeOwnerOnlyFile(const QString& path, const QByteArray& content) {
  const QByteArray nativePath = QFile::encodeName(path);
  const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) failHeadless(QStringLiteral("cannot create %1").arg(path));
  // An existing file keeps its old mode through open(): narrow it first.
  bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  qsizetype done = 0;
  // The loop resumes after partial writes; a write returning 0 or an error ends it, and the file
  // is then reported as not written.
  while (written && done < content.size()) {
    const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
    written = n > 0;
    if (written) done += n;
  }
  // close() runs even after a failed write so the descriptor is released, and a failing close also
  // counts as a failed write.
  written = (::close(fd) == 0) && written;
  if (!written) failHeadless(QStringLiteral("cannot write %1").arg(path));
}

bool isOwnerOnly(const QFileInfo& file) {
  constexpr auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                          QFile::WriteOther | QFile::ExeOther;
  // isFile() follows links, so the separate isSymLink() test is what rejects a link to a private
  // file; a regular file with mode 0640 fails on ReadGroup.
  return file.isFile() && !file.isSymLink() && (file.permissions() & others) == QFile::Permissions();
}

QString existingVncPassword(const QString& path) {
  // An unreadable, shared or linked file gives an empty password, which ensureVncPassword() then
  // replaces.
  if (!isOwnerOnly(QFileInfo(path))) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readLine()).trimmed();
}

QString generatedVncPassword() {
  // 57 characters: the letters without I, O and l, and the digits 2 to 9.
  static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
  QString password;
  for (int i = 0; i < kVncPasswordLength; ++i) {
    // Each character is drawn separately from the system generator, so 8 draws give 57^8 possible
    // passwords.
    password += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
  }
  return password;
}

// One X authority entry for any display on any address (family FamilyWild,
// empty address and number): the server takes its cookie, and clients
// pointed at the file find it whatever display number Xvfb chose.
QByteArray xAuthorityEntry() {
  QByteArray cookie(16, Qt::Uninitialized);
  // The 16 bytes are filled as four random 32-bit words.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(cookie.data()), cookie.size() / 4);
  const auto counted = [](const QByteArray& field) {
    const auto size = quint16(field.size());
    // Each field gets its length as two bytes, high byte first: "MIT-MAGIC-COOKIE-1" gets 0x00
    // 0x12 and the cookie 0x00 0x10, so the whole entry is 44 bytes.
    return QByteArray(1, char(size >> 8)) + char(size & 0xff) + field;
  };
  return QByteArray("\xff\xff", 2) + counted({}) + counted({}) + counted("MIT-MAGIC-COOKIE-1") + counted(cookie);
}

QString lastWords(const QString& logFile) {
  QFile file(logFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll().trimmed();
  // Only the last 600 bytes of the trimmed log go into an error message, which keeps it to the
  // server's final lines.
  return QString::fromLocal8Bit(text.right(600));
}

// Reads the server's standard output until pattern matches, the server
// ends or the deadline passes; returns the first capture or nothing.
QString awaitLine(QProcess& server, const QRegularExpression& pattern, QDeadlineTimer deadline) {
  QByteArray output;
  for (;;) {
    // Output accumulates across reads, so a line split over two chunks still matches once its end
    // arrives.
    output += server.readAllStandardOutput();
    const auto match = pattern.match(QString::fromLatin1(output));
    if (match.hasMatch()) return match.captured(1);
    // The match is tried before the state check, so a server that printed its line and exited at
    // once still gives its capture.
    if (server.state() != QProcess::Running || deadline.hasExpired()) return {};
    // Waits at most the deadline's remaining time, and at least 1 ms, so a nearly expired deadline
    // never passes 0 or a negative value.
    server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
  }
}

void endProcess(QProcess* process) {
  // Null or already ended processes are skipped, which lets stop() run before anything has
  // started.
  if (!process || process->state() == QProcess::NotRunning) return;
  process->terminate();
  if (!process->waitForFinished(kStopTimeoutMs)) {
    process->kill();
    process->waitForFinished(kStopTimeoutMs);
  }
}

}  // namespace

void stopWithThisProcess(QProcess& process) {
  // The modifier runs in the child between fork and exec, so the Linux parent-death signal is set
  // on the server process itself.
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QString vncPasswordPath(const QString& databasePath) { return databasePath + QStringLiteral(".vnc-password"); }

void ensureVncPassword(const QString& path) {
  // An existing password is kept only if it has exactly 8 characters and sits in an owner-only
  // file. For example, an 8-character password in a 0644 file reads as empty, so it is replaced,
  // and writeOwnerOnlyFile() narrows the mode to 0600.
  if (existingVncPassword(path).size() == kVncPasswordLength) return;
  writeOwnerOnlyFile(path, generatedVncPassword().toLatin1() + '\n');
}

HeadlessDisplay::HeadlessDisplay(HeadlessDisplaySettings settings) : settings_(std::move(settings)) {}

HeadlessDisplay::~HeadlessDisplay() { stop(); }

void HeadlessDisplay::start() {
  // Ends any earlier servers and drops their folder, so calling start() twice leaves a single pair
  // running.
  stop();
  privateDir_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("pcp-host-XXXXXX")));
  if (!privateDir_->isValid()) failHeadless(QStringLiteral("cannot create a private temporary folder"));
  // Sets the folder to 0700 so the cookie and logs inside it are out of other users' reach.
  QFile::setPermissions(privateDir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Written before Xvfb starts because Xvfb reads its cookie from this file through -auth.
  writeOwnerOnlyFile(xAuthorityFile(), xAuthorityEntry());
  try {
    startXServer();
    startVncServer();
  } catch (...) {
    // Ends whichever server did start and removes the folder, then rethrows the original error.
    stop();
    throw;
  }
}

void HeadlessDisplay::stop() {
  // The VNC server is a client of the X server, so it ends first.
  endProcess(vncServer_.get());
  endProcess(xServer_.get());
  vncServer_.reset();
  xServer_.reset();
  // Destroying the QTemporaryDir deletes the folder together with the cookie and the logs.
  privateDir_.reset();
  display_.clear();
  vncPort_ = 0;
}

void HeadlessDisplay::startXServer() {
  xServer_ = std::make_unique<QProcess>();
  const QString logFile = privateDir_->filePath(QStringLiteral("Xvfb.log"));
  // Standard error goes to a log for lastWords(); standard output stays piped because the display
  // number arrives there.
  xServer_->setStandardErrorFile(logFile);
  stopWithThisProcess(*xServer_);
  // -displayfd 1: Xvfb takes the first free display and writes its number
  // to its standard output once it accepts clients.
  xServer_->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                   QStringLiteral("-auth"), xAuthorityFile(), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(settings_.size.width()).arg(settings_.size.height())});
  if (!xServer_->waitForStarted(settings_.startTimeoutMs)) {
    failHeadless(QStringLiteral("cannot run Xvfb (%1); scripts/setup installs it").arg(xServer_->errorString()));
  }
  // The newline is required so a number still being written is not taken early; output "3\n" gives
  // display ":3".
  static const QRegularExpression number(QStringLiteral("^(\\d+)\\n"));
  const QString displayNumber = awaitLine(*xServer_, number, QDeadlineTimer(settings_.startTimeoutMs));
  if (displayNumber.isEmpty()) failHeadless(QStringLiteral("Xvfb did not start: %1").arg(lastWords(logFile)));
  display_ = QLatin1Char(':') + displayNumber;
}

void HeadlessDisplay::startVncServer() {
  const QFileInfo passwordFile(settings_.vncPasswordFile);
  // Checked before launching, so x11vnc is never started with a password file that others could
  // read.
  if (!isOwnerOnly(passwordFile)) {
    failHeadless(QStringLiteral("%1 must be a file only its owner can read").arg(settings_.vncPasswordFile));
  }
  vncServer_ = std::make_unique<QProcess>();
  const QString logFile = privateDir_->filePath(QStringLiteral("x11vnc.log"));
  vncServer_->setStandardErrorFile(logFile);
  stopWithThisProcess(*vncServer_);
  // -localhost also turns away any peer but 127.0.0.1; -no6: this build
  // would listen on IPv6 as well. The password file's path is absolute, so
  // x11vnc never reads it as one of its "rm:"/"cmd:" forms.
  vncServer_->start(QStringLiteral("x11vnc"),
                    {QStringLiteral("-display"), display_, QStringLiteral("-auth"), xAuthorityFile(),
                     QStringLiteral("-localhost"), QStringLiteral("-listen"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("-no6"), QStringLiteral("-autoport"), QString::number(settings_.firstVncPort),
                     QStringLiteral("-passwdfile"), passwordFile.absoluteFilePath(), QStringLiteral("-forever"),
                     QStringLiteral("-shared")});
  if (!vncServer_->waitForStarted(settings_.startTimeoutMs)) {
    failHeadless(QStringLiteral("cannot run x11vnc (%1); scripts/setup installs it").arg(vncServer_->errorString()));
  }
  // Takes the digits after the first "PORT=" on standard output; "PORT=5901" sets vncPort_ to
  // 5901.
  static const QRegularExpression port(QStringLiteral("PORT=(\\d+)"));
  const QString portNumber = awaitLine(*vncServer_, port, QDeadlineTimer(settings_.startTimeoutMs));
  if (portNumber.isEmpty()) failHeadless(QStringLiteral("x11vnc did not start: %1").arg(lastWords(logFile)));
  vncPort_ = quint16(portNumber.toUInt());
}

QString HeadlessDisplay::xAuthorityFile() const {
  // Empty before start() and after stop(), when no private folder exists; clientEnvironment() then
  // sets an empty XAUTHORITY.
  return privateDir_ ? privateDir_->filePath(QStringLiteral("Xauthority")) : QString();
}

bool HeadlessDisplay::running() const {
  return xServer_ && vncServer_ && xServer_->state() == QProcess::Running && vncServer_->state() == QProcess::Running;
}

QList<qint64> HeadlessDisplay::serverProcessIds() const {
  QList<qint64> ids;
  // A server that has exited is left out, so the list holds zero, one or two ids.
  for (const auto* server : {xServer_.get(), vncServer_.get()}) {
    if (server && server->state() == QProcess::Running) ids.append(server->processId());
  }
  return ids;
}

QProcessEnvironment HeadlessDisplay::clientEnvironment(QProcessEnvironment base) const {
  base.insert(QStringLiteral("DISPLAY"), display_);
  base.insert(QStringLiteral("XAUTHORITY"), xAuthorityFile());
  base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // With WAYLAND_DISPLAY removed, the client has only the X display set above.
  base.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return base;
}

QString headlessConnectMessage(const HeadlessDisplay& display, const QString& vncPasswordFile) {
  // Every %1 in the text receives this same port number.
  const QString port = QString::number(display.vncPort());
  return QStringLiteral(
             "No display: the program is served over VNC on 127.0.0.1:%1 (this machine only).\n"
             "  The VNC password is the first line of %2 (readable by you only).\n"
             "  On this machine: point a VNC viewer at 127.0.0.1:%1 (e.g. vncviewer 127.0.0.1::%1).\n"
             "  From another machine: ssh -L %1:127.0.0.1:%1 <user>@<this machine>, then point a viewer\n"
             "  there at 127.0.0.1:%1.\n")
      .arg(port, QFileInfo(vncPasswordFile).absoluteFilePath());
}

}  // namespace pcp::host
