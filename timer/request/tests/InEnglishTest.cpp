// The command line's refusals and usage in English: every sentence from the English table, with the
// words at fault where its placeholders stand.
#include <gtest/gtest.h>

#include "framework/testsupport/LanguageTables.h"
#include "timer/request/Request.h"
#include "timer/request/Usage.h"

namespace {

// Runs refused command lines with the English table chosen and checks the sentences that come out.
// The fixture holds the language tables as a member, so gtest builds them anew for each test
// before its body runs. One test goes through the refusals by their telling parts, the other
// compares the full usage text with the table.
class CommandLineInEnglish : public testing::Test {
 protected:
  TLanguageTables english_{"timer/texts/tables", "en"};
};

TEST_F(CommandLineInEnglish, EachRefusalNamesItsWordsWithNoRussianLeft) {
  // Each string in named must occur somewhere in the error, in any order: the word at fault as
  // typed, and mostly the hint or limit that goes with it.
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> named;
  } kRefused[] = {
      {{"30s"}, {"Unknown word \"30s\""}},
      {{"25"}, {"\"25\"", "25m (minutes)", "25h (hours)"}},
      {{"30m1h"}, {"\"30m1h\"", "1h30m"}},
      {{"1h75m"}, {"\"1h75m\"", "0 to 59"}},
      {{"0h0m"}, {"\"0h0m\""}},
      {{"100h"}, {"\"100h\"", "99h59m"}},
      {{"7:5"}, {"\"7:5\"", "7:30 or 07:30"}},
      {{"24:00"}, {"\"24:00\"", "0 to 23"}},
      {{"7:60"}, {"\"7:60\"", "00 to 59"}},
      {{"sleep"}, {"\"sleep\"", "45m sleep"}},
      {{"25m", "please"}, {"\"please\"", "ring, off, restart, sleep, hibernate, lock, signout, program."}},
      {{"25m", "sleep", "now"}, {"Extra word \"now\""}},
  };
  for (const auto& c : kRefused) {
    const std::string error = ReadCommandLine(c.arguments).Error;
    EXPECT_FALSE(HasCyrillicLetter(error)) << error;
    for (const std::string& named : c.named) EXPECT_NE(error.find(named), std::string::npos) << error;
  }
}

// The refusal and the usage are compared whole, blank line between them included; the examples are
// then looked for by themselves, so that a table that lost one fails too.
TEST_F(CommandLineInEnglish, TheUsageIsTheEnglishTablesAfterTheFault) {
  const std::string error = ReadCommandLine({"24:00"}).Error;
  const std::string text = CommandLineRefusal(error);
  EXPECT_EQ(text, error + "\n\n" + SourceTable("timer/texts/tables/en.txt").at("commandLine.usage"));
  EXPECT_FALSE(HasCyrillicLetter(text)) << text;
  for (const char* example :
       {"Timer.exe 25m", "Timer.exe 7:30", "Timer.exe stop", "Timer.exe 45m sleep", "99h59m"})
    EXPECT_NE(text.find(example), std::string::npos) << example;
}

}  // namespace
