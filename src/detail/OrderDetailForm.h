#pragma once
// The production order detail form (TF_ProgramacaoOrdemProducaoDetalhe,
// F_ProgramacaoOrdemProducaoDetalhe), headless. The scheduling screen opens
// it on its own MainTable row through the detail template's entry
// operations; the header controls edit that very row. This class carries the
// header: its show steps, the enabling by the order's situation, the family,
// line, operation, shift and reception handlers, and the layout of the page
// control. Each page (items, raw material, inputs, closing...) plugs in as an
// OrderDetailPage (detail/OrderDetailPage.h), is told what the form does
// through its hooks and plugs its tool-bar commands into the form's
// registry. The four editors the pages open are created once, through the
// ports of detail/OrderDetailEditors.h.
//
// OrderDetailView renders it: every control's look is in controls(), the
// pages' in pages().

#include <QHash>
#include <QList>
#include <QPair>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "db/Dataset.h"
#include "detail/ControlLooks.h"
#include "detail/DetailPages.h"
#include "detail/OrderDetailEditors.h"
#include "detail/OrderDetailPage.h"
#include "framework/detail/DetailForm.h"
#include "framework/search/SearchCall.h"
#include "scheduling/CostClosing.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::framework {
class SearchForm;
}
namespace pcp::scheduling {
class SchedulingScreen;
}

namespace pcp::detail {

// lblCor: the colour of the order's situation label.
enum class SituacaoCor { Nenhuma, Cinza, Amarelo, Verde };

class OrderDetailForm : public framework::DetailForm, public scheduling::OrderDetailPort {
  Q_OBJECT

 public:
  // search: the single-choice search dialog; null takes the module's shared
  // pesquisaGlobal5(). editors: created here, once, for the form's life.
  explicit OrderDetailForm(scheduling::SchedulingScreen& screen, framework::SearchForm* search = nullptr,
                           const OrderDetailEditors& editors = {}, QObject* parent = nullptr);
  ~OrderDetailForm() override;

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalhe"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // OrderDetailView.cpp

  // ---- The screen's port -----------------------------------------------------
  framework::DetailForm& form() override { return *this; }
  bool isShowing() const override { return mode() != framework::DetailMode::Closed; }
  void setSituacaoAtual(const QString& situacao) override { situacao_atual = situacao; }
  void setOperacaoEnabled(bool enabled) override;

  scheduling::SchedulingScreen& screen() const { return screen_; }

  // ---- Pages (OrderDetailFrame.cpp) -------------------------------------------
  void addPage(std::unique_ptr<OrderDetailPage> page) { pages_.push_back(std::move(page)); }
  // Null while that page is not plugged in.
  OrderDetailPage* page(DetailPage which) const;
  template <class T>
  T* page() const {
    for (const auto& p : pages_) {
      if (auto* found = dynamic_cast<T*>(p.get())) return found;
    }
    return nullptr;
  }
  // Routed to the page that implements them; nothing happens while none is
  // plugged in.
  void atualizaInsumos(bool encerrando);
  void validaDestinoOP(qlonglong idOrdemVenda);
  bool encerrarReabrirOP();  // false when refused or not plugged in
  QVariant sifMateriaPrimaAtual() const;  // Null while not plugged in
  bool editandoSobra() const;             // false while not plugged in
  void informarLoteAbate(qlonglong idOrdemProducao);
  // The form's search dialog for a page's lookup: the chosen value, Null
  // when the person chose none.
  QVariant pesquisa(const framework::SearchCall& call) const;
  // Saves the header for an action that needs it stored first (adding items
  // or raw material, releasing) and puts it back into edit. A failed save
  // throws with the header still in edit and its change pending, so the
  // action does not run. A locked order (released, closed, cancelled) or a
  // read-only display writes nothing and lets the action go on.
  void gravarCabecalho();
  // The person turned to another page.
  void PageControl1Change(DetailPage ativa);
  DetailPage paginaAtiva() const { return paginaAtiva_; }
  EscalaAbateFiltro escalaAbate() const;

