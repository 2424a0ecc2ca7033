// The engine: once a second, show the count or the time of day and decide whether the alarm is due.
#include "framework/base/Convert.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/core/Clock.h"
#include "timer/core/TimeFormat.h"
#include "timer/settings/Settings.h"

namespace {

std::string TimeOfDayText() {
  const TTimeOfDay now = CurrentTimeOfDay();
  return TimeToStr(now.Hour, now.Minute, now.Second);
}

}  // namespace

std::string TForm1::ShowNormal(int number) {
  return number < 10 ? std::string("0").append(IntToStr(number)) : IntToStr(number);
}

void TForm1::ShowTime(const std::string& text) {
  HMS->SetCaption(text);
  HMSShadow->SetCaption(text);
}

void TForm1::SetDigitsVisible(bool visible) {
  Hours->SetVisible(visible);
  HoursShadow->SetVisible(visible);
  Minutes->SetVisible(visible);
  MinutesShadow->SetVisible(visible);
}

// The count advances one per tick, not by measured time: N seconds set reach 00:00:00 at tick N + 1.
void TForm1::Timer1Timer(TObject*) {
  if (Switch->Down()) {
    if (TimerMode) {
      ShowTime(ShowNormal(TimeLeft / 3600) + ":" + ShowNormal((TimeLeft / 60) % 60) + ":" +
               ShowNormal(TimeLeft % 60));
      if (TimeLeft == 0) Alarma();
      --TimeLeft;
    }
    if (!TimerMode) {
      if (TimeLeft == 1) Alarma();  // still ringing
      const std::string now = TimeOfDayText();
      ShowTime(now);
      if (now == Hours->Caption() + ":" + Minutes->Caption() + ":00") Alarma();
      SetDigitsVisible(!Hours->Visible());
    }
  }
  // Tested afresh: a power-off above put the switch up and shows the time of day at once.
  if (!Switch->Down()) ShowTime(TimeOfDayText());
}

// The settings are read afresh at every alarm, so a change in the settings window counts at the next one.
void TForm1::Alarma() {
  if (ReadSetting(SettingsFile, Setting::ShutDown)) {
    (void)LocalShutdown(true, ReadSetting(SettingsFile, Setting::LightShutdown));
    Switch->SetDown(false);
    return;
  }
  RestoreMainForm();
  PlayAlarmSound();
  TimeLeft = 1;
}
