// Drop-down lists drawn by the system; the rows are kept here too, so they survive until the window exists.
#include "ComboBox.h"

#include <oleacc.h>

#include <algorithm>

#include "AnsiText.h"

namespace {

// A longer list scrolls.
constexpr int kMostDroppedRows = 12;

}  // namespace

TComboBox::TComboBox(TComponent* owner) : TSystemControl(owner) {
  Color = clWindow;
  SetBounds(0, 0, 145, 21);
}

void TComboBox::FillCreateParams(TCreateParams& params) {
  TSystemControl::FillCreateParams(params);
  params.ClassName = L"COMBOBOX";
  params.Style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
}

void TComboBox::CreateHandle() {
  TWinControl::CreateHandle();
  SendItems();
}

void TComboBox::SendItems() {
  HWND window = Handle();
  (void)SendMessageW(window, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items_)
    (void)SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
  (void)SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
  FitDroppedList();
}

void TComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  if (HandleAllocated()) SendItems();
}

void TComboBox::SetItemIndex(int index) {
  itemIndex_ = index;
  if (HandleAllocated()) (void)SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TComboBox::SetBounds(int left, int top, int width, int height) {
  TSystemControl::SetBounds(left, top, width, height);
  if (HandleAllocated()) FitDroppedList();
}

void TComboBox::ScaleChanged() {
  TSystemControl::ScaleChanged();
  if (HandleAllocated()) FitDroppedList();
}

// The system keeps the window as high as the field it made, and takes a taller height as the field's and
// the dropped list's together; the list's own edges take a pixel above and below its rows.
void TComboBox::FitDroppedList() {
  HWND window = Handle();
  const int rows = std::clamp(static_cast<int>(items_.size()), 1, kMostDroppedRows);
  const int rowHeight = static_cast<int>(SendMessageW(window, CB_GETITEMHEIGHT, 0, 0));
  RECT field;
  GetWindowRect(window, &field);
  (void)SetWindowPos(window, nullptr, 0, 0, field.right - field.left,
                     field.bottom - field.top + rows * rowHeight + 2,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TComboBox::CommandNotified(WORD code) {
  if (code != CBN_SELCHANGE) return;
  itemIndex_ = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
  Click();
}

void TComboBox::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Name.clear();  // its label names it
  d.Role = ROLE_SYSTEM_COMBOBOX;
  d.State |= STATE_SYSTEM_FOCUSABLE;
  if (itemIndex_ >= 0) d.Value = items_[static_cast<size_t>(itemIndex_)];
}
