#pragma once
// The demo plant the host creates on its first run: a seeded database file
// and, beside it, the generated passwords of its users.

#include <QString>

namespace pcp::host {

// "<database>.credentials": NAME=password lines, readable by the owner only.
QString credentialsPath(const QString& databasePath);

// Creates and seeds the plant database at databasePath, with a login for
// every demo user, and writes their passwords to credentialsPath(). Builds
// the file aside and moves it into place only when complete, so a failed
// first run leaves nothing half made. Throws std::runtime_error.
void createDemoPlant(const QString& databasePath);

}  // namespace pcp::host
