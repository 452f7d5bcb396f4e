// XLS in the binary BIFF8 format (Excel 97 to 2003). No Debian library
// writes it, so this is a small writer of our own: a "Workbook" stream in an
// OLE2 compound file, with
//   globals:  BOF, CODEPAGE, WINDOW1, FONT x4, XF x16, STYLE, BOUNDSHEET, SST, EOF
//   sheet:    BOF, DIMENSIONS, WINDOW2, NUMBER / LABELSST cells, EOF
// Texts go to the shared string table (SST) as UTF-16, so any character and
// texts of any length up to a cell's limit survive.

#include <QFile>
#include <QHash>
#include <QtEndian>

#include "services/ServiceError.h"
#include "services/export/CompoundFile.h"
#include "services/export/SpreadsheetWriters.h"

namespace pcp::services::exportacao {

namespace {

// BIFF8 sheet limits.
constexpr qsizetype kXlsMaxRows = 65536;
constexpr qsizetype kXlsMaxColumns = 256;
// Record data longer than this continues in CONTINUE records.
constexpr int kMaxRecordData = 8224;

enum RecordType : quint16 {
  kEof = 0x000A,
  kContinue = 0x003C,
  kCodepage = 0x0042,
  kWindow1 = 0x003D,
  kFont = 0x0031,
  kBoundSheet = 0x0085,
  kSst = 0x00FC,
  kLabelSst = 0x00FD,
  kDimensions = 0x0200,
  kNumber = 0x0203,
  kWindow2 = 0x023E,
  kStyle = 0x0293,
  kXf = 0x00E0,
  kBof = 0x0809,
};

// The cell format of every cell: the first after the 15 style formats.
constexpr quint16 kCellXf = 15;

class Bytes {
 public:
  Bytes& u8(quint8 v) { data_.append(char(v)); return *this; }
  Bytes& u16(quint16 v) { char b[2]; qToLittleEndian(v, b); data_.append(b, 2); return *this; }
  Bytes& u32(quint32 v) { char b[4]; qToLittleEndian(v, b); data_.append(b, 4); return *this; }
  Bytes& f64(double v) { char b[8]; qToLittleEndian(v, b); data_.append(b, 8); return *this; }
  Bytes& utf16(const QString& text) {
    for (QChar c : text) u16(c.unicode());
    return *this;
  }
  const QByteArray& data() const { return data_; }

 private:
  QByteArray data_;
};

void appendRecord(QByteArray& stream, quint16 type, const QByteArray& data) {
  Bytes header;
  header.u16(type).u16(quint16(data.size()));
  stream += header.data();
  stream += data;
}

QByteArray bof(quint16 substreamType) {
  Bytes b;
  b.u16(0x0600).u16(substreamType).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x00000006);
  return b.data();
}

QByteArray font() {
  Bytes b;
  b.u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0);  // 10 pt, normal weight
  b.u8(5).u8(0);                                                           // name: 5 one-byte characters
  QByteArray data = b.data();
  return data + QByteArrayLiteral("Arial");
}

QByteArray xf(bool styleFormat) {
  Bytes b;
  b.u16(0).u16(0);                                // font 0, format "General"
  b.u16(styleFormat ? 0xFFF5 : 0x0001);           // locked; style formats have no parent
  b.u8(0x20).u8(0).u8(0).u8(styleFormat ? 0 : 0xF8);  // bottom aligned; cell formats own their attributes
  b.u32(0).u32(0).u16(0x20C0);                    // no borders, no pattern, default colours
  return b.data();
}

// The shared string table: unique texts in first-use order.
class SharedStrings {
 public:
  quint32 indexOf(const QString& text) {
    ++total_;
    auto found = index_.constFind(text);
    if (found != index_.constEnd()) return *found;
    const auto index = quint32(strings_.size());
    index_.insert(text, index);
    strings_ << text;
    return index;
  }

