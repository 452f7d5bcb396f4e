#pragma once
// How each named control of a headless form should look: shown or hidden,
// enabled or not, its caption and hint. The form decides; the view finds
// its widgets by object name and renders what is recorded here. Controls of
// pages that are built later are recorded the same way, so a rule that
// enables "b_addItem" already holds when that button arrives.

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

  void setEnabled(const QString& name, bool enabled) { looks_[name].enabled = enabled; }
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
};

}  // namespace pcp::detail
