/*
 * Derives the closing page's visibility flags from whether each list has rows and whether the
 * order's line uses production shifts.
 */
#include "detail/ClosingLayout.h"

namespace pcp::detail {

ClosingLayout layOutClosing(const ClosingLayoutInputs& in) {
  ClosingLayout layout;
  // Checked first, so when both lists are empty the manual group stays shown and fills the page.
  if (!in.automaticoComLinhas) {
    layout.automaticoVisivel = false;
    layout.splitterVisivel = false;
    layout.manualPreenche = true;
  } else if (!in.manualComLinhas) {
    layout.manualVisivel = false;
    layout.splitterVisivel = false;
  }
  layout.turnoVisivel = in.utilizaTurno;
  return layout;
}

}  // namespace pcp::detail
