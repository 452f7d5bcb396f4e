/*
 * Turns the person's filter criteria into the lines that follow the WHERE marker, plus named bind
 * values. ConditionWriter writes one parenthesised expression per criterion, joined by AND or OR,
 * and binds every value typed as a numbered PCP_FILTRO parameter. A date criterion becomes
 * comparisons against day bounds. The first criterion that cannot be written throws
 * ConditionProblem, and buildFilterCondition catches it and returns only the problem.
 */
#include "framework/filter/FilterCondition.h"

#include <QDateTime>

#include "db/DisplayFormat.h"
#include "framework/TitleOrdering.h"
#include "framework/filter/ClauseMarkers.h"

namespace pcp::framework {

namespace {

using Problem = FilterCondition::Problem;

// Stops building at the first criterion that cannot be written.
struct ConditionProblem {
  Problem problem;
};

// Appended to every LIKE so the backslashes that escapedForLike adds are read as escapes.
const QString kLikeEscape = QStringLiteral(" ESCAPE '\\'");

// The person's text, matched literally inside a LIKE pattern.
QString escapedForLike(const QString& text) {
  QString escaped;
  for (const QChar c : text) {
    // "50%_a" becomes "50\%\_a", so the wildcards match themselves.
    if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

bool isDateType(db::FieldType type) { return type == db::FieldType::Date || type == db::FieldType::DateTime; }

// The items of a "DENTRO" list: split at commas, trimmed, without the quotes
// the person may have typed around an item; blank items are skipped.
QStringList listItems(const QString& text) {
  QStringList items;
  for (QString item : text.split(QLatin1Char(','))) {
    item = item.trimmed();
    // Quotes are stripped only when both ends carry the same one: "'abc'" becomes "abc", while
    // "'abc\"" stays as typed.
    if (item.size() >= 2 && (item.front() == u'\'' || item.front() == u'"') && item.back() == item.front()) {
      item = item.mid(1, item.size() - 2).trimmed();
    }
    if (!item.isEmpty()) items << item;
  }
  // A list whose items are all blank is an invalid criterion.
  if (items.isEmpty()) throw ConditionProblem{Problem::InvalidCriterion};
  return items;
}

class ConditionWriter {
 public:
  FilterCondition condition;

  void addCriterion(const Criterio& criterio, const QList<FilterField>& fields) {
    // The first criterion gets no connector, so its conector is never checked.
    const bool first = criterionCount_++ == 0;
    QString line = first ? QString() : connectorOf(criterio.conector);
    // A second criterion with OU gives "OR  (<expression>)".
    line += QStringLiteral("  (") + expression(criterio, fieldNamed(criterio.campo, fields)) + QLatin1Char(')');
    condition.lines << line;
  }

 private:
  static QString connectorOf(const QString& conector) {
    const QString c = conector.trimmed().toUpper();
    if (c == kConectorE) return QStringLiteral("AND");
    if (c == kConectorOu) return QStringLiteral("OR");
    throw ConditionProblem{Problem::InvalidCriterion};
  }

  static const FilterField& fieldNamed(const QString& campo, const QList<FilterField>& fields) {
    const QString name = campo.trimmed();
    for (const FilterField& field : fields) {
      // Names compare without case, and the first match wins.
      if (field.name.compare(name, Qt::CaseInsensitive) == 0) return field;
    }
    throw ConditionProblem{Problem::InvalidCriterion};
  }

  QString bind(const QVariant& value) {
    // Names follow the count of values bound so far (PCP_FILTRO_1, PCP_FILTRO_2, …), so each value
    // gets its own parameter.
    const QString name = QStringLiteral("PCP_FILTRO_%1").arg(condition.binds.size() + 1);
    condition.binds.insert(name, value);
    return QLatin1Char(':') + name;
  }

  QString bindValue(const QString& text, db::FieldType type) {
    const QString value = text.trimmed();
    // Text is bound as the trimmed string, without parsing.
    if (type == db::FieldType::Text) return bind(value);
    const auto number = db::display::parseNumber(value);
    if (!number) throw ConditionProblem{Problem::InvalidCriterion};
    // A whole number past the 64-bit range still compares, as a double.
    const auto whole = type != db::FieldType::Number ? db::display::asWholeNumber(*number) : std::nullopt;
    return bind(whole ? QVariant(*whole) : QVariant(*number));
  }

  QString expression(const Criterio& criterio, const FilterField& field) {
    const QString op = criterio.operador.trimmed().toUpper();
    const QString column = quotedIdentifier(field.name);
    // NULO is checked before the date branch, so it works on every field type and ignores both
    // values.
    if (op == operador::kNulo) return column + QStringLiteral(" IS NULL");
    if (isDateType(field.type)) return dateExpression(op, column, criterio);

    if (op == operador::kContendo || op == operador::kIniciado || op == operador::kFinalizado) {
      // A pattern is text; on a number it cannot be a valid criterion.
      if (field.type != db::FieldType::Text) throw ConditionProblem{Problem::InvalidCriterion};
      const QString value = escapedForLike(criterio.valor1.trimmed());
      // CONTENDO binds "%v%", INICIADO binds "v%", and FINALIZADO binds "%v".
      const QString before = op == operador::kIniciado ? QString() : QStringLiteral("%");
      const QString after = op == operador::kFinalizado ? QString() : QStringLiteral("%");
      return column + QStringLiteral(" LIKE ") + bind(before + value + after) + kLikeEscape;
    }
    if (op == operador::kDentro) {
      QStringList values;
      // Each item gets its own parameter; "1, 2" becomes "IN (:PCP_FILTRO_1, :PCP_FILTRO_2)".
      for (const QString& item : listItems(criterio.valor1)) values << bindValue(item, field.type);
      return column + QStringLiteral(" IN (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (op == operador::kEntre) {
      return column + QStringLiteral(" BETWEEN ") + bindValue(criterio.valor1, field.type) + QStringLiteral(" AND ") +
             bindValue(criterio.valor2, field.type);
    }
    return column + QLatin1Char(' ') + comparisonOperator(op) + QLatin1Char(' ') +
           bindValue(criterio.valor1, field.type);
  }

  static QString comparisonOperator(const QString& op) {
    if (op == operador::kIgual) return QStringLiteral("=");
    if (op == operador::kDiferente) return QStringLiteral("<>");
    if (op == operador::kMaior) return QStringLiteral(">");
    if (op == operador::kMaiorIgual) return QStringLiteral(">=");
    if (op == operador::kMenor) return QStringLiteral("<");
    if (op == operador::kMenorIgual) return QStringLiteral("<=");
    throw ConditionProblem{Problem::InvalidCriterion};
  }

  // A typed day as the bounds [its start, the next day's start). Computed
  // here, not in SQL: the database gets two plain date-times.
  struct Day {
    QString start;
    QString end;
  };
  Day bindDay(const QString& text) {
    const auto date = db::display::parseDate(text.trimmed());
    if (!date) throw ConditionProblem{Problem::InvalidDate};
    const QTime midnight(0, 0);
    Day day;
    day.start = bind(QDateTime(*date, midnight));
    // For a day D, the bounds are D at 00:00 and D+1 at 00:00, so every time on D falls in [start,
    // end).
    day.end = bind(QDateTime(date->addDays(1), midnight));
    return day;
  }

  QString dateExpression(const QString& op, const QString& column, const Criterio& criterio) {
    const auto from = [&](const QString& bound) { return column + QStringLiteral(" >= ") + bound; };
    const auto before = [&](const QString& bound) { return column + QStringLiteral(" < ") + bound; };
    const auto wholeDay = [&](const Day& day) { return from(day.start) + QStringLiteral(" AND ") + before(day.end); };

    if (op == operador::kDentro) {
      QStringList days;
      // DENTRO on a date becomes one whole-day range per item, joined by OR.
      for (const QString& item : listItems(criterio.valor1)) days << QLatin1Char('(') + wholeDay(bindDay(item)) + QLatin1Char(')');
      return days.join(QStringLiteral(" OR "));
    }
    if (op == operador::kEntre) {
      const Day first = bindDay(criterio.valor1);
      const Day last = bindDay(criterio.valor2);
      // Runs from the first day's start to the day after the last, so both typed days are
      // included.
      return from(first.start) + QStringLiteral(" AND ") + before(last.end);
    }
    const bool known = op == operador::kIgual || op == operador::kDiferente || op == operador::kMaior ||
                       op == operador::kMaiorIgual || op == operador::kMenor || op == operador::kMenorIgual;
    // A LIKE pattern on a date field does not read as a date.
    if (!known) {
      const bool like = op == operador::kContendo || op == operador::kIniciado || op == operador::kFinalizado;
      throw ConditionProblem{like ? Problem::InvalidDate : Problem::InvalidCriterion};
    }
    const Day day = bindDay(criterio.valor1);
    if (op == operador::kIgual) return wholeDay(day);
    // DIFERENTE keeps everything outside the whole day: before its start, or from the next day on.
    if (op == operador::kDiferente) return before(day.start) + QStringLiteral(" OR ") + from(day.end);
    // MAIOR means after the whole day, so it starts at the next day's start.
    if (op == operador::kMaior) return from(day.end);
    if (op == operador::kMaiorIgual) return from(day.start);
    if (op == operador::kMenor) return before(day.start);
    // MENOR IGUAL takes the whole day, up to the next day's start.
    return before(day.end);  // MENOR IGUAL
  }

  int criterionCount_ = 0;
};

}  // namespace

const QStringList& filterOperators() {
  static const QStringList operators{operador::kContendo,   operador::kDentro,     operador::kDiferente,
                                     operador::kEntre,      operador::kFinalizado, operador::kIgual,
                                     operador::kIniciado,   operador::kMaior,      operador::kMaiorIgual,
                                     operador::kMenor,      operador::kMenorIgual, operador::kNulo};
  return operators;
}

const QStringList& filterConnectors() {
  static const QStringList connectors{kConectorE, kConectorOu};
  return connectors;
}

FilterCondition buildFilterCondition(const QList<Criterio>& criteria, const QList<FilterField>& fields) {
  ConditionWriter writer;
  // The marker line always comes first; with no criteria it is the only line, and no WHERE is
  // written.
  writer.condition.lines << QString(kWhereMarker);
  if (criteria.isEmpty()) return writer.condition;
  writer.condition.lines << QStringLiteral("WHERE (");
  try {
    for (const Criterio& criterio : criteria) writer.addCriterion(criterio, fields);
  } catch (const ConditionProblem& stop) {
    // A fresh FilterCondition, so the caller gets the problem without any partial lines or binds.
    FilterCondition failed;
    failed.problem = stop.problem;
    return failed;
  }
  // Closes the "WHERE (" opened before the criteria.
  writer.condition.lines << QStringLiteral(")");
  return writer.condition;
}

}  // namespace pcp::framework
