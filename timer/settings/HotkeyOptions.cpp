// The settings window's hotkeys: a field for each action shows the file's combination, and a change
// is written and taken from the system at once. What the system refused (another program holds the
// combination) is said beside the field, here only: the start-up says nothing of it.
#include "framework/texts/Texts.h"
#include "framework/win/IniFile.h"
#include "timer/settings/HotkeySettings.h"
#include "timer/settings/SettingsWindow.h"

namespace {

THotkey HotkeyOfField(THotKeyValue value) {
  return {.Modifiers = (value.Ctrl ? kHotkeyCtrl : 0u) | (value.Alt ? kHotkeyAlt : 0u) |
                       (value.Shift ? kHotkeyShift : 0u),
          .Key = value.Key};
}

// The field knows no Windows key: a combination with it (set in the file) shows as none there, and
// beside the field as words.
THotKeyValue FieldOfHotkey(THotkey hotkey) {
  if ((hotkey.Modifiers & kHotkeyWin) != 0) return {};
  return {.Key = static_cast<uint8_t>(hotkey.Key),
          .Ctrl = (hotkey.Modifiers & kHotkeyCtrl) != 0,
          .Alt = (hotkey.Modifiers & kHotkeyAlt) != 0,
          .Shift = (hotkey.Modifiers & kHotkeyShift) != 0};
}

}  // namespace

void TSettingsWindow::ReadHotkeyOptions() {
  for (const THotkeyLine& row : HotkeyLines) {
    const THotkey hotkey = ReadHotkey(host_.Settings(), row.Action);
    row.Field->SetValue(FieldOfHotkey(hotkey));
    std::string state;
    if (host_.HotkeyRefused(row.Action))
      state = Text("settings.hotkeys.taken");
    else if ((hotkey.Modifiers & kHotkeyWin) != 0)
      state = HotkeyText(hotkey);
    row.State->SetCaption(state);
  }
}

// A combination without Ctrl or Alt clears the field: it would take the key from every program's typing.
void TSettingsWindow::HotkeyFieldChange(TObject* sender) {
  for (const THotkeyLine& row : HotkeyLines) {
    THotKey* field = row.Field;
    if (sender != field) continue;
    THotkey hotkey = HotkeyOfField(field->Value());
    if (!HotkeyAllowed(hotkey)) {
      // Still being pressed (the modifiers alone) is left to the field.
      if (hotkey.Key == 0) return;
      hotkey = {};
      field->SetValue({});
    }
    WriteHotkey(host_.Settings(), row.Action, hotkey);
    host_.TakeHotkeys();
    ReadHotkeyOptions();
    return;
  }
}

// Each field is named by its label; its value is the combination in the settings file's words, and
// what is said beside it is its description.
void TSettingsWindow::DescribeHotkeysForScreenReaders() {
  for (const THotkeyLine& row : HotkeyLines) {
    row.Field->OnDescribe = [row](TControl*, TAccessibleDescription& d) {
      d.Name = row.Label->Caption();
      d.Value = HotkeyText(HotkeyOfField(row.Field->Value()));
      d.Description = row.State->Caption();
    };
  }
}
