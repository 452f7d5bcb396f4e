#pragma once
// What the mother-order form lets the person change and how it shows its
// pages (habilitaCampos), as one pure rule over the mother's state: whether
// orders are attached, the line's process type and whether the line works in
// production stages.

#include <QString>

namespace pcp::editors::mother {

struct MotherPages {
  // Family, family search and day: only while no order is attached (a
  // mother keeps the family and day of its orders).
  bool headerEditable = true;
  // "Matéria-Prima" for every line but offal ("M"), which shows its
  // "Escala de Abate" instead.
  bool materiaPrimaVisible = true;
  bool escalaVisible = false;
  // Items, leftovers and raw material grouped by process, with the group-by
  // box shown: lines with production stages. The inputs are always grouped
  // by process and product.
  bool groupedByProcess = false;

  bool operator==(const MotherPages&) const = default;
};

MotherPages layOutMotherPages(bool ordersAttached, const QString& tipoProcesso, bool possuiEtapasProducao);

}  // namespace pcp::editors::mother
