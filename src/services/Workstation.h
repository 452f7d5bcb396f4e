#pragma once
// The name of the workstation the person works at.

#include <QString>

namespace pcp::services {

// The remote-desktop client's name (environment variable "ClientName"),
// trimmed; when it is empty, "Console", "MS Sans Serif", shorter than 4
// characters or holds "?" or "ÿ", the computer's own name instead (its first
// 15 characters, as a NetBIOS name). Upper case.
QString NomeEstacao();
// The same rule on given names (tests, and callers that already hold them).
QString NomeEstacao(const QString& clientName, const QString& computerName);

}  // namespace pcp::services
