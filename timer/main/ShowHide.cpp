// Hiding and restoring the main window through the framework's form, with an alpha fade when alpha
// blending is on; the exit fade. The window shows without a taskbar entry (set by the start-up).
#include <algorithm>

#include "framework/win/Application.h"
#include "timer/main/MainWindow.h"

namespace {

// The fade step of the settings: only its low byte counts, and a step of 0 would never end a fade.
int FadeStep(int speed) { return std::max(speed & 0xFF, 1); }

}  // namespace

void TMainWindow::HideMainForm() {
  SetHintsActive(false);
  if (AlphaBlend()) {
    AnimTimer->SetEnabled(true);
    AnimTimer->SetOnTimer([this](TObject*) { FadeOutStep(); });
  } else {
    Hide();
  }
  shown_ = false;
}

void TMainWindow::RestoreMainForm() {
  if (AlphaBlend()) {
    AnimTimer->SetEnabled(true);
    AnimTimer->SetOnTimer([this](TObject*) { FadeInStep(); });
  }
  Show();
  SetHintsActive(true);  // also when a fade-out is turned back before the window went
  shown_ = true;
}

// Once the target is reached the fast timer stops instead of ticking on for nothing; whoever needs it
// next takes it over as before. The last step may pass the target.
void TMainWindow::FadeInStep() {
  if (AlphaBlendValue() >= std::min(FadeTarget(), 255) || !AlphaBlend()) {
    AnimTimer->SetEnabled(false);  // reached, or alpha blending was switched off during the fade
    return;
  }
  StepAlphaBlendValue(FadeStep(FadeSpeed()));
}

// The window goes on the tick after the alpha reached 0.
void TMainWindow::FadeOutStep() {
  if (AlphaBlendValue() == 0) {
    Hide();
    AnimTimer->SetEnabled(false);
  } else if (AlphaBlend()) {
    StepAlphaBlendValue(-FadeStep(FadeSpeed()));
  }
}

// The exit fade: synchronous, with no message processing; the close always goes ahead.
void TMainWindow::FormCloseQuery(TObject*, bool& canClose) {
  AnimTimer->SetOnTimer([this](TObject*) { FadeOutStep(); });
  while (AlphaBlend() && AlphaBlendValue() > 0) FadeOutStep();
  canClose = true;
}

// A close message only hides the window: the tray menu's exit item is the way out.
void TMainWindow::WMClose(TMessage&) { OnCommand(Command::HideWindow()); }

void TMainWindow::MinimizeClick(TObject*) { OnCommand(Command::HideWindow()); }
