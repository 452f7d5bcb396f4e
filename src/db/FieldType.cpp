/*
 * Converts between the cells the database driver hands back or receives and the typed values the
 * dataset keeps. fromDatabase brings a raw cell to the declared type, using typed nulls so the
 * type survives an empty cell, and throws DbError when the value cannot be read as that type.
 * toDatabase goes the other way and writes dates as ISO text. Stored dates are read by hand from
 * their fixed layout when they match it; other values are parsed through QDateTime.
 */
#include "db/FieldType.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

#include "db/DbError.h"

namespace pcp::db {

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kShownDateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// A null QVariant that carries the type's metatype: isNull() is true, yet a view can still tell a
// Number cell from a Date cell.
QVariant nullOf(FieldType type) {
  switch (type) {
    case FieldType::Text: return QVariant(QMetaType::fromType<QString>());
    case FieldType::Number: return QVariant(QMetaType::fromType<double>());
    case FieldType::Integer: return QVariant(QMetaType::fromType<qlonglong>());
    case FieldType::Date: return QVariant(QMetaType::fromType<QDate>());
    case FieldType::DateTime: return QVariant(QMetaType::fromType<QDateTime>());
    case FieldType::Flag: return QVariant(QMetaType::fromType<int>());
  }
  return {};
}

// A value the database handed back that its declared type cannot hold.
// Values a person typed never reach this text: the dataset names the field.
[[noreturn]] void throwUnreadable(const QVariant& raw, bool date) {
  throw DbError((date ? QStringLiteral("'%1' não é uma data válida.") : QStringLiteral("'%1' não é um número válido."))
                    .arg(raw.toString()));
}

double toNumber(const QVariant& raw) {
  bool ok = false;
  const double number = raw.toDouble(&ok);
  if (!ok) throwUnreadable(raw, false);
  return number;
}

// Reads the day of a stored date ('YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS')
// digit by digit; an invalid QDate when the text is in another form. Going
// through a local-time QDateTime costs some 30 microseconds a cell on Qt 6.4.
template <typename Text>
QDate storedDayIn(const Text& text) {
  // Only "YYYY-MM-DD", or that followed by a space and nine more characters, qualifies; the time
  // is not read. "2024-03-05" gives parts 2024, 3 and 5, and a '-' is required after the first two
  // parts. A non-digit in a digit position, or a month or day out of range, yields an invalid
  // QDate.
  if (text.size() != 10 && !(text.size() == 19 && text.at(10).unicode() == u' ')) return {};
  int parts[3] = {0, 0, 0};
  const int ends[3] = {4, 7, 10};
  int position = 0;
  for (int part = 0; part < 3; ++part, ++position) {
    for (; position < ends[part]; ++position) {
      const char16_t c = text.at(position).unicode();
      if (c < u'0' || c > u'9') return {};
      parts[part] = parts[part] * 10 + (c - u'0');
    }
    if (part < 2 && text.at(position).unicode() != u'-') return {};
  }
  return QDate(parts[0], parts[1], parts[2]);
}

// 'YYYY-MM-DD HH:MM:SS' (or the day alone) rearranged into
// 'DD/MM/YYYY HH:MM:SS' character by character; empty when the text is in
// another form.
QString rearrangedStoredMoment(const QString& text) {
  if (text.size() != 10 && !(text.size() == 19 && text.at(10) == u' ')) return {};
  static constexpr int kDigits[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
  // For a day alone, the loop stops at index 10 and the time is written as zeros below:
  // "2024-03-05" gives "05/03/2024 00:00:00", and "2024-03-05 14:07:09" gives "05/03/2024
  // 14:07:09".
  for (int at : kDigits) {
    if (at >= text.size()) break;
    if (text.at(at) < u'0' || text.at(at) > u'9') return {};
  }
  if (text.at(4) != u'-' || text.at(7) != u'-') return {};
  const QChar* c = text.constData();
  const bool hasTime = text.size() == 19;
  const QChar zero(u'0');
  const QChar shown[19] = {c[8],  c[9],  u'/', c[5], c[6], u'/', c[0], c[1], c[2], c[3], u' ',
                           hasTime ? c[11] : zero, hasTime ? c[12] : zero, u':',
                           hasTime ? c[14] : zero, hasTime ? c[15] : zero, u':',
                           hasTime ? c[17] : zero, hasTime ? c[18] : zero};
  return QString(shown, 19);
}

// Stored dates are ISO text; a driver may also hand back a QDate/QDateTime.
QDateTime toDateTime(const QVariant& raw) {
  if (raw.metaType() == QMetaType::fromType<QDateTime>()) return raw.toDateTime();
  if (raw.metaType() == QMetaType::fromType<QDate>()) return raw.toDate().startOfDay();
  const QString text = raw.toString().trimmed();
  QDateTime dateTime;
  // A ten-character text is a day at local midnight. In longer text, the space after the day
  // becomes 'T' so that ISO parsing accepts "2024-03-05 14:07:09".
  if (text.size() == 10) {
    dateTime = QDate::fromString(text, Qt::ISODate).startOfDay();
  } else {
    QString iso = text;
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' ')) iso[10] = QLatin1Char('T');
    dateTime = QDateTime::fromString(iso, Qt::ISODateWithMs);
  }
  // Anything still unread, such as text in another layout, ends in the date message.
  if (!dateTime.isValid()) throwUnreadable(raw, true);
  return dateTime;
}

}  // namespace

