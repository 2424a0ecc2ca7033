// Popup menus over the system's menus.
#include "PopupMenu.h"

#include "AnsiText.h"
#include "Handles.h"

TMenuItem* TPopupMenu::Add(const std::string& name, const std::string& caption, bool enabled,
                           TNotifyEvent onClick) {
  auto* item = new TMenuItem(this);
  item->Name = name;
  item->Caption = caption;
  item->Enabled = enabled;
  item->OnClick = std::move(onClick);
  Items.push_back(item);
  return item;
}

void TPopupMenu::Popup(HWND owner, int x, int y) {
  UniqueMenu menu(CreatePopupMenu());
  for (size_t i = 0; i < Items.size(); ++i) {
    if (Items[i]->Caption == "-")
      (void)AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    else
      (void)AppendMenuW(menu.get(), MF_STRING | (Items[i]->Enabled ? MF_ENABLED : MF_GRAYED), i + 1,
                        Utf8ToWide(Items[i]->Caption).c_str());
  }
  const UINT picked = TrackPopupMenu(
      menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, 0,
      owner, nullptr);
  // The system's advice for menus of notification icons: let the owner see one more message, so the
  // menu closes properly when the user clicks elsewhere.
  (void)PostMessageW(owner, WM_NULL, 0, 0);
  if (picked == 0 || picked > Items.size()) return;
  TMenuItem* item = Items[picked - 1];
  if (item->OnClick) item->OnClick(item);
}
