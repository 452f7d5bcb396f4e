#pragma once
// The search call: how a form asks a search dialog for a code.
//
//   const QVariant code = search.Open({
//       .sql = "SELECT ID_LINHA_PRODUCAO \"Código\", DESCRICAO \"Descrição\" "
//              "FROM ZELTA_PCP.LINHA_PRODUCAO WHERE CODIGO_EMPRESA = :EMPRESA",
//       .binds = {{"EMPRESA", empresa}},
//       .types = {{"Código", db::FieldType::Integer}}});
//   if (!code.isNull()) item.setFieldValue("ID_LINHA_PRODUCAO", code);
//
// The caller's values go in binds, never into the SQL text. Columns listed in
// types are read, searched and compared as that type; the others are text.

#include <QHash>
#include <QString>
#include <QVariantMap>

#include "db/FieldType.h"

namespace pcp::framework {

// pgSingle hides the word-search panel; pgWordSearch shows it.
enum class SearchStyle { Single, WordSearch };

struct SearchCall {
  QString sql{};              // any SELECT; its double-quoted aliases are the column titles
  QVariantMap binds{};        // values of the :NAMES in sql
  int resultField = 1;        // the column returned, from 1 in select-list order
  int defaultField = 2;       // the column searched first, from 1
  int defaultOperator = 3;    // the operator offered first, from 1 in the dialog's list ("Contendo")
  SearchStyle style = SearchStyle::WordSearch;
  QString orderField{};       // a column for the initial order; empty for none
  QHash<QString, db::FieldType> types{};  // by column name
};

}  // namespace pcp::framework
