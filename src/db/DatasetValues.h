#pragma once
// Value rules shared by the dataset's files: how a cell is typed when read,
// how a value set by code is brought to the declared type, and when two
// values count as the same.

#include <QDate>
#include <QString>
#include <QVariant>

#include "db/FieldType.h"

namespace pcp::db {

// Null of the declared type, so views still know what a cell holds.
inline QVariant typedNull(FieldType type) { return fromDatabase(QVariant(), type); }

// Reads the day of a stored date ('YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS')
// digit by digit; an invalid QDate when the text is in another form.
inline QDate storedDay(const QString& text) {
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

// fromDatabase, short-cut for the cells the driver already returns in the
// declared type (most of them), so opening large results stays near a raw
// read. A stored day is read straight into a QDate: going through a
// local-time QDateTime costs some 30 microseconds a cell on Qt 6.4.
inline QVariant typedFromDatabase(QVariant raw, FieldType type) {
  if (!raw.isNull()) {
    const int id = raw.metaType().id();
    switch (type) {
      case FieldType::Number:
        if (id == QMetaType::Double) return raw;
        break;
      case FieldType::Integer:
        if (id == QMetaType::LongLong) return raw;
        break;
      case FieldType::Flag:
        if (id == QMetaType::LongLong) return QVariant(int(raw.toLongLong()));
        break;
      case FieldType::Text:
        if (id == QMetaType::QString && !static_cast<const QString*>(raw.constData())->isEmpty()) return raw;
        break;
      case FieldType::Date:
        if (id == QMetaType::QString) {
          const QDate day = storedDay(*static_cast<const QString*>(raw.constData()));
          if (day.isValid()) return day;
        }
        break;
      case FieldType::DateTime:
        break;
    }
  }
  return fromDatabase(raw, type);
}

// A value set by code, in the declared type; an empty text is Null.
inline QVariant normalizedValue(const QVariant& value, FieldType type) { return fromDatabase(value, type); }

// Null equals only Null (a typed Null double is not 0.0).
inline bool sameValue(const QVariant& a, const QVariant& b, bool caseInsensitive = false) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  if (caseInsensitive && a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString) {
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
  }
  return a == b;
}

}  // namespace pcp::db
