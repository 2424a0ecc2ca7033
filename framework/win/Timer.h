// TTimer: a message-driven timer. Without a handler, disabled, or with interval 0 it runs no
// system timer; a change of Enabled, Interval or the handler takes effect at once.
#pragma once

#include <windows.h>

#include "Component.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner = nullptr);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  UINT Interval() const { return interval_; }
  void SetInterval(UINT interval);
  bool HasHandler() const { return static_cast<bool>(onTimer_); }
  void SetOnTimer(TNotifyEvent handler);
  // Whether a system timer is running now.
  bool Running() const { return running_; }

  // One tick, as the system timer delivers it (tests call it directly).
  void Tick();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void Update();

  bool enabled_ = true;
  UINT interval_ = 1000;
  TNotifyEvent onTimer_;
  HWND window_ = nullptr;
  bool running_ = false;
};
