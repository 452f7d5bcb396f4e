#include "module/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>
#include <stdexcept>

namespace pcp::module {

namespace {

// The compiled translations, embedded as resources (see CMakeLists.txt).
QString translationResource(Language language) {
  switch (language) {
    case Language::Spanish: return QStringLiteral(":/i18n/pcp_programacao_es.qm");
    case Language::English: return QStringLiteral(":/i18n/pcp_programacao_en.qm");
    case Language::Portuguese: break;
  }
  return {};
}

}  // namespace

Language languageFromParameter(const QString& value) {
  bool isNumber = false;
  const int number = value.trimmed().toInt(&isNumber);
  if (!isNumber || number < int(Language::Portuguese) || number > int(Language::English)) {
    return Language::Portuguese;
  }
  return Language(number);
}

LanguageDispatcher::LanguageDispatcher() = default;

LanguageDispatcher::~LanguageDispatcher() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void LanguageDispatcher::setActiveLanguage(Language language) {
  if (language == active_) return;
  std::unique_ptr<QTranslator> next;
  const QString resource = translationResource(language);
  if (!resource.isEmpty()) {
    next = std::make_unique<QTranslator>();
    if (!next->load(resource)) {
      throw std::runtime_error("cannot load the module's translation " + resource.toStdString());
    }
    QCoreApplication::installTranslator(next.get());
  }
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_ = std::move(next);
  active_ = language;
}

}  // namespace pcp::module
