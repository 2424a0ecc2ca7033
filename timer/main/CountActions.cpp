// What can be done to a running count besides stopping it: pause and resume it, snooze a ringing
// alarm, add time. The tray menu, the keys, the command line and a screen reader all come here.
#include "framework/texts/Texts.h"
#include "timer/main/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/EndSettings.h"

void TMainWindow::PauseOrResume() {
  const int64_t now = MonotonicMilliseconds();
  if (!Core.Pause(now) && !Core.Resume(now)) return;
  NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, HMS);
  // The display and the tray tip follow at once, not at the next second.
  SecondTimerTick(nullptr);
}

void TMainWindow::Snooze() {
  if (Core.Snooze(ReadSnoozeMinutes(SettingsFile), MonotonicMilliseconds())) SecondTimerTick(nullptr);
}

void TMainWindow::AddMinutes(int minutes) {
  if (Core.AddTime(minutes, MonotonicMilliseconds())) SecondTimerTick(nullptr);
}

void TMainWindow::PauseItemClick(TObject*) { PauseOrResume(); }
void TMainWindow::SnoozeItemClick(TObject*) { Snooze(); }
void TMainWindow::AddMinuteItemClick(TObject*) { AddMinutes(1); }
void TMainWindow::AddFiveMinutesItemClick(TObject*) { AddMinutes(5); }
void TMainWindow::AddFifteenMinutesItemClick(TObject*) { AddMinutes(15); }

void TMainWindow::UpdateCountItems() {
  const bool pausable = Core.Running() && !Core.Ringing() && Core.Mode() == TTimerMode::Countdown;
  PauseItem->Caption = Text(Core.Paused() ? "menu.resume" : "count.pause");
  PauseItem->Enabled = pausable;
  SnoozeItem->Caption = Text("menu.snoozeFor", {std::to_string(ReadSnoozeMinutes(SettingsFile))});
  SnoozeItem->Enabled = Core.Ringing();
  for (TMenuItem* item : {AddMinuteItem, AddFiveMinutesItem, AddFifteenMinutesItem})
    item->Enabled = Core.CanAddTime();
}
