#pragma once
// How each named control of a headless form should look: shown or hidden,
// enabled or not, its caption and hint. The form decides; the view finds
// its widgets by object name and renders what is recorded here. Controls of
// pages that are built later are recorded the same way, so a rule that
// enables "b_addItem" already holds when that button arrives.
//
// Grids are recorded under one vocabulary, "<grid>.<aspect>", <grid> being
// the grid's object name (the names are in GridNames below); the pages'
// views apply it with applyGridLooks (detail/GridLooksView.h):
//   <grid>.Editavel             enabled: the person may edit cells
//   <grid>.TurnosEditaveis      enabled: the shift columns take ticks
//   <grid>.BandaTurnos          visible: the shift band (its columns) shows
//   <grid>.TURNO1..TURNO4       visible: that shift's column shows
//   <grid>.AgrupadoPorProcesso  visible: group-by box shown, rows grouped by
//                               their process, fully expanded
//   <grid>.<COLUMN>             visible: the column of that field shows
// Column names are the fields' (upper case); aspects are capitalised words.
// A command that opens an editor whose slot is empty is unavailable: no
// rule can enable it again (setUnavailable).

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <stdexcept>

namespace pcp::detail {

struct ControlLook {
  bool visible = true;
  bool enabled = true;
  QString caption{};  // empty: the control keeps its own
  QString hint{};
};

class ControlLooks {
 public:
  // The look of a recorded control. A name nobody recorded is a typo or a
  // rename that would otherwise pass as "shown and enabled": it answers that
  // default but is logged once per name, and throws UnknownControl while
  // setUnknownNamesThrow(true) is on (test support switches it on).
  const ControlLook& operator[](const QString& name) const {
    auto it = looks_.constFind(name);
    if (it != looks_.cend()) return *it;
    return unknownControl(name);
  }
  ControlLook& look(const QString& name) { return looks_[name]; }
  bool isEnabled(const QString& name) const { return (*this)[name].enabled; }
  bool isVisible(const QString& name) const { return (*this)[name].visible; }

  void setEnabled(const QString& name, bool enabled) { looks_[name].enabled = enabled && !unavailable_.contains(name); }
  void setEnabled(const QStringList& names, bool enabled) {
    for (const QString& name : names) setEnabled(name, enabled);
  }
  void setVisible(const QString& name, bool visible) { looks_[name].visible = visible; }
  void setVisible(const QStringList& names, bool visible) {
    for (const QString& name : names) setVisible(name, visible);
  }
  void setCaption(const QString& name, const QString& caption, const QString& hint = {}) {
    ControlLook& l = looks_[name];
    l.caption = caption;
    if (!hint.isEmpty()) l.hint = hint;
  }

  // Disabled for good, whatever a rule records later.
  void setUnavailable(const QStringList& names) {
    for (const QString& name : names) {
      unavailable_.insert(name);
      looks_[name].enabled = false;
    }
  }

  QStringList names() const { return looks_.keys(); }
  bool isRecorded(const QString& name) const { return looks_.contains(name); }

  class UnknownControl : public std::logic_error {
   public:
    explicit UnknownControl(const QString& name)
        : std::logic_error("control look asked for an unrecorded name: " + name.toStdString()) {}
  };
  static void setUnknownNamesThrow(bool enabled) { throwOnUnknown() = enabled; }

 private:
  static bool& throwOnUnknown() {
    static bool enabled = false;
    return enabled;
  }
  static const ControlLook& unknownControl(const QString& name) {
    static const ControlLook kDefault;
    static QSet<QString> logged;
    if (throwOnUnknown()) throw UnknownControl(name);
    if (!logged.contains(name)) {
      logged.insert(name);
      qWarning("Control look asked for a name no rule recorded: %s", qPrintable(name));
    }
    return kDefault;
  }

  QHash<QString, ControlLook> looks_;
  QSet<QString> unavailable_;
};

// The grids of the detail form's pages and the look names over them.
namespace grids {
inline const QString kItens = QStringLiteral("cxGrid1");
inline const QString kMateriaPrima = QStringLiteral("cxGrid3");
inline const QString kSobras = QStringLiteral("grdSobras");
inline const QString kMateriaPrimaManual = QStringLiteral("MateriaPrimaManual");
inline const QString kInsumos = QStringLiteral("Insumos");
inline const QString kInsumosConjunto = QStringLiteral("InsumosConjunto");
inline const QString kEncerramentoAutomatico = QStringLiteral("EncerramentoAutomatico");
inline const QString kEncerramentoManual = QStringLiteral("EncerramentoManual");
inline const QString kMPConsumida = QStringLiteral("MPConsumida");
// Every grid above, for the check of the look names over them.
inline QStringList all() {
  return {kItens, kMateriaPrima, kSobras, kMateriaPrimaManual, kInsumos, kInsumosConjunto, kEncerramentoAutomatico,
          kEncerramentoManual, kMPConsumida};
}

inline QString editavel(const QString& grid) { return grid + QStringLiteral(".Editavel"); }
inline QString turnosEditaveis(const QString& grid) { return grid + QStringLiteral(".TurnosEditaveis"); }
inline QString bandaTurnos(const QString& grid) { return grid + QStringLiteral(".BandaTurnos"); }
inline QString agrupadoPorProcesso(const QString& grid) { return grid + QStringLiteral(".AgrupadoPorProcesso"); }
inline QString column(const QString& grid, const QString& field) { return grid + QLatin1Char('.') + field; }
}  // namespace grids

}  // namespace pcp::detail