  // ---- Commands a page plugs in (tool bar) -------------------------------------
  void registerCommand(const QString& name, std::function<void()> handler);
  // Registered, the form showing and editable, and its look enabled.
  bool commandEnabled(const QString& name) const;
  // Runs the command after checking its enabling again; false when it did not run.
  bool runCommand(const QString& name);

  // ---- Editors (null: the slot is empty) ----------------------------------------
  ItemEditorPort* itemEditor() const { return itemEditor_.get(); }
  MateriaPrimaEditorPort* materiaPrimaEditor() const { return materiaPrimaEditor_.get(); }
  MateriaPrimaManualEditorPort* materiaPrimaManualEditor() const { return materiaPrimaManualEditor_.get(); }
  InsumosEditorPort* insumosEditor() const { return insumosEditor_.get(); }
  // A tare dialog for one call; null while that slot is empty.
  std::unique_ptr<TaraDialogPort> criarDialogoTara() { return taraFactory_ ? taraFactory_(*this) : nullptr; }

  // ---- Working fields (the pages read them) -----------------------------------
  bool habilitadoUE() const { return habilitadoUE_; }
  const QString& sender_insert() const { return sender_insert_; }
  int distribuiProducaoOrdemVenda() const { return distribuiProducaoOrdemVenda_; }
  // The items page sets both while it inserts an item or reads a sales order.
  void setSender_insert(const QString& sender) { sender_insert_ = sender; }
  void setDistribuiProducaoOrdemVenda(int distribui) { distribuiProducaoOrdemVenda_ = distribui; }
  double v_versao_controle_estoque = 0;
  QVariant vFormaEntradaPadrao;
  double vid_linha_producao = 0;
  QString situacao_atual;
  // FecharReabrirOP of the scheduling screen ('F' close, 'R' reopen), until
  // the screen offers it: while empty, B_Fechar stays disabled.
  std::function<void(QChar acao)> FecharReabrirOP;

  // ---- Datasets of the header ---------------------------------------------------
  db::Dataset Q_Linha;
  db::Dataset Q_Parametros;
  db::Dataset Q_ParametroMateriais;
  db::Dataset Q_Status;
  db::Dataset Q_TurnoProducao;  // the shift list of the closing page

  // ---- Rules ---------------------------------------------------------------------
  void VerificaSituacao();
  void VerificaReprocesso();
  void HabilitaBotoes();
  void HabilitaTabMateriaPrima();  // with HabilitaTabEscala and the input pages:
  void HabilitaTabEscala();        // the page layout is one rule over the header
  void ExibeOperacao();
  void ExibeTurnoProducao();
  void AjustaQntdTurnos();
  void AtualizaTurnoItens(qlonglong vOP, int vValor, const QString& vTurno);
  void AtualizaTotalPeso();
  bool verifica_habilitado_ue();

  // ---- Handlers of the header's controls ---------------------------------------
  void b_familiaClick();
  void DBEdit1Exit();  // CODIGO_FAMILIA
  void b_linhaClick();
  void DBEdit6Exit();  // ID_LINHA_PRODUCAO
  // cxDBRadioGroup1: the person picks one of operacoes() (posts at once).
  void selecionarOperacao(int index);
  void cxDBRadioGroup1Exit();
  void AdrockDBDateTimeEdit1Exit();
  void chkTurnoClick(int turno, bool marcado);  // chkTurno1..4
  void DBCheckBoxObrigatorioLoteAbateClick(bool marcado);
  void b_pesquisarecepcaoClick();
  void DBEditRecepcaoProdiutoExit();  // ID_RECEPCAO_PRODUTO
  void B_FecharClick();
  // B_Fechar's action and caption taken again from the screen (at the show
  // and after a cost closing or reopening).
  void takeFecharAcao();
  // Q_Status read again, then every page's onStatus.
  void reopenStatus();

