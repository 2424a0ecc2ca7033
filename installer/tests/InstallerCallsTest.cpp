// What the elevated installer puts where and starts, seen through its seam: Wine shows neither the
// permissions a file takes nor who may write a folder, so the calls and their arguments are recorded.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "installer/PlaceFiles.h"
#include "installer/RunningTimer.h"
#include "installer/SecondStage.h"

namespace {

struct Recorded {
  std::vector<std::string> calls;
  // Names the random source gives, in turn.
  std::vector<std::string> names = {"0123456789abcdef"};
  // Folders that exist already: making them fails.
  std::vector<std::string> existing;
  bool sameContent = true;
};
Recorded* g_recorded = nullptr;

const TInstallerCalls kRecordedCalls = {
    [](const std::string& source, const std::string& target) {
      g_recorded->calls.push_back("copy " + source + " -> " + target);
      return true;
    },
    [](const std::string& path, const std::string& accessList) {
      g_recorded->calls.push_back("folder " + path + " " + accessList);
      return std::find(g_recorded->existing.begin(), g_recorded->existing.end(), path) ==
             g_recorded->existing.end();
    },
    [](const std::string& first, const std::string& second) {
      g_recorded->calls.push_back("compare " + first + " with " + second);
      return g_recorded->sameContent;
    },
    [] {
      std::string name = g_recorded->names.front();
      if (g_recorded->names.size() > 1) g_recorded->names.erase(g_recorded->names.begin());
      return name;
    },
    [](const std::string& program, const std::string& arguments) {
      g_recorded->calls.push_back("start " + program + " " + arguments);
      // A process that has ended already.
      return UniqueKernelHandle(CreateEventW(nullptr, TRUE, TRUE, nullptr));
    },
    [](const std::string& name, const std::string& command) {
      g_recorded->calls.push_back("run once " + name + " = " + command);
    },
};

class InstallerCallsTest : public ::testing::Test {
 protected:
  InstallerCallsTest() { g_recorded = &recorded; }
  ~InstallerCallsTest() override { g_recorded = nullptr; }
  Recorded recorded;
};

// Administrators and the system alone, full access, passed on to what the folder holds, nothing inherited
// from the folder above (where ordinary users may create files).
const char kAdministratorsOnly[] = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
const char kPlace[] = "C:\\Windows\\Temp";
const std::string kStaged = "C:\\Windows\\Temp\\Versadil-0123456789abcdef";
const std::string kStagedFolder = "folder " + kStaged + " " + kAdministratorsOnly;

// Moved files keep the access list of the distribution folder, which every user may be able to write; a
// copy takes the install folder's.
TEST_F(InstallerCallsTest, TheDistributionIsCopiedIntoTheInstallFolderNeverMoved) {
  PlaceDistribution("D:\\Downloads\\Timer", "C:\\Program Files\\Timer", kRecordedCalls);
  const std::vector<std::string> names = {
      "Winamp v2.xx.zip", "Classic v2002.08.19.zip", "ReadMe.chm", "ReadMe.en.chm", "my.ttf",
      "Sound.wav",        "Timer.exe.manifest",      "Timer.exe",  "Mono.zip",      "Versadil.exe"};
  std::vector<std::string> expected;
  for (const std::string& name : names)
    expected.push_back("copy D:\\Downloads\\Timer\\" + name + " -> C:\\Program Files\\Timer\\" + name);
  EXPECT_EQ(recorded.calls, expected);
}

// The second stage runs elevated at whoever's logon comes first: from a folder made for it that only
// administrators can write, never from one user's temporary folder, where a file planted beforehand
// would be what runs; the copy is compared with the uninstaller before it is registered or started.
TEST_F(InstallerCallsTest, TheSecondStageRunsFromAFreshFolderOnlyAdministratorsCanWrite) {
  const std::string uninstaller = "C:\\Program Files\\Timer\\Versadil.exe";
  const std::string copy = kStaged + "\\Versadil.exe";
  const struct {
    const char* row;
    bool now;
    std::string run;
  } kCases[] = {
      {"at the next logon, machine-wide", false,
       "run once Versadil.exe = \"" + copy + "\" -Uninstall -SecondStage"},
      {"quiet: at once", true, "start " + copy + " -Uninstall -Quiet -SecondStage"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    recorded.calls.clear();
    EXPECT_TRUE(ArrangeSecondStage(uninstaller, kPlace, c.now, kRecordedCalls));
    const std::vector<std::string> expected = {kStagedFolder, "copy " + uninstaller + " -> " + copy,
                                               "compare " + uninstaller + " with " + copy, c.run};
    EXPECT_EQ(recorded.calls, expected);
  }
}

// A folder of that name made by someone else beforehand is never used: another name is drawn.
TEST_F(InstallerCallsTest, AFolderThatExistsAlreadyIsNotUsed) {
  recorded.names = {"aaaaaaaaaaaaaaaa", "0123456789abcdef"};
  recorded.existing = {"C:\\Windows\\Temp\\Versadil-aaaaaaaaaaaaaaaa"};
  EXPECT_TRUE(ArrangeSecondStage("C:\\T\\Versadil.exe", kPlace, false, kRecordedCalls));
  ASSERT_EQ(recorded.calls.size(), 5u);
  EXPECT_EQ(recorded.calls[0],
            std::string("folder C:\\Windows\\Temp\\Versadil-aaaaaaaaaaaaaaaa ") + kAdministratorsOnly);
  EXPECT_EQ(recorded.calls[1], kStagedFolder);
  EXPECT_EQ(recorded.calls[4],
            "run once Versadil.exe = \"" + kStaged + "\\Versadil.exe\" -Uninstall -SecondStage");
}

// A copy that is not what was copied, or no folder at all, is neither registered nor started.
TEST_F(InstallerCallsTest, NothingRunsThatIsNotWhatWasCopied) {
  for (const bool now : {false, true}) {
    SCOPED_TRACE(now ? "quiet" : "at the next logon");
    recorded.calls.clear();
    recorded.sameContent = false;
    recorded.existing = {};
    EXPECT_FALSE(ArrangeSecondStage("C:\\T\\Versadil.exe", kPlace, now, kRecordedCalls));
    recorded.sameContent = true;
    recorded.existing = {kStaged};
    EXPECT_FALSE(ArrangeSecondStage("C:\\T\\Versadil.exe", kPlace, now, kRecordedCalls));
    for (const std::string& call : recorded.calls) {
      EXPECT_FALSE(call.starts_with("start ")) << call;
      EXPECT_FALSE(call.starts_with("run once ")) << call;
    }
  }
}

// The timer that asks the running one to end is started elevated: from its own copy in such a folder, never
// from the distribution folder, where a library beside it would be loaded into it.
TEST_F(InstallerCallsTest, TheTimerThatAsksTheRunningOneToEndStartsFromAFolderOnlyAdministratorsCanWrite) {
  const std::string timer = "D:\\Downloads\\Timer\\Timer.exe";
  const std::string copy = kStaged + "\\Timer.exe";
  AskTimerToEnd(timer, kPlace, kRecordedCalls);
  const std::vector<std::string> expected = {kStagedFolder, "copy " + timer + " -> " + copy,
                                             "compare " + timer + " with " + copy, "start " + copy + " exit"};
  EXPECT_EQ(recorded.calls, expected);
}

}  // namespace
