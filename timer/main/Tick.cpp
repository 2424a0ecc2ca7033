// The main window's view: the set time, the display and the switches as the application hands them
// over, and what a tick shows besides (the alert, the blink).
#include <utility>

#include "timer/core/TimeFormat.h"
#include "timer/main/MainWindow.h"

// A screen reader hears the time shown only when it changes.
void TMainWindow::ShowTime(const std::string& text) {
  if (text == HMS->Caption()) return;
  HMS->SetCaption(text);
  HMSShadow->SetCaption(text);
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, HMS);
}

void TMainWindow::SetDigitsVisible(bool visible) {
  Hours->SetVisible(visible);
  HoursShadow->SetVisible(visible);
  Minutes->SetVisible(visible);
  MinutesShadow->SetVisible(visible);
}

void TMainWindow::ShowSetTime(int hours, int minutes) {
  for (TVsLabel* label : {Hours, HoursShadow}) label->SetCaption(TwoDigits(hours));
  for (TVsLabel* label : {Minutes, MinutesShadow}) label->SetCaption(TwoDigits(minutes));
}

// The switches show the state; a screen reader hears of each change.
void TMainWindow::Show(const TTimerView& view) {
  const TTimerView shown = std::exchange(view_, view);
  if (view.Hours != shown.Hours || view.Minutes != shown.Minutes) {
    ShowSetTime(view.Hours, view.Minutes);
    NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE,
                          view.Field == TTimeField::Hours ? HoursButton : MinutesButton);
  }
  if (!view.Display.empty()) ShowTime(view.Display);
  struct TSwitchState {
    TVsButton* Button;
    bool Down, WasDown;
  };
  for (const TSwitchState& s : {TSwitchState{Switch, view.Running, shown.Running},
                                TSwitchState{PowerOffSwitch, view.PowerOff, shown.PowerOff},
                                TSwitchState{TimerModeSwitch, view.Mode == TTimerMode::Countdown,
                                             shown.Mode == TTimerMode::Countdown}}) {
    if (s.Button->Down() != s.Down) s.Button->SetDown(s.Down);
    if (s.Down != s.WasDown) NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, s.Button);
  }
  if (view.Paused != shown.Paused) NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, HMS);
}

void TMainWindow::ShowDigits(TDigitsChange change) {
  switch (change) {
    case TDigitsChange::HideBoth:
      SetDigitsVisible(false);
      break;
    case TDigitsChange::ShowSelected: {
      const bool hours = view_.Field == TTimeField::Hours;
      Hours->SetVisible(hours);
      HoursShadow->SetVisible(hours);
      Minutes->SetVisible(!hours);
      MinutesShadow->SetVisible(!hours);
      break;
    }
    case TDigitsChange::None:
      break;
  }
}

// An alarm raises the alert once, beside the sound, so that a screen reader announces it.
void TMainWindow::Alert() { NotifyAccessibleEvent(EVENT_SYSTEM_ALERT, nullptr); }

void TMainWindow::BlinkSetTime() { SetDigitsVisible(!Hours->Visible()); }