  // The template's commands with this form's enabling (a released or
  // cancelled order saves nothing, whatever the shortcut).
  bool gravar();    // B_GravaClick
  bool novo();      // B_NovoClick, then HabilitaBotoes
  void sair() { B_SairClick(); }

  // ---- What the view renders -----------------------------------------------------
  const ControlLooks& controls() const { return controls_; }
  // A page records its own controls' looks here (announce with controlsChanged).
  ControlLooks& controls() { return controls_; }
  const PageLayout& pages() const { return layout_; }
  // The operation selector's items (caption, value) and the selected one.
  const QList<QPair<QString, QString>>& operacoes() const { return operacoes_; }
  int operacaoSelecionada() const { return operacaoIndex_; }
  SituacaoCor situacaoCor() const { return cor_; }
  // The shifts that exist (ids 1..4), shown as check boxes.
  bool turnoExiste(int turno) const { return turnos_.at(size_t(turno - 1)); }

 Q_SIGNALS:
  // Looks, pages or the operation items changed: render again.
  void controlsChanged();
  // A check failed on this field: its editor takes the focus.
  void focusField(const QString& field);

 protected:
  void FormShow() override;
  void FieldExit(const QString& field) override;
  bool maySave() const override;
  void FormClose() override;

 private:
  // OrderDetailHeader.cpp
  db::Dataset& header() const { return requireTable(); }  // the screen's row the header edits
  bool headerEditing() const;
  QString headerText(const QString& field) const;
  void setHeader(const QString& field, const QVariant& value);
  // A warning (in a box with that title when one is given), focus back on
  // the field, silent abort.
  [[noreturn]] void refuseField(const QString& message, const QString& field, const QString& title = {});
  PageRuleInputs pageInputs() const;
  void applyPageLayout(bool announce = false);
  void applyLoteAbatePanel();
  void applyFamilyEditing();
  void applySituacaoCor();
  void applyReleaseCaption();
  // OrderDetailLooks.cpp
  void applyLineLooks();
  void applyProdutoMateriaPrimaColumns();
  // onLayout for the pages: when the rule's answer changed, or always.
  void notifyLayout(bool always = false);
  void createEditors(const OrderDetailEditors& editors);
  void copyLineSettings(const db::Dataset& header, const QVariantMap& line);
  framework::SearchForm& search() const;
  // Opens the search; a chosen value goes into the header field. True when
  // the person chose one.
  bool searchInto(const framework::SearchCall& call, const QString& field);

  scheduling::SchedulingScreen& screen_;
  framework::SearchForm* search_;
  ControlLooks controls_;
  PageLayout layout_;
  QList<QPair<QString, QString>> operacoes_;
  int operacaoIndex_ = -1;
  SituacaoCor cor_ = SituacaoCor::Nenhuma;
  std::array<bool, 4> turnos_{};
  std::vector<std::unique_ptr<OrderDetailPage>> pages_;
  // Layout hooks wait for the pages' own show step.
  bool pagesShown_ = false;
  std::optional<std::pair<PageLayout, EscalaAbateFiltro>> notifiedLayout_;
  DetailPage paginaAtiva_ = DetailPage::ItensProduzir;
  QHash<QString, std::function<void()>> commands_;
  // Freed first (see the destructor): they edit the pages' datasets.
  std::unique_ptr<ItemEditorPort> itemEditor_;
  std::unique_ptr<MateriaPrimaEditorPort> materiaPrimaEditor_;
  std::unique_ptr<MateriaPrimaManualEditorPort> materiaPrimaManualEditor_;
  std::unique_ptr<InsumosEditorPort> insumosEditor_;
  OrderDetailEditorFactory<TaraDialogPort> taraFactory_;
  bool habilitadoUE_ = false;
  QString sender_insert_;
  int distribuiProducaoOrdemVenda_ = 0;
  // What B_Fechar does, taken from the screen with its caption.
  scheduling::CostClosing fecharAcao_ = scheduling::CostClosing::Fechar;
};

using TF_ProgramacaoOrdemProducaoDetalhe = OrderDetailForm;

}  // namespace pcp::detail
