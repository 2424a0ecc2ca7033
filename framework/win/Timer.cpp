// Timers on a message-only window of their own.
#include "Timer.h"

namespace {
const TWindowClass kTimerClass{.Name = L"TimerLumevaTimer"};
}

TTimer::TTimer(TComponent* owner)
    : TComponent(owner), window_(CreateTargetWindow(*this, kTimerClass, {}, {.Parent = HWND_MESSAGE})) {}

TTimer::~TTimer() {
  if (running_) (void)KillTimer(window_.get(), 1);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(UINT interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

// The old timer is killed before another is set, so each call starts a full interval again: an
// Interval cut from 1000 to 200 after 900 ms ticks 200 ms after the change.
void TTimer::Update() {
  if (running_) (void)KillTimer(window_.get(), 1);
  // SetTimer comes last, so it runs only when the rest holds.
  running_ = enabled_ && interval_ != 0 && onTimer_ && SetTimer(window_.get(), 1, interval_, nullptr) != 0;
}

void TTimer::Tick() {
  // KillTimer leaves a WM_TIMER already queued in place, so a tick may still come after the
  // handler was cleared.
  if (onTimer_) {
    // The handler may replace itself; keep the running one alive until it returns.
    TNotifyEvent handler = onTimer_;
    handler(this);
  }
}

LRESULT TTimer::WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_TIMER) return DefWindowProcW(window, msg, wParam, lParam);
  Tick();
  return 0;
}
