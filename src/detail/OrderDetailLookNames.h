#pragma once
// The names that tie the order detail form to its window: every control,
// page and command the form's rules record a look for, by the object name
// the window gives it. The form and the view name them from this table
// only, so a rename is made here once and a typo fails at once.
//
// Three kinds of names: the window's own parts (widgets and actions the
// detail window builds); the controls of the pages plugged into it, which
// each page's view builds; and virtual names, grid aspects that are no
// widget ("<grid>.<aspect>", see ControlLooks.h) whose grid part is in
// grids:: there. A test asserts that each own part is a widget or an action
// of the real window and that no name is given to two parts.

#include <array>
#include <vector>

#include "detail/DetailPages.h"

namespace pcp::detail::looks {

inline constexpr const char* kWindow = "F_ProgramacaoOrdemProducaoDetalhe";
inline constexpr const char* kPageControl = "PageControl1";
// PageControl1's pages, in DetailPage order.
inline constexpr std::array<const char*, kDetailPageCount> kPages{
    "TabMixCorte", "TabItensProduzir",        "TabMateriaPrima", "TabSobra",           "TabEscalaAbate",
    "tbInsumos",   "tbOutrosInsumosConjunto", "tbFechamento",    "tb_BeneficiamentoEx"};

// The header panel and its editors.
inline constexpr const char* kPanel = "Panel1";
inline constexpr const char* kLinha = "DBEdit6";
inline constexpr const char* kLinhaSearch = "b_linha";
inline constexpr const char* kDescricao = "DBEdit4";
inline constexpr const char* kPrioridade = "DBEdit5";
inline constexpr const char* kPrioridadeCaption = "lblPrioridade";
inline constexpr const char* kProgramacao = "AdrockDBDateTimeEdit1";
inline constexpr const char* kFamilia = "DBEdit1";
inline constexpr const char* kFamiliaSearch = "b_familia";
inline constexpr const char* kOperacao = "cxDBRadioGroup1";
inline constexpr const char* kJustificativa = "DBMemo1";
inline constexpr const char* kJustificativaCaption = "Label13";
inline constexpr const char* kTurnoPanel = "pnlTurnoProducao";
// One tick per production shift, TURNO1..TURNO4.
inline constexpr std::array<const char*, 4> kTurnos{"chkTurno1", "chkTurno2", "chkTurno3", "chkTurno4"};
inline constexpr const char* kLoteAbatePanel = "pnlLoteAbateEtiqueta";
inline constexpr const char* kLoteAbate = "DBCheckBoxObrigatorioLoteAbate";
inline constexpr const char* kRecepcaoPanel = "pnlRecepcaoProdutos";
inline constexpr const char* kRecepcao = "DBEditRecepcaoProdiuto";
inline constexpr const char* kRecepcaoSearch = "b_pesquisarecepcao";

// The window's own tool-bar commands (the host's B_Novo and B_Grava too).
inline constexpr const char* kNovo = "B_Novo";
inline constexpr const char* kGrava = "B_Grava";
inline constexpr const char* kPausar = "B_Pausar";
inline constexpr const char* kFechar = "B_Fechar";
inline constexpr const char* kEncerrarOpTendal = "b_encerrarOpTendal";
inline constexpr const char* kLiberarProgramacao = "B_LiberarProgramacao";

// Controls of the pages, built by each page's view.
inline constexpr const char* kEncerrarFechamento = "b_EncerrarFechamento";
inline constexpr const char* kAddItem = "b_addItem";
inline constexpr const char* kModificaItem = "b_modificaItem";
inline constexpr const char* kExcluiItem = "b_excluiItem";
inline constexpr const char* kAlterarTara = "btnAlterarTara";
inline constexpr const char* kImprimeEtiqueta = "b_imprime_etiqueta";
inline constexpr const char* kAddMateria = "b_addMateria";
inline constexpr const char* kModificaMateria = "b_modificaMateria";
inline constexpr const char* kExcluiMateria = "b_excluiMateria";
inline constexpr const char* kAtualizaMateriaPrima = "B_AtualizaMateriaPrima";
inline constexpr const char* kAtualizaMateriaPrimaPanel = "pnlAtualizaMateriaPrima";
inline constexpr const char* kMateriaPrimaManualBox = "gbMateriaPrimaManual";
inline constexpr const char* kAdicionaMateriaPrimaManual = "btnAdicionaMateriaPrimaManual";
inline constexpr const char* kExcluiMateriaPrimaManual = "btnExcluiMateriaPrimaManual";
inline constexpr const char* kAdicionarInsumo = "b_adicionarInsumo";
inline constexpr const char* kAtualizaInsumos = "b_AtualizaInsumos";
inline constexpr const char* kExcluirInsumo = "b_excluirInsumo";
inline constexpr const char* kAddInsumosProdConjunta = "btnAddInsumosProdConjunta";
inline constexpr const char* kAdicionaSobra = "btnAdicionaSobra";
inline constexpr const char* kAlteraSobra = "btnAlteraSobra";
inline constexpr const char* kExcluiSobra = "btnExcluiSobra";
inline constexpr const char* kEncerramentoInsumosPanel = "pnlEncerramentoInsumos";
inline constexpr const char* kEncerramentoInsumosConjuntaPanel = "pnlEncerramentoInsumosConjunta";
// The closing page's parts.
inline constexpr const char* kConsumoInsumos = "SpeedButton2";
inline constexpr const char* kFechamentoPaginas = "pgcFechamento";
inline constexpr const char* kFechamentoAutomaticoBox = "gbFechamentoAutomatico";
inline constexpr const char* kFechamentoManualBox = "gbFechamentoManual";
inline constexpr const char* kFechamentoSplitter = "splFechamento";
// The mix-cut page's add/remove buttons.
inline constexpr std::array<const char*, 4> kMixCorteButtons{"SpeedButton1", "SpeedButton3", "SpeedButton5",
                                                              "SpeedButton7"};

// Virtual: the Insumos grid's add and remove, no widget of their own.
inline constexpr const char* kInsumosAdiciona = "Insumos.Adiciona";
inline constexpr const char* kInsumosExclui = "Insumos.Exclui";

// The window's own parts, for the check against the window.
inline std::vector<const char*> windowParts() {
  std::vector<const char*> names{
      kWindow, kPageControl, kPanel, kLinha, kLinhaSearch, kDescricao, kPrioridade, kPrioridadeCaption, kProgramacao,
      kFamilia, kFamiliaSearch, kOperacao, kJustificativa, kJustificativaCaption, kTurnoPanel, kLoteAbatePanel,
      kLoteAbate, kRecepcaoPanel, kRecepcao, kRecepcaoSearch, kNovo, kGrava, kPausar, kFechar, kEncerrarOpTendal,
      kLiberarProgramacao};
  names.insert(names.end(), kPages.begin(), kPages.end());
  names.insert(names.end(), kTurnos.begin(), kTurnos.end());
  return names;
}

// The pages' controls: the plugged pages' views build them.
inline std::vector<const char*> pageParts() {
  std::vector<const char*> names{
      kEncerrarFechamento, kAddItem, kModificaItem, kExcluiItem, kAlterarTara, kImprimeEtiqueta, kAddMateria,
      kModificaMateria, kExcluiMateria, kAtualizaMateriaPrima, kAtualizaMateriaPrimaPanel, kMateriaPrimaManualBox,
      kAdicionaMateriaPrimaManual, kExcluiMateriaPrimaManual, kAdicionarInsumo, kAtualizaInsumos, kExcluirInsumo,
      kAddInsumosProdConjunta, kAdicionaSobra, kAlteraSobra, kExcluiSobra, kEncerramentoInsumosPanel,
      kEncerramentoInsumosConjuntaPanel, kConsumoInsumos, kFechamentoPaginas, kFechamentoAutomaticoBox,
      kFechamentoManualBox, kFechamentoSplitter};
  names.insert(names.end(), kMixCorteButtons.begin(), kMixCorteButtons.end());
  return names;
}

// Virtual names as "<grid>.<aspect>": the grid part must name a grid.
inline constexpr std::array<const char*, 2> kVirtual{kInsumosAdiciona, kInsumosExclui};

}  // namespace pcp::detail::looks
