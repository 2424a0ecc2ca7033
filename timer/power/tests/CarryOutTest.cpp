// What each end action asks of the system: the one call with Windows' own flags, the refusals made
// before any call, and the sentence a failed call becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "timer/power/CarryOut.h"
#include "timer/power/tests/RecordedEndActionCalls.h"

namespace {

using A = TEndAction;

// Runs end actions against a recorder and compares both the returned sentence and the recorded
// text of the calls. An empty sentence means the action was accepted, and an empty record means it
// was refused before the system was asked. Most tests walk a table of rows and give each row a
// fresh recorder, so that no call leaks from one row into the next. The expected sentences are the
// Russian ones.
const TEndProgram kProbe{"C:\\Tools\\probe.exe", "-a b"};

// Without this entry the program would be refused as not found and its start never recorded. Sleep
// and hibernation are available by default, so nothing is refused until a test changes the
// recorder.
RecordedEndActionCalls ProbeExists() {
  RecordedEndActionCalls calls;
  calls.existingFiles = {kProbe.Path};
  return calls;
}

// The flags add up: a restart is 2, and 2 + 4 = 6 when programs are forced to close. Sleep,
// hibernation, locking and starting a program ignore the light option, so both columns hold the
// same text.
TEST(CarryOut, EachActionMakesItsOneCall) {
  const struct {
    TEndAction action;
    const char* forced;
    const char* light;
  } kRows[] = {
      // ExitWindowsEx: EWX_SHUTDOWN 1, EWX_REBOOT 2, EWX_LOGOFF 0, each with EWX_FORCE 4 unless light.
      {A::PowerOff, "end session 5", "end session 1"},
      {A::Restart, "end session 6", "end session 2"},
      {A::SignOut, "end session 4", "end session 0"},
      {A::Sleep, "suspend", "suspend"},
      {A::Hibernate, "hibernate", "hibernate"},
      {A::Lock, "lock", "lock"},
      {A::StartProgram, "start C:\\Tools\\probe.exe | -a b | C:\\Tools",
       "start C:\\Tools\\probe.exe | -a b | C:\\Tools"},
  };
  // The loop runs over the program's own list of actions and not over the rows, so an action added
  // to that list without a row fails here.
  for (const TEndAction action : kEndActions) {
    const auto row =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const auto& r) { return r.action == action; });
    // Stops the test at once, because the row is dereferenced below.
    ASSERT_NE(row, std::end(kRows)) << EndActionWord(action) << " has no row";
    for (const bool light : {false, true}) {
      RecordedEndActionCalls calls = ProbeExists();
      EXPECT_EQ(CarryOutEndAction(calls, action, light, kProbe), "") << EndActionWord(action);
      // Comparing the whole list also catches a second call or one made in the wrong order.
      EXPECT_EQ(calls.calls, std::vector<std::string>{light ? row->light : row->forced})
          << EndActionWord(action) << (light ? " light" : " forced");
    }
  }
}

// The folder is the path up to its last separator, of either kind. For a file directly under a
// root the separator stays: "C:\probe.exe" gives "C:\" and "\probe.exe" gives "\".
TEST(CarryOut, AProgramStartsInItsOwnFolderWithItsArgumentsAsTheyAre) {
  const struct {
    TEndProgram program;
    const char* call;
  } kRows[] = {
      {{"C:\\Tools\\probe.exe", ""}, "start C:\\Tools\\probe.exe |  | C:\\Tools"},
      {{"C:/Tools/probe.exe", ""}, "start C:/Tools/probe.exe |  | C:/Tools"},
      {{"D:\\Мои документы\\отчёт за май.txt", ""},
       "start D:\\Мои документы\\отчёт за май.txt |  | D:\\Мои документы"},
      {{"\\\\server\\share\\probe.exe", ""}, "start \\\\server\\share\\probe.exe |  | \\\\server\\share"},
      // "C:" alone would name the drive's current folder, not its root.
      {{"C:\\probe.exe", ""}, "start C:\\probe.exe |  | C:\\"},
      {{"\\probe.exe", ""}, "start \\probe.exe |  | \\"},
      // No folder in the path: none is given, so the system looks for it as it does for any name.
      {{"probe.exe", ""}, "start probe.exe |  | "},
      // No command interpreter: its characters and quotes reach the program as written.
      {{"C:\\Tools\\probe.exe", "\"a b\" & del *.* | more %PATH%"},
       "start C:\\Tools\\probe.exe | \"a b\" & del *.* | more %PATH% | C:\\Tools"},
  };
  for (const auto& row : kRows) {
    RecordedEndActionCalls calls;
    // Each row's path has to be registered exactly as written, since the recorder compares paths
    // as plain text.
    calls.existingFiles = {row.program.Path};
    EXPECT_EQ(CarryOutEndAction(calls, A::StartProgram, false, row.program), "") << row.program.Path;
    EXPECT_EQ(calls.calls, std::vector<std::string>{row.call}) << row.program.Path;
  }
}

