// Popup menus over the system's menus.
#include "PopupMenu.h"

#include "AnsiText.h"
#include "Handles.h"

namespace {

TMenuItem* AddItem(TComponent* owner, std::vector<TMenuItem*>& items, const std::string& name,
                   const std::string& caption, bool enabled, TNotifyEvent onClick) {
  auto* item = new TMenuItem(owner);
  item->Name = name;
  item->Caption = caption;
  item->Enabled = enabled;
  item->OnClick = std::move(onClick);
  items.push_back(item);
  return item;
}

// The items as the system's menu, numbered through the submenus in the order they appear; `byNumber`
// gets each picked number's item.
void AppendItems(HMENU menu, const std::vector<TMenuItem*>& items, std::vector<TMenuItem*>& byNumber) {
  for (TMenuItem* item : items) {
    const UINT enabled = item->Enabled ? MF_ENABLED : MF_GRAYED;
    if (item->Caption == "-") {
      (void)AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item->Items.empty()) {
      // The submenu belongs to the menu once appended, and goes with it.
      HMENU submenu = CreatePopupMenu();
      AppendItems(submenu, item->Items, byNumber);
      (void)AppendMenuW(menu, MF_POPUP | enabled, reinterpret_cast<UINT_PTR>(submenu),
                        Utf8ToWide(item->Caption).c_str());
    } else {
      byNumber.push_back(item);
      (void)AppendMenuW(menu, MF_STRING | enabled, byNumber.size(), Utf8ToWide(item->Caption).c_str());
    }
  }
}

}  // namespace

TMenuItem* TMenuItem::Add(const std::string& name, const std::string& caption, bool enabled,
                          TNotifyEvent onClick) {
  return AddItem(this, Items, name, caption, enabled, std::move(onClick));
}

void TMenuItem::Clear() {
  for (TMenuItem* item : Items) delete item;
  Items.clear();
}

TMenuItem* TPopupMenu::Add(const std::string& name, const std::string& caption, bool enabled,
                           TNotifyEvent onClick) {
  return AddItem(this, Items, name, caption, enabled, std::move(onClick));
}

void TPopupMenu::Popup(HWND owner, int x, int y) {
  UniqueMenu menu(CreatePopupMenu());
  std::vector<TMenuItem*> byNumber;
  AppendItems(menu.get(), Items, byNumber);
  const UINT picked = TrackPopupMenu(
      menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, 0,
      owner, nullptr);
  // The system's advice for menus of notification icons: let the owner see one more message, so the
  // menu closes properly when the user clicks elsewhere.
  (void)PostMessageW(owner, WM_NULL, 0, 0);
  if (picked == 0 || picked > byNumber.size()) return;
  TMenuItem* item = byNumber[picked - 1];
  if (item->OnClick) item->OnClick(item);
}
