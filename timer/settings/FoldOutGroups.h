// The settings window's option groups: each a tab panel with an arrow, and an options panel with
// an arrow, in the place of the tab. A click folds and unfolds them; a screen reader hears their names.
#pragma once

#include "timer/settings/SettingsWindow.h"

struct TFoldOutGroup {
  TPanel* TSettingsWindow::*Tab;
  TImage* TSettingsWindow::*TabArrow;
  TPanel* TSettingsWindow::*Options;
  TImage* TSettingsWindow::*OptionsArrow;
  // The tabs' hints are letter-spaced for the eye; a screen reader gets the words (keys of the texts;
  // none: no description).
  const char* Name;
  const char* Description;
};

inline constexpr TFoldOutGroup kFoldOutGroups[] = {
    {&TSettingsWindow::AlphaTab, &TSettingsWindow::AlphaTabArrow, &TSettingsWindow::AlphaOptions,
     &TSettingsWindow::AlphaOptionsArrow, "settings.alpha.name", "settings.alpha.description"},
    {&TSettingsWindow::SkinTab, &TSettingsWindow::SkinTabArrow, &TSettingsWindow::SkinOptions,
     &TSettingsWindow::SkinOptionsArrow, "settings.skin.name", ""},
    {&TSettingsWindow::PowerOffTab, &TSettingsWindow::PowerOffTabArrow, &TSettingsWindow::PowerOffOptions,
     &TSettingsWindow::PowerOffOptionsArrow, "settings.powerOff.name", ""},
    {&TSettingsWindow::OtherTab, &TSettingsWindow::OtherTabArrow, &TSettingsWindow::OtherOptions,
     &TSettingsWindow::OtherOptionsArrow, "settings.other.name", ""},
    {&TSettingsWindow::PresetsTab, &TSettingsWindow::PresetsTabArrow, &TSettingsWindow::PresetsOptions,
     &TSettingsWindow::PresetsOptionsArrow, "settings.presets.name", ""},
    {&TSettingsWindow::HotkeysTab, &TSettingsWindow::HotkeysTabArrow, &TSettingsWindow::HotkeysOptions,
     &TSettingsWindow::HotkeysOptionsArrow, "settings.hotkeys.name", ""},
    {&TSettingsWindow::NotifyTab, &TSettingsWindow::NotifyTabArrow, &TSettingsWindow::NotifyOptions,
     &TSettingsWindow::NotifyOptionsArrow, "settings.notify.name", ""},
};
