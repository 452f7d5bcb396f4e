#pragma once
// The scheduling screen's plant with orders worth copying: deboning order 700
// on line 10 (Picanha and Alcatra, raw material and an input), order 701 with
// Caixa twice, and the copy dialog plugged into the screen. The person
// answers the dialog's searches through a search form of the test's own.

#include <memory>

#include "PluggedFormsFixture.h"
#include "copy/CopyDialog.h"
#include "copy/CopyDialogFactory.h"
#include "module/ExceptionHandler.h"

namespace pcp::test {

inline constexpr qlonglong kOrdemDesossa = 700;
inline constexpr qlonglong kOrdemCaixaRepetida = 701;

// The error box, as a test sees it: the raw texts it was given.
class RecordingErrorBox : public module::ExceptionHandler {
 public:
  void handleException(const QString& text) noexcept override { texts << text; }
  QStringList texts;
};

class CopyFixture : public PluggedFormsFixture {
 protected:
  CopyFixture() {
    for (const char* sql : {
             "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO) VALUES ('M1', 'Picanha', 'P'), "
             "('M2', 'Alcatra', 'P'), ('M4', 'Caixa', 'E')",
             "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO, ORIGEM) VALUES (1, 'Cortes', 'P')",
             "INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA) VALUES (1, 1)",
             "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, "
             "SEQUENCIAL_LINHA, ID_GRUPO) VALUES (101, '101', 'Picanha', 'M1', 1, 1), "
             "(102, '102', 'Alcatra', 'M2', 1, 1), (104, '104', 'Caixa', 'M4', 1, 1)",
         }) {
      run(QString::fromUtf8(sql));
    }
    addOrder(OrderRow::of(kOrdemDesossa).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    addOrder(OrderRow::of(kOrdemCaixaRepetida).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    addItem(kOrdemDesossa, 101);
    addItem(kOrdemDesossa, 102);
    addItem(kOrdemCaixaRepetida, 101);
    addItem(kOrdemCaixaRepetida, 104);
    addItem(kOrdemCaixaRepetida, 104);
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_TABELA_PCP, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
                       "QUANTIDADE) VALUES (700, 1, 101, 12)"));
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
                       "CODIGO_MATERIAL, CONSUMO_PREVISTO) VALUES (700, 101, 'M4', 3)"));
  }

  void addItem(qlonglong order, qlonglong product) {
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
                       "QUANTIDADE_PRODUZIR) VALUES (:OP, 1, :PRODUTO, 10)"),
        {{"OP", order}, {"PRODUTO", product}});
  }

  // Shows the screen on a line with the real copy dialog plugged in.
  void openLine(qlonglong line = kLinhaDesossa) {
    showLineWith(line, [this](scheduling::SchedulingForms& forms) {
      forms.copyDialog = [this](scheduling::SchedulingScreen& s) { return copy::createCopyDialog(s, search.get()); };
    });
  }

  // A dialog of its own on the deboning line, as the screen would create it.
  std::unique_ptr<copy::CopyDialog> dialogFor(qlonglong origem, copy::CopySettings settings = {}) {
    if (settings.idLinhaProducao.isNull()) settings.idLinhaProducao = kLinhaDesossa;
    auto dialog = std::make_unique<copy::CopyDialog>(connection, person, std::move(settings), search.get());
    dialog->setOrdemOrigem(origem);
    dialog->setOrigemVisible(true);
    dialog->FormShow();
    return dialog;
  }

  qlonglong copies() {
    return value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP > 701")).toLongLong();
  }

};

}  // namespace pcp::test
