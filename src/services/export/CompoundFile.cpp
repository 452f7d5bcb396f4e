/*
 * Builds in memory a compound file holding one stream: planLayout sizes the parts in sectors, then
 * header, FAT, DIFAT, stream and one directory sector are built separately and concatenated. Every
 * sector number the parts write comes from the same Layout, so compoundFileWithStream must append
 * them in Layout's order or the chains point at the wrong data. Small contents are padded so no
 * mini stream or mini FAT is needed.
 */
#include "services/export/CompoundFile.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace pcp::services::exportacao {

namespace {

constexpr int kSectorSize = 512;
constexpr int kEntriesPerFatSector = kSectorSize / 4;
constexpr int kFatSectorsInHeader = 109;
constexpr int kDirectoryEntrySize = 128;
// Streams below this size would have to live in the mini stream; the single
// stream is padded up to it instead, which keeps the file to plain sectors.
constexpr int kMiniStreamCutoff = 4096;

constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;

void put16(QByteArray& bytes, int offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); }
void put32(QByteArray& bytes, int offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }

// Where each part of the file goes, in sectors: FAT, DIFAT, the stream, the
// directory.
struct Layout {
  int streamSectors = 0;
  int fatSectors = 0;
  int difatSectors = 0;
  // Sector numbers count from the first sector after the 512-byte header, so the FAT starts at
  // sector 0.
  int firstStreamSector() const { return fatSectors + difatSectors; }
  int directorySector() const { return firstStreamSector() + streamSectors; }
  int totalSectors() const { return directorySector() + 1; }
};

// Example: 100 bytes padded to 4096 give 8 stream sectors; one FAT sector covers FAT 0, stream 1
// to 8 and directory 9, 10 sectors against 128 entries, so the loop stops at once.
Layout planLayout(int streamSize) {
  Layout layout;
  layout.streamSectors = (streamSize + kSectorSize - 1) / kSectorSize;
  // The FAT must describe every sector, its own included; the header lists
  // the first 109 FAT sectors, DIFAT sectors (127 entries and a link each)
  // the rest.
  for (layout.fatSectors = 1;; ++layout.fatSectors) {
    const int beyondHeader = std::max(0, layout.fatSectors - kFatSectorsInHeader);
    // Ceiling of beyondHeader / 127: 110 FAT sectors leave 1 beyond the header and need 1 DIFAT
    // sector.
    layout.difatSectors = (beyondHeader + kEntriesPerFatSector - 2) / (kEntriesPerFatSector - 1);
    if (layout.totalSectors() <= layout.fatSectors * kEntriesPerFatSector) return layout;
  }
}

QByteArray header(const Layout& layout) {
  QByteArray bytes(kSectorSize, '\0');
  static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  std::copy_n(signature, 8, bytes.data());
  put16(bytes, 0x18, 0x003E);  // minor version
  put16(bytes, 0x1A, 0x0003);  // major version 3: 512-byte sectors
  put16(bytes, 0x1C, 0xFFFE);  // little-endian
  put16(bytes, 0x1E, 9);       // sector size 2^9
  put16(bytes, 0x20, 6);       // mini sector size 2^6
  put32(bytes, 0x2C, quint32(layout.fatSectors));
  put32(bytes, 0x30, quint32(layout.directorySector()));
  put32(bytes, 0x38, kMiniStreamCutoff);
  put32(bytes, 0x3C, kEndOfChain);  // no mini FAT
  // DIFAT sectors follow the FAT sectors directly, so the first one is numbered fatSectors.
  put32(bytes, 0x44, layout.difatSectors ? quint32(layout.fatSectors) : kEndOfChain);
  put32(bytes, 0x48, quint32(layout.difatSectors));
  for (int i = 0; i < kFatSectorsInHeader; ++i) {
    put32(bytes, 0x4C + 4 * i, i < layout.fatSectors ? quint32(i) : kFreeSector);
  }
  return bytes;
}

QByteArray difat(const Layout& layout) {
  QByteArray bytes(layout.difatSectors * kSectorSize, '\xFF');
  int fatSector = kFatSectorsInHeader;
  for (int sector = 0; sector < layout.difatSectors; ++sector) {
    const int base = sector * kSectorSize;
    for (int i = 0; i < kEntriesPerFatSector - 1 && fatSector < layout.fatSectors; ++i, ++fatSector) {
      put32(bytes, base + 4 * i, quint32(fatSector));
    }
    const bool last = sector + 1 == layout.difatSectors;
    // The last four bytes of each DIFAT sector link to the next DIFAT sector or end the chain.
    put32(bytes, base + kSectorSize - 4, last ? kEndOfChain : quint32(layout.fatSectors + sector + 1));
  }
  return bytes;
}

