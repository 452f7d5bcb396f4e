#pragma once
// The order copy dialog (TF_ProgramacaoOrdemProducaoCopiar, "Copiar Ordem
// Produção..."), headless. The scheduling screen opens it for one order
// (EdOrdemOrigem shown) or for the ticked processed-products orders it listed
// under key 11 of ZELTA.CLAUSULA_IN (EdOrdemOrigem hidden); the person picks
// the dates, the line, whether the raw material comes along and how many
// copies are made. OK (B_OKClick) checks the request against the plant's
// rules in order, warns about the products that will not be copied and hands
// the copy to ZELTA_PCP.PKG_TABELA_PCP.COPIAR_ORDEM_PRODUCAO in one
// TransactionScope: committed on success, rolled back on any error, which
// then goes on to the caller's command guard (the error box) with the dialog
// still open and every value as typed.
//
// The dialog only ever sees order numbers: key 11 is filled by the screen
// from order rows, never from mother rows.

#include <QCoreApplication>
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "db/Connection.h"
#include "module/Interaction.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::framework {
class SearchForm;
}

namespace pcp::copy {

// What the dialog reads from the scheduling screen when it is created.
struct CopySettings {
  QVariant idLinhaProducao;             // the line of the screen's current order
  QVariant dataProducaoIgualProgram;    // DATA_PRODUCAO_IGUAL_PROGRAM of that order
  bool estoqueOnLine = false;           // v_estoque_on_line
  QVariant diasLimiteProdRetroativa;    // Q_Parametros
  QVariant usaOrdemProducaoGenerica;    // Q_Parametros
};

// The controls the dialog may move the focus to.
namespace controls {
inline const QString kEdOrdemOrigem = QStringLiteral("EdOrdemOrigem");
inline const QString kEdLinhaProducao = QStringLiteral("EdLinhaProducao");
inline const QString kCbxCopiarMateriaPrima = QStringLiteral("cbxCopiarMateriaPrima");
}  // namespace controls

class CopyDialog : public QObject, public ui::ModalForm, public scheduling::CopyDialogPort {
  Q_OBJECT

 public:
  // search: the single-choice search dialog; null takes the module's shared one.
  CopyDialog(db::Connection connection, ui::Interaction& interaction, CopySettings settings,
             framework::SearchForm* search = nullptr);
  ~CopyDialog() override;

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoCopiar"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // CopyDialogView.cpp

  // ---- CopyDialogPort ----
  void setOrdemOrigem(qlonglong idTabelaPcp) override;
  void setOrigemVisible(bool visible) override { origemVisible_ = visible; }
  void setDescricaoOrdem(const QString& descricao) override { descricaoOrdem_ = descricao; }
  // FormShow, then the dialog modally; true when it made the copy.
  bool exec() override;

  // ---- Handlers ----
  void FormShow();            // the defaults: raw material copied, the user's line
  void b_ordemClick();        // also F3 in EdOrdemOrigem
  void EdOrdemOrigemExit();   // the order's description
  void b_linhaClick();        // also F3 in EdLinhaProducao
  // The line's check; false when the line is unknown (the field is cleared,
  // focused and the message shown).
  bool EdLinhaProducaoExit();
  void AdrockDateTimeEdit3Exit();  // leaving the programme date
  // OK: every check, then the copy. True when the copy was made and the
  // dialog closes with OK; false when a check stopped it (its message was
  // shown). A database error of the copy is thrown, after the rollback.
  bool B_OKClick();
  bool isAccepted() const { return accepted_; }

  // ---- Controls (the view writes what the person types) ----
  const std::optional<qlonglong>& ordemOrigem() const { return ordemOrigem_; }  // EdOrdemOrigem
  void setOrdemOrigemValue(std::optional<qlonglong> id) { ordemOrigem_ = id; }
  bool origemVisible() const { return origemVisible_; }
  const QString& descricaoOrdem() const { return descricaoOrdem_; }  // lbDescricaoOrdem
  QDate dataProducao() const { return dataProducao_; }               // AdrockDateTimeEdit1
  void setDataProducao(const QDate& d) { dataProducao_ = d; }
  QDate dataAbate() const { return dataAbate_; }                     // AdrockDateTimeEdit2
  void setDataAbate(const QDate& d) { dataAbate_ = d; }
  QDate dataProgramacao() const { return dataProgramacao_; }         // AdrockDateTimeEdit3
  void setDataProgramacao(const QDate& d) { dataProgramacao_ = d; }
  QDate dataEtiqueta() const { return dataEtiqueta_; }               // dedtDataEtiqueta
  void setDataEtiqueta(const QDate& d) { dataEtiqueta_ = d; }
  const std::optional<qlonglong>& linha() const { return linha_; }   // EdLinhaProducao
  void setLinha(std::optional<qlonglong> id) { linha_ = id; }
  const QString& descricaoLinha() const { return descricaoLinha_; }  // lbDescricaoLinha
  bool copiarMateriaPrima() const { return copiarMateriaPrima_; }
  void setCopiarMateriaPrima(bool on) { copiarMateriaPrima_ = on; }
  bool maisDeUmaCopia() const { return maisDeUmaCopia_; }            // chkCopiarMaisDeUmaOP
  void setMaisDeUmaCopia(bool on) { maisDeUmaCopia_ = on; }
  int quantidade() const { return quantidade_; }                     // edtQuantidade, at least 1
  void setQuantidade(int n) { quantidade_ = n < 1 ? 1 : n; }

  // ---- Enabling and focus ----
  bool vDataProducaoIgualDataProgram() const { return vDataProducaoIgualDataProgram_; }
  bool dataProducaoEnabled() const { return !vDataProducaoIgualDataProgram_; }
  bool quantidadeVisible() const { return maisDeUmaCopia_; }
  // The control a handler moved the focus to (the view follows it).
  const QString& focusedControl() const { return focusedControl_; }

 Q_SIGNALS:
  // Values, enabling or focus changed by a handler: the view shows them again.
  void changed();

 private:
  Q_DISABLE_COPY(CopyDialog)

  framework::SearchForm& search() const;
  void focus(const QString& control);
  void setDataProducaoIgualProgram(const QVariant& value);
  qlonglong origemDaCopia() const;
  QStringList listedOrders() const;
  bool checkDates();
  bool checkOrigins();
  bool confirmProductsLeftOut();
  void copy();

  db::Connection connection_;
  ui::Interaction& interaction_;
  CopySettings settings_;
  framework::SearchForm* search_;

  std::optional<qlonglong> ordemOrigem_;
  bool origemVisible_ = true;
  QString descricaoOrdem_;
  QDate dataProducao_, dataAbate_, dataProgramacao_, dataEtiqueta_;
  std::optional<qlonglong> linha_;
  QString descricaoLinha_;
  bool copiarMateriaPrima_ = true;
  bool maisDeUmaCopia_ = false;
  int quantidade_ = 1;
  bool vDataProducaoIgualDataProgram_ = false;
  QString focusedControl_;
  bool accepted_ = false;
};

using TF_ProgramacaoOrdemProducaoCopiar = CopyDialog;

}  // namespace pcp::copy
