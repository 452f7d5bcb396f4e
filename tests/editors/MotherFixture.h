#pragma once
// The scheduling screen's plant with the mother-order form plugged into the
// screen, on a file so that a second planner can work beside the first.
// Orders 700 to 702 are deboning orders of family 100 on Friday 15/03/2024;
// 703 is of the same day on another family, 704 of another day.

#include <functional>
#include <memory>

#include "SchedulingFixture.h"
#include "editors/mother/MotherOrderFactory.h"
#include "editors/mother/MotherOrderForm.h"
#include "framework/search/SearchForm.h"

namespace pcp::test {

inline const QDateTime kSexta(QDate(2024, 3, 15), QTime(0, 0));

class MotherFixture : public SchedulingFixture {
 protected:
  MotherFixture() : SchedulingFixture(PlantDb::Storage::TempFile) {
    run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, TIPO_PROCESSO) "
                       "VALUES (2, 200, 'Dianteiro', 'D'), (3, 300, 'Miúdos', 'M')"));
    run(QStringLiteral("UPDATE ZELTA_PCP.FAMILIA SET TIPO_PROCESSO = 'D' WHERE ID_FAMILIA = 1"));
    for (qlonglong id : {700, 701, 702, 703}) addOrder(OrderRow::of(id).comProgramacao(kSexta.addSecs(8 * 3600)));
    addOrder(OrderRow::of(704).comProgramacao(kSexta.addDays(1)));
    run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = 2 WHERE ID_TABELA_PCP = 703"));
  }

  ~MotherFixture() override {
    screen.reset();
    search.reset();
  }

  void openLine(qlonglong line = kLinhaDesossa) {
    showScreen();
    showLine(line);
    search = std::make_unique<framework::SearchForm>(person, connection);
    scheduling::SchedulingForms forms;
    forms.motherOrder = [this](scheduling::SchedulingScreen& s) {
      return editors::mother::createMotherOrder(s, search.get());
    };
    screen->setForms(std::move(forms));
    form = static_cast<editors::mother::MotherOrderForm*>(screen->motherOrder());
  }

  // The next search lists its rows' first column into `listed` (when given)
  // and answers with the row whose first column is `code` (none: cancels).
  void answerSearch(const QVariant& code, QStringList* listed = nullptr, std::function<void()> meanwhile = {}) {
    person.answerModal([this, code, listed, meanwhile](ui::ModalForm&) {
      db::Dataset* rows = search->rows();
      if (listed && rows) {
        for (int row = 0; row < rows->recordCount(); ++row) *listed << rows->value(row, 0).toString();
      }
      if (meanwhile) meanwhile();
      const int row = rows && !code.isNull() ? rows->findRow({rows->field(0).name}, {code}) : -1;
      if (row < 0) return false;
      search->setCurrentRow(row);
      search->B_OKClick();
      return search->isAccepted();
    });
  }

  // Opens the form on a new mother ("Nova OP Mãe"); `whileShown` plays the person.
  void newMother(const std::function<void(editors::mother::MotherOrderForm&)>& whileShown) {
    bool shown = false;
    person.answerModal([&](ui::ModalForm&) {
      shown = true;
      whileShown(*form);
      return false;
    });
    EXPECT_TRUE(screen->btnOPMaeClick());
    EXPECT_TRUE(shown);
  }

  // Opens the form on the mother listed as `id` (B_Altera on its row).
  void editMother(qlonglong id, const std::function<void(editors::mother::MotherOrderForm&)>& whileShown) {
    const int row = rowOf(id, true);
    ASSERT_GE(row, 0) << "mother " << id << " is not listed";
    screen->MainTable().moveTo(row);
    bool shown = false;
    person.answerModal([&](ui::ModalForm&) {
      shown = true;
      whileShown(*form);
      return false;
    });
    EXPECT_TRUE(screen->B_AlteraClick());
    EXPECT_TRUE(shown);
  }

  QVariant motherOf(qlonglong order) {
    return value(QStringLiteral("SELECT ID_TABELA_PCP_MAE FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"),
                 {{"ID", order}});
  }

  // The mother row on the form: family and day typed as the person would.
  static void chooseFamilyAndDay(editors::mother::MotherOrderForm& f, qlonglong codigoFamilia, const QDateTime& day) {
    db::Dataset& mae = *f.MainTable();
    mae.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), codigoFamilia);
    f.edtFamiliaExit();
    mae.setFieldValue(QStringLiteral("DATA_PROGRAMACAO"), day);
  }

  std::unique_ptr<framework::SearchForm> search;
  editors::mother::MotherOrderForm* form = nullptr;
};

}  // namespace pcp::test
