#include "db/FieldType.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

#include "db/DbError.h"

namespace pcp::db {

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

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
QDate storedDay(const QString& text) {
  if (text.size() != 10 && !(text.size() == 19 && text.at(10) == u' ')) return {};
  int parts[3] = {0, 0, 0};
  const int ends[3] = {4, 7, 10};
  int position = 0;
  for (int part = 0; part < 3; ++part, ++position) {
    for (; position < ends[part]; ++position) {
      const char16_t c = text.at(position).unicode();
      if (c < u'0' || c > u'9') return {};
      parts[part] = parts[part] * 10 + (c - u'0');
    }
    if (part < 2 && text.at(position) != u'-') return {};
  }
  return QDate(parts[0], parts[1], parts[2]);
}

// Stored dates are ISO text; a driver may also hand back a QDate/QDateTime.
QDateTime toDateTime(const QVariant& raw) {
  if (raw.metaType() == QMetaType::fromType<QDateTime>()) return raw.toDateTime();
  if (raw.metaType() == QMetaType::fromType<QDate>()) return raw.toDate().startOfDay();
  const QString text = raw.toString().trimmed();
  QDateTime dateTime;
  if (text.size() == 10) {
    dateTime = QDate::fromString(text, Qt::ISODate).startOfDay();
  } else {
    QString iso = text;
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' ')) iso[10] = QLatin1Char('T');
    dateTime = QDateTime::fromString(iso, Qt::ISODateWithMs);
  }
  if (!dateTime.isValid()) throwUnreadable(raw, true);
  return dateTime;
}

}  // namespace

QVariant fromDatabase(const QVariant& raw, FieldType type) {
  if (raw.isNull()) return nullOf(type);
  switch (type) {
    case FieldType::Text: {
      const QString text = raw.toString();
      return text.isEmpty() ? nullOf(type) : QVariant(text);
    }
    case FieldType::Number: return toNumber(raw);
    case FieldType::Integer: {
      bool ok = false;
      const qlonglong integer = raw.toLongLong(&ok);
      if (ok && raw.metaType() != QMetaType::fromType<double>()) return integer;
      return qlonglong(std::llround(toNumber(raw)));
    }
    case FieldType::Date: {
      if (raw.metaType() == QMetaType::fromType<QString>()) {
        const QDate day = storedDay(raw.toString());
        if (day.isValid()) return day;
      }
      return toDateTime(raw).date();
    }
    case FieldType::DateTime: return toDateTime(raw);
    case FieldType::Flag: return int(std::lround(toNumber(raw)));
  }
  return raw;
}

QVariant toDatabase(const QVariant& value) {
  if (value.isNull()) return {};
  switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString().isEmpty() ? QVariant() : value;
    case QMetaType::QDate: {
      const QDate date = value.toDate();
      return date.isValid() ? QVariant(date.startOfDay().toString(kDateTimeFormat)) : QVariant();
    }
    case QMetaType::QDateTime: {
      const QDateTime dateTime = value.toDateTime();
      return dateTime.isValid() ? QVariant(dateTime.toString(kDateTimeFormat)) : QVariant();
    }
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    default: return value;
  }
}

}  // namespace pcp::db
