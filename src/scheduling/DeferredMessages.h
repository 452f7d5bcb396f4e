#pragma once
// An Interaction that keeps the boxes a routine shows while the closing's
// write lock is held and shows them once the transaction has ended. It asks
// nothing: a question or a modal form there would hold the lock while the
// person decides, so it fails instead.

#include <QList>

#include "module/Interaction.h"

namespace pcp::scheduling {

class DeferredMessages : public ui::Interaction {
 public:
  void warning(const QString& text) override { kept_.append({ui::MessageIcon::Warning, {}, text, false}); }
  void error(const QString& text) override { kept_.append({ui::MessageIcon::Error, {}, text, false}); }
  void information(const QString& text) override { kept_.append({ui::MessageIcon::Information, {}, text, false}); }
  void messageBox(ui::MessageIcon icon, const QString& title, const QString& text) override {
    kept_.append({icon, title, text, true});
  }
  bool askYesNo(const QString& text) override;
  ui::Answer askYesNoCancel(const QString& text) override;
  QString chooseSaveFile(const QString& caption, const QString&, const QString&) override;
  QString chooseOpenFile(const QString& caption, const QString&) override;
  bool runModal(ui::ModalForm& form) override;

  // Shows what was kept, in order, and forgets it.
  void showTo(ui::Interaction& person);

 private:
  struct Kept {
    ui::MessageIcon icon;
    QString title;
    QString text;
    bool titled;
  };
  QList<Kept> kept_;
};

}  // namespace pcp::scheduling
