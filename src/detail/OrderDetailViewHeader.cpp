// The header panel of the order detail dialog (Panel1): its editors, texts,
// operation choice, shift and slaughter-lot boxes and the reception order.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <array>

#include "detail/OrderDetailLookNames.h"
#include "detail/OrderDetailView.h"

namespace pcp::detail {

// Lays the header out on a five-column grid in rows 0 to 9. Each bound editor or text is
// registered through addFieldEditor or addFieldText so refreshField can reach it. The constructor
// later finds the panel by its object name.
void OrderDetailView::buildHeader() {
  auto* panel = new QWidget(contentArea());
  panel->setObjectName(looks::kPanel);
  auto* grid = new QGridLayout(panel);
  // Caption labels start with no text; retranslate fills them by the name registered here, and the
  // buddy table below also uses it.
  auto caption = [this](const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    captions_.insert(QLatin1String(name), label);
    return label;
  };
  auto button = [](const char* name, const QString& text) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
  };

  grid->addWidget(caption("lblOrdem"), 0, 0);
  grid->addWidget(addFieldText(QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DBText4")), 0, 1);
  grid->addWidget(caption("lblAbertura"), 0, 2);
  grid->addWidget(addFieldText(QStringLiteral("DATA_ABERTURA"), QStringLiteral("DBText6")), 0, 3);
  // Kept so renderLooks can colour the situation text from situacaoCor().
  situacao_ = addFieldText(QStringLiteral("SITUACAO_TABELA_PCP"), QStringLiteral("DBText7"));
  grid->addWidget(situacao_, 0, 4);

  grid->addWidget(caption("lblLinha"), 1, 0);
  grid->addWidget(addFieldEditor(QStringLiteral("ID_LINHA_PRODUCAO"), looks::kLinha), 1, 1);
  auto* linha = button(looks::kLinhaSearch, QStringLiteral("..."));
  connect(linha, &QToolButton::clicked, this, [this] { run([this] { form_.b_linhaClick(); }); });
  grid->addWidget(linha, 1, 2);
  grid->addWidget(addFieldText(QStringLiteral("DESCRICAO_LINHA"), QStringLiteral("DBText8")), 1, 3, 1, 2);

  grid->addWidget(caption("lblDescricao"), 2, 0);
  grid->addWidget(addFieldEditor(QStringLiteral("DESCRICAO"), looks::kDescricao), 2, 1, 1, 4);
  grid->addWidget(caption(looks::kPrioridadeCaption), 3, 0);
  grid->addWidget(addFieldEditor(QStringLiteral("PRIORIDADE"), looks::kPrioridade), 3, 1);
  grid->addWidget(caption("lblProgramacao"), 3, 2);
  grid->addWidget(addFieldEditor(QStringLiteral("DATA_PROGRAMACAO"), looks::kProgramacao), 3, 3);

  grid->addWidget(caption("lblFamilia"), 4, 0);
  grid->addWidget(addFieldEditor(QStringLiteral("CODIGO_FAMILIA"), looks::kFamilia), 4, 1);
  auto* familia = button(looks::kFamiliaSearch, QStringLiteral("..."));
  connect(familia, &QToolButton::clicked, this, [this] { run([this] { form_.b_familiaClick(); }); });
  grid->addWidget(familia, 4, 2);
  grid->addWidget(addFieldText(QStringLiteral("DESCRICAO_FAMILIA"), QStringLiteral("DBText1")), 4, 3, 1, 2);

  // Starts with an empty layout; renderOperacoes adds one radio button per operation.
  operacaoBox_ = new QWidget;
  operacaoBox_->setObjectName(looks::kOperacao);
  new QHBoxLayout(operacaoBox_);
  operacao_ = new QButtonGroup(this);
  // The id is the button's index in form_.operacoes(). The selection is stored first, so
  // OPERACAO's exit check sees the new choice.
  connect(operacao_, &QButtonGroup::idClicked, this, [this](int index) {
    run([this, index] {
      form_.selecionarOperacao(index);
      form_.runFieldExit(QStringLiteral("OPERACAO"));
    });
  });
  grid->addWidget(caption("lblOperacao"), 5, 0);
  grid->addWidget(operacaoBox_, 5, 1, 1, 4);

  grid->addWidget(caption(looks::kJustificativaCaption), 6, 0);
  // The justification is a multi-line editor, which addFieldEditor cannot create, so it is
  // registered by hand with the same field property, map entry and exit binding.
  justificativa_ = new QPlainTextEdit;
  justificativa_->setObjectName(looks::kJustificativa);
  justificativa_->setProperty(kFieldProperty, QStringLiteral("JUSTIFICATIVA_REPROCESSO"));
  justificativa_->setMaximumHeight(48);
  editors_.insert(QStringLiteral("JUSTIFICATIVA_REPROCESSO"), justificativa_);
  bindFieldExit(justificativa_, QStringLiteral("JUSTIFICATIVA_REPROCESSO"));
  grid->addWidget(justificativa_, 6, 1, 1, 4);

  auto* turnos = new QWidget;
  turnos->setObjectName(looks::kTurnoPanel);
  auto* turnosLayout = new QHBoxLayout(turnos);
  turnosLayout->addWidget(caption("lblTurno"));
  for (int i = 0; i < 4; ++i) {
    auto* box = new QCheckBox;
    box->setObjectName(looks::kTurnos[size_t(i)]);
    // Box i reports shift i + 1, the numbering chkTurnoClick and the TURNO1 to TURNO4 fields use.
    connect(box, &QCheckBox::clicked, this, [this, i](bool marcado) { run([this, i, marcado] { form_.chkTurnoClick(i + 1, marcado); }); });
    turnos_[size_t(i)] = box;
    turnosLayout->addWidget(box);
  }
  grid->addWidget(turnos, 7, 0, 1, 3);

  auto* lote = new QWidget;
  lote->setObjectName(looks::kLoteAbatePanel);
  loteAbate_ = new QCheckBox(lote);
  loteAbate_->setObjectName(looks::kLoteAbate);
  (new QHBoxLayout(lote))->addWidget(loteAbate_);
  connect(loteAbate_, &QCheckBox::clicked, this,
          [this](bool marcado) { run([this, marcado] { form_.DBCheckBoxObrigatorioLoteAbateClick(marcado); }); });
  grid->addWidget(lote, 7, 3, 1, 2);

  auto* recepcao = new QWidget;
  recepcao->setObjectName(looks::kRecepcaoPanel);
  auto* recepcaoLayout = new QHBoxLayout(recepcao);
  recepcaoLayout->addWidget(caption("lblRecepcao"));
  recepcaoLayout->addWidget(addFieldEditor(QStringLiteral("ID_RECEPCAO_PRODUTO"), looks::kRecepcao));
  auto* pesquisa = button(looks::kRecepcaoSearch, QStringLiteral("..."));
  connect(pesquisa, &QToolButton::clicked, this, [this] { run([this] { form_.b_pesquisarecepcaoClick(); }); });
  recepcaoLayout->addWidget(pesquisa);
  // The supplier name is shown beside the reception order and refreshed like any other header
  // text.
  recepcaoLayout->addWidget(addFieldText(QStringLiteral("NOME_FORNECEDOR"), QStringLiteral("DBTextRecepcaoProdutos")));
  grid->addWidget(recepcao, 8, 0, 1, 5);

  grid->addWidget(caption("lblEncerramento"), 9, 0);
  // The closing labels are filled from Q_Status by refreshFields, not from the header, so they are
  // kept outside texts_.
  encerramento_ = new QLabel;
  encerramento_->setObjectName(QStringLiteral("dbtEncerramento"));
  grid->addWidget(encerramento_, 9, 1);
  grid->addWidget(caption("lblFechamento"), 9, 2);
  fechamento_ = new QLabel;
  fechamento_->setObjectName(QStringLiteral("dbtFechamento"));
  grid->addWidget(fechamento_, 9, 3);
  usuarioFechamento_ = new QLabel;
  usuarioFechamento_->setObjectName(QStringLiteral("dbtUserFechamento"));
  grid->addWidget(usuarioFechamento_, 9, 4);

  // A refused entry names its field by the caption beside it.
  const std::array<std::pair<const char*, const char*>, 7> kBuddies{{
      {"lblLinha", "ID_LINHA_PRODUCAO"},
      {"lblDescricao", "DESCRICAO"},
      {looks::kPrioridadeCaption, "PRIORIDADE"},
      {"lblProgramacao", "DATA_PROGRAMACAO"},
      {"lblFamilia", "CODIGO_FAMILIA"},
      {looks::kJustificativaCaption, "JUSTIFICATIVA_REPROCESSO"},
      {"lblRecepcao", "ID_RECEPCAO_PRODUTO"},
  }};
  // Every field named here has an editor created above; editorOf upper-cases the name before the
  // lookup.
  for (const auto& [label, field] : kBuddies) captions_.value(QLatin1String(label))->setBuddy(editorOf(QLatin1String(field)));

  for (QWidget* editor : {editorOf(QStringLiteral("CODIGO_FAMILIA")), editorOf(QStringLiteral("ID_LINHA_PRODUCAO")),
                          editorOf(QStringLiteral("ID_RECEPCAO_PRODUTO"))}) {
    // Only these three editors get the view's event filter, for the F3 search and for writing
    // their text on focus-out.
    editor->installEventFilter(this);
  }
  // The family editor is the field the template treats as first in the tab order.
  setFirstTabField(editorOf(QStringLiteral("CODIGO_FAMILIA")));
}

}  // namespace pcp::detail
