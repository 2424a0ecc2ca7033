// The tray icon's notification in process, through the shell call's seam: a balloon with the timer's
// icon once when the time is up and once when a warning appears, none when the settings turn it off,
// the window shown by a click on it; the settings window's box that turns it off.
#include "MainWindowFixture.h"
#include "timer/core/EndAction.h"

namespace {

using K = TRequest::TKind;

class NotificationTest : public MainWindowFixture {
 protected:
  void After(int64_t milliseconds) {
    g_fakeMonotonic += milliseconds;
    program->Tick();
  }
  // The balloons the shell was given, by their texts.
  std::vector<std::wstring> Balloons() const {
    std::vector<std::wstring> texts;
    for (const TTrayCall& call : g_trayCalls)
      if (call.Flags & NIF_INFO) texts.push_back(call.Info);
    return texts;
  }
};

TEST_F(NotificationTest, OneBalloonWithTheTimersIconWhenTheTimeIsUpAndTheRingingGoesOn) {
  program->Perform({K::Countdown, 0, 1});
  After(59'000);
  EXPECT_TRUE(Balloons().empty());
  After(1'000);
  for (int second = 0; second < 5; ++second) After(1'000);  // ringing: the window each second, no balloon
  EXPECT_TRUE(program->Timer().Ringing());
  ASSERT_EQ(Balloons(), std::vector<std::wstring>{L"Отсчёт 00:01: время вышло."});
  const auto balloon = std::find_if(g_trayCalls.begin(), g_trayCalls.end(),
                                    [](const TTrayCall& c) { return c.Flags & NIF_INFO; });
  EXPECT_EQ(balloon->Message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(balloon->Flags, static_cast<UINT>(NIF_INFO));
  EXPECT_EQ(balloon->Size, sizeof(NOTIFYICONDATAW));
  EXPECT_EQ(balloon->InfoTitle, L"Таймер Lumeva");
  EXPECT_EQ(balloon->InfoFlags, static_cast<DWORD>(NIIF_USER));
  EXPECT_NE(balloon->Icon, nullptr);

  program->Perform({K::Alarm, 12, 1});
  g_fakeNow = {12, 1, 0};
  After(1'000);
  EXPECT_EQ(Balloons().back(), L"Будильник 12:01: время вышло.");
  g_fakeNow = {12, 0, 0};
}

TEST_F(NotificationTest, AWarningBeforeAnEndActionIsToldOnceAsItAppears) {
  WriteSetting(form->SettingsFile, Setting::ShutDown, true);
  WriteSetting(form->SettingsFile, Setting::EndAction, "lock");
  WriteSetting(form->SettingsFile, Setting::WarningSeconds, 10);
  program->Perform({K::Countdown, 0, 1});
  After(50'000);
  After(1'000);
  After(1'000);
  const std::wstring expected = L"Отсчёт 00:01. " + Utf8ToWide(EndActionWarning(TEndAction::Lock, 10));
  EXPECT_EQ(Balloons(), std::vector<std::wstring>{expected});
}

TEST_F(NotificationTest, TurnedOffInTheSettingsWindowNoBalloonComesAndTheSoundAndWindowStill) {
  SettingsWindow()->FoldOutClick(SettingsWindow()->NotifyTab);
  (void)SendMessageW(SettingsWindow()->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(SettingsWindow()->NotifyBox->Checked());                                   // on by default
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "Notification", "absent"), "absent");  // shown, not written
  (void)SendMessageW(SettingsWindow()->NotifyBox->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "Notification", "absent"), "0");
  program->Perform({K::Countdown, 0, 1});
  form->HideMainForm();
  After(60'000);
  EXPECT_TRUE(Balloons().empty());
  EXPECT_TRUE(program->Timer().Ringing());
  EXPECT_TRUE(form->Shown());
}

TEST_F(NotificationTest, AClickOnTheBalloonShowsTheWindow) {
  EXPECT_FALSE(form->Shown());
  (void)SendMessageW(form->Handle(), kTrayMessage, 1, NIN_BALLOONUSERCLICK);
  EXPECT_TRUE(form->Shown());
  EXPECT_TRUE(Shown());
}

}  // namespace
