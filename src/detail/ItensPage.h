#pragma once
// The items to produce page of the order detail form (TabItensProduzir),
// headless. It owns the order's items dataset Q_ItemTabelaPCP and every rule
// applied when an item is inserted, saved or deleted; the item itself is
// edited in the item editor (ItemEditorPort), which works on this dataset.
//
// Every item post is written once: by the editor's Grava inside its scope
// (the follow-ups join it through the editor's OnCommit), or, for the grid's
// own cells (sales order, shifts), by the page in a TransactionScope of its
// own. The follow-ups (product change, header save, inputs, label
// registration audit) commit or fail with the item.
//
// Files: ItensPage.cpp (datasets, hooks, defaults, writes), ItensPageChecks.cpp
// (the checks before an item is written), ItensPageCommands.cpp (buttons,
// grid cells, delete, tare), ItensPageView.cpp (the widget).

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "db/Dataset.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailPage.h"
#include "module/Refusal.h"

namespace pcp::detail {

class ItensPage : public OrderDetailPage, public ItensOperations {
  Q_DECLARE_TR_FUNCTIONS(TabItensProduzir)

 public:
  explicit ItensPage(OrderDetailForm& form);
  ~ItensPage() override;

  DetailPage page() const override { return DetailPage::ItensProduzir; }
  QWidget* createView(QWidget* parent) override;  // ItensPageView.cpp

  void onShow(OrderDetailForm& form) override;
  void onStatus(OrderDetailForm& form) override;
  void onTurnosAtualizados(OrderDetailForm& form) override;
  void onClose(OrderDetailForm& form) override;

  // ---- Operations ------------------------------------------------------------
  void AtualizaValoresItem();
  int geraPrioridadeProducao(const QVariant& idTabelaPcp, const QVariant& idItemTabelaPcp,
                             const QVariant& sequencialProduto) const;
  void validaDestinoOP(qlonglong pIdOrdemVenda) override;
  bool VerifcaProducaoItem() const;
  // Reopens the items (tipo_ordem and the company filter set again), back on
  // the current row.
  void abrirItens();

  // ---- Commands ----------------------------------------------------------------
  void b_addItemClick();
  void b_modificaItemClick();
  void b_excluiItemClick();
  void btnAlterarTaraClick();
  void b_SelecionarTodosClick();
  void b_DesmarcarTodosClick();
  void b_InverterSelecaoClick();
  // Popup entries and the grid's double click: the button's command, only
  // while it is enabled. False when it did not run.
  bool runIfEnabled(const QString& button);

  // ---- Grid cells ---------------------------------------------------------------
  // The grid edits the dataset itself (the row posts at once and the page
  // writes it): "Ordem Venda" recomputes the figures (empty clears the
  // item's sales order); a shift of the order that is off is refused and the
  // cell set back. The sales order's button or F3 searches, only while the
  // header has no sales order.
  bool ordemVendaSearchEnabled() const;
  void ordemVendaCellSearch();
  // Alg 7: whether the editor's sales order may be changed on this item.
  bool ordemVendaEditavel() const;

  // ---- Selection (the grid's selected rows, by key) --------------------------------
  void setSelecionados(const QList<qlonglong>& ids) { selecionados_ = ids; }
  const QList<qlonglong>& selecionados() const { return selecionados_; }
  // The view redraws the selection when the page changed it.
  std::function<void()> selecaoAlterada;
  // A check asked the grid for the focus.
  std::function<void()> focarGrade;

  // ---- Working fields ------------------------------------------------------------
  bool inserindo() const { return inserindo_; }
  double quantidade_anterior() const { return quantidade_anterior_; }
  const QString& Registro_Rotulo_Anterior() const { return Registro_Rotulo_Anterior_; }
  qlonglong vIdOrdemVenda() const { return vIdOrdemVenda_; }
  qlonglong vEmpresaOrdemVenda() const { return vEmpresaOrdemVenda_; }
  // The item editor sets both when it opens on the item.
  void setQuantidade_anterior(double quantidade) { quantidade_anterior_ = quantidade; }
  void setRegistro_Rotulo_Anterior(const QString& registro) { Registro_Rotulo_Anterior_ = registro; }

  OrderDetailForm& form() const { return form_; }

  db::Dataset Q_ItemTabelaPCP;
  db::Dataset Q_Verifica_Item;
  db::Dataset Q_qtdProduzida;
  db::Dataset Q_Lote;
  db::Dataset Q_ValidaFormaPgtoOvDestino;
  db::Dataset Q_ValidaValorAdiantamento;
  db::Dataset Q_ValidaValorAdPago;

 private:
  // ItensPage.cpp
  db::Dataset& header() const;
  const db::Dataset& linha() const;  // the scheduling screen's Q_Empresa row
  void ItemTabelaPCPAfterInsert();
  void ItemTabelaPCPAfterPost();
  // Alg 6's follow-ups, inside the transaction that wrote the item.
  void aposGravarItem(bool deleting);
  void gravaLogRegistroRotulo();
  void installEditorCommit();
  void reabrirNaLinha();
  void afterRead();
  // Company and distribution flag of the sales order in force (Alg 3.1).
  void leOrdemVenda(qlonglong idOrdemVenda);
  // ItensPageChecks.cpp
  void ItemTabelaPCPBeforePost();
  void verificaDatasEtiquetas();
  void verificaOrdemVenda();
  void verificaProdutoELote();
  void verificaLayouts();
  void verificaProcesso();
  void verificaDestinoEPedido();
  // A check failed on an editor field: its editor takes the focus.
  [[noreturn]] void refuseAt(const module::Refusal& refusal, const QString& field);
  [[noreturn]] void informAndStop(const QString& text, const QString& field = {});
  [[noreturn]] void boxAndStop(const QString& title, const QString& text);
  bool editorShowing() const;
  // ItensPageCommands.cpp
  void registerCommands();
  void cellChanged(const QString& field);
  void verificaLoteAbate();
  void abrirEditor(bool inserir);
  void writeCell();

  OrderDetailForm& form_;
  QList<qlonglong> selecionados_;
  bool inserindo_ = false;
  double quantidade_anterior_ = 0;
  QString Registro_Rotulo_Anterior_;
  qlonglong vIdOrdemVenda_ = 0;
  qlonglong vEmpresaOrdemVenda_ = 0;
  // Check 20 saw a product change: the item's manual closing figure is
  // cleared with the item's save.
  bool limparQuantidadeProduzida_ = false;
  bool editorCommitInstalled_ = false;
  // The product as the checks read it, for the later checks of the same post.
  QVariant produtoFicha_;
  QString produtoDescricao_;
};

using TabItensProduzir = ItensPage;

}  // namespace pcp::detail
