/*
 * Checks an existing file before it is opened as a plant database, throwing `PlantFileError` with
 * one of the `plant_file` messages. It first rejects a directory, a file that cannot be read or
 * written, and an empty file. It then reads at most the first 100 bytes as an SQLite header.
 * `checkHeader` tests the magic string, the header's length, the page size, and that the file
 * holds whole pages and no fewer than the header counts. The message builders keep one wording for
 * each problem across callers.
 */
#include "plantdb/PlantFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <unistd.h>

namespace pcp::plantdb {

namespace plant_file {

QString directory(const QString& path) {
  return QStringLiteral("%1 is a directory, not a plant database file").arg(path);
}
QString unreadable(const QString& path) {
  return QStringLiteral("%1 cannot be read (permission denied)").arg(path);
}
QString readOnly(const QString& path) {
  return QStringLiteral("%1 is read-only: the plant database must be writable").arg(path);
}
QString empty(const QString& path) { return QStringLiteral("%1 is empty, not a plant database").arg(path); }
QString notADatabase(const QString& path) {
  return QStringLiteral("%1 is not a plant database (not an SQLite database file)").arg(path);
}
QString truncated(const QString& path) {
  return QStringLiteral("%1 is damaged: the file is shorter than its database (truncated)").arg(path);
}
QString damaged(const QString& path, const QString& databaseText) {
  return QStringLiteral("%1 is damaged: %2").arg(path, databaseText);
}
QString newerSchema(const QString& path, int found, int known) {
  return QStringLiteral("%1 has plant database schema version %2, newer than this program's %3: "
                        "open it with a newer program")
      .arg(path)
      .arg(found)
      .arg(known);
}

}  // namespace plant_file

namespace {

// The fields of SQLite's 100-byte file header this check reads.
constexpr qsizetype kHeaderSize = 100;
// `sizeof` counts the terminating NUL, so the comparison covers all 16 bytes.
constexpr char kSqliteMagic[] = "SQLite format 3";  // and its terminating NUL: 16 bytes

// Reads four bytes at `offset` as a big-endian unsigned number; callers reach this only once the
// header holds 100 bytes.
quint32 bigEndian32(const QByteArray& header, int offset) {
  return qFromBigEndian<quint32>(header.constData() + offset);
}

void checkHeader(const QString& path, const QByteArray& header, qint64 fileSize) {
  if (!header.startsWith(QByteArray(kSqliteMagic, sizeof kSqliteMagic))) {
    // A file cut inside its header still begins like one.
    const bool cutHeader = QByteArray(kSqliteMagic, sizeof kSqliteMagic).startsWith(header);
    throw PlantFileError((cutHeader ? plant_file::truncated(path) : plant_file::notADatabase(path)).toStdString());
  }
  // A file that begins with the magic but ends before byte 100 is truncated.
  if (header.size() < kHeaderSize) throw PlantFileError(plant_file::truncated(path).toStdString());
  const quint16 pageSizeField = qFromBigEndian<quint16>(header.constData() + 16);
  // The two-byte field cannot hold 65536, so SQLite's file format stores the value 1 for that page
  // size.
  const qint64 pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
  // The page count in the header counts only while the file's change
  // counter matches the version it was written for.
  const bool pageCountValid = bigEndian32(header, 24) == bigEndian32(header, 92);
  // Held in `qint64` so that pages times page size cannot overflow 32 bits.
  const qint64 pages = bigEndian32(header, 28);
  // The page size must be a power of two of at least 512: 4096 & 4095 is 0 and passes, while 1000
  // fails.
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
    throw PlantFileError(plant_file::damaged(path, QStringLiteral("its header names no valid page size")).toStdString());
  }
  // With 4096-byte pages, an 8000-byte file fails the remainder test. An 8192-byte file whose
  // valid header counts 3 pages (12288 bytes) is also truncated.
  if (fileSize % pageSize != 0 || (pageCountValid && pages * pageSize > fileSize)) {
    throw PlantFileError(plant_file::truncated(path).toStdString());
  }
}

}  // namespace

void checkPlantFile(const QString& path) {
  const QFileInfo info(path);
  // Tested before `access`, so a directory gets its own message rather than a permission one.
  if (info.isDir()) throw PlantFileError(plant_file::directory(path).toStdString());
  const QByteArray native = QFile::encodeName(path);
  // `access` takes the path in the local 8-bit encoding produced by `encodeName`.
  if (::access(native.constData(), R_OK) != 0) throw PlantFileError(plant_file::unreadable(path).toStdString());
  if (::access(native.constData(), W_OK) != 0) throw PlantFileError(plant_file::readOnly(path).toStdString());
  QFile file(path);
  // An open that fails even after `access` allowed reading is still reported as unreadable.
  if (!file.open(QIODevice::ReadOnly)) throw PlantFileError(plant_file::unreadable(path).toStdString());
  const qint64 size = file.size();
  // An empty file is caught here, before any header bytes are read.
  if (size == 0) throw PlantFileError(plant_file::empty(path).toStdString());
  // `read` returns fewer than 100 bytes for a short file; `checkHeader` reports that as truncated.
  checkHeader(path, file.read(kHeaderSize), size);
}

}  // namespace pcp::plantdb