  // SST and its CONTINUE records. A text may be split between records only
  // between characters, and each continuation repeats the text's option byte.
  void appendTo(QByteArray& stream) const {
    Bytes head;
    head.u32(total_).u32(quint32(strings_.size()));
    QByteArray record = head.data();
    quint16 type = kSst;
    auto flush = [&] {
      appendRecord(stream, type, record);
      record.clear();
      type = kContinue;
    };
    for (const QString& text : strings_) {
      if (record.size() + 3 + 2 > kMaxRecordData) flush();  // keep a text's header with its first character
      Bytes textHeader;
      textHeader.u16(quint16(text.size())).u8(0x01);       // UTF-16, no rich text, no phonetics
      record += textHeader.data();
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (record.size() + 2 > kMaxRecordData) {
          flush();
          record.append(char(0x01));
        }
        Bytes character;
        character.u16(text.at(i).unicode());
        record += character.data();
      }
    }
    flush();
  }

 private:
  QStringList strings_;
  QHash<QString, quint32> index_;
  quint32 total_ = 0;
};

QByteArray sheetStream(const GridTable& table, SharedStrings& strings) {
  QByteArray stream;
  appendRecord(stream, kBof, bof(0x0010));
  const auto rowCount = quint32(table.rows.size() + 1);
  const auto columnCount = quint16(table.headers.size());
  appendRecord(stream, kDimensions, Bytes().u32(0).u32(rowCount).u16(0).u16(columnCount).u16(0).data());
  appendRecord(stream, kWindow2, Bytes().u16(0x06B6).u16(0).u16(0).u16(64).u16(0).u16(0).u16(0).u16(0).u16(0).data());

  auto textCell = [&](quint16 row, quint16 column, const QString& text) {
    appendRecord(stream, kLabelSst, Bytes().u16(row).u16(column).u16(kCellXf).u32(strings.indexOf(text)).data());
  };
  for (qsizetype column = 0; column < table.headers.size(); ++column) {
    if (!table.headers.at(column).isEmpty()) textCell(0, quint16(column), table.headers.at(column));
  }
  for (qsizetype row = 0; row < table.rows.size(); ++row) {
    const auto sheetRow = quint16(row + 1);
    const auto& cells = table.rows.at(row);
    for (qsizetype column = 0; column < cells.size() && column < kXlsMaxColumns; ++column) {
      const Cell& cell = cells.at(column);
      if (const double* number = std::get_if<double>(&cell)) {
        appendRecord(stream, kNumber, Bytes().u16(sheetRow).u16(quint16(column)).u16(kCellXf).f64(*number).data());
      } else if (const QString* text = std::get_if<QString>(&cell)) {
        textCell(sheetRow, quint16(column), *text);
      }
    }
  }
  appendRecord(stream, kEof, {});
  return stream;
}

QByteArray globalsStream(const SharedStrings& strings, quint32 sheetOffset) {
  QByteArray stream;
  appendRecord(stream, kBof, bof(0x0005));
  appendRecord(stream, kCodepage, Bytes().u16(1200).data());  // texts are UTF-16
  appendRecord(stream, kWindow1,
               Bytes().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(600).data());
  for (int i = 0; i < 4; ++i) appendRecord(stream, kFont, font());
  for (int i = 0; i < 15; ++i) appendRecord(stream, kXf, xf(true));
  appendRecord(stream, kXf, xf(false));
  appendRecord(stream, kStyle, Bytes().u16(0x8000).u8(0).u8(0xFF).data());  // built-in "Normal" on XF 0
  const QString sheetName = QStringLiteral("Plan1");
  Bytes sheet;
  sheet.u32(sheetOffset).u8(0).u8(0).u8(quint8(sheetName.size())).u8(0x01).utf16(sheetName);
  appendRecord(stream, kBoundSheet, sheet.data());
  strings.appendTo(stream);
  appendRecord(stream, kEof, {});
  return stream;
}

}  // namespace

void writeXls(const GridTable& table, const QString& path) {
  if (table.rows.size() + 1 > kXlsMaxRows || table.headers.size() > kXlsMaxColumns) {
    throw ServiceError(QStringLiteral("O grid excede o tamanho máximo de uma planilha XLS"
                                      " (65.536 linhas e 256 colunas)."));
  }
  SharedStrings strings;
  const QByteArray sheet = sheetStream(table, strings);
  // The sheet follows the globals, whose size does not depend on the offset
  // written into BOUNDSHEET.
  const QByteArray globals = globalsStream(strings, quint32(globalsStream(strings, 0).size()));
  const QByteArray file = compoundFileWithStream(QStringLiteral("Workbook"), globals + sheet);

  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size()) {
    throw ServiceError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, out.errorString()));
  }
}

}  // namespace pcp::services::exportacao
