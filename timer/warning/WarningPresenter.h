// TWarningPresenter: the warning before an end action, shown, counted and hidden as the ticks say; the
// user's answers come out as commands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "timer/app/Command.h"
#include "timer/core/TimerCore.h"
#include "timer/warning/WarningWindow.h"

class TWarningPresenter {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  explicit TWarningPresenter(TCommandHandler onCommand);
  ~TWarningPresenter();
  TWarningPresenter(const TWarningPresenter&) = delete;
  TWarningPresenter& operator=(const TWarningPresenter&) = delete;

  // Shows or counts the warning, or hides it when there is none. Returns the sentence when the warning
  // appears at this call, for whatever else tells of it.
  std::optional<std::string> Show(const std::optional<TWarning>& warning);
  // The window's texts again, in the language now chosen.
  void ShowTexts();
  // The window, once a warning made it (none before).
  TWarningWindow* Window() const { return window_.get(); }

 private:
  TCommandHandler onCommand_;
  std::unique_ptr<TWarningWindow> window_;
};
