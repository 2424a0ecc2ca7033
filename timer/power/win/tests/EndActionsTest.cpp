// The end actions' system calls that are safe to make for real: a program started (once, in its own
// folder, with its arguments as written), what is not there refused, a file nothing opens failing with
// the system's reason, and the computer's answer about sleep. Ending the session, suspending and
// locking are never asked for here: the seam's test shows they reach their calls.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/testsupport/TestSupport.h"
#include "framework/win/Handles.h"
#include "timer/power/tests/RecordedEndActionCalls.h"
#include "timer/power/win/EndActions.h"

namespace {

std::string TestProgramFolder() {
  wchar_t path[MAX_PATH];
  const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return WideToUtf8(program.substr(0, program.find_last_of(L'\\')));
}

// Waits for every running process of the name to end: a program started before has then done its work.
void WaitForProcessesNamed(const wchar_t* name) {
  const UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  ASSERT_TRUE(snapshot);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    if (_wcsicmp(entry.szExeFile, name) != 0) continue;
    const UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID));
    // Only a hang protection: the probe ends as soon as it has written its line.
    if (process) {
      EXPECT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
    }
  }
}

// A folder with blanks and Cyrillic letters in its name, holding a copy of the probe, and the file the
// probe writes beside it.
class EndActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string scratch = ScratchDir("power_win_EndActionsTest");
    for (char& c : scratch)
      if (c == '/') c = '\\';
    folder = scratch + "\\Папка с пробелами";
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(folder).c_str(), nullptr));
    probe = folder + "\\startprobe.exe";
    ASSERT_TRUE(CopyFileW(Utf8ToWide(TestProgramFolder() + "\\startprobe.exe").c_str(),
                          Utf8ToWide(probe).c_str(), FALSE));
    output = scratch + "\\started.txt";
  }

  std::vector<std::string> WrittenLines() const {
    std::vector<std::string> lines;
    FILE* file = OpenFileUtf8(output, "rb");
    if (!file) return lines;
    std::string line;
    for (int c; (c = std::fgetc(file)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
    std::fclose(file);
    return lines;
  }

  std::string folder, probe, output;
};

TEST_F(EndActionsTest, AProgramStartsOnceInItsOwnFolderWithItsArgumentsAsWritten) {
  // Through a command interpreter, "&" would end the program's arguments and start a command of its own.
  const TEndProgram program{probe, "\"" + output + "\" первый \"два слова\" & echo x"};
  EXPECT_EQ(CarryOutEndAction(TEndAction::StartProgram, false, program), "");
  WaitForProcessesNamed(L"startprobe.exe");
  EXPECT_EQ(WrittenLines(), std::vector<std::string>{folder + "|первый два слова & echo x"});
}

TEST_F(EndActionsTest, WhatIsNotThereIsRefusedWithASentence) {
  const std::string missing = folder + "\\нет такой программы.exe";
  EXPECT_EQ(CarryOutEndAction(TEndAction::StartProgram, false, {missing, ""}),
            "Файл «" + missing + "» не найден.");
  // A folder is no program.
  EXPECT_EQ(CarryOutEndAction(TEndAction::StartProgram, false, {folder, ""}),
            "Файл «" + folder + "» не найден.");
  EXPECT_EQ(CarryOutEndAction(TEndAction::StartProgram, false, {"", "\"" + output + "\""}),
            "Не выбрана программа для запуска.");
}

TEST_F(EndActionsTest, AFileNothingOpensFailsWithTheSystemsReason) {
  const std::string document = folder + "\\заметка.lumevaunknown";
  FILE* file = OpenFileUtf8(document, "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  const std::string failed = "Не удалось запустить «" + document + "»: ";
  const std::string sentence = CarryOutEndAction(TEndAction::StartProgram, false, {document, ""});
  ASSERT_EQ(sentence.substr(0, failed.size()), failed) << sentence;
  // The system's reason, not the fallback of a reason it could not word.
  EXPECT_GT(sentence.size(), failed.size() + 1) << sentence;
  EXPECT_EQ(sentence.find("системная ошибка"), std::string::npos) << sentence;
  // A file the system's words name by an insert is named in full.
  EXPECT_EQ(sentence.find("%1"), std::string::npos) << sentence;
}

// Whatever the computer answers, asking neither crashes nor makes a call; where it has no sleep or no
// hibernation, asking for one is refused before the system is asked to do it.
TEST(EndActionsAvailability, SleepAndHibernateAreAskedForTheRestAreAlwaysThere) {
  for (const TEndAction action : {TEndAction::PowerOff, TEndAction::Restart, TEndAction::Lock,
                                  TEndAction::SignOut, TEndAction::StartProgram})
    EXPECT_TRUE(EndActionAvailable(action)) << EndActionWord(action);
  const bool sleep = EndActionAvailable(TEndAction::Sleep);
  const bool hibernate = EndActionAvailable(TEndAction::Hibernate);
  std::printf("This computer: sleep %s, hibernation %s.\n", sleep ? "available" : "unavailable",
              hibernate ? "available" : "unavailable");
  EXPECT_EQ(EndActionAvailable(TEndAction::Sleep), sleep);
  EXPECT_EQ(EndActionAvailable(TEndAction::Hibernate), hibernate);
  if (!sleep) {
    EXPECT_EQ(CarryOutEndAction(TEndAction::Sleep, false, {}), "Спящий режим недоступен на этом компьютере.");
  }
  if (!hibernate) {
    EXPECT_EQ(CarryOutEndAction(TEndAction::Hibernate, false, {}),
              "Гибернация недоступна на этом компьютере.");
  }
}

// The program's two functions go through the seam a test replaces, with Windows' own flags.
TEST(EndActionsSeam, TheProgramsCallsGoThroughTheSeam) {
  RecordedEndActionCalls recorded;
  recorded.sleepAvailable = false;
  TEndActionCalls* const system = EndActionCalls;
  EndActionCalls = &recorded;
  EXPECT_FALSE(EndActionAvailable(TEndAction::Sleep));
  EXPECT_EQ(CarryOutEndAction(TEndAction::PowerOff, false, {}), "");
  EXPECT_EQ(CarryOutEndAction(TEndAction::Restart, true, {}), "");
  EXPECT_EQ(CarryOutEndAction(TEndAction::Lock, false, {}), "");
  EndActionCalls = system;
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"end session 5", "end session 2", "lock"}));
}

}  // namespace
