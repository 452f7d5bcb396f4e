#pragma once
// The scheduling screen's own tool-bar commands: each one's look (shown,
// enabled, caption), what later screens plug in for them to run, and the
// cost-closing action "&Fechar" takes for the
// current order, with its caption rendered from that action. State and rules
// only: the screen says when they change and asks here what may run.

#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>

#include "db/Connection.h"
#include "scheduling/CostClosing.h"

namespace pcp::scheduling {

enum class SchedulingCommand { Copiar, OPMae, Encerrar, Insumos, Fechar, GerarConsumo, LiberarOP };
inline constexpr int kSchedulingCommandCount = 7;

struct CommandLook {
  bool visible = true;
  bool enabled = true;
  QString caption;
};

// What the cost-closing rule looks at: the current row when it is an order.
struct CostClosingInputs {
  bool hasOrder = false;
  qlonglong order = 0;                   // ID_TABELA_PCP
  bool fechada = false;                  // DATA_FECHAMENTO set
  bool permiteFecharElaboracao = false;  // PERMITE_FECHAR_OP_ELABORACAO of the line
};

class SchedulingCommands {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::SchedulingCommands)

 public:
  const CommandLook& look(SchedulingCommand c) const { return looks_[size_t(c)]; }
  CommandLook& look(SchedulingCommand c) { return looks_[size_t(c)]; }

  // What a command runs, plugged in by a later screen.
  void setHandler(SchedulingCommand c, std::function<void()> handler) { handlers_[size_t(c)] = std::move(handler); }
  bool hasHandler(SchedulingCommand c) const { return bool(handlers_[size_t(c)]); }
  void runHandler(SchedulingCommand c) const { handlers_[size_t(c)](); }

  // GERAR_CONSUMO_TEORICO as read at the show: "&Gerar Consumo"'s own enabling.
  void setGerarConsumoConfigured(bool configured) { gerarConsumoConfigured_ = configured; }
  bool gerarConsumoConfigured() const { return gerarConsumoConfigured_; }

  // setarCaptionBotaoFechar: the action "&Fechar" takes for the order (whole
  // or partial closing, or reopening), and its caption rendered from it.
  void setarCaptionBotaoFechar(const db::Connection& connection, const CostClosingInputs& in);
  CostClosing costClosing() const { return costClosing_; }
  // The caption of an action in the language now active.
  static QString costClosingCaption(CostClosing action);

 private:
  std::array<CommandLook, kSchedulingCommandCount> looks_{};
  std::array<std::function<void()>, kSchedulingCommandCount> handlers_{};
  bool gerarConsumoConfigured_ = false;
  CostClosing costClosing_ = CostClosing::Fechar;
};

}  // namespace pcp::scheduling
