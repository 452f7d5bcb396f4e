/*
 * Tests parseHostOptions through a helper that prepends the program name, as a real argument list
 * has it. The tests cover the defaults with no arguments, which option sets are accepted or
 * refused, and where accepted values land.
 */
#include <gtest/gtest.h>

#include "host/HostOptions.h"

namespace pcp::host {
namespace {

// The arguments are taken by value, so the prepend changes only this copy.
std::optional<HostOptions> parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("pcp-host"));
  return parseHostOptions(arguments);
}

TEST(HostOptions, DefaultsArePortugueseAndCompanyOne) {
  const auto options = parse({});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, 1);
  EXPECT_EQ(options->company, 1);
  EXPECT_FALSE(options->modeless);
  EXPECT_TRUE(options->user.isEmpty());
  EXPECT_EQ(options->busyWaitMs, 5000);
}

TEST(HostOptions, AcceptsTheSessionChoicesAndRefusesWhatTheModuleCouldNotUse) {
  const struct {
    QStringList arguments;
    bool accepted;
  } cases[] = {
      {{"--language", "3", "--company", "12", "--modeless"}, true},
      {{"--user", "PLANEJADOR", "--password-file", "/tmp/pw"}, true},
      {{"--language", "4"}, false},
      {{"--language", "abc"}, false},
      {{"--company", "0"}, false},
      {{"--company", "x"}, false},
      {{"--user", "PLANEJADOR"}, false},             // a password only from a file
      {{"--password-file", "/tmp/pw"}, false},
      {{"--no-such-option"}, false},
      {{"--busy-wait", "250"}, true},
      {{"--busy-wait", "-1"}, false},
      {{"--busy-wait", "soon"}, false},
  };
  // Only acceptance is compared per case. Each failure prints its argument list to show which case
  // broke.
  for (const auto& c : cases) {
    EXPECT_EQ(parse(c.arguments).has_value(), c.accepted) << c.arguments.join(' ').toStdString();
  }
  // "--screenshot" appears in none of the cases above. This call shows that it is accepted and
  // that its path is kept as given.
  const auto options = parse({"--language", "3", "--company", "12", "--modeless", "--screenshot", "x.png"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, 3);
  EXPECT_EQ(options->company, 12);
  EXPECT_TRUE(options->modeless);
  EXPECT_EQ(options->screenshotPath, QStringLiteral("x.png"));
}

}  // namespace
}  // namespace pcp::host
