#pragma once
// The module's lifetime in one place: what the exports build and tear down.
// The exports themselves only translate between C and this class.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace pcp::module {

class ModuleRuntime {
 public:
  // The one runtime of the loaded library; created on first use.
  static ModuleRuntime& instance();

  // Adopts the host's open connection, named as Qt knows it.
  void dbSync(const QString& connectionName);
  // Creates a new scheduling screen and shows it.
  void showScheduling(bool modal);
  // Frees every module-wide object, closing screens still open.
  void libExit();

  QString connectionName() const { return connectionName_; }

 private:
  ModuleRuntime() = default;
  QString connectionName_;
  QPointer<QWidget> modelessScreen_;
};

}  // namespace pcp::module
