#pragma once
// A page of the order detail form for the frame's tests: it logs every hook
// and routed operation it receives, brings a widget with one named button,
// and keeps the order's items in a dataset whose edit its onClose writes,
// refusing a negative quantity.

#include <QStringList>

#include "db/Dataset.h"
#include "detail/OrderDetailForm.h"

namespace pcp::test {

class StandInPage : public detail::OrderDetailPage,
                    public detail::InsumosOperations,
                    public detail::ItensOperations,
                    public detail::FechamentoOperations {
 public:
  StandInPage(detail::DetailPage which, QStringList& log, const db::Connection& connection);

  detail::DetailPage page() const override { return which_; }
  QWidget* createView(QWidget* parent) override;  // StandInPageView.cpp

  void onShow(detail::OrderDetailForm& form) override;
  void onLayout(detail::OrderDetailForm&) override { log_ << QStringLiteral("onLayout"); }
  void onSituacao(detail::OrderDetailForm&, bool editavel) override {
    log_ << QStringLiteral("onSituacao:%1").arg(editavel);
  }
  void onTurnosAtualizados(detail::OrderDetailForm&) override { log_ << QStringLiteral("onTurnosAtualizados"); }
  void onGrava(detail::OrderDetailForm&) override { log_ << QStringLiteral("onGrava"); }
  void onPaginaAtiva(detail::OrderDetailForm&, detail::DetailPage ativa) override {
    log_ << QStringLiteral("onPaginaAtiva:") + detail::pageName(ativa);
  }
  void onStatus(detail::OrderDetailForm&) override { log_ << QStringLiteral("onStatus"); }
  void onClose(detail::OrderDetailForm& form) override;

  void atualizaInsumos(bool encerrando) override { log_ << QStringLiteral("atualizaInsumos:%1").arg(encerrando); }
  void validaDestinoOP(qlonglong id) override { log_ << QStringLiteral("validaDestinoOP:%1").arg(id); }
  bool encerrarReabrirOP() override {
    log_ << QStringLiteral("encerrarReabrirOP");
    return true;
  }

  db::Dataset itens;  // the order's items (ID_ITEM_TABELA_PCP, QUANTIDADE_PRODUZIR)

 private:
  detail::DetailPage which_;
  QStringList& log_;
};

}  // namespace pcp::test
