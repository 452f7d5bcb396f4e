/*
 * Questions, file choices and modal forms are refused: each throws a ServiceError naming the
 * question or form through refuseToAsk. refuseToAsk never returns, so these methods need no return
 * statement. showTo later replays the kept boxes to a real Interaction.
 */
#include "scheduling/DeferredMessages.h"

#include "services/ServiceError.h"

namespace pcp::scheduling {

namespace {

[[noreturn]] void refuseToAsk(const QString& what) {
  throw services::ServiceError(QStringLiteral("Pergunta durante o fechamento não permitida: %1").arg(what));
}

}  // namespace

bool DeferredMessages::askYesNo(const QString& text) { refuseToAsk(text); }
ui::Answer DeferredMessages::askYesNoCancel(const QString& text) { refuseToAsk(text); }
QString DeferredMessages::chooseSaveFile(const QString& caption, const QString&, const QString&) { refuseToAsk(caption); }
QString DeferredMessages::chooseOpenFile(const QString& caption, const QString&) { refuseToAsk(caption); }
bool DeferredMessages::runModal(ui::ModalForm& form) { refuseToAsk(form.formName()); }

void DeferredMessages::showTo(ui::Interaction& person) {
  // kept_ is emptied before the first box is shown, so boxes kept while showing are not mixed into
  // this pass.
  const QList<Kept> kept = std::exchange(kept_, {});
  for (const Kept& k : kept) {
    // Titled boxes go through messageBox with their own icon. Untitled boxes map by icon to
    // warning or error, and any other icon goes to information.
    if (k.titled) {
      person.messageBox(k.icon, k.title, k.text);
    } else if (k.icon == ui::MessageIcon::Warning) {
      person.warning(k.text);
    } else if (k.icon == ui::MessageIcon::Error) {
      person.error(k.text);
    } else {
      person.information(k.text);
    }
  }
}

}  // namespace pcp::scheduling
