// The tray menu's start submenu: the user's presets, then the last times started; one click starts
// one, as the command line would. Filled afresh from the settings file at each opening.
#include "framework/texts/Texts.h"
#include "timer/core/Notice.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/PresetSettings.h"

namespace {

std::string RecentCaption(const TRequest& time) {
  return SetTimeName(time.Kind == TRequest::TKind::Alarm ? TTimerMode::AlarmClock : TTimerMode::Countdown,
                     time.Hours, time.Minutes);
}

}  // namespace

void TMainWindow::UpdateStartItems() {
  StartItem->Clear();
  auto start = [this](const TRequest& request) {
    return [this, request](TObject*) { OnCommand(Command::StartRequest(request)); };
  };
  for (const TPreset& preset : ReadPresets(SettingsFile)) {
    // A preset the file holds broken is left out here; the settings window shows what is wrong with it.
    const TPresetCheck check = CheckPreset(preset);
    if (check.Request)
      StartItem->Add("PresetItem", Text("presets.row", {preset.Name, preset.Words}), true,
                     start(*check.Request));
  }
  const std::vector<TRequest> recent = ReadRecentTimes(SettingsFile);
  if (!StartItem->Items.empty() && !recent.empty()) StartItem->Add("RecentSeparator", "-", true, nullptr);
  for (const TRequest& time : recent) StartItem->Add("RecentItem", RecentCaption(time), true, start(time));
  if (StartItem->Items.empty()) StartItem->Add("NoStartItem", Text("menu.start.empty"), false, nullptr);
}
