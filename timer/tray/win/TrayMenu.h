// TTrayMenu: the tray icon's menu (also opened by the skin's menu button), built from its description
// (timer/forms/TrayMenuDescription.cpp). Each item is a command; which items are offered, and the count's
// captions, follow the view and the window's standing handed to it.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/win/IniFile.h"
#include "framework/win/PopupMenu.h"
#include "timer/app/Command.h"
#include "timer/app/View.h"

class TTrayMenu {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  TTrayMenu(TIniFile& settings, TCommandHandler onCommand);
  TTrayMenu(const TTrayMenu&) = delete;
  TTrayMenu& operator=(const TTrayMenu&) = delete;

  // What the items offer from now on: hide or restore as the window stands (shown: as the user last
  // asked), the count's items as the view allows at the next opening.
  void Show(const TTimerView& view, bool windowShown);
  // Every caption again, in the language now chosen.
  void ShowTexts();
  // Runs the menu at the screen point, its count's items and start submenu made afresh.
  void Popup(HWND owner, int x, int y);
  // The count's items as the view last handed allows them.
  void UpdateCountItems();
  // The start submenu's items from the settings file.
  void UpdateStartItems();

  TPopupMenu Menu{nullptr};
  TMenuItem* SettingsItem = nullptr;
  TMenuItem* RestoreItem = nullptr;
  TMenuItem* HideItem = nullptr;
  // Opens a submenu of the user's presets and the recent times.
  TMenuItem* StartItem = nullptr;
  TMenuItem* PauseItem = nullptr;
  TMenuItem* SnoozeItem = nullptr;
  TMenuItem* AddMinuteItem = nullptr;
  TMenuItem* AddFiveMinutesItem = nullptr;
  TMenuItem* AddFifteenMinutesItem = nullptr;
  TMenuItem* ExitItem = nullptr;

  void SettingsItemClick(TObject* sender);
  void RestoreItemClick(TObject* sender);
  void HideItemClick(TObject* sender);
  void PauseItemClick(TObject* sender);
  void SnoozeItemClick(TObject* sender);
  void AddMinuteItemClick(TObject* sender);
  void AddFiveMinutesItemClick(TObject* sender);
  void AddFifteenMinutesItemClick(TObject* sender);
  void ExitItemClick(TObject* sender);

 private:
  TIniFile& settings_;
  TCommandHandler onCommand_;
  TTimerView view_;
};
