#include "scheduling/SchedulingFactory.h"

#include <QtGlobal>

#include "scheduling/SchedulingView.h"

namespace pcp::scheduling {

namespace {

// PCP_SCHEDULING_TAB (genericas, programadas, industrializados, encomenda)
// opens the screen on that tab, on the first line that has it: the host's
// screenshots of each tab are taken this way.
void openOnRequestedTab(SchedulingView& view) {
  const QString requested = qEnvironmentVariable("PCP_SCHEDULING_TAB").trimmed().toLower();
  static const QStringList kNames{QStringLiteral("genericas"), QStringLiteral("programadas"),
                                  QStringLiteral("industrializados"), QStringLiteral("encomenda")};
  const qsizetype tab = kNames.indexOf(requested);
  if (tab >= 0) view.showTabOfFirstLine(SchedulingTab(tab));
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
