// The window shell in process: the tray record, the icon's notifications, the menu items' states,
// and the fades with the fast timer ticked directly.
#include "MainWindowFixture.h"
#include "timer/forms/MainWindowDescription.h"

namespace {

class ShellTest : public MainWindowFixture {
 protected:
  void Icon(LPARAM event) { (void)SendMessageW(form->Handle(), kTrayMessage, 1, event); }
  // Ticks the fast timer until it stops (or gives up), returning how many ticks ran.
  int RunFade(int limit = 2000) {
    int ticks = 0;
    while (form->AnimTimer->Running() && ticks < limit) {
      form->AnimTimer->Tick();
      ++ticks;
    }
    return ticks;
  }
  void AlphaBlendOn(int target, int step) {
    form->SetAlphaBlend(true);
    form->SetFadeTarget(target);
    form->SetFadeSpeed(step);
  }
  bool ExactlyOneMenuItem() { return trayMenu->RestoreItem->Enabled != trayMenu->HideItem->Enabled; }
};

TEST_F(ShellTest, TrayRecordFields) {
  const NOTIFYICONDATAW add = tray->Record(true);
  EXPECT_EQ(add.cbSize, static_cast<DWORD>(NOTIFYICONDATAW_V1_SIZE));
  EXPECT_EQ(add.hWnd, form->Handle());
  EXPECT_EQ(add.uID, 1u);
  EXPECT_EQ(add.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(add.uCallbackMessage, 516u);
  EXPECT_NE(add.hIcon, nullptr);
  EXPECT_STREQ(add.szTip, L"Таймер Lumeva");
  const NOTIFYICONDATAW remove = tray->Record(false);
  EXPECT_EQ(remove.uFlags, 0u);
  EXPECT_EQ(remove.hIcon, nullptr);
}

TEST_F(ShellTest, DoubleClickTogglesByTheFlagAndOtherEventsDoNothing) {
  EXPECT_TRUE(trayMenu->RestoreItem->Enabled);  // right after start-up
  EXPECT_TRUE(ExactlyOneMenuItem());
  for (LPARAM event : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONUP, 0}) Icon(event);
  EXPECT_FALSE(Shown());
  Icon(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(form->Shown());
  EXPECT_TRUE(trayMenu->HideItem->Enabled);
  EXPECT_TRUE(ExactlyOneMenuItem());
  Icon(WM_LBUTTONDBLCLK);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(ExactlyOneMenuItem());
}

// While a message box of the start-up is open the settings window does not exist yet; what the icon
// would open (the menu's items, the option switch of the restored window) needs it.
TEST_F(ShellTest, TheIconDoesNothingUntilTheStartUpHasFinished) {
  Destroy();
  program = new TTimerApplication();
  form = &program->Window();
  form->HideMainForm();
  // Ends a menu that opens, and says so, instead of waiting for a user.
  static bool menuOpened;
  menuOpened = false;
  const UINT_PTR guard = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
    menuOpened = true;
    (void)EndMenu();
  });
  Icon(WM_LBUTTONDBLCLK);
  Icon(WM_RBUTTONDOWN);
  (void)KillTimer(nullptr, guard);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(form->Shown());
  EXPECT_FALSE(menuOpened);

  program->MakeSettingsWindow();  // the last step of the start-up
  Icon(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(Shown());
}

TEST_F(ShellTest, DoubleClickDuringAFadeOutRestoresFromTheAlphaReached) {
  AlphaBlendOn(200, 1);
  form->RestoreMainForm();
  RunFade();
  form->HideMainForm();  // fading out, still on screen, but counts as hidden
  for (int i = 0; i < 50; ++i) form->AnimTimer->Tick();
  EXPECT_EQ(form->AlphaBlendValue(), 150);
  EXPECT_TRUE(Shown());
  Icon(WM_LBUTTONDBLCLK);  // restores, because the flag says hidden
  EXPECT_TRUE(form->Shown());
  form->AnimTimer->Tick();
  EXPECT_EQ(form->AlphaBlendValue(), 151);
}

TEST_F(ShellTest, FadeInStopsExactlyAtTheTarget) {
  AlphaBlendOn(200, 1);
  form->RestoreMainForm();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(form->AlphaBlendValue(), 0);
  EXPECT_EQ(RunFade(), 201);  // 200 steps, then the tick that finds the target reached
  EXPECT_EQ(form->AlphaBlendValue(), 200);
  EXPECT_FALSE(form->AnimTimer->Running());
  BYTE alpha = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(form->Handle(), nullptr, &alpha, nullptr));
  EXPECT_EQ(alpha, 200);
}

TEST_F(ShellTest, FadeOutHidesOnTheTickAfterZero) {
  AlphaBlendOn(10, 3);
  form->RestoreMainForm();
  RunFade();
  EXPECT_EQ(form->AlphaBlendValue(), 12);  // the last step may pass the target
  form->HideMainForm();
  EXPECT_FALSE(form->Shown());
  for (int i = 0; i < 4; ++i) form->AnimTimer->Tick();
  EXPECT_EQ(form->AlphaBlendValue(), 0);
  EXPECT_TRUE(Shown());
  form->AnimTimer->Tick();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(form->AnimTimer->Running());
}

