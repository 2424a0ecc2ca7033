// THeldEvent: a control's event held back while the program changes the control itself, so that the
// handler runs for the user's changes only (a field showing what the settings file holds writes nothing
// back). The event is back when the holder goes, whatever happened meanwhile.
#pragma once

#include <utility>

#include "Events.h"

class THeldEvent {
 public:
  explicit THeldEvent(TNotifyEvent& event) : event_(event), held_(std::exchange(event, nullptr)) {}
  ~THeldEvent() { event_ = std::move(held_); }
  THeldEvent(const THeldEvent&) = delete;
  THeldEvent& operator=(const THeldEvent&) = delete;

 private:
  TNotifyEvent& event_;
  TNotifyEvent held_;
};
