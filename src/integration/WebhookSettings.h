#pragma once
// How long an exchange with the integration service may take, when the wait
// window appears, and which certificate authorities it trusts besides the
// system's. Module-wide; tests shorten the times and add their own CA.

#include <QList>
#include <QSslCertificate>
#include <chrono>

namespace pcp::integration {

struct WebhookSettings {
  // No byte in either direction for this long ends the exchange.
  std::chrono::milliseconds transferTimeout{10000};
  // The whole exchange, connecting to the last byte of the answer.
  std::chrono::milliseconds exchangeTimeout{30000};
  // A quick exchange shows no window at all.
  std::chrono::milliseconds waitWindowDelay{500};
  // Trusted in addition to the system store. Empty in the product: a plant's
  // private CA goes into the system store. Tests put their own CA here.
  QList<QSslCertificate> additionalCaCertificates;
};

WebhookSettings& webhookSettings();

}  // namespace pcp::integration
