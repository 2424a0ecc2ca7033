// Timers on a message-only window of their own.
#include "Timer.h"

#include "WinControl.h"

namespace {
const wchar_t kTimerClass[] = L"TimerLumevaTimer";
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kTimerClass;
    registered = RegisterClassExW(&wc) != 0;
  }
  window_ = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TTimer::~TTimer() {
  if (running_) (void)KillTimer(window_, 1);
  (void)DestroyWindow(window_);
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

void TTimer::Update() {
  if (running_) (void)KillTimer(window_, 1);
  running_ = enabled_ && interval_ != 0 && onTimer_ && SetTimer(window_, 1, interval_, nullptr) != 0;
}

void TTimer::Tick() {
  if (onTimer_) {
    // The handler may replace itself; keep the running one alive until it returns.
    TNotifyEvent handler = onTimer_;
    handler(this);
  }
}

LRESULT CALLBACK TTimer::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TIMER) {
    if (auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      try {
        timer->Tick();
      } catch (const std::exception& error) {
        ReportHandlerError(error);
      }
    }
    return 0;
  }
  return DefWindowProcW(window, msg, wParam, lParam);
}
