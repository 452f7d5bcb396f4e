/*
 * Derives the mother form's page layout from its state: the header is editable only without
 * attached orders, and process type "M" swaps raw material for the slaughter schedule; any other
 * value, empty included, shows raw material.
 */
#include "editors/mother/MotherPages.h"

namespace pcp::editors::mother {

MotherPages layOutMotherPages(bool ordersAttached, const QString& tipoProcesso, bool possuiEtapasProducao) {
  MotherPages pages;
  pages.headerEditable = !ordersAttached;
  const bool miudos = tipoProcesso == QLatin1String("M");
  pages.materiaPrimaVisible = !miudos;
  pages.escalaVisible = miudos;
  pages.groupedByProcess = possuiEtapasProducao;
  return pages;
}

}  // namespace pcp::editors::mother
