#pragma once
// How each named control of a headless form should look: shown or hidden,
// enabled or not, its caption and hint. The form decides; the view finds
// its widgets by object name and renders what is recorded here. Controls of
// pages that are built later are recorded the same way, so a rule that
// enables "b_addItem" already holds when that button arrives.

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace pcp::detail {

struct ControlLook {
  bool visible = true;
  bool enabled = true;
  QString caption{};  // empty: the control keeps its own
  QString hint{};
};

class ControlLooks {
 public:
  // The look of a control; a control never named yet is shown and enabled.
  const ControlLook& operator[](const QString& name) const {
    static const ControlLook kDefault;
    auto it = looks_.constFind(name);
    return it == looks_.cend() ? kDefault : *it;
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

 private:
  QHash<QString, ControlLook> looks_;
};

}  // namespace pcp::detail
