/*
 * Loads the module's and Qt's translators for a language and swaps them into the application,
 * installing the new pair before removing the old. It keeps ownership of the installed pair.
 */
#include "module/LanguageDispatcher.h"

#include "module/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <stdexcept>

namespace pcp::module {

namespace {

// The compiled translations, embedded as resources (see CMakeLists.txt).
QString translationResource(Language language) {
  switch (language) {
    case Language::Spanish: return QStringLiteral(":/i18n/pcp_programacao_es.qm");
    case Language::English: return QStringLiteral(":/i18n/pcp_programacao_en.qm");
    // Portuguese has no file, because the source texts are already Portuguese.
    case Language::Portuguese: break;
  }
  return {};
}

std::unique_ptr<QTranslator> loadQtTranslation(Language language) {
  return module::loadQtTranslation(static_cast<int>(language));
}

void removeTranslator(const std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace

Language languageFromParameter(const QString& value) {
  bool isNumber = false;
  const int number = value.trimmed().toInt(&isNumber);
  // Example: " 2 " trims to 2 and gives Spanish; "0", "4" or "x" give Portuguese.
  if (!isNumber || number < int(Language::Portuguese) || number > int(Language::English)) {
    return Language::Portuguese;
  }
  return Language(number);
}

// active_ is declared before qtTranslator_, so it already holds Portuguese when this initializer
// runs.
LanguageDispatcher::LanguageDispatcher() : qtTranslator_(loadQtTranslation(active_)) {
  if (qtTranslator_) QCoreApplication::installTranslator(qtTranslator_.get());
}

LanguageDispatcher::~LanguageDispatcher() {
  removeTranslator(translator_);
  removeTranslator(qtTranslator_);
}

void LanguageDispatcher::setActiveLanguage(Language language) {
  // For the same language nothing is reinstalled and no LanguageChange is sent.
  if (language == active_) return;
  std::unique_ptr<QTranslator> next;
  const QString resource = translationResource(language);
  if (!resource.isEmpty()) {
    next = std::make_unique<QTranslator>();
    if (!next->load(resource)) {
      // Thrown before anything is installed, so the old translators stay active.
      throw std::runtime_error("cannot load the module's translation " + resource.toStdString());
    }
  }
  std::unique_ptr<QTranslator> nextQt = loadQtTranslation(language);
  // Install the new pair before removing the old: no moment falls back to
  // the source texts.
  if (next) QCoreApplication::installTranslator(next.get());
  if (nextQt) QCoreApplication::installTranslator(nextQt.get());
  removeTranslator(translator_);
  removeTranslator(qtTranslator_);
  // The unique_ptrs take over the new pair and delete the old translators, which are already
  // removed.
  translator_ = std::move(next);
  qtTranslator_ = std::move(nextQt);
  active_ = language;
}

}  // namespace pcp::module
