#include "scheduling/SchedulingFactory.h"

#include <QtGlobal>

#include "scheduling/SchedulingView.h"

namespace pcp::scheduling {

namespace {

// PCP_SCHEDULING_TAB (genericas, programadas, industrializados, encomenda)
// opens the screen on that tab, on the first line that has it: the host's
// screenshots of each tab are taken this way. The processed-products tab then
// lists the two weeks around its day, so the picture shows orders under their
// mother orders rather than one day that may have none.
void openOnRequestedTab(SchedulingView& view) {
  const QString requested = qEnvironmentVariable("PCP_SCHEDULING_TAB").trimmed().toLower();
  static const QStringList kNames{QStringLiteral("genericas"), QStringLiteral("programadas"),
                                  QStringLiteral("industrializados"), QStringLiteral("encomenda")};
  const qsizetype tab = kNames.indexOf(requested);
  if (tab < 0) return;
  view.showTabOfFirstLine(SchedulingTab(tab));
  SchedulingScreen& screen = view.screen();
  if (SchedulingTab(tab) == SchedulingTab::Industrializados && screen.activeTab() == SchedulingTab::Industrializados) {
    screen.setPeriodo(screen.dataInicio().addDays(-7), screen.dataFinal().addDays(7));
  }
}

}  // namespace

std::unique_ptr<QWidget> createSchedulingScreen(const db::Connection& connection, ui::Interaction& interaction,
                                                SchedulingForms forms) {
  auto screen = std::make_unique<SchedulingScreen>(connection, interaction);
  screen->setForms(std::move(forms));
  auto view = std::make_unique<SchedulingView>(std::move(screen));
  SchedulingView* shown = view.get();
  QObject::connect(shown, &SchedulingView::shown, shown, [shown] { openOnRequestedTab(*shown); },
                   Qt::SingleShotConnection);
  return view;
}

}  // namespace pcp::scheduling
