#pragma once
// The production scheduling screen (TF_ProgramacaoOrdemProducao), headless:
// the lines the user may work with, the orders of the selected line on the
// generic, planner and processed-products tabs, the ticked orders and the
// enabling of every command. SchedulingView renders it.
//
// Rows of MainTable are orders or mother orders (TABELA_MAE = 1); the two
// kinds share number ranges, so rows are keyed by (TABELA_MAE, ID_TABELA_PCP)
// and a mother row is never ticked, moved or saved as an order.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <array>
#include <functional>
#include <memory>

#include "db/Dataset.h"
#include "framework/browse/BrowseForm.h"
#include "scheduling/CostClosing.h"
#include "scheduling/CustomerOrderProduction.h"
#include "scheduling/OrderClosing.h"
#include "scheduling/OrderCommands.h"
#include "scheduling/OrderSaveRules.h"
#include "scheduling/OrderSheet.h"
#include "scheduling/SchedulingCommands.h"
#include "scheduling/SchedulingPorts.h"
#include "scheduling/PlannerLayout.h"
#include "scheduling/ReleaseSelection.h"

namespace pcp::scheduling {

// PageControl1's tabs.
enum class SchedulingTab { Genericas, Programadas, Industrializados, ProducaoEncomenda };
inline constexpr int kSchedulingTabCount = 4;

// Which of the four shift columns the plant has registered (index 0 is shift 1).
std::array<bool, 4> registeredShifts(const db::Connection& connection);

class SchedulingScreen : public framework::BrowseForm {
  Q_OBJECT

 public:
  SchedulingScreen(db::Connection connection, ui::Interaction& interaction, QObject* parent = nullptr);
  ~SchedulingScreen() override;

  db::Dataset& Q_Empresa() { return linhas_; }
  db::Dataset& Q_Parametros() { return parametros_; }
  db::Dataset& Q_Funcionario() { return funcionario_; }
  // The mother order being created or edited (cached updates, applied and
  // committed after every post).
  db::Dataset& Q_TabelaMae() { return tabelaMae_; }

  // ---- The forms the screen opens on its rows ----
  // The runtime (or a test) plugs them in before the first command. The
  // detail and mother-order forms are created on first use and kept for the
  // screen's life; the copy dialog is created for each copy.
  void setForms(SchedulingForms forms);
  // Null when no factory was plugged in.
  OrderDetailPort* orderDetail();
  MotherOrderPort* motherOrder();
  // The forms and dialogs plugged in.
  const SchedulingForms& forms() const;
  // The closing routines (Encerrar, Fechar, Insumos) on MainTable's rows.
  OrderClosing& closing() { return *closing_; }
  // A command's caption as the closing routines' button (btnFechar).
  CaptionSink commandCaption(SchedulingCommand c);

  // FormShow: the template's show, then the lines, parameters, tabs, dates
  // and the first locate.
  void FormShow();

  // ---- Filters: each one reloads the orders (B_LocalizaClick) ----
  // DBLookupComboBox1CloseUp: the line chosen; its company's parameters are
  // read again. A line the user may not work with is refused.
  void selecionarLinha(qlonglong idLinhaProducao);
  // RadioButton1..3: "A", "C" or "P".
  void selecionarSituacao(const QString& situacao);
  void setDataBase(const QDate& date);  // cxDatePeriodo
  void setPeriodo(const QDate& inicio, const QDate& fim);  // edtDataInicio, edtDataFinal
  // PageControl1Change: the person picks a visible tab.
  void selecionarAba(SchedulingTab tab);

  QString situacaoFiltro() const { return situacao_; }
  QDate dataBase() const { return dataBase_; }
  QDate dataInicio() const { return dataInicio_; }
  QDate dataFinal() const { return dataFinal_; }
  bool hasLine() const { return linhas_.isOpen() && !linhas_.isEmpty(); }
  qlonglong selectedLine() const;
  QString tipoProcessoLinha() const;  // TIPO_PROCESSO of the selected line

  SchedulingTab activeTab() const { return activeTab_; }
  bool isTabVisible(SchedulingTab tab) const { return tabVisible_[size_t(tab)]; }

