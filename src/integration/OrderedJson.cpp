/*
 * Builds JSON values through the static factories and writes them as compact UTF-8 text. Each
 * value stores one kind_, and write emits only the field that belongs to that kind. Objects keep
 * their members in insertion order in a list that add, remove and member search linearly, and
 * write recurses through elements and members.
 */
#include "integration/OrderedJson.h"

#include <QLocale>
#include <cmath>

namespace pcp::integration {

namespace {

void writeJsonString(QByteArray& out, const QString& text) {
  out += '"';
  const QByteArray utf8 = text.toUtf8();
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

OrderedJson OrderedJson::boolean(bool value) {
  OrderedJson json;
  json.kind_ = Kind::Boolean;
  json.boolean_ = value;
  return json;
}

OrderedJson OrderedJson::integer(qlonglong value) {
  OrderedJson json;
  json.kind_ = Kind::Integer;
  json.integer_ = value;
  return json;
}

OrderedJson OrderedJson::number(double value) {
  OrderedJson json;
  // NaN and the infinities have no JSON form, so such a value stays null.
  if (!std::isfinite(value)) return json;
  json.kind_ = Kind::Number;
  json.number_ = value;
  return json;
}

OrderedJson OrderedJson::string(const QString& value) {
  OrderedJson json;
  json.kind_ = Kind::String;
  json.string_ = value;
  return json;
}

OrderedJson OrderedJson::array() {
  OrderedJson json;
  json.kind_ = Kind::Array;
  return json;
}

OrderedJson OrderedJson::object() {
  OrderedJson json;
  json.kind_ = Kind::Object;
  return json;
}

// Replacing in place keeps the member's original position: adding "b" again to {a,b,c} changes its
// value but does not move it to the end.
OrderedJson& OrderedJson::add(const QString& name, OrderedJson value) {
  for (auto& member : members_) {
    if (member.first == name) {
      member.second = std::move(value);
      return *this;
    }
  }
  members_.append({name, std::move(value)});
  return *this;
}

// Removes only the first member with that name; names stay unique when members are added through
// add.
bool OrderedJson::remove(const QString& name) {
  for (qsizetype i = 0; i < members_.size(); ++i) {
    if (members_.at(i).first == name) {
      members_.removeAt(i);
      return true;
    }
  }
  return false;
}

const OrderedJson* OrderedJson::member(const QString& name) const {
  for (const auto& member : members_) {
    if (member.first == name) return &member.second;
  }
  return nullptr;
}

void OrderedJson::append(OrderedJson value) { elements_.append(std::move(value)); }

QByteArray OrderedJson::toJson() const {
  QByteArray out;
  write(out);
  return out;
}

void OrderedJson::write(QByteArray& out) const {
  switch (kind_) {
    case Kind::Null: out += "null"; break;
    case Kind::Boolean: out += boolean_ ? "true" : "false"; break;
    case Kind::Integer: out += QByteArray::number(integer_); break;
    case Kind::Number:
      // The shortest text that reads back as the same double, point as separator.
      out += QLocale::c().toString(number_, 'g', QLocale::FloatingPointShortest).toLatin1();
      break;
    case Kind::String: writeJsonString(out, string_); break;
    case Kind::Array: {
      out += '[';
      for (qsizetype i = 0; i < elements_.size(); ++i) {
        if (i > 0) out += ',';
        elements_.at(i).write(out);
      }
      out += ']';
      break;
    }
    case Kind::Object: {
      out += '{';
      for (qsizetype i = 0; i < members_.size(); ++i) {
        if (i > 0) out += ',';
        // Member names are escaped exactly like string values.
        writeJsonString(out, members_.at(i).first);
        out += ':';
        members_.at(i).second.write(out);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace pcp::integration
