#pragma once
// The filter dialog's rules: the criteria rows the person edits, and Filtro,
// which turns them into a condition of a screen query, tries it on a scratch
// query and only then rewrites and reopens the screen's dataset.
//
//   TF_FiltroGlobal2 filter(interaction);
//   filter.setCriterios(remembered);          // the browse form's last criteria
//   if (filter.Filtro(mainTable)) remembered = filter.criterios();

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "framework/filter/FilterCondition.h"
#include "module/Interaction.h"

namespace pcp::db {
class Dataset;
}

namespace pcp::framework {

inline const QString kMsgDataInvalida = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
inline const QString kMsgErroCriterio = QStringLiteral("Erro no Critério de Seleção!");

class TF_FiltroGlobal2 : public ui::ModalForm {
 public:
  explicit TF_FiltroGlobal2(ui::Interaction& interaction);

  QString formName() const override { return QStringLiteral("TF_FiltroGlobal2"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // FiltroGlobal2View.cpp

  // Shows the dialog for the dataset and, when the person confirms criteria
  // that work, rewrites its condition and reopens it. Returns OK.
  bool Filtro(db::Dataset& table);
  bool ok() const { return ok_; }

  // ---- The criteria rows (Q_Criterio) --------------------------------------
  const QList<Criterio>& criterios() const { return criterios_; }
  void setCriterios(const QList<Criterio>& criterios) { criterios_ = criterios; }
  // A new row at the end: connector "E", operator "IGUAL", the first field.
  int addCriterio();
  void removeCriterio(int row);
  void setConector(int row, const QString& conector);
  void setCampo(int row, const QString& campo);
  // "NULO" clears both values; anything but "ENTRE" clears the second.
  void setOperador(int row, const QString& operador);
  // Ignored while the value is not editable for the row's operator.
  void setValor1(int row, const QString& valor);
  void setValor2(int row, const QString& valor);
  bool valor1Editavel(int row) const;  // every operator but "NULO"
  bool valor2Editavel(int row) const;  // only "ENTRE"

  // The fields of the dataset being filtered, offered in the field list.
  QStringList campos() const;
  QString campoDefault() const { return campoDefault_; }

 private:
  Criterio& row(int index);
  void collectFields(const db::Dataset& table);
  bool dryRun(const db::Dataset& table, const QStringList& queryLines, const FilterCondition& condition) const;
  void apply(db::Dataset& table, const QString& sql, const QVariantMap& binds);

  ui::Interaction& interaction_;
  QList<Criterio> criterios_;
  QList<FilterField> fields_;
  QString campoDefault_;
  bool ok_ = false;
};

// The filter builder as the browse template runs it: the dialog starts from
// criteria and, when the person confirms a set that works, criteria becomes
// that set and the answer is true.
bool runFilterDialog(ui::Interaction& interaction, db::Dataset& table, QList<Criterio>& criteria);

}  // namespace pcp::framework
