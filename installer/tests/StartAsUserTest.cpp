// Starting the installed timer as the user: the desktop shell's way first, the plain start where that way
// is missing; seen through the seam, and once through the system's calls with a program that records
// where it was started.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/base/Utf16.h"
#include "installer/StartAsUser.h"

namespace {

struct Recorded {
  std::vector<std::string> calls;
  bool shellWorks = true;
  bool plainWorks = true;
  bool systemAccount = false;
};
Recorded* g_recorded = nullptr;

const TStartCalls kRecordedCalls = {
    [](const std::string& program, const std::string& folder) {
      g_recorded->calls.push_back("shell " + program + " in " + folder);
      return g_recorded->shellWorks;
    },
    [](const std::string& program, const std::string& folder) {
      g_recorded->calls.push_back("plain " + program + " in " + folder);
      return g_recorded->plainWorks;
    },
    [] { return g_recorded->systemAccount; },
};

const char kProgram[] = "C:\\Program Files\\Timer\\Timer.exe";
const char kFolder[] = "C:\\Program Files\\Timer";

// As the system account (a deployment tool's quiet install) there is no user's desktop, and a plain start
// would make a timer of the system account's: nothing is started.
TEST(StartAsUserTest, TheDesktopShellsWayFirstThePlainStartOnlyWhereItIsMissing) {
  const struct {
    const char* row;
    bool shellWorks, plainWorks, systemAccount;
    TStartWay way;
    std::vector<std::string> calls;
  } kCases[] = {
      {"the shell starts it",
       true,
       true,
       false,
       TStartWay::DesktopShell,
       {"shell C:\\Program Files\\Timer\\Timer.exe in C:\\Program Files\\Timer"}},
      {"no shell: the plain start",
       false,
       true,
       false,
       TStartWay::Plain,
       {"shell C:\\Program Files\\Timer\\Timer.exe in C:\\Program Files\\Timer",
        "plain C:\\Program Files\\Timer\\Timer.exe in C:\\Program Files\\Timer"}},
      {"neither",
       false,
       false,
       false,
       TStartWay::NotStarted,
       {"shell C:\\Program Files\\Timer\\Timer.exe in C:\\Program Files\\Timer",
        "plain C:\\Program Files\\Timer\\Timer.exe in C:\\Program Files\\Timer"}},
      {"the system account, no shell", false, true, true, TStartWay::SystemAccount, {}},
      {"the system account, a shell that would start it", true, true, true, TStartWay::SystemAccount, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    Recorded recorded{.calls = {},
                      .shellWorks = c.shellWorks,
                      .plainWorks = c.plainWorks,
                      .systemAccount = c.systemAccount};
    g_recorded = &recorded;
    EXPECT_EQ(StartAsUser(kProgram, kFolder, kRecordedCalls), c.way);
    EXPECT_EQ(recorded.calls, c.calls);
  }
  g_recorded = nullptr;
}

// The marker program writes its own path and its working folder to this file and ends.
const char kMarkerFile[] = "C:\\timer-started.txt";

std::string WaitForMarker() {
  for (int i = 0; i < 200; ++i, Sleep(50)) {
    std::ifstream in(kMarkerFile);
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find('\n') != std::string::npos && text.str().back() == '\n') return text.str();
  }
  return "";
}

// The build gives a Unix path; Wine's drive Z: is the Unix root.
std::string MarkerProgram() {
  const char* variable = std::getenv("MARKER_TIMER");
  std::string program = variable ? variable : "";
  if (program.starts_with("/")) program = "Z:" + program;
  std::replace(program.begin(), program.end(), '/', '\\');
  return program;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }

// Whichever way the system offers (the desktop's shell on Windows; under Wine, as the test prints, the
// one it has), the program starts, in its folder.
TEST(StartAsUserTest, TheSystemsCallsStartTheProgramInItsFolder) {
  const std::string program = MarkerProgram();
  ASSERT_FALSE(program.empty()) << "MARKER_TIMER names the stand-in timer";
  const std::string folder = FolderOf(program);
  for (const bool shellMissing : {false, true}) {
    SCOPED_TRACE(shellMissing ? "the shell's way missing" : "the system's ways");
    (void)DeleteFileA(kMarkerFile);
    const TStartCalls calls = {shellMissing ? [](const std::string&, const std::string&) { return false; }
                                            : kSystemStartCalls.ThroughDesktopShell,
                               kSystemStartCalls.Plain, kSystemStartCalls.AsSystemAccount};
    const TStartWay way = StartAsUser(program, folder, calls);
    std::printf("started %s\n", way == TStartWay::DesktopShell ? "through the desktop's shell"
                                : way == TStartWay::Plain      ? "plainly"
                                                               : "not at all");
    if (shellMissing) {
      EXPECT_EQ(way, TStartWay::Plain);
    }
    ASSERT_NE(way, TStartWay::NotStarted);
    const std::string marker = WaitForMarker();
    // The marker writes the path as the system gives it; compare without letter case.
    EXPECT_EQ(_stricmp(marker.c_str(), (program + "\n" + folder + "\n").c_str()), 0) << marker;
  }
  (void)DeleteFileA(kMarkerFile);
}

}  // namespace
