#pragma once
// Customer-order production on the scheduling screen ("Produção por
// encomenda"), headless: made-to-order sales items still to schedule, the
// customer orders in production per product, and those to release for
// shipping, with the commands that schedule items into a production order,
// release orders and tick the release list. The scheduling screen owns it
// and shows it on its customer-order tab; SchedulingView renders it.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "module/Interaction.h"

namespace pcp::framework {
class SearchForm;
}

namespace pcp::scheduling {

// PageControl2's pages.
enum class CustomerOrderPage { AProgramar, EmProducao, LiberarExpedicao };
inline constexpr int kCustomerOrderPageCount = 3;

class CustomerOrderProduction {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::CustomerOrderProduction)

 public:
  // Opens the customer-order details of a customer order (SEQUENCIAL_PEDIDO).
  using DetailsOpener = std::function<void(double sequencialPedido)>;

  CustomerOrderProduction(db::Connection connection, ui::Interaction& interaction);

  db::Dataset& Q_PEAProgramar() { return aProgramar_; }
  db::Dataset& Q_PEEmProducao() { return emProducao_; }
  db::Dataset& Q_PELiberarExpedicao() { return liberarExpedicao_; }
  db::Dataset& dataset(CustomerOrderPage page);

  // The search the production order is chosen in; the module-wide
  // TF_PesquisaGlobal5 unless a test gives its own.
  void setSearchForm(framework::SearchForm* search) { search_ = search; }
  void setDetailsOpener(DetailsOpener opener) { detailsOpener_ = std::move(opener); }
  // The "OP" buttons open the details only when they are plugged in.
  bool detailsAvailable() const { return bool(detailsOpener_); }

  // PageControl1Change to the customer-order tab: "a Programar" and its list.
  void PageControl1Change();
  // PageControl2Change: the page's list is read again.
  void PageControl2Change(CustomerOrderPage page);
  CustomerOrderPage activePage() const { return page_; }

  // The tick of a row of the lists that take one (SELECIONADO, in memory
  // only). False on a list without ticks or a row that is not there.
  bool marcar(CustomerOrderPage page, int row, bool marcado);

  // The commands run only while they are enabled: there are rows to work on.
  bool programarEnabled() const { return aProgramar_.isOpen() && !aProgramar_.isEmpty(); }
  bool liberarEnabled() const { return liberarExpedicao_.isOpen() && !liberarExpedicao_.isEmpty(); }

  // btnProgramarEncomendaClick: the ticked items into a production order of
  // the line chosen in the search.
  void btnProgramarEncomendaClick(qlonglong idLinhaProducao);
  // The items (comma list) into the production order, one by one.
  void GeraItensEncomenda(const QString& itens, qlonglong idTabelaPcp);
  // btnLiberarExpedicaoClick: the ticked orders released for shipping.
  void btnLiberarExpedicaoClick();
  void btnPELiberarExpedicaoMarcarTodosClick();
  void btnPELiberarExpedicaoDesmarcarTodosClick();
  void btnPELiberarExpedicaoInverterMarcacaoClick();
  // The "OP" button of a row of the in-production or release list.
  void abrirDetalhes(CustomerOrderPage page, int row);

 private:
  void declareFields();
  void reopen(CustomerOrderPage page);
  void setSelecionado(db::Dataset& rows, int row, bool value);
  void marcarLiberacao(const std::function<bool(bool)>& tick);
  void liberarPedido(qlonglong pedido);
  framework::SearchForm& search() const;

  db::Connection connection_;
  ui::Interaction& interaction_;
  db::Dataset aProgramar_;
  db::Dataset emProducao_;
  db::Dataset liberarExpedicao_;
  CustomerOrderPage page_ = CustomerOrderPage::AProgramar;
  framework::SearchForm* search_ = nullptr;
  DetailsOpener detailsOpener_;
};

}  // namespace pcp::scheduling
