/*
 * Checks the text helpers: Brazilian number parsing, digit filtering, the Se choice helper and the
 * workstation name.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "services/TextRoutines.h"
#include "services/Workstation.h"

namespace pcp::services {
namespace {

TEST(TextoParaNumero, ReadsBrazilianNumbersWhateverTheLocale) {
  // The default locale is captured before it changes, so the last line can restore it for the
  // tests that run afterwards.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"1.234,5", 1234.5},   {"1.234.567,89", 1234567.89}, {"10", 10},     {"0,25", 0.25},
               {" 7,5 ", 7.5},        {"-3,5", -3.5},               {"1.000", 1000}, {"", -1},
               {"abc", -1},           {"1,2,3", -1},                {"12a", -1},     {"inf", -1}};
  // The dot is always a thousands separator, so 1.000 reads as 1000, and surrounding spaces are
  // trimmed. Empty text, stray letters, a second comma or inf return the -1 fallback.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextoParaNumero(QString::fromUtf8(c.text), -1), c.expected) << c.text;
  QLocale::setDefault(before);
}

TEST(SomenteDigitos, KeepsOnlyAsciiDigitsInOrder) {
  EXPECT_EQ(SomenteDigitos(QStringLiteral("12.345.678/0001-90")), QStringLiteral("12345678000190"));
  EXPECT_EQ(SomenteDigitos(QStringLiteral("abc")), QString());
  EXPECT_EQ(SomenteDigitos(QStringLiteral("٣4")), QStringLiteral("4")) << "other scripts' digits are not 0-9";
}

TEST(Se, PicksByTheCondition) {
  EXPECT_EQ(Se(true, 1, 2), 1);
  EXPECT_EQ(Se(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
  EXPECT_EQ(Se(QVariant(1), QVariant("s"), QVariant("n")), QVariant("s"));
  EXPECT_EQ(Se(QVariant(0), QVariant("s"), QVariant("n")), QVariant("n"));
  // A QVariant condition is read as a boolean, so the text False picks the second value.
  EXPECT_EQ(Se(QVariant(QStringLiteral("False")), QVariant("s"), QVariant("n")), QVariant("n"));
}

TEST(NomeEstacao, PrefersTheRemoteClientUnlessItIsNoName) {
  const struct {
    const char* client;
    const char* computer;
    const char* expected;
  } cases[] = {{"  estacao07 ", "servidor", "ESTACAO07"},
               {"", "servidor", "SERVIDOR"},
               {"Console", "servidor", "SERVIDOR"},
               {"MS Sans Serif", "servidor", "SERVIDOR"},
               {"abc", "servidor", "SERVIDOR"},
               {"est?07", "servidor", "SERVIDOR"},
               {"estÿ07", "servidor", "SERVIDOR"},
               {"abcd", "servidor", "ABCD"},
               {"", "um-nome-de-maquina-comprido", "UM-NOME-DE-MAQU"}};
  // The client name is trimmed and uppercased. It is kept unless it is empty, Console, MS Sans
  // Serif, three characters or fewer, or contains ? or ÿ. Otherwise the computer name is used,
  // uppercased and cut to 15 characters.
  for (const auto& c : cases) {
    EXPECT_EQ(NomeEstacao(QString::fromUtf8(c.client), QString::fromUtf8(c.computer)), QString::fromUtf8(c.expected))
        << c.client;
  }
}

}  // namespace
}  // namespace pcp::services
