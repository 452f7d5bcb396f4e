#pragma once
// Small stand-ins for the forms the scheduling screen opens on its rows: the
// order detail form, the mother-order form and the copy dialog. They are
// plain descendants of the detail template (the person drives them through
// ScriptedInteraction::answerModal) and record what the screen hands them.

#include <QList>
#include <QStringList>
#include <optional>

#include "framework/detail/DetailForm.h"
#include "framework/detail/DetailView.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::test {

class StandInDetailForm : public framework::DetailForm {
 public:
  StandInDetailForm(ui::Interaction& interaction, QString name) : DetailForm(interaction), name_(std::move(name)) {}
  QString formName() const override { return name_; }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override {
    return std::make_unique<framework::DetailView>(*this, parent);
  }

 private:
  QString name_;
};

class StandInOrderDetail : public StandInDetailForm, public scheduling::OrderDetailPort {
 public:
  explicit StandInOrderDetail(ui::Interaction& interaction)
      : StandInDetailForm(interaction, QStringLiteral("TF_ProgramacaoOrdemProducaoDetalhe")) {}
  framework::DetailForm& form() override { return *this; }
  bool isShowing() const override { return mode() != framework::DetailMode::Closed; }
  void setSituacaoAtual(const QString& situacao) override { situacaoAtual = situacao; }
  void setOperacaoEnabled(bool enabled) override { operacaoEnabled = enabled; }

  QString situacaoAtual;
  std::optional<bool> operacaoEnabled;
};

class StandInMotherForm : public StandInDetailForm, public scheduling::MotherOrderPort {
 public:
  explicit StandInMotherForm(ui::Interaction& interaction)
      : StandInDetailForm(interaction, QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheMae")) {}
  framework::DetailForm& form() override { return *this; }
  void setVTipo(const QString& tipo) override { vTipo = tipo; }

  QString vTipo;
};

// What the copy dialogs of one test were given; each dialog lives for one copy.
struct CopyDialogRecord {
  int created = 0;
  std::optional<qlonglong> ordemOrigem;
  std::optional<bool> origemVisible;
  QString descricaoOrdem;
  bool answer = false;  // mrOk
};

class StandInCopyDialog : public scheduling::CopyDialogPort {
 public:
  explicit StandInCopyDialog(CopyDialogRecord& record) : record_(record) { ++record_.created; }
  void setOrdemOrigem(qlonglong id) override { record_.ordemOrigem = id; }
  void setOrigemVisible(bool visible) override { record_.origemVisible = visible; }
  void setDescricaoOrdem(const QString& descricao) override { record_.descricaoOrdem = descricao; }
  bool exec() override { return record_.answer; }

 private:
  CopyDialogRecord& record_;
};

// The forms plugged into a screen, kept reachable for the test.
struct StandInForms {
  StandInOrderDetail* detail = nullptr;
  StandInMotherForm* mother = nullptr;
  CopyDialogRecord copies;

  scheduling::SchedulingForms factories(ui::Interaction& interaction) {
    scheduling::SchedulingForms forms;
    forms.orderDetail = [this, &interaction](scheduling::SchedulingScreen&) {
      auto form = std::make_unique<StandInOrderDetail>(interaction);
      detail = form.get();
      return std::unique_ptr<scheduling::OrderDetailPort>(std::move(form));
    };
    forms.motherOrder = [this, &interaction](scheduling::SchedulingScreen&) {
      auto form = std::make_unique<StandInMotherForm>(interaction);
      mother = form.get();
      return std::unique_ptr<scheduling::MotherOrderPort>(std::move(form));
    };
    forms.copyDialog = [this](scheduling::SchedulingScreen&) {
      return std::unique_ptr<scheduling::CopyDialogPort>(std::make_unique<StandInCopyDialog>(copies));
    };
    return forms;
  }
};

}  // namespace pcp::test
