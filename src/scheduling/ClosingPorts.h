#pragma once
// The dialogs the closing commands open, as the scheduling screen and the
// order detail form's closing page see them. They live in the editors layer;
// the runtime (or a test) plugs their factories into SchedulingForms. Every
// dialog is created for one call and released after it.

#include <QDate>
#include <QString>

namespace pcp::db {
class Dataset;
}

namespace pcp::scheduling {

// TF_ProgramacaoOrdemProducaoDetalheEncerramento: asks for the closing date.
class ClosingDateDialogPort {
 public:
  virtual ~ClosingDateDialogPort() = default;
  virtual void setDataEncerramento(const QDate& date) = 0;  // edtDataEncerramento, preset by the caller
  virtual void setDataEnabled(bool enabled) = 0;           // whether the person may change it
  // Shows the dialog modally; vConfirma (a date was confirmed).
  virtual bool exec() = 0;
  virtual QDate dataEncerramento() const = 0;
};

// TF_ProgramacaoOrdemProducaoInsumosSemEstoque: the inputs a cost closing
// would leave without stock.
class InputsWithoutStockDialogPort {
 public:
  virtual ~InputsWithoutStockDialogPort() = default;
  // Reads Q_InsumosSemEstoque (the work table the closing package filled for
  // that order, inside the closing's transaction) and keeps the rows read;
  // true when there are any.
  virtual bool VerificaInsumosSemEstoque(qlonglong idTabelaPcp) = 0;
  // Shows the rows read modally (also after the closing was rolled back).
  virtual void exec() = 0;
};

// TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao: a user proves his
// identity with his database password before an action he approves.
class ApprovalDialogPort {
 public:
  virtual ~ApprovalDialogPort() = default;
  // Shows the dialog modally; the result is Conectou.
  virtual bool exec() = 0;
  virtual bool Conectou() const = 0;
  // Edit1: the user whose credentials were accepted (upper case).
  virtual QString usuario() const = 0;
};

// TF_ConsumoInsumosOrdemProducao's ExibeConsumoDentroOP: shows and edits the
// input consumption of an order modally.
class ConsumptionListPort {
 public:
  virtual ~ConsumptionListPort() = default;
  virtual void ExibeConsumoDentroOP(qlonglong idTabelaPcp, qlonglong idLinhaProducao, qlonglong idEncerramento,
                                    const QDate& dataInicial, const QDate& dataFinal) = 0;
};

// What the partial closing dialog works on: the order detail form's closing
// page implements it.
class PartialClosingHost {
 public:
  virtual ~PartialClosingHost() = default;
  // The header's ID_TABELA_PCP.
  virtual qlonglong idTabelaPcp() const = 0;
  // The order's partial closings, newest first (the dialog's list).
  virtual db::Dataset& Q_Encerramento() = 0;
  // Reopens Q_Encerramento for the order.
  virtual void reabrirEncerramentos() = 0;
  // Records a partial closing of type tipo ('E' or 'F') on data.
  virtual void inserirEncerramentoParcial(const QString& tipo, const QDate& data) = 0;
  // Closes production on data (a final closing takes the dialog's date), or
  // reactivates a closed order; false when refused.
  virtual bool encerrarReabrirOP(const QDate& data) = 0;
  // Recalculates the order's inputs and reopens them.
  virtual void atualizaInsumos(bool encerrando) = 0;
  // Deletes the current row of Q_Encerramento and applies the deletion (the
  // page's before-delete checks run first and may refuse).
  virtual void excluirEncerramentoAtual() = 0;
};

// TF_ProgramacaoOrdemProducaoDetalheEncerrar.
class PartialClosingDialogPort {
 public:
  virtual ~PartialClosingDialogPort() = default;
  // Shows the dialog modally; its effects are the host calls it makes.
  virtual void exec() = 0;
};

}  // namespace pcp::scheduling