// The sleep and hibernation rows switch off only their own ability, so a mix-up of the two would
// show. The row with arguments but no path shows that arguments alone do not count as a chosen
// program.
TEST(CarryOut, RefusalsComeBeforeAnyCall) {
  const struct {
    const char* name;
    TEndAction action;
    bool sleepAvailable;
    bool hibernateAvailable;
    TEndProgram program;
    const char* sentence;
  } kRows[] = {
      {"no sleep", A::Sleep, false, true, kProbe, "Спящий режим недоступен на этом компьютере."},
      {"no hibernation", A::Hibernate, true, false, kProbe, "Гибернация недоступна на этом компьютере."},
      {"no program chosen", A::StartProgram, true, true, {"", "-a b"}, "Не выбрана программа для запуска."},
      {"a program that is not there",
       A::StartProgram,
       true,
       true,
       {"C:\\Tools\\gone.exe", ""},
       "Файл «C:\\Tools\\gone.exe» не найден."},
  };
  for (const auto& row : kRows) {
    RecordedEndActionCalls calls = ProbeExists();
    calls.sleepAvailable = row.sleepAvailable;
    calls.hibernateAvailable = row.hibernateAvailable;
    EXPECT_EQ(CarryOutEndAction(calls, row.action, false, row.program), row.sentence) << row.name;
    // The availability and file questions are not recorded, so the list stays empty even though
    // they were asked.
    EXPECT_TRUE(calls.calls.empty()) << row.name;
  }
}

// Each ability is switched off alone and the other action is then carried out, which shows that
// neither stands in for the other.
TEST(CarryOut, OnlySleepAndHibernateDependOnTheComputer) {
  RecordedEndActionCalls calls = ProbeExists();
  calls.sleepAvailable = false;
  EXPECT_FALSE(EndActionAvailable(calls, A::Sleep));
  EXPECT_TRUE(EndActionAvailable(calls, A::Hibernate));
  EXPECT_EQ(CarryOutEndAction(calls, A::Hibernate, false, kProbe), "");

  // A new recorder also drops the "hibernate" recorded above, so the check below sees the sleep
  // call alone.
  calls = ProbeExists();
  calls.hibernateAvailable = false;
  EXPECT_TRUE(EndActionAvailable(calls, A::Sleep));
  EXPECT_FALSE(EndActionAvailable(calls, A::Hibernate));
  EXPECT_EQ(CarryOutEndAction(calls, A::Sleep, false, kProbe), "");
  EXPECT_EQ(calls.calls, std::vector<std::string>{"suspend"});

  calls = ProbeExists();
  calls.sleepAvailable = calls.hibernateAvailable = false;
  // With both abilities off, the five remaining actions must still be offered.
  for (const TEndAction action : {A::PowerOff, A::Restart, A::Lock, A::SignOut, A::StartProgram})
    EXPECT_TRUE(EndActionAvailable(calls, action)) << EndActionWord(action);
}

// The sentence is the action's own beginning, a colon and the reason. The reason here brings its
// full stop, so none is added.
TEST(CarryOut, AFailedCallIsOneSentenceWithTheSystemsReason) {
  const struct {
    TEndAction action;
    const char* sentence;
  } kRows[] = {
      {A::PowerOff, "Не удалось выключить компьютер: Отказано в доступе."},
      {A::Restart, "Не удалось перезагрузить компьютер: Отказано в доступе."},
      {A::SignOut, "Не удалось выйти из системы: Отказано в доступе."},
      {A::Sleep, "Не удалось перевести компьютер в спящий режим: Отказано в доступе."},
      {A::Hibernate, "Не удалось перевести компьютер в гибернацию: Отказано в доступе."},
      {A::Lock, "Не удалось заблокировать компьютер: Отказано в доступе."},
      {A::StartProgram, "Не удалось запустить «C:\\Tools\\probe.exe»: Отказано в доступе."},
  };
  for (const auto& row : kRows) {
    RecordedEndActionCalls calls = ProbeExists();
    calls.failure = "Отказано в доступе.";
    EXPECT_EQ(CarryOutEndAction(calls, row.action, true, kProbe), row.sentence);
    // Exactly one call shows that a failed action is neither repeated nor replaced by another.
    EXPECT_EQ(calls.calls.size(), 1u) << row.sentence;
  }
}

// A full stop is added only when the sentence does not already end in a full stop, an exclamation
// mark or a question mark. With an empty reason the colon is left out too.
TEST(CarryOut, AReasonWithoutItsFullStopStillMakesASentence) {
  const struct {
    const char* reason;
    const char* sentence;
  } kRows[] = {
      {"Access denied", "Не удалось выключить компьютер: Access denied."},
      {"Отказано!", "Не удалось выключить компьютер: Отказано!"},
      {"", "Не удалось выключить компьютер."},
  };
  for (const auto& row : kRows) {
    RecordedEndActionCalls calls;
    // An empty reason still sets the optional, so the call counts as failed; only an optional
    // without a value means success.
    calls.failure = row.reason;
    // The empty program does no harm here, because its path is checked only when a program is to
    // be started.
    EXPECT_EQ(CarryOutEndAction(calls, A::PowerOff, false, {}), row.sentence) << row.reason;
  }
}

}  // namespace
