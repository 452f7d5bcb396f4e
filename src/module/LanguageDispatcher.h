#pragma once
// Switches every translated text of the module between its three languages.
// Portuguese is the language of the source texts; Spanish and English come
// from translation files compiled into the module. Installing or removing a
// translator makes Qt send QEvent::LanguageChange to every widget, and each
// view retranslates its captions on it (see ErrorBoxView for the pattern);
// headless code translates when it builds a text, so it follows at once.
// Beside the module's translator sits one of Qt's own (qtbase_<lang>.qm from
// Qt's translations folder) for the buttons and dialogs Qt words itself
// (message box buttons, calendar, print dialog): Portuguese and Spanish; for
// English Qt needs none. Missing, it is logged and Qt's texts stay English.

#include <QString>
#include <memory>

class QTranslator;

namespace pcp::module {

enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

// The language a LANGUAGE parameter names: "1", "2" or "3"; Portuguese for
// anything else (missing, empty, not a number, out of range).
Language languageFromParameter(const QString& value);

class LanguageDispatcher {
 public:
  LanguageDispatcher();   // Portuguese: installs Qt's Portuguese texts
  ~LanguageDispatcher();  // removes its translators: the module's texts go back to Portuguese
  LanguageDispatcher(const LanguageDispatcher&) = delete;
  LanguageDispatcher& operator=(const LanguageDispatcher&) = delete;

  Language activeLanguage() const { return active_; }
  // Throws std::runtime_error when a translation built into the module
  // cannot be loaded.
  void setActiveLanguage(Language language);

 private:
  Language active_ = Language::Portuguese;
  std::unique_ptr<QTranslator> translator_;    // the module's texts; none for Portuguese
  std::unique_ptr<QTranslator> qtTranslator_;  // Qt's own texts; none for English
};

}  // namespace pcp::module
