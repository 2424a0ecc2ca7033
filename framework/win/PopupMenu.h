// TPopupMenu: a menu of items opened at a point; the picked item's click handler runs afterwards.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Component.h"

class TMenuItem : public TComponent {
 public:
  using TComponent::TComponent;

  // "-" makes the item a separator line.
  std::string Caption;
  bool Enabled = true;
  TNotifyEvent OnClick;
  // The items of the submenu the item opens, in order (the item owns them); none: a plain item.
  std::vector<TMenuItem*> Items;
  TMenuItem* Add(const std::string& name, const std::string& caption, bool enabled, TNotifyEvent onClick);
  // Frees the submenu's items.
  void Clear();
};

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;

  // The items in menu order (the menu owns them).
  std::vector<TMenuItem*> Items;
  TMenuItem* Add(const std::string& name, const std::string& caption, bool enabled, TNotifyEvent onClick);

  // Runs the menu with its top-left corner at the screen point until an item is picked or the menu
  // is dismissed; owner receives the menu's messages.
  void Popup(HWND owner, int x, int y);
};
