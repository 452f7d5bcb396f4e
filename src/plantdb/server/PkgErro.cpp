/*
 * Turns the raw text of a failed SQLite statement into a Portuguese message for the user, and
 * exposes it as ZELTA.PKG_ERRO.MENSAGEM_ERRO. userMessageForError tests the text against the
 * unique, not-null, foreign-key, check, lock and disk-full patterns in that fixed order and
 * answers the first that fits. columnName splits flat qualified names such as SCHEMA__TABLE.COLUMN
 * into a table and a column for the message. Text that fits no pattern comes back unchanged.
 */
#include <QRegularExpression>

#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"

namespace pcp::plantdb::server {

namespace {

// ZELTA_PCP__TABELA_PCP.ID_TABELA_PCP -> table ZELTA_PCP.TABELA_PCP, column ID_TABELA_PCP.
struct ColumnName {
  QString table;
  QString column;
};

// The part before the first dot names the table and goes through splitFlatName. section(…, 1)
// keeps everything after that dot, so a column text with further dots stays whole.
ColumnName columnName(const QString& flatQualified) {
  return {splitFlatName(flatQualified.section(QLatin1Char('.'), 0, 0)).qualified(),
          flatQualified.section(QLatin1Char('.'), 1)};
}

// The table comes from the first column only. For "ZELTA_PCP__TABELA_PCP.A,
// ZELTA_PCP__TABELA_PCP.B" the column list reads "A, B".
QString uniqueMessage(const QString& columns) {
  const QStringList parts = columns.split(QStringLiteral(", "));
  QStringList names;
  for (const QString& part : parts) names << columnName(part).column;
  return QStringLiteral("Registro duplicado! Já existe um registro em %1 com o mesmo valor de %2.")
      .arg(columnName(parts.first()).table, names.join(QStringLiteral(", ")));
}

}  // namespace

QString userMessageForError(const QString& errorText) {
  static const QRegularExpression unique(QStringLiteral(R"(UNIQUE constraint failed: ([\w.]+(?:, [\w.]+)*))"));
  static const QRegularExpression notNull(QStringLiteral(R"(NOT NULL constraint failed: ([\w.]+))"));
  // The capture is lazy, so a trailing "Unable to ..." suffix is left out of the rule name, which
  // is then trimmed.
  static const QRegularExpression check(QStringLiteral(R"(CHECK constraint failed: ([^\n]+?)(?:\s+Unable to .*)?$)"));
  static const QRegularExpression locked(QStringLiteral(R"(database (?:table )?is locked)"));

  if (const auto match = unique.match(errorText); match.hasMatch()) return uniqueMessage(match.captured(1));
  if (const auto match = notNull.match(errorText); match.hasMatch()) {
    const ColumnName name = columnName(match.captured(1));
    return QStringLiteral("Campo obrigatório não informado: %1 (%2).").arg(name.column, name.table);
  }
  if (errorText.contains(QLatin1String("FOREIGN KEY constraint failed"))) {
    return QStringLiteral(
        "Operação não permitida! O registro está vinculado a outros registros ou faz referência a um "
        "registro que não existe.");
  }
  if (const auto match = check.match(errorText); match.hasMatch()) {
    return QStringLiteral("Valor inválido! A regra \"%1\" não foi atendida.").arg(match.captured(1).trimmed());
  }
  if (locked.match(errorText).hasMatch()) {
    return QStringLiteral("O registro está em uso por outro usuário. Aguarde e tente novamente.");
  }
  // SQLITE_FULL: the disk (or the file's page limit) ran out mid-save; the
  // save's transaction was rolled back whole.
  if (errorText.contains(QLatin1String("database or disk is full"))) {
    return QStringLiteral("Não há espaço para gravar no banco de dados: nada foi gravado. Libere espaço em disco e "
                          "tente novamente.");
  }
  // When no pattern fits, the server text is shown as it is.
  return errorText;
}

void registerPkgErro(Session& session) {
  registerPackageMember(session, QStringLiteral("ZELTA"), QStringLiteral("PKG_ERRO"),
                        QStringLiteral("MENSAGEM_ERRO"), 1, [](const Call& call) {
                          call.returnText(userMessageForError(call.text(0)));
                        });
}

}  // namespace pcp::plantdb::server
