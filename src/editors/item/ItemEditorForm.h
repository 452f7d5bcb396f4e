#pragma once
// The item editor (TF_ProgramacaoOrdemProducaoDetalheItem, "Itens Ordem de
// Produção"), headless: the modal editor of one item of a production order.
// It edits the current row of the items page's Q_ItemTabelaPCP, handed over
// by the detail template's NovoRegistro / AlteraRegistro, and owns no table:
// its save posts that row, so the items page's before-post checks and
// after-post follow-ups run inside this form's Grava.
//
// Where its rules live:
//   ItemEditorOpening.cpp   the opening steps (FormShow) and the locks
//   ItemEditorProduct.cpp   product enter/exit, search, single sales order
//   ItemEditorOrders.cpp    sales order, counter mark, customer order
//   ItemEditorFields.cpp    lot, process, chamber and address, validity,
//                           traceability, unit, tare, pallet, consumption
//   ItemEditorRules.h       the decisions without database, as functions
// The label layouts, the label language check, the reprocess panel and the
// technical sheet are reached through one hook, `etiquetas`, called at each
// of their points (EtapaEtiquetas); empty, those points do nothing.
//
// ItemEditorView renders it: each control's look is in controls(), by the
// names of ItemEditorLooks.h.

#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "db/Dataset.h"
#include "detail/ControlLooks.h"
#include "detail/OrderDetailEditors.h"
#include "framework/detail/DetailForm.h"
#include "framework/search/SearchCall.h"

namespace pcp::framework {
class SearchForm;
}
namespace pcp::detail {
class OrderDetailForm;
class ItensPage;
}

namespace pcp::editors::item {

// The points where the label layouts, the label language and the technical
// sheet join the editor's rules.
enum class EtapaEtiquetas {
  PainelReprocesso,      // opening: the reprocess layout panel
  LayoutsOrdemVenda,     // opening: front labels enabled by the sales order
  FichaTecnica,          // opening and product exit: the technical sheet page
  Idiomas,               // opening and product exit: the language query
  PadroesProduto,        // product exit: language and layouts copied, checked
  LayoutTesteiraProduto, // product exit: front label from the sales order or product
  SaidaOrdemVenda,       // sales order exit: its front and internal labels
  TravaCadastroProduto,  // central product master lock: layouts aligned
};

class ItemEditorForm : public framework::DetailForm, public detail::ItemEditorPort {
  Q_OBJECT

 public:
  // search: the single-choice search dialog; null takes the module's shared
  // pesquisaGlobal5().
  explicit ItemEditorForm(detail::OrderDetailForm& detalhe, framework::SearchForm* search = nullptr);
  ~ItemEditorForm() override;

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheItem"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // ItemEditorView.cpp

  // ---- What the items page reads and sets --------------------------------------
  framework::DetailForm& form() override { return *this; }
  bool isShowing() const override { return mode() != framework::DetailMode::Closed; }
  void focusField(const QString& field) override;
  QString loteText() const override;
  double QuantidadeProduzirEncomenda(const QVariant& sequencialProduto, const QVariant& idItemTabelaPcp,
                                     const QVariant& sequencialPedido) override;
  std::optional<bool> produtoExportacao() const override;
  QVariant pesagemEntradaProcessoDestino() const override;
  void habilitarLoteProduto() override;
  void setOrdemVendaEnabled(bool enabled) override;

  detail::OrderDetailForm& detalhe() const { return detalhe_; }
  // The hook of the label layouts, language and technical sheet.
  std::function<void(EtapaEtiquetas)> etiquetas;

  // ---- Handlers of the controls -------------------------------------------------
  void DBEdit4Enter();  // product
  void DBEdit4Exit();
  void b_produtoClick();
  void DBEdit17Exit();  // sales order
  void b_contratoClick();
  void btnContraMarcaClick();
  void btnLimparContraMarcaClick();
  void edtPedidoEnter();  // customer order
  void edtPedidoExit();
  void btnPedidoClick();
  void b_loteClick();
  void DBEdit1Exit();  // lot
  void btnProcessoClick();
  void edtProcessoExit();
  void B_CamaraClick();
  void DBEdit_CamaraExit();
  void B_EnderecoClick();
  void DBEdit_EnderecoExit();
  void AdrockDBDateTimeEdit3Exit();  // label date
  void spnDiasValidadeExit();
  void AdrockDBDateTimeEdit4Exit();  // slaughter date
  void cbIMPRIME_RASTREABILIDADEClick(bool marcado);
  void DBCheckDataAbateProducaoClick(bool marcado);
  void AdrockDBRadioGroup2Click(int indice);  // unit: 0 Unidade, 1 Quilos
  void chkModificarTaraClick(bool marcado);
  void DBchkEtiquetaPalletClick(bool marcado);
  void cxDBRdUnidadePalletClick(int indice);  // 0 Caixas, 1 Quilos
  void ckbGeraConsumoAutomaticoOutraOPClick(bool marcado);
  void cmbLinhaProducaoDestinoCloseUp(const QVariant& idLinha);
  void cmbProcessoDestinoCloseUp(const QVariant& idProcesso);
  void habilitaGeraConsumoAutomaticoOutraOP(bool status);
  // F3 in a code edit: clicks that edit's own search button when enabled.
  // False when the field has no search button or it is disabled.
  bool pressionaF3(const QString& field);

  // The template's commands with this editor's own steps.
  bool gravar();  // B_GravaClick: the export-line check first
  bool novo();    // B_NovoClick: the insert marker, save and next item

