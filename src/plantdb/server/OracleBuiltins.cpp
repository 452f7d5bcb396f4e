#include "plantdb/server/OracleBuiltins.h"

#include "plantdb/server/OracleValues.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

// Oracle compares in the type of the leading value: numbers numerically (a
// text that is no number never matches), anything else as text.
std::optional<int> compareAs(sqlite3_value* leading, sqlite3_value* a, sqlite3_value* b) {
  if (isNumeric(leading)) {
    const auto x = isNumeric(a) ? std::optional<double>(sqlite3_value_double(a)) : parseNumber(oracleText(a));
    const auto y = isNumeric(b) ? std::optional<double>(sqlite3_value_double(b)) : parseNumber(oracleText(b));
    if (!x || !y) return std::nullopt;
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
  }
  return oracleText(a).compare(oracleText(b));
}

void decode(const Call& call) {
  const int n = call.argumentCount();
  if (n < 3) throw ServerError(QStringLiteral("ORA-00938: argumentos insuficientes para DECODE"));
  sqlite3_value* expr = call.value(0);
  int i = 1;
  for (; i + 1 < n; i += 2) {
    const bool bothNull = call.isNull(0) && call.isNull(i);
    const bool equal = !call.isNull(0) && !call.isNull(i) && compareAs(expr, expr, call.value(i)) == 0;
    if (bothNull || equal) {
      call.returnValue(call.value(i + 1));
      return;
    }
  }
  if (i < n) {
    call.returnValue(call.value(i));
  } else {
    call.returnNull();
  }
}

void extreme(const Call& call, int wanted) {
  if (call.argumentCount() < 1) throw ServerError(QStringLiteral("ORA-00938: argumentos insuficientes"));
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  int best = 0;
  for (int i = 1; i < call.argumentCount(); ++i) {
    const auto order = compareAs(call.value(0), call.value(i), call.value(best));
    if (!order) throw ServerError(QStringLiteral("ORA-01722: número inválido: '%1'").arg(call.text(i)));
    if (*order * wanted > 0) best = i;
  }
  call.returnValue(call.value(best));
}

void pad(const Call& call, bool left) {
  const QString padding = call.argumentCount() > 2 ? call.text(2) : QStringLiteral(" ");
  if (call.isNull(0) || call.isNull(1) || padding.isEmpty()) return call.returnNull();
  const long long width = static_cast<long long>(call.number(1));
  if (width < 1) return call.returnNull();
  const QString text = call.text(0);
  if (text.size() >= width) return call.returnText(text.left(width));
  QString fill;
  while (fill.size() < width - text.size()) fill += padding;
  fill.truncate(width - text.size());
  call.returnText(left ? fill + text : text + fill);
}

void instr(const Call& call) {
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  const QString text = call.text(0);
  const QString wanted = call.text(1);
  const long long start = call.argumentCount() > 2 ? static_cast<long long>(call.number(2)) : 1;
  const long long occurrence = call.argumentCount() > 3 ? static_cast<long long>(call.number(3)) : 1;
  if (occurrence < 1) {
    throw ServerError(QStringLiteral("ORA-01428: argumento '%1' está fora do intervalo").arg(occurrence));
  }
  if (start == 0) return call.returnInteger(0);
  qsizetype found = -1;
  qsizetype from = start > 0 ? start - 1 : text.size() + start;
  for (long long k = 0; k < occurrence; ++k) {
    found = start > 0 ? text.indexOf(wanted, from) : text.lastIndexOf(wanted, from);
    if (found < 0) break;
    from = start > 0 ? found + 1 : found - 1;
    if (start < 0 && from < 0 && k + 1 < occurrence) {
      found = -1;
      break;
    }
  }
  call.returnInteger(found < 0 ? 0 : found + 1);
}

void substr(const Call& call) {
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  const QString text = call.text(0);
  long long position = static_cast<long long>(call.number(1));
  if (position == 0) position = 1;
  if (position < 0) position = text.size() + position + 1;
  if (position < 1 || position > text.size()) return call.returnNull();
  long long length = text.size() - position + 1;
  if (call.argumentCount() > 2) {
    length = std::min(length, static_cast<long long>(call.number(2)));
    if (length < 1) return call.returnNull();
  }
  call.returnText(text.mid(position - 1, length));
}

}  // namespace

void registerOracleBuiltins(Session& session) {
  registerFunction(session, QStringLiteral("NVL"), 2, [](const Call& call) {
    call.returnValue(call.value(call.isNull(0) ? 1 : 0));
  });
  registerFunction(session, QStringLiteral("NVL2"), 3, [](const Call& call) {
    call.returnValue(call.value(call.isNull(0) ? 2 : 1));
  });
  registerFunction(session, QStringLiteral("DECODE"), -1, decode);
  registerFunction(session, QStringLiteral("GREATEST"), -1, [](const Call& call) { extreme(call, 1); });
  registerFunction(session, QStringLiteral("LEAST"), -1, [](const Call& call) { extreme(call, -1); });
  registerFunctionArities(session, QStringLiteral("LPAD"), 2, 3, [](const Call& call) { pad(call, true); });
  registerFunctionArities(session, QStringLiteral("RPAD"), 2, 3, [](const Call& call) { pad(call, false); });
  registerFunctionArities(session, QStringLiteral("INSTR"), 2, 4, instr);
  registerFunctionArities(session, QStringLiteral("SUBSTR"), 2, 3, substr);
}

}  // namespace pcp::plantdb::server
