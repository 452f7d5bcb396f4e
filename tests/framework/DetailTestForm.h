#pragma once
// A detail form as a descendant makes one: it counts its shows, records its
// field exit checks and can refuse one field; its dialog is the template's.

#include <QStringList>

#include "framework/detail/DetailForm.h"
#include "framework/detail/DetailView.h"
#include "module/Refusal.h"

namespace pcp::test {

class DetailTestForm : public framework::DetailForm {
 public:
  explicit DetailTestForm(ui::Interaction& interaction) : DetailForm(interaction) {
    setPendingEditWriter([this] { return pendingField; });
  }

  int shows = 0;
  QStringList exitChecks;
  QString refuseField;
  // The field a pending edit is written to before a save (empty: none).
  QString pendingField;

  QString formName() const override { return QStringLiteral("TF_TesteDetalhe"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override {
    return std::make_unique<framework::DetailView>(*this, parent);
  }

 protected:
  void FormShow() override { ++shows; }
  void FieldExit(const QString& field) override {
    exitChecks << field;
    if (field == refuseField) module::refuse(QStringLiteral("Campo inválido."));
  }
};

}  // namespace pcp::test
