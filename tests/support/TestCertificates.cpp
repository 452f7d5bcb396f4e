#include "support/TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace pcp::test {

namespace {

class CertificateMaker {
 public:
  CertificateMaker() {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a folder for the test certificates");
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  // openssl with an argument list: no shell.
  void openssl(const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(QStringLiteral("openssl"), arguments);
    // Waits up to 10 seconds for the process to start and up to 30 for it to finish. An abnormal
    // exit or a non-zero exit code throws, with openssl's standard error in the message.
    if (!process.waitForStarted(10000)) throw std::runtime_error("openssl is missing (scripts/setup installs it)");
    process.waitForFinished(30000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      throw std::runtime_error(("openssl " + arguments.join(u' ') + " failed: " +
                                QString::fromLocal8Bit(process.readAllStandardError()))
                                   .toStdString());
    }
  }

  void writeFile(const QString& name, const QByteArray& text) const {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
      throw std::runtime_error("cannot write a test certificate file");
    }
  }

  // Arguments for a new EC key on the prime256v1 curve, written unencrypted by -nodes so it can be
  // read back without a passphrase.
  static QStringList newEcKey(const QString& keyFile) {
    return {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
            keyFile};
  }

  QSslCertificate certificate(const QString& name) const {
    const QList<QSslCertificate> read = QSslCertificate::fromPath(path(name));
    // Exactly one certificate is expected per file; zero or several throw.
    if (read.size() != 1) throw std::runtime_error("openssl made no readable certificate");
    return read.first();
  }

  QSslKey key(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("openssl made no key file");
    // Read as an EC key in QSslKey's default PEM encoding, matching the keys newEcKey asks openssl
    // for.
    QSslKey key(&file, QSsl::Ec);
    if (key.isNull()) throw std::runtime_error("openssl made no readable key");
    return key;
  }

  ServerIdentity signedByCa(const QString& name, const QByteArray& subjectAltName) const {
    // First a new key and a certificate request, with the name as its common name.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + newEcKey(name + QStringLiteral(".key")) +
            QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-out"), name + QStringLiteral(".csr")});
    // The extension file gives the subject alternative name and marks the certificate as not an
    // authority.
    writeFile(name + QStringLiteral(".ext"), "subjectAltName=" + subjectAltName + "\nbasicConstraints=CA:FALSE\n");
    // Signs the request with ca.key for 2 days; -CAcreateserial creates the serial file on the
    // first signing.
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), name + QStringLiteral(".csr"),
             QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
             QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
             QStringLiteral("-extfile"), name + QStringLiteral(".ext"), QStringLiteral("-out"), name + QStringLiteral(".crt")});
    return {certificate(name + QStringLiteral(".crt")), key(name + QStringLiteral(".key"))};
  }

  ServerIdentity selfSignedFor(const QString& name, const QByteArray& subjectAltName) const {
    // -x509 makes the certificate directly from its own key, so no authority has signed it.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new")} +
            newEcKey(name + QStringLiteral(".key")) +
            QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-addext"), QString::fromLatin1("subjectAltName=" + subjectAltName),
                        QStringLiteral("-out"), name + QStringLiteral(".crt")});
    return {certificate(name + QStringLiteral(".crt")), key(name + QStringLiteral(".key"))};
  }

  TestCertificates make() const {
    TestCertificates made;
    // The authority is made first because signedByCa reads ca.crt and ca.key from this directory.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new")} +
            newEcKey(QStringLiteral("ca.key")) +
            QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=PCP Teste CA"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-addext"),
                        QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                        QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), QStringLiteral("-out"),
                        QStringLiteral("ca.crt")});
    made.authority = certificate(QStringLiteral("ca.crt"));
    // Its subject alternative name is the address that ScriptedHttpServer::url puts in its URLs.
    made.forLoopback = signedByCa(QStringLiteral("loopback"), "IP:127.0.0.1");
    made.forOtherName = signedByCa(QStringLiteral("outro-nome"), "DNS:integracao.exemplo");
    made.selfSigned = selfSignedFor(QStringLiteral("autoassinado"), "IP:127.0.0.1");
    return made;
  }

 private:
  // QTemporaryDir deletes itself and its files when destroyed; by then make has read everything it
  // returns into memory.
  QTemporaryDir dir_;
};

}  // namespace

const TestCertificates& testCertificates() {
  // A function-local static, made on the first call and reused by every later call in the process.
  static const TestCertificates made = CertificateMaker().make();
  return made;
}

}  // namespace pcp::test
