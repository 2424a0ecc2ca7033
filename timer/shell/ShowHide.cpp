// Hiding and restoring the main window, with an alpha fade when alpha blending is on; the exit fade.
#include <algorithm>

#include "framework/win/Application.h"
#include "timer/Unit1.h"

namespace {

// The fade step of the settings: only its low byte counts, and a step of 0 would never end a fade.
int FadeStep(int speed) { return std::max(speed & 0xFF, 1); }

}  // namespace

void TForm1::SetShownFlags(bool shown) {
  HideMainForm1->Enabled = shown;
  ShowMainForm1->Enabled = !shown;
  Application->ShowMainForm = shown;
}

void TForm1::HideMainForm() {
  if (AlphaBlend()) {
    AnimTimer->SetEnabled(true);
    AnimTimer->SetOnTimer([this](TObject*) { Hide(); });
  } else {
    (void)ShowWindow(Application->Handle(), SW_HIDE);
    (void)ShowWindow(Handle(), SW_HIDE);
  }
  SetShownFlags(false);
}

void TForm1::RestoreMainForm() {
  if (AlphaBlend()) {
    AnimTimer->SetEnabled(true);
    AnimTimer->SetOnTimer([this](TObject*) { Show(); });
  }
  Application->ShowMainForm = true;
  (void)ShowWindow(Handle(), SW_RESTORE);
  // The framework never counts the main window as visible, so it shows no windowed child by itself.
  for (TComponent* c : Components()) {
    auto* control = dynamic_cast<TWinControl*>(c);
    if (!control || !control->Visible()) continue;
    (void)ShowWindow(control->Handle(), SW_SHOWDEFAULT);
    for (TComponent* inner : control->Components())
      if (auto* child = dynamic_cast<TWinControl*>(inner)) (void)ShowWindow(child->Handle(), SW_SHOWDEFAULT);
  }
  SetShownFlags(true);
}

// One fade-in step. Once the target is reached the fast timer stops instead of ticking on for
// nothing; whoever needs it next takes it over as before.
void TForm1::Show() {
  const int value = AlphaBlendValue();
  if (value >= std::min(FadeTarget(), 255)) {
    AnimTimer->SetEnabled(false);
    return;
  }
  if (AlphaBlend())
    SetAlphaBlendValue(static_cast<uint8_t>(std::min(value + FadeStep(FadeSpeed()), 255)));
  else
    AnimTimer->SetEnabled(false);  // alpha blending was switched off during the fade
}

// One fade-out step: the windows go on the tick after the alpha reached 0.
void TForm1::Hide() {
  const int value = AlphaBlendValue();
  if (value == 0) {
    (void)ShowWindow(Application->Handle(), SW_HIDE);
    (void)ShowWindow(Handle(), SW_HIDE);
    AnimTimer->SetEnabled(false);
  } else if (AlphaBlend()) {
    SetAlphaBlendValue(static_cast<uint8_t>(std::max(value - FadeStep(FadeSpeed()), 0)));
  }
}

// The exit fade: synchronous, with no message processing; the close always goes ahead.
void TForm1::FormCloseQuery(TObject*, bool& canClose) {
  AnimTimer->SetOnTimer([this](TObject*) { Hide(); });
  while (AlphaBlend() && AlphaBlendValue() > 0) Hide();
  canClose = true;
}

// A close message only hides the window: the tray menu's exit item is the way out.
void TForm1::WMClose(TMessage&) { HideMainForm(); }

void TForm1::MinimizeClick(TObject*) { HideMainForm(); }
