#pragma once
// Qt's own texts (dialog buttons, calendar, print dialog) in the session's
// language. Header-only: the host, which never links the module, loads the
// same translation for its login before the module is loaded.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

namespace pcp::module {

// Qt's translation for a language code (1 Portuguese, 2 Spanish); English and
// anything else need none.
inline QString qtTranslationName(int language) {
  if (language == 1) return QStringLiteral("qtbase_pt_BR");
  if (language == 2) return QStringLiteral("qtbase_es");
  return {};
}

// Loaded, not installed; null for English or when Qt's translations are not
// installed (logged: a cosmetic loss that must not stop anything).
inline std::unique_ptr<QTranslator> loadQtTranslation(int language) {
  const QString name = qtTranslationName(language);
  if (name.isEmpty()) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(name, folder)) {
    qWarning("Qt's translation %s is not in %s: Qt's own dialogs stay in English", qPrintable(name), qPrintable(folder));
    return nullptr;
  }
  return translator;
}

}  // namespace pcp::module
