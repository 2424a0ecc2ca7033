// Panels: the background, then the bevel: light on the top and left edges and dark on the others
// when raised, the other way round when lowered, as many pixels deep as the bevel width; a focus
// frame inside the bevel while the panel has the focus.
#include "Panel.h"

#include <oleacc.h>

#include "Form.h"
#include "framework/texts/Texts.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  if (width < 1) width = 1;
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  Invalidate();
}

void TPanel::FillCreateParams(TCreateParams& params) {
  TWinControl::FillCreateParams(params);
  // Its controls are part of the window's tab order.
  params.ExStyle |= WS_EX_CONTROLPARENT;
  if (TabStop) params.Style |= WS_TABSTOP;
}

TWinControl* TPanel::Root() {
  TWinControl* root = this;
  while (root->Parent()) root = root->Parent();
  return root;
}

// A click by key that hides the panel (a tab that unfolds its group) hands the focus on to the
// next control in the tab order, which is then the first of the group.
bool TPanel::HandleMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_KEYDOWN:
      if (!TabStop || (m.WParam != VK_SPACE && m.WParam != VK_RETURN)) break;
      Click();
      if (!IsWindowVisible(Handle()))
        if (auto* form = dynamic_cast<TForm*>(Root())) form->FocusNext(this, false);
      return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      break;
    default:
      break;
  }
  return TWinControl::HandleMessage(m);
}

void TPanel::PaintWindow(TCanvas& canvas) {
  TWinControl::PaintWindow(canvas);
  RECT r = ClientRect();
  if (bevelOuter_ != TPanelBevel::bvNone) {
    const bool raised = bevelOuter_ == TPanelBevel::bvRaised;
    const TColor topLeft = raised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = raised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < bevelWidth_ && r.right - r.left > 1 && r.bottom - r.top > 1; ++i) {
      canvas.FillRect(RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
      canvas.FillRect(RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
      canvas.FillRect(RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
      canvas.FillRect(RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
      InflateRect(&r, -1, -1);
    }
  }
  if (TabStop && HandleAllocated() && GetFocus() == Handle()) {
    InflateRect(&r, -1, -1);
    const RECT focus = canvas.ToDevice(r);
    (void)DrawFocusRect(canvas.Handle(), &focus);
  }
}

// A panel that takes the focus is clicked from the keyboard: a screen reader offers the click too.
void TPanel::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Role = TabStop ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_PANE;
  if (TabStop) {
    d.State |= STATE_SYSTEM_FOCUSABLE;
    d.DefaultAction = Text("accessible.action.press");
  }
}
