// Push buttons drawn by the system.
#include "Button.h"

#include <oleacc.h>

#include "framework/texts/Texts.h"

TButton::TButton(TComponent* owner) : TSystemControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::FillCreateParams(TCreateParams& params) {
  TSystemControl::FillCreateParams(params);
  params.ClassName = L"BUTTON";
  params.Style |= (Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
}

// A message sent to the window directly reaches it even while it is disabled; the user's input does not.
void TButton::CommandNotified(WORD code) {
  if (code == BN_CLICKED && Enabled()) Click();
}

void TButton::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_PUSHBUTTON;
  d.State |= STATE_SYSTEM_FOCUSABLE | (Default ? STATE_SYSTEM_DEFAULT : 0);
  d.DefaultAction = Text("accessible.action.press");
}
