#include "db/SqliteStatementRewriter.h"

#include <QSet>
#include <QStringList>

#include "db/DbError.h"
#include "db/DialectNames.h"

namespace pcp::db {

using namespace Qt::Literals::StringLiterals;
using sql::Token;
using sql::TokenKind;
using sql::Tokens;

namespace {

// Words after which "FROM DUAL" ends its SELECT, so the pair can simply go.
const QSet<QString>& wordsEndingFromDual() {
  static const QSet<QString> words = {u"WHERE"_s, u"UNION"_s, u"INTERSECT"_s, u"EXCEPT"_s,
                                      u"ORDER"_s, u"GROUP"_s, u"HAVING"_s};
  return words;
}

QString pseudoColumnFunction(const QString& upperWord) {
  using namespace names;
  if (upperWord == "SYSDATE"_L1) return functionName(kSysdate) + "()"_L1;
  if (upperWord == "USER"_L1) return functionName(kUser) + "()"_L1;
  if (upperWord == "UID"_L1) return functionName(kUid) + "()"_L1;
  return {};
}

class StatementRewriter {
 public:
  StatementRewriter(const Tokens& in, const QString& sql) : in_(in), sql_(sql) {}

  Tokens run() {
    const qsizetype first = nextSignificant(0);
    for (qsizetype i = 0; i < in_.size();) {
      const Token& token = in_.at(i);
      if (token.kind == TokenKind::Word) {
        i = rewriteName(i, i == first);
        continue;
      }
      if (token.kind == TokenKind::Comment) {
        dropComment(i++);
        continue;
      }
      if (token.kind == TokenKind::Symbol) checkSymbol(i);
      out_.append(token);
      ++i;
    }
    return out_;
  }

 private:
  [[noreturn]] void unsupported(const QString& construct) const { throwUnsupported(construct, sql_); }

  qsizetype nextSignificant(qsizetype from) const {
    for (qsizetype i = from; i < in_.size(); ++i) {
      if (in_.at(i).isSignificant()) return i;
    }
    return -1;
  }

  const Token* significantAfter(qsizetype index) const {
    const qsizetype next = nextSignificant(index + 1);
    return next < 0 ? nullptr : &in_.at(next);
  }

  bool followedBy(qsizetype index, QLatin1StringView symbol) const {
    const Token* next = significantAfter(index);
    return next && next->isSymbol(symbol);
  }

  void checkSymbol(qsizetype i) const {
    const Token& token = in_.at(i);
    if (token.isSymbol("("_L1)) {
      const qsizetype plus = nextSignificant(i + 1);
      if (plus >= 0 && in_.at(plus).isSymbol("+"_L1) && followedBy(plus, ")"_L1)) unsupported(u"outer join (+)"_s);
    }
    if (token.isSymbol(":="_L1)) unsupported(u"assignment (:=)"_s);
    if (token.isSymbol("=>"_L1)) unsupported(u"named argument (=>)"_s);
  }

  // SQLite has no use for comments, and Qt's placeholder scan would take a
  // ":word" inside one for a parameter. Words on either side stay apart.
  void dropComment(qsizetype i) {
    const bool spaced = out_.isEmpty() || out_.last().kind == TokenKind::Space ||
                        (i + 1 < in_.size() && in_.at(i + 1).kind == TokenKind::Space);
    if (!spaced) out_.append(Token{TokenKind::Space, u" "_s});
  }

  void emit(const QString& text) { out_.append(Token{TokenKind::Word, text}); }

  // Handles the name starting at token i (a word, maybe dotted); returns the
  // index after it.
  qsizetype rewriteName(qsizetype i, bool startsStatement) {
    if (i > 0 && in_.at(i - 1).isSymbol("."_L1)) {  // "QUOTED".WORD: left alone
      out_.append(in_.at(i));
      return i + 1;
    }
    QStringList parts{in_.at(i).text};
    qsizetype last = i;
    while (last + 2 < in_.size() && in_.at(last + 1).isSymbol("."_L1) && in_.at(last + 2).kind == TokenKind::Word) {
      parts << in_.at(last + 2).text;
      last += 2;
    }
    if (parts.size() == 1) return rewriteWord(i, startsStatement);
    rewriteQualifiedName(parts, last);
    return last + 1;
  }