  // ---- Commands ----
  const CommandLook& command(SchedulingCommand c) const { return commands_.look(c); }
  // setarCaptionBotaoFechar: the cost-closing command's action for the
  // current order, and its caption rendered from it.
  void setarCaptionBotaoFechar();
  CostClosing costClosing() const { return commands_.costClosing(); }
  // The caption of a cost-closing action in the language now active.
  static QString costClosingCaption(CostClosing action);
  // Whether a command may run now: it is shown and enabled, the current row
  // is an order where it needs one, and the permissions allow it. Every
  // command of the screen asks this first, so no shortcut gets round it.
  bool mayRun(SchedulingCommand c);
  // The closing, inputs, cost-closing, consumption and release commands run
  // what later screens plug in here. A command with nothing plugged in stays
  // disabled rather than looking available and doing nothing; once plugged
  // in, its enabling is the screen's rule unchanged. Copiar and N&ova OP Mãe
  // open their forms (setForms) and are disabled likewise without them.
  void setCommandHandler(SchedulingCommand c, std::function<void()> handler);
  // Runs a command's handler when it may run. False when it did not run.
  bool runCommand(SchedulingCommand c);
  // Whether what the command runs is plugged in.
  bool isPluggedIn(SchedulingCommand c) const;
  // What "Imprime" prints: the current order's sheet, never a column
  // listing; disabled without a current order and on a mother row.
  OrderSheet& orderSheet() { return orderSheet_; }

  // ---- Customer-order production (the "Produção por encomenda" tab) ----
  CustomerOrderProduction& customerOrders() { return customerOrders_; }
  // btnProgramarEncomendaClick on the selected line.
  void btnProgramarEncomendaClick();

  // ---- Processed-products grid ----
  bool isShiftColumnVisible(int turno) const { return shiftColumns_.at(size_t(turno - 1)); }  // 1..4
  bool isShiftBandVisible() const { return shiftBand_; }
  void AjustaQntdTurnos();
  // The entry/exit and shift ticks of the current order may change: it is an
  // order without a closing date.
  bool shiftAndFlowEditable() const;
  // Ticking or unticking one row: selection only, nothing is written.
  // A mother row cannot be ticked (false, nothing changes).
  bool marcarLinha(int row, bool marcado);
  void SelecionarOP(int vSituacao);  // 1 tick all orders, 0 untick all
  void InverterSelecaoOP();
  const ReleaseSelection& selecao() const { return selection_; }
  bool isMotherRow(int row) const;
  bool isMotherRow() const { return isMotherRow(MainTable().currentRow()); }

  // ---- Planner ----
  void ReposicionarCalendario();
  const PlannerStart& plannerStart() const { return plannerStart_; }
  bool plannerSourceActive() const { return plannerSourceActive_; }
  // Counts the opens of MainTable, so a view rebuilds its planner only when
  // the orders were read again.
  int ordersLoaded() const { return ordersLoaded_; }
  // DBPlanner2ItemMove: reschedules the order of `row` to `inicio` through
  // the whole save (checks, UPD_MainTable, commit). False for a mother row;
  // a refusing check or a failed write changes nothing and goes on to the
  // caller's command guard.
  bool moverOrdem(int row, const QDateTime& inicio);
  // The orders (ID_TABELA_PCP of order rows, never mother rows) of the items
  // selected on the planner, in the order they were selected, as the view
  // reports them at every selection change. Forgotten when the orders are
  // read again.
  void setPlannerSelection(const QList<qlonglong>& orders) { plannerSelection_ = orders; }
  // The orders selected on the planner, last selected last.
  const QList<qlonglong>& plannerSelection() const { return plannerSelection_; }
  // The look of a row on the planner and in the grids.
  RowLook rowLook(int row) const;

  // The captions in the language now active.
  void retranslate();

  // AtualizaGrid: reopens the orders and comes back to the current one.
  void AtualizaGrid();

  // ---- Orders and mother orders (B_Novo, B_Altera, B_Exclui are the
  // template's commands) ----
  // b_copiarClick: the copy dialog for the order selected on the planner,
  // the ticked processed-products orders or the current order.
  bool b_copiarClick();
  // btnOPMaeClick: a new mother order on the mother-order form.
  bool btnOPMaeClick();

