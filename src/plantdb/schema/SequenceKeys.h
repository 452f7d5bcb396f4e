#pragma once
// Which plant sequence feeds which key column. The server side uses it to
// start each sequence above the keys a seeded or restored file already holds.

#include <QString>
#include <QVector>

namespace pcp::plantdb::schema {

struct SequenceKey {
  QString sequence;  // qualified, as the module names it: ZELTA_PCP.SQ_TABELA_PCP
  QString table;     // qualified: ZELTA_PCP.TABELA_PCP
  QString column;    // key column: ID_TABELA_PCP
};

const QVector<SequenceKey>& sequenceKeys();

}  // namespace pcp::plantdb::schema
