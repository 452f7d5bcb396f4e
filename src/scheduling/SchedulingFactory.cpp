/*
 * Builds the scheduling screen and wraps it in its window. If an opening tab was requested, it is
 * applied once the window is first shown. openingTabFromParameter turns the host's text parameter
 * into that tab, and openOnTab switches tabs and widens the processed-products period.
 */
#include "scheduling/SchedulingFactory.h"

#include <QStringList>

#include "scheduling/SchedulingView.h"

namespace pcp::scheduling {

namespace {

void openOnTab(SchedulingView& view, SchedulingTab tab) {
  view.showTabOfFirstLine(tab);
  SchedulingScreen& screen = view.screen();
  // The period is widened only if the processed-products tab actually ended up active.
  if (tab == SchedulingTab::Industrializados && screen.activeTab() == SchedulingTab::Industrializados) {
    // The period grows by seven days on each side of its current start and end.
    screen.setPeriodo(screen.dataInicio().addDays(-7), screen.dataFinal().addDays(7));
  }
}

}  // namespace

std::optional<SchedulingTab> openingTabFromParameter(const QString& value) {
  static const QStringList kOpeningTabNames{QStringLiteral("genericas"), QStringLiteral("programadas"),
                                            QStringLiteral("industrializados"), QStringLiteral("encomenda")};
  // A name's position in the list is taken as the SchedulingTab value, so the list order must
  // match the enum.
  const qsizetype tab = kOpeningTabNames.indexOf(value.trimmed().toLower());
  if (tab < 0) return std::nullopt;
  return SchedulingTab(tab);
}

std::unique_ptr<QWidget> createSchedulingScreen(const db::Connection& connection, ui::Interaction& interaction,
                                                SchedulingForms forms, std::optional<SchedulingTab> openingTab) {
  auto screen = std::make_unique<SchedulingScreen>(connection, interaction);
  screen->setForms(std::move(forms));
  // The view takes ownership of the screen.
  auto view = std::make_unique<SchedulingView>(std::move(screen));
  if (openingTab) {
    SchedulingView* shown = view.get();
    // Runs on the first shown signal only. Using the view as context drops the connection if the
    // view is destroyed first.
    QObject::connect(shown, &SchedulingView::shown, shown, [shown, tab = *openingTab] { openOnTab(*shown, tab); },
                     Qt::SingleShotConnection);
  }
  return view;
}

}  // namespace pcp::scheduling
