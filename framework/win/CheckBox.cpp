// Check boxes drawn by the system.
#include "CheckBox.h"

#include <oleacc.h>

TCheckBox::TCheckBox(TComponent* owner) : TSystemControl(owner) { SetBounds(0, 0, 97, 17); }

void TCheckBox::FillCreateParams(TCreateParams& params) {
  TSystemControl::FillCreateParams(params);
  params.ClassName = L"BUTTON";
  // BS_CHECKBOX does not toggle its own mark: a user click only sends BN_CLICKED, and SetChecked
  // then sets the mark by message.
  params.Style |= BS_CHECKBOX | WS_TABSTOP;
}

void TCheckBox::CreateHandle() {
  TWinControl::CreateHandle();
  // The state may have been set before the window existed; a new button starts unchecked, so only
  // a set mark needs sending.
  if (checked_) (void)SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  // Stored before Click, so a handler reading Checked sees the new state.
  checked_ = checked;
  if (HandleAllocated()) (void)SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  Click();
}

void TCheckBox::CommandNotified(WORD code) {
  if (code == BN_CLICKED) SetChecked(!checked_);
}

void TCheckBox::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_CHECKBUTTON;
  d.State |= STATE_SYSTEM_FOCUSABLE | (checked_ ? STATE_SYSTEM_CHECKED : 0);
}
