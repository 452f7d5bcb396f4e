#pragma once
// The scheduling plant with the stand-in forms plugged into the screen, an
// offal line (40, process type "M") and sequences past the orders the tests
// add by hand.

#include <functional>

#include "OrderFormStandIns.h"
#include "SchedulingFixture.h"
#include "db/Query.h"
#include "module/Refusal.h"
#include "plantdb/server/ServerSide.h"

namespace pcp::test {

inline constexpr qlonglong kLinhaMiudos = 40;
inline QDateTime dia(int d) { return QDateTime(QDate(2024, 3, d), QTime(0, 0)); }

class OrderFixture : public SchedulingFixture {
 protected:
  explicit OrderFixture(PlantDb::Storage storage = PlantDb::Storage::Memory) : SchedulingFixture(storage) {
    run("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, TIPO_PROCESSO, "
        "POSSUI_ETAPAS_PRODUCAO) VALUES (40, 'D Miudos', 1, 1, 'M', 1)");
    run("INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (40, 'PLANEJADOR')");
    QSqlDatabase db = plant.database();
    plantdb::setSequenceValue(db, QStringLiteral("ZELTA_PCP__SQ_TABELA_PCP"), 1000);
    plantdb::setSequenceValue(db, QStringLiteral("ZELTA_PCP__SQ_TABELA_PCP_MAE"), 500);
  }

  // The screen on the server day 15/03/2024, with the stand-in forms, on a line.
  scheduling::SchedulingScreen& showWithForms(qlonglong line) {
    showScreen();
    screen->setForms(forms.factories(person));
    showLine(line);
    return *screen;
  }

  // Plays the person in the next form the screen opens: `act` works on the
  // form's row; the form is then saved. A refused save is recorded (the
  // display goes on with the row in edit, as the person would see it) and the
  // form is left without saving.
  struct Display {
    bool refused = false;
    bool stillEditing = false;
  };
  void answerForm(Display& display, std::function<void(db::Dataset&)> act) {
    person.answerModal([&display, act](ui::ModalForm& modal) {
      auto& form = dynamic_cast<framework::DetailForm&>(modal);
      act(*form.MainTable());
      try {
        form.B_GravaClick();
        return true;
      } catch (const module::Refusal&) {
        display.refused = true;
        display.stillEditing = form.MainTable()->isEditing();
        return false;
      }
    });
  }

  // The order's row as the database has it.
  QVariantMap orderRow(qlonglong id) {
    db::Query q(connection, QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"));
    q.bind(QStringLiteral("ID"), id);
    q.exec();
    QVariantMap values;
    if (q.next()) {
      for (const QString& column : q.columnNames()) values.insert(column, q.value(column));
    }
    return values;
  }

  StandInForms forms;
};

}  // namespace pcp::test
