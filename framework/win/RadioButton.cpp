// Radio buttons drawn by the system (BS_RADIOBUTTON: the system leaves the check to the program).
#include "RadioButton.h"

#include <oleacc.h>

#include "framework/texts/Texts.h"

namespace {

// User clicks, the accessible action and code all go through SetChecked, which keeps the state in
// checked_ and copies it to the system's button once that exists. Checking one button unchecks its
// siblings first and runs Click last, so a handler finds the group settled. GroupTabStop reads the
// same flags to choose where Tab stops.
bool CanTakeFocus(const TRadioButton& radio) { return radio.Visible() && radio.Enabled(); }

}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TSystemControl(owner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::FillCreateParams(TCreateParams& params) {
  TSystemControl::FillCreateParams(params);
  params.ClassName = L"BUTTON";
  params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateHandle() {
  TWinControl::CreateHandle();
  // A check set before the window existed is only in checked_, so the new window is told here.
  if (checked_) (void)SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (HandleAllocated()) (void)SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // A sibling being unchecked ends here: it runs no click and does not walk the group again.
  if (!checked) return;
  if (Parent())
    for (TControl* c : Parent()->Controls())
      if (auto* other = dynamic_cast<TRadioButton*>(c); other && other != this) other->SetChecked(false);
  Click();
}

bool TRadioButton::GroupTabStop() const {
  if (!Parent()) return CanTakeFocus(*this);
  const TRadioButton* first = nullptr;
  for (TControl* c : Parent()->Controls()) {
    const auto* radio = dynamic_cast<const TRadioButton*>(c);
    if (!radio || !CanTakeFocus(*radio)) continue;
    // With A checked but disabled, then B and C enabled and unchecked, A is skipped above and B
    // becomes the stop.
    if (radio->checked_) return radio == this;
    if (!first) first = radio;
  }
  return first == this;
}

// A message sent to the window directly reaches it even while it is disabled; the user's input does not.
void TRadioButton::CommandNotified(WORD code) {
  if (code == BN_CLICKED && Enabled()) SetChecked(true);
}

void TRadioButton::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_RADIOBUTTON;
  d.State |= STATE_SYSTEM_FOCUSABLE | (checked_ ? STATE_SYSTEM_CHECKED : 0);
  d.DefaultAction = Text("accessible.action.select");
}