QVariant fromDatabase(const QVariant& raw, FieldType type) {
  if (raw.isNull()) return nullOf(type);
  switch (type) {
    case FieldType::Text: {
      const QString text = raw.toString();
      // Empty text counts as Null, so '' and NULL read the same.
      return text.isEmpty() ? nullOf(type) : QVariant(text);
    }
    case FieldType::Number: return toNumber(raw);
    case FieldType::Integer: {
      bool ok = false;
      const qlonglong integer = raw.toLongLong(&ok);
      // Doubles and text such as "2.6" fail this path and are rounded to the nearest whole number
      // instead, so 2.6 becomes 3.
      if (ok && raw.metaType() != QMetaType::fromType<double>()) return integer;
      return qlonglong(std::llround(toNumber(raw)));
    }
    case FieldType::Date: {
      // Text in the stored layout takes the fast path. A QDate, a QDateTime or other text falls
      // back to toDateTime and keeps only the day.
      if (raw.metaType() == QMetaType::fromType<QString>()) {
        const QDate day = storedDayIn(raw.toString());
        if (day.isValid()) return day;
      }
      return toDateTime(raw).date();
    }
    case FieldType::DateTime: return toDateTime(raw);
    // Flags are rounded too, so 0.6 reads as 1.
    case FieldType::Flag: return int(std::lround(toNumber(raw)));
  }
  return raw;
}

// The same digit-by-digit read, for Latin-1 text.
QDate storedDay(QLatin1StringView text) { return storedDayIn(text); }

QVariant dateTimeTextFromDatabase(const QVariant& raw) {
  if (raw.isNull()) return nullOf(FieldType::Text);
  if (raw.metaType() == QMetaType::fromType<QString>()) {
    // When the layout differs, the value falls back to full parsing, which throws on unreadable
    // text.
    QString shown = rearrangedStoredMoment(*static_cast<const QString*>(raw.constData()));
    if (!shown.isEmpty()) return shown;
  }
  return toDateTime(raw).toString(kShownDateTimeFormat);
}

QVariant toDatabase(const QVariant& value) {
  if (value.isNull()) return {};
  switch (value.metaType().id()) {
    // Empty text goes out as NULL, matching the way fromDatabase reads it.
    case QMetaType::QString: return value.toString().isEmpty() ? QVariant() : value;
    case QMetaType::QDate: {
      const QDate date = value.toDate();
      // A QDate is written with a midnight time, "2024-03-05 00:00:00", the layout toDateTime
      // reads back; an invalid date goes out as NULL.
      return date.isValid() ? QVariant(date.startOfDay().toString(kDateTimeFormat)) : QVariant();
    }
    case QMetaType::QDateTime: {
      const QDateTime dateTime = value.toDateTime();
      // The format has no milliseconds, so they are dropped.
      return dateTime.isValid() ? QVariant(dateTime.toString(kDateTimeFormat)) : QVariant();
    }
    // Booleans are stored as 1 or 0; every other type passes through unchanged.
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    default: return value;
  }
}

}  // namespace pcp::db
