/*
 * Turns the host's command line into HostOptions, or prints help or an error and returns nothing.
 * parseHostOptions() declares every option with its default and lets QCommandLineParser read the
 * arguments. It then copies the values and checks the numeric ones against fixed ranges. refuse()
 * prints the reason to standard error and yields the empty result in one expression. The checks
 * run in order, so only the first problem found is reported.
 */
#include "host/HostOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace pcp::host {

namespace {

// toInt() also fails on overflow and on blank text; "4" for the language is a number but lies
// outside 1 to 3, so it gives nothing.
std::optional<int> numberIn(const QString& text, int lowest, int highest) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  if (!isNumber || number < lowest || number > highest) return std::nullopt;
  return number;
}

// Returning std::nullopt_t lets callers write "return refuse(...)" in a function that returns any
// std::optional.
std::nullopt_t refuse(const QString& message) {
  std::fprintf(stderr, "pcp-host: %s\n", qPrintable(message));
  return std::nullopt;
}

}  // namespace

QString defaultDatabasePath() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(base).filePath(QStringLiteral("pcp-programacao/demo-plant.db"));
}

std::optional<HostOptions> parseHostOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Host program of the production scheduling module."));
  parser.addHelpOption();
  const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Plant database file (created and seeded when missing)."),
                                    QStringLiteral("file"), defaultDatabasePath());
  const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of libpcp_programacao.so."), QStringLiteral("file"));
  const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Database user; without it a login dialog asks."), QStringLiteral("name"));
  const QCommandLineOption passwordFile(QStringLiteral("password-file"), QStringLiteral("File whose first line is the password of --user."),
                                        QStringLiteral("file"));
  const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                    QStringLiteral("n"), QStringLiteral("1"));
  const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Company (plant) code."), QStringLiteral("n"),
                                   QStringLiteral("1"));
  const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("Open the screen modeless."));
  const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Render the opening screen to a PNG and exit."),
                                      QStringLiteral("file"));
  const QCommandLineOption busyWait(QStringLiteral("busy-wait"),
                                    QStringLiteral("Milliseconds a save waits for another workstation's write lock."),
                                    QStringLiteral("ms"), QString::number(HostOptions().busyWaitMs));
  parser.addOptions({database, module, user, passwordFile, language, company, modeless, screenshot, busyWait});

  // Unknown options and options missing their value stop here with the parser's message.
  if (!parser.parse(arguments)) return refuse(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    std::printf("%s", qPrintable(parser.helpText()));
    return std::nullopt;
  }

  HostOptions options;
  options.databasePath = parser.value(database);
  options.modulePath = parser.isSet(module)
                           ? parser.value(module)
                           : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libpcp_programacao.so"));
  options.user = parser.value(user);
  options.passwordFile = parser.value(passwordFile);
  options.modeless = parser.isSet(modeless);
  options.screenshotPath = parser.value(screenshot);
  // The screenshots of each tab: the module hears of it as the session
  // parameter OPENING TAB, never from the environment.
  if (!options.screenshotPath.isEmpty()) options.openingTab = qEnvironmentVariable("PCP_SCHEDULING_TAB").trimmed();

  const auto languageNumber = numberIn(parser.value(language), 1, 3);
  if (!languageNumber) return refuse(QStringLiteral("--language must be 1, 2 or 3"));
  options.language = *languageNumber;
  const auto companyNumber = numberIn(parser.value(company), 1, 999999);
  if (!companyNumber) return refuse(QStringLiteral("--company must be a company code (a positive number)"));
  options.company = *companyNumber;
  const auto busyWaitNumber = numberIn(parser.value(busyWait), 0, 600000);
  if (!busyWaitNumber) return refuse(QStringLiteral("--busy-wait must be milliseconds from 0 to 600000"));
  options.busyWaitMs = *busyWaitNumber;
  // A password is never typed on the command line, where others can read it.
  if (options.user.isEmpty() != options.passwordFile.isEmpty()) {
    return refuse(QStringLiteral("--user and --password-file go together"));
  }
  return options;
}

}  // namespace pcp::host
