#pragma once
// A minimal OLE2 compound document (the container of the old Office binary
// formats) holding exactly one stream under the root storage.

#include <QByteArray>
#include <QString>

namespace pcp::services::exportacao {

// The bytes of a version-3 compound file (512-byte sectors) whose root holds
// the one stream streamName (at most 31 characters) with the given contents.
QByteArray compoundFileWithStream(const QString& streamName, const QByteArray& contents);

}  // namespace pcp::services::exportacao
