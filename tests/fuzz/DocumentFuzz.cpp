// The documents posted to the integration service carry what planners typed
// (descriptions, notes) and the plant's numbers. Whatever they hold, the
// ordered JSON writer gives text that parses back, as JSON, to the same
// values: no text breaks out of its string, no number is written as
// something that is not one.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "integration/OrderedJson.h"

namespace {

using pcp::integration::OrderedJson;

// Prints which rule broke together with the whole written JSON, then aborts so that the fuzzer
// driver keeps this input as a crash.
[[noreturn]] void fail(const char* what, const QByteArray& json) {
  std::fprintf(stderr, "document fuzz: %s\njson: %s\n", what, json.constData());
  std::abort();
}

// Turns the input into a random value tree. Once the bytes run out, choice returns 0, so every
// further call yields null and the loops below stop.
OrderedJson build(pcp::fuzz::FuzzInput& input, int depth) {
  // With 5 kinds the choice stays in 0..4, so from depth 4 on only scalars are built. This caps
  // the nesting at five levels.
  const int kinds = depth < 4 ? 7 : 5;  // containers only near the top
  switch (input.choice(kinds)) {
    case 0: return OrderedJson();
    case 1: return OrderedJson::boolean(input.choice(2) == 1);
    // bits() reads up to eight bytes big-endian. The cast lets the upper half of the unsigned
    // range land on negative qlonglong values as well.
    case 2: return OrderedJson::integer(static_cast<qlonglong>(input.bits()));
    case 3: return OrderedJson::number(input.number());
    case 4: return OrderedJson::string(input.text());
    case 5: {
      OrderedJson array = OrderedJson::array();
      // The atEnd check stops a loop from asking for elements that the input can no longer
      // describe.
      for (int n = input.choice(5); n > 0 && !input.atEnd(); --n) array.append(build(input, depth + 1));
      return array;
    }
    default: {
      OrderedJson object = OrderedJson::object();
      for (int n = input.choice(5); n > 0 && !input.atEnd(); --n) {
        const QString name = input.text();
        object.add(name, build(input, depth + 1));
      }
      return object;
    }
  }
}

// Walks the written tree and Qt's parse side by side, returning false at the first kind, size or
// value that differs.
bool sameValue(const OrderedJson& written, const QJsonValue& read) {
  switch (written.kind()) {
    case OrderedJson::Kind::Null: return read.isNull();
    case OrderedJson::Kind::Boolean:
    case OrderedJson::Kind::Integer:
    case OrderedJson::Kind::Number:
    case OrderedJson::Kind::String: {
      // Compared through Qt's own reading of a one-element array of the value.
      OrderedJson single = OrderedJson::array();
      single.append(written);
      // This only checks that a scalar reads the same alone as inside the whole document. It does
      // not check that it equals what it was built from; checkScalar covers that.
      return QJsonDocument::fromJson(single.toJson()).array().at(0) == read;
    }
    case OrderedJson::Kind::Array: {
      // Sizes must match before the elements are compared pairwise in order.
      if (!read.isArray() || read.toArray().size() != written.elements().size()) return false;
      for (qsizetype i = 0; i < written.elements().size(); ++i) {
        if (!sameValue(written.elements().at(i), read.toArray().at(i))) return false;
      }
      return true;
    }
    case OrderedJson::Kind::Object: {
      // Member order is ignored. Equal sizes plus a matching lookup for each written name make up
      // the check.
      if (!read.isObject() || read.toObject().size() != written.members().size()) return false;
      for (const auto& [name, value] : written.members()) {
        if (!read.toObject().contains(name) || !sameValue(value, read.toObject().value(name))) return false;
      }
      return true;
    }
  }
  // Reached only if kind() returns a value that none of the cases name.
  return false;
}

// Scalars against what they were made from, without Qt's help.
void checkScalar(pcp::fuzz::FuzzInput& input) {
  const QString text = input.text();
  const double number = input.number();
  OrderedJson row = OrderedJson::array();
  row.append(OrderedJson::string(text));
  row.append(OrderedJson::number(number));
  const QByteArray json = row.toJson();
  QJsonParseError error;
  const QJsonArray read = QJsonDocument::fromJson(json, &error).array();
  // A size other than 2 catches a string whose content escaped its quotes and added or swallowed
  // elements.
  if (error.error != QJsonParseError::NoError || read.size() != 2) fail("a string and a number do not parse", json);
  if (read.at(0).toString() != text) fail("a string did not come back as written", json);
  // A finite double must come back bit-for-bit equal. A NaN or infinity must come back as JSON
  // null.
  if (std::isfinite(number) ? read.at(1).toDouble() != number : !read.at(1).isNull()) {
    fail("a number did not come back as written", json);
  }
}

}  // namespace

// The first byte decides the path: even runs the scalar check, odd builds and checks a whole
// document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pcp::fuzz::FuzzInput input(data, size);
  if (input.choice(2) == 0) {
    checkScalar(input);
    return 0;
  }
  const OrderedJson document = build(input, 0);
  const QByteArray json = document.toJson();
  QJsonParseError error;
  // Qt's fromJson accepts only an array or an object at the top, so a scalar document is wrapped
  // in brackets before parsing.
  const QJsonDocument parsed = QJsonDocument::fromJson(
      document.kind() == OrderedJson::Kind::Array || document.kind() == OrderedJson::Kind::Object
          ? json
          : QByteArray("[") + json + "]",
      &error);
  if (error.error != QJsonParseError::NoError) fail("the document is not JSON", json);
  // A bracket-wrapped scalar is taken from element 0; a real array or object is taken whole.
  const QJsonValue root = parsed.isArray() && document.kind() != OrderedJson::Kind::Array ? parsed.array().at(0)
                          : parsed.isArray()                                               ? QJsonValue(parsed.array())
                                                                                           : QJsonValue(parsed.object());
  if (!sameValue(document, root)) fail("the document does not read back as written", json);
  return 0;
}