  // The checks and derived values of every save of an order row.
  const OrderSaveRules& saveRules() const { return saveRules_; }

  // ---- Working fields (later forms read them through the screen) ----
  // The configuration's estoque_on_line, read at every show.
  bool v_estoque_on_line() const { return v_estoque_on_line_; }
  // The orders were changed by a command since the show.
  bool alterou_tabela() const { return alterou_tabela_; }
  // The person confirmed a stop reason in the last entry/exit change.
  bool AceitaMotivo() const { return AceitaMotivo_; }
  // vAbrindoQuery: the orders are being read again by the locate; planner
  // selections meanwhile are not the person's.
  bool vAbrindoQuery() const { return vAbrindoQuery_; }

 Q_SIGNALS:
  // Tabs, captions, visible columns or the planner position changed.
  void screenChanged();

 protected:
  void onLocaliza() override;
  void adjustCommands() override;
  void onNovo() override;
  void onAltera() override;
  void onExclui() override;
  void onPrint() override;

 private:
  // The translated parts of the texts calcFields composes for every row.
  struct RowTexts {
    QString opMae, op, processo, possui;
    // A data value in the session's language, looked up once per open: a
    // translation lookup per row costs more than the rest of the row.
    const QString& shown(const QString& value);
    QHash<QString, QString> shownValues;
  };
  void translateRowTexts();
  void declareMainTable();
  void readParameters();
  void bindMainTable();
  void openMainTable();
  void applyLineType();
  void setTabVisible(SchedulingTab tab, bool visible);
  void setActiveTab(SchedulingTab tab);
  void setSelecionado(int row, bool value);
  QString releaseCaption(int row) const;
  void afterScroll();
  void disableUnplugged();
  CommandLook& look(SchedulingCommand c) { return commands_.look(c); }

  // SchedulingScreenSaves.cpp: defaults, checks and the write of a posted row.
  void declareOrderRules();
  void MainTableAfterInsert(db::Dataset& orders);
  void MainTableBeforePost(db::Dataset& orders);
  void MainTableAfterPost(db::Dataset& orders);
  void Q_TabelaMaeAfterInsert(db::Dataset& mae);
  // Applies and commits a posted row unless `form`'s save holds it
  // (DetailForm::writesRow); `written` runs after the write, inside its
  // transaction.
  void writePosted(db::Dataset& dataset, const framework::DetailForm* form,
                   const std::function<void()>& written = {});
  bool detailShowing() const;
  void fillHistorySituation(db::Dataset& orders);


  db::Dataset linhas_;
  db::Dataset parametros_;
  db::Dataset funcionario_;
  QString situacao_ = QStringLiteral("A");
  QDate dataBase_;
  QDate dataInicio_;
  QDate dataFinal_;
  SchedulingTab activeTab_ = SchedulingTab::Programadas;
  bool v_estoque_on_line_ = false;
  bool alterou_tabela_ = false;
  bool AceitaMotivo_ = false;
  std::array<bool, kSchedulingTabCount> tabVisible_{true, true, true, false};
  SchedulingCommands commands_;
  bool vAbrindoQuery_ = false;
  std::array<bool, 4> shiftColumns_{};
  bool shiftBand_ = false;
  bool plannerSourceActive_ = false;
  PlannerStart plannerStart_;
  int ordersLoaded_ = 0;
  RowTexts rowTexts_;
  ReleaseSelection selection_;
  db::Dataset tabelaMae_;
  QList<qlonglong> plannerSelection_;
  // A change kept in memory only (a tick in the processed-products grid, the
  // situation read back after a save): no check runs and nothing is written.
  bool memoryOnlyEdit_ = false;
  OrderSaveRules saveRules_;
  OrderSheet orderSheet_;
  CustomerOrderProduction customerOrders_;
  // Last: the forms it owns go before the datasets they work on.
  OrderCommands orderCommands_;
  std::unique_ptr<OrderClosing> closing_;
};

using TF_ProgramacaoOrdemProducao = SchedulingScreen;

}  // namespace pcp::scheduling
