/*
 * Builds the tray menu from its description, turns each click into a command for the handler given
 * at construction, and brings captions and enabled states up to date. Show keeps a copy of the
 * view and switches hide and restore at once; the count's items read that copy later, in
 * UpdateCountItems, which Popup and ShowTexts call. Popup also rebuilds the start submenu from the
 * settings file, so presets and recent times saved since the last opening appear without any
 * notice to the menu.
 */
#include "TrayMenu.h"

#include <string>
#include <utility>

#include "framework/texts/Texts.h"
#include "timer/core/Notice.h"
#include "timer/forms/FormBuilder.h"
#include "timer/forms/TrayMenuDescription.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/PresetSettings.h"

namespace {

// Any kind of request but Alarm is named as a countdown.
std::string RecentCaption(const TRequest& time) {
  return SetTimeName(time.Kind == TRequest::TKind::Alarm ? TTimerMode::AlarmClock : TTimerMode::Countdown,
                     time.Hours, time.Minutes);
}

}  // namespace

TTrayMenu::TTrayMenu(TIniFile& settings, TCommandHandler onCommand)
    : settings_(settings), onCommand_(std::move(onCommand)) {
  // The item pointers start as null and the other methods use them unchecked, so the menu must be
  // built before any of them runs.
  Menu.Name = "TrayMenu";
  BuildMenu(*this, Menu, kTrayMenuItems);
}

void TTrayMenu::Show(const TTimerView& view, bool windowShown) {
  view_ = view;
  HideItem->Enabled = windowShown;
  RestoreItem->Enabled = !windowShown;
}

void TTrayMenu::ShowTexts() {
  ApplyMenuTexts(Menu, kTrayMenuItems);
  // Must follow the description's texts: the pause and snooze captions depend on the view and the
  // settings, and would otherwise be open to being overwritten.
  UpdateCountItems();
}

void TTrayMenu::Popup(HWND owner, int x, int y) {
  UpdateCountItems();
  UpdateStartItems();
  Menu.Popup(owner, x, y);
}

void TTrayMenu::SettingsItemClick(TObject*) { onCommand_(Command::OpenSettings()); }
void TTrayMenu::RestoreItemClick(TObject*) { onCommand_(Command::ShowWindow()); }
void TTrayMenu::HideItemClick(TObject*) { onCommand_(Command::HideWindow()); }
void TTrayMenu::ExitItemClick(TObject*) { onCommand_(Command::Exit()); }

// What can be done to a running count besides stopping it: pause and resume it, snooze a ringing alarm,
// add time.
void TTrayMenu::PauseItemClick(TObject*) { onCommand_(Command::Pause(TCommand::TPauseWay::Toggle)); }
void TTrayMenu::SnoozeItemClick(TObject*) { onCommand_(Command::Snooze()); }
void TTrayMenu::AddMinuteItemClick(TObject*) { onCommand_(Command::AddTime(1)); }
void TTrayMenu::AddFiveMinutesItemClick(TObject*) { onCommand_(Command::AddTime(5)); }
void TTrayMenu::AddFifteenMinutesItemClick(TObject*) { onCommand_(Command::AddTime(15)); }

void TTrayMenu::UpdateCountItems() {
  // One item serves both ways: its caption follows the paused state, while its command is the same
  // toggle.
  PauseItem->Caption = Text(view_.Paused ? "menu.resume" : "count.pause");
  PauseItem->Enabled = view_.Pausable;
  SnoozeItem->Caption = Text("menu.snoozeFor", {std::to_string(ReadSnoozeMinutes(settings_))});
  SnoozeItem->Enabled = view_.Ringing;
  for (TMenuItem* item : {AddMinuteItem, AddFiveMinutesItem, AddFifteenMinutesItem})
    item->Enabled = view_.CanAddTime;
}

// The user's presets, then the last times started; one click starts one, as the command line would.
void TTrayMenu::UpdateStartItems() {
  StartItem->Clear();
  // The request is captured by copy, because the handler runs at a click, long after the loop's
  // own objects are gone.
  auto start = [this](const TRequest& request) {
    return [this, request](TObject*) { onCommand_(Command::StartRequest(request)); };
  };
  for (const TPreset& preset : ReadPresets(settings_)) {
    // A preset the file holds broken is left out here; the settings window shows what is wrong with it.
    const TPresetCheck check = CheckPreset(preset);
    if (check.Request)
      StartItem->Add("PresetItem", Text("presets.row", {preset.Name, preset.Words}), true,
                     start(*check.Request));
  }
  const std::vector<TRequest> recent = ReadRecentTimes(settings_);
  // A separator stands only between two groups that both have items: 2 presets and 3 times make 6
  // items, 3 times alone make 3. The test has to come before the times are added.
  if (!StartItem->Items.empty() && !recent.empty()) StartItem->Add("RecentSeparator", "-", true, nullptr);
  for (const TRequest& time : recent) StartItem->Add("RecentItem", RecentCaption(time), true, start(time));
  if (StartItem->Items.empty()) StartItem->Add("NoStartItem", Text("menu.start.empty"), false, nullptr);
}