  void rewriteQualifiedName(const QStringList& parts, qsizetype last) {
    const QString member = parts.last().toUpper();
    if (member == "NEXTVAL"_L1 || member == "CURRVAL"_L1) {
      const QStringList sequence = parts.mid(0, parts.size() - 1);
      if (sequence.size() > 2) unsupported(u"sequence name "_s + parts.join(u'.'));
      const auto function = member == "NEXTVAL"_L1 ? names::kNextval : names::kCurrval;
      emit(u"%1('%2')"_s.arg(names::functionName(function), names::flatten(sequence)));
      return;
    }
    if (!names::isPlantSchema(parts.first())) {  // alias.column
      emit(parts.join(u'.'));
      return;
    }
    if (parts.size() == 2) {
      emit(names::flatten(parts));
    } else if (parts.size() > 3) {
      unsupported(u"name of more than three parts "_s + parts.join(u'.'));
    } else if (followedBy(last, "("_L1)) {
      emit(names::flatten(parts));
    } else if (names::isPackageName(parts.at(1))) {  // package function without arguments
      emit(names::flatten(parts) + "()"_L1);
    } else {  // schema.table.column
      emit(names::flatten(parts.first(), parts.at(1)) + u'.' + parts.at(2));
    }
  }

  qsizetype rewriteWord(qsizetype i, bool startsStatement) {
    const Token& token = in_.at(i);
    const QString upper = token.text.toUpper();
    if (upper == "ROWNUM"_L1) unsupported(u"ROWNUM (write FETCH FIRST n ROWS ONLY)"_s);
    if (upper == "MINUS"_L1 || upper == "MERGE"_L1) unsupported(upper);
    if (upper == "FETCH"_L1) {
      if (const qsizetype end = rewriteFetchFirst(i); end > i) return end;
    }
    if (upper == "CONNECT"_L1 && significantAfter(i) && significantAfter(i)->isWord("BY"_L1)) {
      unsupported(u"CONNECT BY"_s);
    }
    const QString function = pseudoColumnFunction(upper);
    if (!function.isEmpty() && !followedBy(i, "("_L1)) {
      emit(function);
      return i + 1;
    }
    if (upper == "FROM"_L1) {
      const qsizetype dual = nextSignificant(i + 1);
      if (dual >= 0 && in_.at(dual).isWord("DUAL"_L1) && !(dual + 1 < in_.size() && in_.at(dual + 1).isSymbol("."_L1))) {
        dropFromDual(dual);
        return dual + 1;
      }
    }
    out_.append(token);
    if (startsStatement && upper == "DELETE"_L1) {
      const Token* target = significantAfter(i);
      if (target && !target->isWord("FROM"_L1)) emit(u" FROM"_s);
    }
    return i + 1;
  }

  // "FETCH FIRST|NEXT n ROW|ROWS ONLY" -> "LIMIT n"; returns the index after
  // it, or i when the words do not follow.
  qsizetype rewriteFetchFirst(qsizetype i) {
    qsizetype at = i;
    auto next = [&]() -> const Token* {
      at = nextSignificant(at + 1);
      return at < 0 ? nullptr : &in_.at(at);
    };
    const Token* first = next();
    if (!first || !(first->isWord("FIRST"_L1) || first->isWord("NEXT"_L1))) return i;
    const Token* count = next();
    if (!count || (count->kind != TokenKind::Number && count->kind != TokenKind::Parameter)) return i;
    const Token countToken = *count;
    const Token* rows = next();
    if (!rows || !(rows->isWord("ROW"_L1) || rows->isWord("ROWS"_L1))) return i;
    const Token* only = next();
    if (!only || !only->isWord("ONLY"_L1)) return i;
    emit(u"LIMIT "_s);
    out_.append(countToken);
    return at + 1;
  }

  // SQLite selects without a FROM; "FROM DUAL" goes with the blanks before it.
  void dropFromDual(qsizetype dual) {
    const Token* after = significantAfter(dual);
    const bool endsSelect = !after || after->isSymbol(")"_L1) ||
                            (after->kind == TokenKind::Word && wordsEndingFromDual().contains(after->text.toUpper()));
    if (!endsSelect) unsupported(u"DUAL joined with other tables"_s);
    while (!out_.isEmpty() && out_.last().kind == TokenKind::Space) out_.removeLast();
  }

  const Tokens& in_;
  const QString& sql_;
  Tokens out_;
};

}  // namespace

void throwUnsupported(const QString& construct, const QString& sql) {
  throw DbError(u"Oracle construct not supported on SQLite: %1"_s.arg(construct), sql);
}

Tokens rewriteStatementForSqlite(const Tokens& statement, const QString& sql) {
  return StatementRewriter(statement, sql).run();
}

}  // namespace pcp::db
