// TTimer: a message-driven timer. Without a handler, disabled, or with interval 0 it runs no
// system timer; a change of Enabled, Interval or the handler takes effect at once.
#pragma once

#include <windows.h>

#include "Component.h"
#include "Handles.h"
#include "Window.h"

class TTimer : public TComponent, private TWindowTarget {
 public:
  explicit TTimer(TComponent* owner = nullptr);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  UINT Interval() const { return interval_; }
  void SetInterval(UINT interval);
  void SetOnTimer(TNotifyEvent handler);
  // Whether a system timer is running now.
  bool Running() const { return running_; }

  // One tick, as the system timer delivers it (tests call it directly).
  void Tick();

 private:
  LRESULT WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Update();

  bool enabled_ = true;
  UINT interval_ = 1000;
  TNotifyEvent onTimer_;
  UniqueWindow window_;
  bool running_ = false;
};