QByteArray fat(const Layout& layout) {
  std::vector<quint32> entries(std::size_t(layout.fatSectors) * kEntriesPerFatSector, kFreeSector);
  int sector = 0;
  for (int i = 0; i < layout.fatSectors; ++i) entries[std::size_t(sector++)] = kFatSector;
  for (int i = 0; i < layout.difatSectors; ++i) entries[std::size_t(sector++)] = kDifatSector;
  for (int i = 0; i < layout.streamSectors; ++i, ++sector) {
    // Stream sectors chain in order; with 8 stream sectors from sector 1, entries 1 to 7 hold 2 to
    // 8 and entry 8 ends the chain.
    entries[std::size_t(sector)] = i + 1 == layout.streamSectors ? kEndOfChain : quint32(sector + 1);
  }
  entries[std::size_t(sector)] = kEndOfChain;  // the directory's one sector
  QByteArray bytes(int(entries.size() * 4), '\0');
  for (std::size_t i = 0; i < entries.size(); ++i) put32(bytes, int(i * 4), entries[i]);
  return bytes;
}

void directoryEntry(QByteArray& bytes, int index, const QString& name, quint8 type, quint32 child,
                    quint32 startSector, quint32 size) {
  const int base = index * kDirectoryEntrySize;
  // Names are UTF-16 in a 64-byte field; 31 units leave room for the zero terminator already in
  // the buffer, so "Workbook" gets a length of 18.
  const QString shortName = name.left(31);
  for (int i = 0; i < shortName.size(); ++i) put16(bytes, base + 2 * i, shortName.at(i).unicode());
  put16(bytes, base + 0x40, quint16((shortName.size() + 1) * 2));  // length with the terminator
  bytes[base + 0x42] = char(type);
  bytes[base + 0x43] = 1;  // black in the red-black tree of siblings
  put32(bytes, base + 0x44, kNoStream);  // left sibling
  put32(bytes, base + 0x48, kNoStream);  // right sibling
  put32(bytes, base + 0x4C, child);
  put32(bytes, base + 0x74, startSector);
  put32(bytes, base + 0x78, size);
}

QByteArray directory(const Layout& layout, const QString& streamName, int streamSize) {
  QByteArray bytes(kSectorSize, '\0');
  // Four 128-byte entries fill the sector; the two unused ones get no-sibling and no-child links
  // so readers treat them as empty.
  for (int index = 0; index < kSectorSize / kDirectoryEntrySize; ++index) {
    const int base = index * kDirectoryEntrySize;
    put32(bytes, base + 0x44, kNoStream);
    put32(bytes, base + 0x48, kNoStream);
    put32(bytes, base + 0x4C, kNoStream);
  }
  constexpr quint8 kRootStorage = 5;
  constexpr quint8 kStream = 2;
  // The root has no mini stream, so its start is end-of-chain and its size 0; its child is entry
  // 1, the one stream.
  directoryEntry(bytes, 0, QStringLiteral("Root Entry"), kRootStorage, 1, kEndOfChain, 0);
  directoryEntry(bytes, 1, streamName, kStream, kNoStream, quint32(layout.firstStreamSector()), quint32(streamSize));
  return bytes;
}

}  // namespace

QByteArray compoundFileWithStream(const QString& streamName, const QByteArray& contents) {
  QByteArray stream = contents;
  // The directory records the padded size, so the trailing zeros are part of the stream a reader
  // gets.
  if (stream.size() < kMiniStreamCutoff) stream.append(kMiniStreamCutoff - stream.size(), '\0');
  const Layout layout = planLayout(int(stream.size()));
  QByteArray file = header(layout);
  file += fat(layout);
  file += difat(layout);
  file += stream;
  // Zeros fill the stream's last sector so the directory begins on its own sector boundary.
  file.append(layout.streamSectors * kSectorSize - int(stream.size()), '\0');
  file += directory(layout, streamName, int(stream.size()));
  return file;
}

}  // namespace pcp::services::exportacao
