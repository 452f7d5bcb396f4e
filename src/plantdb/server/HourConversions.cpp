// ZELTA's hour conversions, null in, null out:
//   TRANSFORMA_NUMERO_HORA(hours)        1.5 -> '01:30' (minutes rounded;
//                                        hours past a day keep counting: '26:15')
//   TRANSFORMA_HORA_SEGUNDOS('HH:MI[:SS]') -> seconds
//   TRANSFORMA_HORA_MINUTO('HH:MI')        -> minutes
// A time text that does not read raises ORA-01850-style errors naming it.

#include <QRegularExpression>
#include <cmath>

#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {
namespace hours {

const QString kZeltaSchema = QStringLiteral("ZELTA");

void numeroHora(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  const double value = call.number(0);
  if (value < 0) {
    throw ServerError(QStringLiteral("ORA-20101: Quantidade de horas negativa: %1.").arg(value));
  }
  const long long minutes = std::llround(value * 60.0);
  call.returnText(QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

// 'HH:MI' or 'HH:MI:SS' as seconds; minutes and seconds below 60.
long long secondsOf(const QString& text, bool secondsAllowed) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3}):([0-5]\\d)(?::([0-5]\\d))?$"));
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch() || (!secondsAllowed && match.hasCaptured(3))) {
    throw ServerError(QStringLiteral("ORA-01850: hora inválida: '%1'").arg(text));
  }
  return match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60 +
         (match.hasCaptured(3) ? match.captured(3).toLongLong() : 0);
}

void horaSegundos(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  call.returnInteger(secondsOf(call.text(0), true));
}

void horaMinuto(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  call.returnInteger(secondsOf(call.text(0), false) / 60);
}

}  // namespace hours
}  // namespace

void registerHourConversions(Session& session) {
  using namespace hours;
  registerSchemaRoutine(session, kZeltaSchema, QStringLiteral("TRANSFORMA_NUMERO_HORA"), 1, numeroHora);
  registerSchemaRoutine(session, kZeltaSchema, QStringLiteral("TRANSFORMA_HORA_SEGUNDOS"), 1, horaSegundos);
  registerSchemaRoutine(session, kZeltaSchema, QStringLiteral("TRANSFORMA_HORA_MINUTO"), 1, horaMinuto);
}

}  // namespace pcp::plantdb::server
