// The timer's two windows built in process, as the program entry builds them, on a machine
// without a settings file (or one that only turns the skin description off, see keepDescribedLayout);
// with the clocks, the end actions' system calls and the tray icon's shell call replaced by the test's
// own.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "framework/win/IniFile.h"
#include "timer/app/win/Clock.h"
#include "timer/app/win/TimerApplication.h"
#include "timer/core/TimeFormat.h"
#include "timer/main/MainWindow.h"
#include "timer/power/tests/RecordedEndActionCalls.h"
#include "timer/power/win/EndActions.h"
#include "timer/settings/SettingsWindow.h"

inline TTimeOfDay g_fakeNow{12, 0, 0};
// Stands still unless the test moves it.
inline int64_t g_fakeMonotonic = 1'000'000;
// What the end actions asked of the system ("end session 5", "start PATH | ARGUMENTS | FOLDER", ...).
inline RecordedEndActionCalls g_endCalls;
// What the tray icon was given: the command, the fields it names, the tip.
struct TTrayCall {
  DWORD Message;
  UINT Flags;
  std::wstring Tip;
  // The notification balloon's, where the record carries one.
  DWORD Size = 0;
  std::wstring InfoTitle, Info;
  DWORD InfoFlags = 0;
  HICON Icon = nullptr;
};
inline std::vector<TTrayCall> g_trayCalls;

class MainWindowFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // For this process only: a font the test left registered for the session would stand in, in the
    // tests that run after it in the same Wine session, for the face those expect to be missing.
    (void)AddFontResourceExW(Utf8ToWide(ProgramFolder() + "\\my.ttf").c_str(), FR_PRIVATE, nullptr);
  }

  void SetUp() override {
    DeleteSettingsFile();
    if (keepDescribedLayout) {
      TIniFile settings(kSettingsFileName);
      WriteSetting(settings, Setting::ReadSkinIni, false);
    }
    CurrentTimeOfDay = [] { return g_fakeNow; };
    MonotonicMilliseconds = [] { return g_fakeMonotonic; };
    g_endCalls = RecordedEndActionCalls();
    systemEndCalls_ = std::exchange(EndActionCalls, &g_endCalls);
    ShellNotifyIcon = [](DWORD message, NOTIFYICONDATAW& record) {
      g_trayCalls.push_back({message, record.uFlags, record.szTip, record.cbSize, record.szInfoTitle,
                             record.szInfo, record.dwInfoFlags, record.hIcon});
      return true;
    };
    g_trayCalls.clear();
    app.SetTitle("Таймер Lumeva");
    Build();
  }

  void TearDown() override {
    Destroy();
    SetLanguageTables({}, {});  // the program's own words again, whatever language a test chose
    CurrentTimeOfDay = SystemTimeOfDay;
    MonotonicMilliseconds = SystemMonotonicMilliseconds;
    EndActionCalls = systemEndCalls_;
    DeleteSettingsFile();
  }

  // The settings file is the test prefix's own: a skin a test chose there would otherwise be the one
  // the next program started in the prefix looks for.
  static void DeleteSettingsFile() { (void)DeleteFileW(Utf8ToWide(SettingsFilePath()).c_str()); }
  // The settings file's bare name means the Windows directory.
  static std::string SettingsFilePath() {
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    return WideToUtf8(windows) + "\\" + kSettingsFileName;
  }

  // As the program entry does: the application with its main window (running its creation step),
  // hidden, then the settings window.
  void Build() {
    program = new TTimerApplication(handOverKey);
    form = &program->Window();
    tray = &program->Tray();
    trayMenu = &tray->Menu;
    form->HideMainForm();
    program->MakeSettingsWindow();
  }
  void Destroy() {
    delete program;
    form = nullptr;
    tray = nullptr;
    trayMenu = nullptr;
    program = nullptr;
  }
  TSettingsWindow* SettingsWindow() { return program->SettingsWindow(); }

  // A left click at a point of the window, as the mouse makes it: move, press, release.
  void Click(int x, int y) {
    Mouse(WM_MOUSEMOVE, 0, x, y);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    Mouse(WM_LBUTTONUP, 0, x, y);
  }
  void Mouse(UINT msg, WPARAM keys, int x, int y) {
    (void)SendMessageW(form->Skin->Handle(), msg, keys, MAKELPARAM(x, y));
  }
  // Lets the system timers tick for a while.
  void Pump(DWORD milliseconds) {
    const DWORD until = GetTickCount() + milliseconds;
    while (static_cast<int>(until - GetTickCount()) > 0) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, until - GetTickCount(), QS_ALLINPUT);
      app.ProcessMessages();
    }
  }
  bool Countdown() const { return program->Timer().Mode() == TTimerMode::Countdown; }
  void SetCountdown(bool countdown) {
    program->Timer().SetMode(countdown ? TTimerMode::Countdown : TTimerMode::AlarmClock);
  }
  // The set time drawn as the timer holds it.
  void ExpectSetTimeShown() {
    EXPECT_EQ(form->Hours->Caption(), TwoDigits(program->Timer().Hours()));
    EXPECT_EQ(form->Minutes->Caption(), TwoDigits(program->Timer().Minutes()));
  }
  bool Shown() { return IsWindowVisible(form->Handle()) != FALSE; }
  // The settings file as it lies in the Windows directory.
  static std::string SettingsText() {
    std::ostringstream text;
    text << std::ifstream(SettingsFilePath(), std::ios::binary).rdbuf();
    return text.str();
  }

  // Points of the controls that no label covers.
  static constexpr POINT kUp{133, 30}, kDown{133, 53}, kSwitch{163, 31}, kHours{17, 59}, kMinutes{80, 59};
  void ClickAt(POINT p) { Click(p.x, p.y); }

  TApplication app;
  // The timer's application, which makes the main window.
  TTimerApplication* program = nullptr;
  TMainWindow* form = nullptr;
  TTray* tray = nullptr;
  TTrayMenu* trayMenu = nullptr;
  // The key a later start's hand-over must carry (none: none is taken).
  std::string handOverKey;
  // Set by tests of the window as its description builds it: the start-up then takes only the default
  // skin's pictures, not its layout, fonts and colours.
  bool keepDescribedLayout = false;

 private:
  TEndActionCalls* systemEndCalls_ = nullptr;
};
