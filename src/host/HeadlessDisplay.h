#pragma once
// The host's display when the machine has none: a virtual X server (Xvfb)
// and a VNC server (x11vnc) in front of it, reachable from this machine only
// and only with a password.
//
// - Xvfb picks a free display number itself (-displayfd) and listens on its
//   local socket only (-nolisten tcp); X clients need the generated
//   MIT-MAGIC-COOKIE in a private authority file, so no other local user can
//   attach to the display behind the VNC server's back.
// - x11vnc listens on 127.0.0.1 only (no IPv6), on the first free port from
//   firstVncPort, and asks for the password kept in the 0600 file
//   vncPasswordFile (never on a command line: ps shows those).
// - Both run as QProcess children, started with argument lists; both get
//   SIGTERM if the host dies, and stop() (also from the destructor) ends them.

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace pcp::host {

// The child gets SIGTERM when this process dies, however it dies.
void stopWithThisProcess(QProcess& process);

// "<database>.vnc-password", beside the demo credentials.
QString vncPasswordPath(const QString& databasePath);

// Makes sure path holds a VNC password readable by its owner only: keeps an
// existing private one, otherwise writes a newly generated one (VNC uses 8
// characters). Throws std::runtime_error.
void ensureVncPassword(const QString& path);

struct HeadlessDisplaySettings {
  QString vncPasswordFile;     // created by ensureVncPassword when needed
  quint16 firstVncPort = 5900; // the first port tried
  QSize size{1440, 900};
  int startTimeoutMs = 20000;  // for each server to come up
};

class HeadlessDisplay {
 public:
  explicit HeadlessDisplay(HeadlessDisplaySettings settings);
  ~HeadlessDisplay();
  HeadlessDisplay(const HeadlessDisplay&) = delete;
  HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

  // Starts Xvfb, waits until it serves, then x11vnc, and waits until it
  // listens. Throws std::runtime_error (with the server's last words) when
  // a server is missing, fails or does not come up in time; nothing stays
  // running then.
  void start();
  // Ends both servers; safe to call more than once.
  void stop();

  bool running() const;                             // both servers up
  QString display() const { return display_; }     // ":N"
  quint16 vncPort() const { return vncPort_; }
  QString xAuthorityFile() const;                   // the X cookie (private folder)
  QList<qint64> serverProcessIds() const;           // running servers
  // base with DISPLAY, XAUTHORITY and QT_QPA_PLATFORM=xcb for a client.
  QProcessEnvironment clientEnvironment(QProcessEnvironment base) const;

 private:
  void startXServer();
  void startVncServer();

  HeadlessDisplaySettings settings_;
  std::unique_ptr<QTemporaryDir> privateDir_;
  std::unique_ptr<QProcess> xServer_;
  std::unique_ptr<QProcess> vncServer_;
  QString display_;
  quint16 vncPort_ = 0;
};

// The lines the host prints when it serves its window this way.
QString headlessConnectMessage(const HeadlessDisplay& display, const QString& vncPasswordFile);

}  // namespace pcp::host
