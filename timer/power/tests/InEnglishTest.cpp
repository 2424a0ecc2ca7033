// The end actions' refusals and failures in English: every sentence from the English table, naming the
// file or adding the system's reason where the Russian one does.
#include <gtest/gtest.h>

#include <set>

#include "framework/testsupport/LanguageTables.h"
#include "timer/power/CarryOut.h"
#include "timer/power/tests/RecordedEndActionCalls.h"

namespace {

using A = TEndAction;

// Checks the English sentences for refused and failed end actions by their traits: no Cyrillic
// letter, the missing thing or the system's reason named, and a different sentence for each
// action. The language tables are a fixture member, so they are built anew for each test and last
// until it ends.
class EndActionsInEnglish : public testing::Test {
 protected:
  TLanguageTables english_{"timer/texts/tables", "en"};
};

TEST_F(EndActionsInEnglish, RefusalsNameWhatIsMissing) {
  const struct {
    TEndAction action;
    TEndProgram program;
    const char* named;
  } kRefused[] = {
      {A::Sleep, {}, "Sleep"},
      {A::Hibernate, {}, "Hibernation"},
      {A::StartProgram, {}, "program"},
      {A::StartProgram, {"C:\\Tools\\gone.exe", ""}, "\"C:\\Tools\\gone.exe\""},
  };
  for (const auto& c : kRefused) {
    RecordedEndActionCalls calls;
    // Both can be off for every row, as starting a program does not depend on them.
    calls.sleepAvailable = calls.hibernateAvailable = false;
    const std::string refusal = CarryOutEndAction(calls, c.action, false, c.program);
    EXPECT_FALSE(HasCyrillicLetter(refusal)) << refusal;
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    EXPECT_TRUE(calls.calls.empty()) << refusal;
  }
}

TEST_F(EndActionsInEnglish, EachFailureGivesTheSystemsReason) {
  const TEndProgram program{"C:\\Tools\\probe.exe", ""};
  std::set<std::string> failures;
  for (const TEndAction action : kEndActions) {
    RecordedEndActionCalls calls;
    // The file must exist, or starting the program would be refused before the call that is meant
    // to fail.
    calls.existingFiles = {program.Path};
    calls.failure = "Access is denied.";
    const std::string failure = CarryOutEndAction(calls, action, false, program);
    EXPECT_FALSE(HasCyrillicLetter(failure)) << failure;
    EXPECT_NE(failure.find(": Access is denied."), std::string::npos) << failure;
    if (action == A::StartProgram) {
      // Position 0 means that the sentence begins with these words.
      EXPECT_EQ(failure.find("Could not start \"C:\\Tools\\probe.exe\""), 0u) << failure;
    }
    failures.insert(failure);
  }
  // A set keeps equal sentences once, so two actions sharing a text would make it smaller than the
  // list of actions.
  EXPECT_EQ(failures.size(), std::size(kEndActions)) << "each action says what it could not do";
}

}  // namespace
