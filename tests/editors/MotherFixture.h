#pragma once
// The scheduling screen's plant with the mother-order form plugged into the
// screen, on a file so that a second planner can work beside the first.
// Orders 700 to 702 are deboning orders of family 100 on Friday 15/03/2024;
// 703 is of the same day on another family, 704 of another day.

#include <functional>
#include <memory>

#include "PluggedFormsFixture.h"
#include "editors/mother/MotherOrderFactory.h"
#include "editors/mother/MotherOrderForm.h"

namespace pcp::test {

inline const QDateTime kSexta(QDate(2024, 3, 15), QTime(0, 0));

class MotherFixture : public PluggedFormsFixture {
 protected:
  MotherFixture() : PluggedFormsFixture(PlantDb::Storage::TempFile) {
    run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, TIPO_PROCESSO) "
                       "VALUES (2, 200, 'Dianteiro', 'D'), (3, 300, 'Miúdos', 'M')"));
    run(QStringLiteral("UPDATE ZELTA_PCP.FAMILIA SET TIPO_PROCESSO = 'D' WHERE ID_FAMILIA = 1"));
    for (qlonglong id : {700, 701, 702, 703}) addOrder(OrderRow::of(id).comProgramacao(kSexta.addSecs(8 * 3600)));
    addOrder(OrderRow::of(704).comProgramacao(kSexta.addDays(1)));
    run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = 2 WHERE ID_TABELA_PCP = 703"));
  }

  void openLine(qlonglong line = kLinhaDesossa) {
    showLineWith(line, [this](scheduling::SchedulingForms& forms) {
      forms.motherOrder = [this](scheduling::SchedulingScreen& s) {
        return editors::mother::createMotherOrder(s, search.get());
      };
    });
    form = static_cast<editors::mother::MotherOrderForm*>(screen->motherOrder());
  }

  void answerSearch(const QVariant& code, QStringList* listed = nullptr, std::function<void()> meanwhile = {}) {
    answerSearchWith(person, *search, code, listed, std::move(meanwhile));
  }

  // Opens the form on a new mother ("Nova OP Mãe"); `whileShown` plays the person.
  void newMother(const std::function<void(editors::mother::MotherOrderForm&)>& whileShown) {
    showForm([this] { return screen->btnOPMaeClick(); }, whileShown);
  }

  // Opens the form on the mother listed as `id` (B_Altera on its row).
  void editMother(qlonglong id, const std::function<void(editors::mother::MotherOrderForm&)>& whileShown) {
    const int row = rowOf(id, true);
    ASSERT_GE(row, 0) << "mother " << id << " is not listed";
    screen->MainTable().moveTo(row);
    showForm([this] { return screen->B_AlteraClick(); }, whileShown);
  }

  void showForm(const std::function<bool()>& command,
                const std::function<void(editors::mother::MotherOrderForm&)>& whileShown) {
    bool shown = false;
    person.answerModal([&](ui::ModalForm&) {
      shown = true;
      whileShown(*form);
      return false;
    });
    EXPECT_TRUE(command());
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

  editors::mother::MotherOrderForm* form = nullptr;
};

}  // namespace pcp::test
