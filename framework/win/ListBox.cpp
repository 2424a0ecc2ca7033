// List boxes drawn by the system; the rows are kept here too, so they survive until the window exists.
#include "ListBox.h"

#include <oleacc.h>

#include <utility>

#include "AnsiText.h"

TListBox::TListBox(TComponent* owner) : TSystemControl(owner) {
  Color = clWindow;
  SetBounds(0, 0, 121, 97);
}

void TListBox::FillCreateParams(TCreateParams& params) {
  TSystemControl::FillCreateParams(params);
  params.ClassName = L"LISTBOX";
  // Without LBS_NOTIFY the box sends no LBN_SELCHANGE and CommandNotified would never see a
  // selection. LBS_SORT is left out, so the box's row numbers match the indexes in items_.
  params.Style |= WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

// Replays the kept state into the new window. The selection comes last because LB_SETCURSEL can
// only select a row that has already been added.
void TListBox::CreateHandle() {
  TWinControl::CreateHandle();
  HWND window = Handle();
  (void)SendMessageW(window, LB_SETITEMHEIGHT, 0, itemHeight_);
  for (const std::string& item : items_)
    (void)SendMessageW(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
  if (itemIndex_ >= 0) (void)SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
}

void TListBox::AddItem(const std::string& text) {
  items_.push_back(text);
  if (HandleAllocated())
    (void)SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
}

void TListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The old index would point into the replaced rows; LB_RESETCONTENT below drops the window's
  // selection likewise.
  itemIndex_ = -1;
  if (!HandleAllocated()) return;
  (void)SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
  for (const std::string& item : items_)
    (void)SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
}

// LB_SETCURSEL sends no LBN_SELCHANGE, so a selection made by the program does not run Click(). An
// index of -1 clears the selection.
void TListBox::SetItemIndex(int index) {
  itemIndex_ = index;
  if (HandleAllocated()) (void)SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  if (HandleAllocated()) (void)SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, height);
}

void TListBox::CommandNotified(WORD code) {
  if (code != LBN_SELCHANGE) return;
  // Stored before Click(), so a handler that asks ItemIndex() gets the new row.
  itemIndex_ = static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
  Click();
}

void TListBox::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_LIST;
  d.State |= STATE_SYSTEM_FOCUSABLE;
  if (itemIndex_ >= 0) d.Value = items_[static_cast<size_t>(itemIndex_)];
}
