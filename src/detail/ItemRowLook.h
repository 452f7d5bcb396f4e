#pragma once
// How a row of the items grid is drawn: a pure rule over the item's
// situation, the column and whether the row is selected.

#include <QColor>
#include <QString>

namespace pcp::detail {

struct ItemRowLook {
  QColor text;
  QColor background;  // invalid: the grid's own
  bool operator==(const ItemRowLook&) const = default;
};

// The plant's selection colour 6956042 (0x6A240A as BGR): #0A246A.
inline const QColor kItemSelectedBackground{0x0A, 0x24, 0x6A};

// Selected: white on the selection colour. Otherwise by SITUACAO: 'A' blue,
// 'C' black, 'P' red; the "A Programar" column (SALDO_CONTRATO) red on 'A'
// and 'C' rows.
ItemRowLook itemRowLook(const QString& situacao, const QString& field, bool selected);

}  // namespace pcp::detail
