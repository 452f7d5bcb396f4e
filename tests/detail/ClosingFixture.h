#pragma once
// The detail form's plant with the closing page plugged in, and what an
// order produces and consumes: products, items, labelled boxes, raw material
// with its deboning weighings, lots and yield groups. Order 1 of the
// deboning line (family 100) is open on 15/03/2024.

#include <QDate>
#include <QDateTime>

#include "DetailFixture.h"
#include "detail/ClosingPage.h"

namespace pcp::test {

inline const QDateTime kDiaFechamento(QDate(2024, 3, 15), QTime(0, 0));

class ClosingFixture : public DetailFixture {
 protected:
  ClosingFixture();

  // Shows the screen on the line with the closing page in the detail form.
  void openClosingLine(qlonglong line = kLinhaDesossa);
  // The form shown on an order, with its closing page.
  void whileClosing(qlonglong order, const std::function<void(detail::ClosingPage&)>& whileShown);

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

  static constexpr qlonglong kLoteProducao = 1;  // origin P, counts for yield
  static constexpr qlonglong kLoteSobra = 2;     // a leftover lot

  detail::ClosingPage* page = nullptr;
};

}  // namespace pcp::test