  // ---- What the view renders -----------------------------------------------------
  const detail::ControlLooks& controls() const { return controls_; }
  // An edit shown read-only (button-face or menu colour) though enabled.
  bool somenteLeitura(const QString& control) const { return somenteLeitura_.contains(control); }
  bool modificarTara() const { return modificarTara_; }
  QString textoDataValidade() const { return textoDataValidade_; }
  // Counts the openings: each one shows the first page (steps 9 and 22).
  int aberturas() const { return aberturas_; }
  bool vDesabilitaTodosCamposParaEdicao() const { return vDesabilitaTodosCamposParaEdicao_; }
  bool vAtivaCadProdutoSuprimento() const { return vAtivaCadProdutoSuprimento_; }

  // ---- Datasets --------------------------------------------------------------------
  db::Dataset Q_Produto;
  db::Dataset Q_Parametros;
  db::Dataset Q_Linha;
  db::Dataset Q_DataAbateLote;
  db::Dataset Q_LinhaProducaoDestino;
  db::Dataset Q_ProcessoDestino;
  db::Dataset Q_Valida_Produto;
  db::Dataset Q_Idioma;

  // The traceability code for a slaughter date (Q_Rastreabilidade) with the
  // item's company, SIF and the order's first slaughter lot.
  QVariant rastreabilidade(const QVariant& dataAbate) const;

 Q_SIGNALS:
  void controlsChanged();
  void focusRequested(const QString& field);

 protected:
  void FormShow() override;
  void FieldExit(const QString& field) override;

 private:
  // ---- Access (ItemEditorForm.cpp) ----
  db::Dataset& item() const { return requireTable(); }
  db::Dataset& cabecalho() const;
  db::Dataset& empresa() const;  // the scheduling screen's Q_Empresa
  bool editando() const { return MainTable() && MainTable()->isEditing(); }
  bool emEdicao() const;   // Edit state (an existing item)
  bool inserindo() const;  // Insert state (a new item)
  // The field as its edit shows it: empty for Null, whatever its type.
  QString texto(const QString& field) const;
  void set(const QString& field, const QVariant& value);
  void limpar(const QStringList& fields);
  QVariant empresaOrdemVenda() const;  // the item's company under FILTRAR_ORDEM_VENDA_LINHA, else 0
  framework::SearchForm& search() const;
  // Focuses field's edit, opens the search and writes a chosen value into
  // the item; true when the person chose one.
  bool pesquisar(const QString& field, const framework::SearchCall& call);
  // A message of kind icon, the focus back on field, the command stopped.
  [[noreturn]] void recusa(ui::MessageIcon icon, const QString& text, const QString& field = {},
                           const QString& title = {});
  void mostra(ui::MessageIcon icon, const QString& text, const QString& field = {});
  void etapa(EtapaEtiquetas qual);
  void look(const QString& control, bool enabled, std::optional<bool> readOnly = std::nullopt);
  void mostraControle(const QString& control, bool visible);
  void changed() { Q_EMIT controlsChanged(); }
  // ---- Link to the items page (ItemEditorItems.cpp) ----
  detail::ItensPage& itens() const;
  bool ordemJaTemItens() const;
  void guardaValoresAnteriores();  // the quantity and registration the item's post compares
  QVariant geraPrioridade() const;
  void abreLote(const QVariant& numeroLote, const QString& operacao);
  QVariant loteDescricao() const;
  QVariant loteId() const;
  void marcaInsercao();
  // ---- Opening (ItemEditorOpening.cpp) ----
  void habilitaTudo(bool enabled);
  void aplicaTravaCadastroProduto();
  void aplicaBloqueioProduzido();
  void reabreProduto();
  void reabreValidaProduto();
  void mostraPedido();
  // ---- Product (ItemEditorProduct.cpp) ----
  void verificaOrigemFamilia();
  void copiaProduto();
  void copiaProdutoNovoItem();
  void copiaProdutoAlterado(bool mudou);
  QVariant ordemVendaUnica() const;
  framework::SearchCall pesquisaProdutoCall(bool umProduto) const;
  void reabreIdiomas(const QVariant& sequencialProduto);
  QVariant idiomaPadrao() const;
  // ---- Orders (ItemEditorOrders.cpp) ----
  void ordemVendaVazia();
  void regraContraMarca();
  bool unidadePermitida() const;
  // ---- Fields (ItemEditorFields.cpp) ----
  void mostraValidade();
  void recalculaRastreabilidade();
  void dataAbateDaProducao();
  void reabreDataAbateLote();
  void preenchePallet(bool forcar);
  QString operacaoLoteAtual() const;

  detail::OrderDetailForm& detalhe_;
  framework::SearchForm* search_;
  detail::ControlLooks controls_;
  QSet<QString> somenteLeitura_;
  QString vOldProduto_;  // the product code on entering its edit; empty for none
  QVariant vOldSequencialPedido_;
  bool vDesabilitaTodosCamposParaEdicao_ = false;
  bool vAtivaCadProdutoSuprimento_ = false;
  QVariant id_endereco_almox_;
  bool modificarTara_ = false;
  QString textoDataValidade_;
  int aberturas_ = 0;
  // What the items page allows of an edited item's sales order.
  std::optional<bool> ordemVendaEditavel_;
};

using TF_ProgramacaoOrdemProducaoDetalheItem = ItemEditorForm;

}  // namespace pcp::editors::item