TEST_F(ShellTest, AlphaBlendingSwitchedOffDuringAFadeInStopsItOpaque) {
  AlphaBlendOn(200, 1);
  form->RestoreMainForm();
  form->AnimTimer->Tick();
  form->SetAlphaBlend(false);
  form->SetAlphaBlendValue(0);
  form->AnimTimer->Tick();
  EXPECT_FALSE(form->AnimTimer->Running());
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(GetWindowLongPtrW(form->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(ShellTest, AStepButtonPressedDuringAFadeStopsTheFade) {
  AlphaBlendOn(200, 1);
  form->RestoreMainForm();
  for (int i = 0; i < 20; ++i) form->AnimTimer->Tick();
  form->FormActivate(nullptr);
  Mouse(WM_MOUSEMOVE, 0, kUp.x, kUp.y);
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, kUp.x, kUp.y);
  Mouse(WM_LBUTTONUP, 0, kUp.x, kUp.y);
  EXPECT_FALSE(form->AnimTimer->Running());
  EXPECT_EQ(form->AlphaBlendValue(), 20);
}

TEST_F(ShellTest, ExitFadeEndsWhateverTheSettings) {
  struct Case {
    int target, step;
  } cases[] = {{0, 1}, {3, 1}, {255, 1}, {300, 7}, {-5, 1}, {200, 0}, {200, 256}, {255, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " step " + std::to_string(c.step));
    AlphaBlendOn(c.target, c.step);
    form->RestoreMainForm();
    RunFade();
    EXPECT_LE(form->AlphaBlendValue(), 255);
    bool canClose = false;
    form->FormCloseQuery(nullptr, canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(form->AlphaBlendValue(), 0);
    form->HideMainForm();
    RunFade();
  }
}

TEST_F(ShellTest, CloseMessageOnlyHides) {
  form->RestoreMainForm();
  (void)SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(form->Shown());
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(ShellTest, MenuItemsInOrderWithTheirCaptions) {
  std::vector<std::string> captions;
  for (TMenuItem* item : trayMenu->Menu.Items) captions.push_back(item->Caption);
  // The stored four, the start submenu after hiding, and the count's items between it and the exit,
  // set apart by separators.
  EXPECT_EQ(captions,
            (std::vector<std::string>{"О \"Таймере\" vs Настройки", "      Восстановить окно",
                                      "           Скрыть окно", "Запустить", "-", "Пауза", "Отложить звонок",
                                      "+1 минута", "+5 минут", "+15 минут", "-", "                Выход"}));
  trayMenu->ExitItemClick(nullptr);  // exit: the close query, the close handler, the end of the program
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The menu on its own: each item gives its command, and offers itself as the view and the window's
// standing handed to it say.
TEST_F(ShellTest, TheTrayMenusItemsGiveTheirCommandsAndFollowTheViewHandedToThem) {
  std::vector<TCommand> commands;
  TTrayMenu menu(form->SettingsFile, [&](const TCommand& command) { commands.push_back(command); });
  for (TMenuItem* item :
       {menu.SettingsItem, menu.RestoreItem, menu.HideItem, menu.PauseItem, menu.SnoozeItem,
        menu.AddMinuteItem, menu.AddFiveMinutesItem, menu.AddFifteenMinutesItem, menu.ExitItem})
    item->OnClick(item);
  EXPECT_EQ(commands, (std::vector<TCommand>{
                          Command::OpenSettings(), Command::ShowWindow(), Command::HideWindow(),
                          Command::Pause(TCommand::TPauseWay::Toggle), Command::Snooze(), Command::AddTime(1),
                          Command::AddTime(5), Command::AddTime(15), Command::Exit()}));
  struct Case {
    const char* name;
    bool paused, ringing, pausable, canAddTime, windowShown;
    // Restore, hide, pause, snooze, the three added times.
    std::vector<bool> enabled;
    const char* pauseCaption;
  } cases[] = {
      {"idle, hidden",
       false,
       false,
       false,
       false,
       false,
       {true, false, false, false, false, false, false},
       "Пауза"},
      {"counting, shown",
       false,
       false,
       true,
       true,
       true,
       {false, true, true, false, true, true, true},
       "Пауза"},
      {"paused",
       true,
       false,
       true,
       false,
       true,
       {false, true, true, false, false, false, false},
       "Продолжить отсчёт"},
      {"ringing", false, true, false, true, false, {true, false, false, true, true, true, true}, "Пауза"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTimerView view;
    view.Paused = c.paused;
    view.Ringing = c.ringing;
    view.Pausable = c.pausable;
    view.CanAddTime = c.canAddTime;
    menu.Show(view, c.windowShown);
    menu.UpdateCountItems();
    std::vector<bool> enabled;
    for (TMenuItem* item : {menu.RestoreItem, menu.HideItem, menu.PauseItem, menu.SnoozeItem,
                            menu.AddMinuteItem, menu.AddFiveMinutesItem, menu.AddFifteenMinutesItem})
      enabled.push_back(item->Enabled);
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(menu.PauseItem->Caption, c.pauseCaption);
  }
}

TEST_F(ShellTest, SettingsWindowBringsUpTheTaskbarEntryAndTheCloseOfThatEntryQuits) {
  trayMenu->SettingsItemClick(nullptr);
  EXPECT_TRUE(IsWindowVisible(SettingsWindow()->Handle()));
  EXPECT_TRUE(IsWindowVisible(app.Handle()));
  (void)SendMessageW(app.Handle(), WM_CLOSE, 0, 0);
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
