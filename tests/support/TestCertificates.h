#pragma once
// Certificates for the TLS peers of the tests, made once per test process by
// Debian's openssl in a temporary folder (never checked in: a key in the
// repository reads as a leaked secret, and its expiry would break the suite
// on a date). EC keys, two days of validity. A missing openssl fails the
// tests that need it; it never skips them.

#include <QSslCertificate>
#include <QSslKey>

namespace pcp::test {

struct ServerIdentity {
  QSslCertificate certificate;
  QSslKey key;
};

struct TestCertificates {
  QSslCertificate authority;   // the test CA (trusted by the tests that say so)
  ServerIdentity forLoopback;  // signed by the CA for IP 127.0.0.1
  ServerIdentity forOtherName; // signed by the CA for another host name
  ServerIdentity selfSigned;   // for 127.0.0.1, signed by itself
};

// Throws std::runtime_error naming the openssl step that failed.
const TestCertificates& testCertificates();

}  // namespace pcp::test
