/*
 * Checks how the module picks and applies its language. A parameter text selects Portuguese,
 * Spanish or English, with Portuguese as the fallback. A LanguageDispatcher sets the active
 * language, and once the posted LanguageChange events are delivered, open windows such as the
 * error box retranslate their captions. The data module takes the language from the host's session
 * rows when it adopts a connection. Qt's own texts follow the dispatcher and revert when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "module/ErrorBox.h"
#include "module/ErrorBoxView.h"
#include "module/LanguageDispatcher.h"
#include "module/LibraryDataModule.h"
#include "SessionRows.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::module {
namespace {

// Only 1, 2 and 3 name a language, and surrounding spaces are ignored. Anything else gives
// Portuguese, including empty text, zero, four and a fraction.
TEST(Language, ParameterNamesOneOfThreeLanguagesElsePortuguese) {
  const struct {
    const char* value;
    Language language;
  } cases[] = {
      {"1", Language::Portuguese}, {"2", Language::Spanish}, {"3", Language::English}, {" 3 ", Language::English},
      {"abc", Language::Portuguese}, {"", Language::Portuguese}, {"0", Language::Portuguese},
      {"4", Language::Portuguese}, {"2.5", Language::Portuguese},
  };
  for (const auto& c : cases) EXPECT_EQ(languageFromParameter(QString::fromUtf8(c.value)), c.language) << c.value;
}

// The error box's window, to read captions that follow the language.
class ErrorBoxCaptions {
 public:
  // Members are built in declaration order, so person_ and box_ exist before the view is built
  // over the box with no parent.
  ErrorBoxCaptions() : view_(box_, nullptr) {}
  QString title() const { return view_.windowTitle(); }
  // Captions are found by object name; findChild returns null if that name is missing from the
  // form.
  QString copyItem() const { return view_.findChild<QAction*>(QStringLiteral("Copiarinformaestcnicas1"))->text(); }
  QString okButton() const { return view_.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->text(); }

 private:
  pcp::test::ScriptedInteraction person_;
  ErrorBox box_{[] { return db::Connection(); }, person_};
  ErrorBoxView view_;
};

// Language changes arrive as posted events. Delivering only those makes windows retranslate before
// the captions are read, without running an event loop.
void deliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

TEST(Language, OpenFormsRetranslateWhenTheLanguageChanges) {
  ErrorBoxCaptions captions;
  LanguageDispatcher dispatcher;
  const struct {
    Language language;
    const char* title;
    const char* copyItem;
    const char* okButton;
  } steps[] = {
      {Language::English, "Message", "Copy technical information", "&OK"},
      {Language::Spanish, "Mensaje", "Copiar información técnica", "&Aceptar"},
      {Language::Portuguese, "Mensagem", "Copiar informações técnicas", "&OK"},
  };
  // The steps end on Portuguese after two other languages, so every step must really change the
  // captions, including the Spanish OK button's own wording.
  for (const auto& step : steps) {
    dispatcher.setActiveLanguage(step.language);
    deliverLanguageChange();
    EXPECT_EQ(dispatcher.activeLanguage(), step.language);
    EXPECT_EQ(captions.title(), QString::fromUtf8(step.title));
    EXPECT_EQ(captions.copyItem(), QString::fromUtf8(step.copyItem));
    EXPECT_EQ(captions.okButton(), QString::fromUtf8(step.okButton));
  }
}

TEST(Language, ReleasingTheDispatcherTakesTheModulesTextsBackToPortuguese) {
  ErrorBoxCaptions captions;
  {
    LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(Language::English);
    deliverLanguageChange();
    ASSERT_EQ(captions.title(), QStringLiteral("Message"));
  }
  // Even after the dispatcher is gone, its posted change must be delivered before the captions
  // return to Portuguese.
  deliverLanguageChange();
  EXPECT_EQ(captions.title(), QStringLiteral("Mensagem"));
}

TEST(Language, TheHostsLanguageParameterSetsTheActiveLanguage) {
  const struct {
    const char* name;
    std::optional<QString> row;  // no row at all when empty
    Language language;
  } cases[] = {
      {"English", QStringLiteral("3"), Language::English},
      {"Spanish", QStringLiteral("2"), Language::Spanish},
      {"not a number", QStringLiteral("abc"), Language::Portuguese},
      {"empty", QString(), Language::Portuguese},
      {"missing", std::nullopt, Language::Portuguese},
  };
  pcp::test::PlantDb plant;
  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  ErrorBoxCaptions captions;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryDataModule dataModule;
    // Start from another language, so that the parameter must change it.
    dataModule.languageDispatcher().setActiveLanguage(c.language == Language::Spanish ? Language::English
                                                                                     : Language::Spanish);
    // The missing case inserts no row; the empty case inserts a row whose value is empty. Both use
    // position 1.
    if (c.row) test::insertSessionRow(connection, QStringLiteral("*BDE*LANGUAGE"), *c.row, 1);
    // Adoption takes and deletes the session rows, so each case's row is gone before the next case
    // inserts its own.
    dataModule.adoptHostConnection(plant.connectionName());
    deliverLanguageChange();
    EXPECT_EQ(dataModule.languageDispatcher().activeLanguage(), c.language);
    const QString expected = c.language == Language::English ? QStringLiteral("Copy technical information")
                             : c.language == Language::Spanish ? QStringLiteral("Copiar información técnica")
                                                               : QStringLiteral("Copiar informações técnicas");
    EXPECT_EQ(captions.copyItem(), expected);
  }
}

// Qt words its own buttons and dialogs (message box buttons, calendar, print
// dialog); they follow the session's language beside the module's texts.
TEST(Language, QtsOwnTextsFollowTheLanguageAndGoWithTheDispatcher) {
  // Qt's button texts live in the QPlatformTheme context. Without an installed translation, the
  // source text comes back unchanged.
  const auto qtButton = [](const char* text) { return QCoreApplication::translate("QPlatformTheme", text); };
  const auto qtClose = [&] { return qtButton("Close"); };
  ASSERT_EQ(qtClose(), QStringLiteral("Close")) << "no Qt translation before the module's";
  {
    LanguageDispatcher dispatcher;
    // A new dispatcher installs Portuguese at once, before any setActiveLanguage.
    EXPECT_EQ(qtButton("Cancel"), QStringLiteral("Cancelar")) << "Portuguese from the start";
    const struct {
      Language language;
      const char* close;
    } steps[] = {
        {Language::Spanish, "Cerrar"}, {Language::English, "Close"}, {Language::Portuguese, "Fechar"},
        {Language::Spanish, "Cerrar"},
    };
    // No posted events are delivered here: QCoreApplication::translate consults the installed
    // translators directly, so the text changes as soon as the language is set.
    for (const auto& step : steps) {
      dispatcher.setActiveLanguage(step.language);
      EXPECT_EQ(qtClose(), QString::fromUtf8(step.close)) << int(step.language);
    }
  }
  EXPECT_EQ(qtClose(), QStringLiteral("Close")) << "released with the dispatcher";
}

}  // namespace
}  // namespace pcp::module
