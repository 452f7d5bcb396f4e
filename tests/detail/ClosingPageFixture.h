#pragma once
// The detail form's plant with the closing page plugged in, and what an
// order produces and consumes: products, items, labelled boxes, raw material
// with its deboning weighings, lots and yield groups. Order 1 of the
// deboning line (family 100) is open on 15/03/2024; the planner may close
// orders, the line takes a closing date by hand and reactivates within 30
// days. The closing dialogs are the scheduling tests' stand-ins; the partial
// closing dialog plays the person through its host.

#include <QDate>
#include <QDateTime>
#include <functional>
#include <ostream>

#include "ClosingFixture.h"
#include "DetailFixture.h"
#include "detail/ClosingPage.h"

// Failures name texts as the person reads them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace pcp::test {

inline const QDateTime kDiaFechamento(QDate(2024, 3, 15), QTime(0, 0));

// TF_ProgramacaoOrdemProducaoDetalheEncerrar played by the test: what the
// person does while it is open, through the dialog's host.
class StandInPartialClosing : public scheduling::PartialClosingDialogPort {
 public:
  StandInPartialClosing(scheduling::PartialClosingHost& host, std::function<void(scheduling::PartialClosingHost&)>& person)
      : host_(host), person_(person) {}
  void exec() override {
    host_.reabrirEncerramentos();
    if (person_) person_(host_);
  }

 private:
  scheduling::PartialClosingHost& host_;
  std::function<void(scheduling::PartialClosingHost&)>& person_;
};

class ClosingPageFixture : public DetailFixture {
 protected:
  ClosingPageFixture();

  // Shows the screen on the line with the closing page in the detail form.
  void openClosingLine(qlonglong line = kLinhaDesossa);
  // The form shown on an order, with its closing page.
  void whileClosing(qlonglong order, const std::function<void(detail::ClosingPage&)>& whileShown);
  // The line closes while producing (partial closings).
  void allowPartialClosing();

  // movimentacao 'A' or 'M'; grupo 0 for none.
  void addProduto(qlonglong seq, const QString& codigo, const QString& movimentacao, qlonglong grupo = 0,
                  const QString& unidade = QStringLiteral("KG"));
  void addItem(qlonglong id, qlonglong order, qlonglong produto, const QString& tipoUnidade = QStringLiteral("P"),
               double programado = 100, qlonglong parametroLote = kLoteProducao);
  // A labelled production box of the order.
  void addCaixa(qlonglong id, qlonglong order, qlonglong produto, double peso, qlonglong parametroLote = kLoteProducao,
                const QDateTime& producao = kDiaFechamento, double pecas = 1);
  // Raw material of an order and one of its weighings.
  void addMateriaPrima(qlonglong id, qlonglong order, qlonglong produto);
  void addPesagem(qlonglong id, qlonglong materiaPrima, double peso, const QDateTime& movimento = kDiaFechamento,
                  const QVariant& loteEntrada = {});
  // A yield group of family 100 ('R', 'D' or 'P') represented by a product.
  void addGrupo(qlonglong id, const QString& apuracao, double rendimento, qlonglong produto);
  void addGrupoMateriaPrima(qlonglong grupo, qlonglong produto);
  // A partial closing row of order 1.
  void addEncerramento(qlonglong id, const QString& tipo, const QDateTime& data, const QVariant& fechamento = {});
  void releaseOrder(qlonglong order = 1);
  // Order 1 released, ready to close: a manual item (102), a standard-yield
  // ('R' 10 %, product 301) and a difference group (302) fed by raw material
  // 201, of which 1000 kg were weighed on `pesagem`.
  void addReleasedOrderWithYield(const QDateTime& pesagem);
  // Runs a command as the command guard does: a refusal's text is shown to
  // the person. True when it went through.
  bool guarded(const std::function<void()>& command);

  static constexpr qlonglong kLoteProducao = 1;  // origin P, counts for yield
  static constexpr qlonglong kLoteSobra = 2;     // a leftover lot

  detail::ClosingPage* page = nullptr;
  ClosingDateRecord closingDate;
  ConsumptionRecord consumption;
  std::function<void(scheduling::PartialClosingHost&)> partialClosingPerson;
};

}  // namespace pcp::test
