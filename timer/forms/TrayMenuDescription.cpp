/*
 * Describes the tray menu as one constant table that is exposed to other code as a read-only span.
 * A row ties a member of TTrayMenu to the key of its caption and to the method for its click. The
 * table holds pointers to members rather than objects, so it needs no menu to exist when it is
 * built.
 */
#include "TrayMenuDescription.h"

#include "timer/tray/win/TrayMenu.h"

namespace {

// Rows without a Field or Caption are the separators, and StartItem has no OnClick because its
// submenu carries the choices. Designated initialisers must keep the order in which TMenuItemRow
// declares its members.
const TMenuItemRow<TTrayMenu> kItems[] = {
    {.Name = "SettingsItem",
     .Field = &TTrayMenu::SettingsItem,
     .Caption = "menu.settings",
     .OnClick = &TTrayMenu::SettingsItemClick},
    {.Name = "RestoreItem",
     .Field = &TTrayMenu::RestoreItem,
     .Caption = "menu.restore",
     .Enabled = false,
     .OnClick = &TTrayMenu::RestoreItemClick},
    {.Name = "HideItem",
     .Field = &TTrayMenu::HideItem,
     .Caption = "menu.hide",
     .Enabled = false,
     .OnClick = &TTrayMenu::HideItemClick},
    // Its submenu is filled at each opening.
    {.Name = "StartItem", .Field = &TTrayMenu::StartItem, .Caption = "menu.start"},
    // The count's items: their captions and states follow the timer at each opening.
    {.Name = "CountSeparator"},
    {.Name = "PauseItem",
     .Field = &TTrayMenu::PauseItem,
     .Caption = "count.pause",
     .OnClick = &TTrayMenu::PauseItemClick},
    {.Name = "SnoozeItem",
     .Field = &TTrayMenu::SnoozeItem,
     .Caption = "menu.snooze",
     .OnClick = &TTrayMenu::SnoozeItemClick},
    {.Name = "AddMinuteItem",
     .Field = &TTrayMenu::AddMinuteItem,
     .Caption = "menu.addMinute",
     .OnClick = &TTrayMenu::AddMinuteItemClick},
    {.Name = "AddFiveMinutesItem",
     .Field = &TTrayMenu::AddFiveMinutesItem,
     .Caption = "menu.addFiveMinutes",
     .OnClick = &TTrayMenu::AddFiveMinutesItemClick},
    {.Name = "AddFifteenMinutesItem",
     .Field = &TTrayMenu::AddFifteenMinutesItem,
     .Caption = "menu.addFifteenMinutes",
     .OnClick = &TTrayMenu::AddFifteenMinutesItemClick},
    {.Name = "ExitSeparator"},
    {.Name = "ExitItem",
     .Field = &TTrayMenu::ExitItem,
     .Caption = "menu.exit",
     .OnClick = &TTrayMenu::ExitItemClick},
};

}  // namespace

// The span copies no rows: it points into kItems, which lives as long as the program, and takes
// its length from the array.
const std::span<const TMenuItemRow<TTrayMenu>> kTrayMenuItems = kItems;
