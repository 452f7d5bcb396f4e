#pragma once
// The names that tie the scheduling screen to its window: every control,
// page and command the screen's rules speak of, by the object name the
// window gives it. The view names its widgets and actions from this table
// only, and a test asserts that each name is a widget or an action of the
// real window, so a rename is made here once and a typo fails at once.

#include <array>
#include <vector>

#include "scheduling/SchedulingScreen.h"

namespace pcp::scheduling::looks {

inline constexpr const char* kWindow = "F_ProgramacaoOrdemProducao";
inline constexpr const char* kPageControl = "PageControl1";
// PageControl1's pages, in SchedulingTab order.
inline constexpr std::array<const char*, kSchedulingTabCount> kTabs{"TabGenerica", "TabProgramada",
                                                                    "TabIndustrializados", "TabProducaoEncomenda"};
// The screen's own tool-bar commands, in SchedulingCommand order.
inline constexpr std::array<const char*, kSchedulingCommandCount> kCommands{
    "b_copiar", "btnOPMae", "B_Encerrar", "B_Insumos", "b_fechar", "SpeedButton1", "btnLiberarOP"};
inline constexpr const char* kLocaliza = "Localiza1";  // F9 in the context menu
inline constexpr const char* kLine = "DBLookupComboBox1";
// The situation filter, "A", "C" and "P".
inline constexpr std::array<const char*, 3> kSituations{"RadioButton1", "RadioButton2", "RadioButton3"};
inline constexpr const char* kGenericGrid = "cxGrid1DBTableView1";
inline constexpr const char* kDataBase = "cxDatePeriodo";
inline constexpr const char* kPlanner = "DBPlanner2";
inline constexpr const char* kPlannerZoom = "zoomPlanejador";
inline constexpr const char* kPlannerLegend = "legendaPlanejador";
inline constexpr const char* kDataInicio = "edtDataInicio";
inline constexpr const char* kDataFinal = "edtDataFinal";
inline constexpr const char* kSelectAll = "b_SelecionarTodos";
inline constexpr const char* kUnselectAll = "b_DesmarcarTodos";
inline constexpr const char* kProcessedGrid = "cxGrid2DBBandedTableView1";
// The customer-order tab: PageControl2, its pages and grids in
// CustomerOrderPage order, and its commands.
inline constexpr const char* kCustomerPageControl = "PageControl2";
inline constexpr std::array<const char*, kCustomerOrderPageCount> kCustomerTabs{"TabPEAProgramar", "TabPEEmProducao",
                                                                                "TabPELiberarExpedicao"};
inline constexpr std::array<const char*, kCustomerOrderPageCount> kCustomerGrids{
    "cxGridPEAProgramarDBTV", "cxGridPEEmProducaoDBTV", "cxGridPELiberarExpedicaoDBTV"};
inline constexpr const char* kProgramarEncomenda = "btnProgramarEncomenda";
inline constexpr const char* kLiberarExpedicao = "btnLiberarExpedicao";
inline constexpr const char* kMarcarTodos = "btnPELiberarExpedicaoMarcarTodos";
inline constexpr const char* kDesmarcarTodos = "btnPELiberarExpedicaoDesmarcarTodos";
inline constexpr const char* kInverterMarcacao = "btnPELiberarExpedicaoInverterMarcacao";

// Every name above, for the check against the window.
inline std::vector<const char*> all() {
  std::vector<const char*> names{kWindow,      kPageControl,   kLocaliza,  kLine,      kGenericGrid,
                                 kDataBase,    kPlanner,       kPlannerZoom, kPlannerLegend, kDataInicio,
                                 kDataFinal,   kSelectAll,     kUnselectAll, kProcessedGrid};
  names.insert(names.end(), {kCustomerPageControl, kProgramarEncomenda, kLiberarExpedicao, kMarcarTodos,
                             kDesmarcarTodos, kInverterMarcacao});
  names.insert(names.end(), kCustomerTabs.begin(), kCustomerTabs.end());
  names.insert(names.end(), kCustomerGrids.begin(), kCustomerGrids.end());
  names.insert(names.end(), kTabs.begin(), kTabs.end());
  names.insert(names.end(), kCommands.begin(), kCommands.end());
  names.insert(names.end(), kSituations.begin(), kSituations.end());
  return names;
}

}  // namespace pcp::scheduling::looks
