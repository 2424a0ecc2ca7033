// The warning before an end action: shown while the timer's core says, answered through it.
#include "WarningPresenter.h"

#include <utility>

TWarningPresenter::TWarningPresenter(TCommandHandler onCommand) : onCommand_(std::move(onCommand)) {}

TWarningPresenter::~TWarningPresenter() = default;

// Made at the first warning: most runs never need it.
std::optional<std::string> TWarningPresenter::Show(const std::optional<TWarning>& warning) {
  if (!warning) {
    if (window_ && window_->Showing()) window_->HideWarning();
    return std::nullopt;
  }
  if (!window_) {
    window_ = std::make_unique<TWarningWindow>(nullptr);
    // The answer counts at once: the window follows, and "now" carries the action out in this very
    // call.
    window_->OnAnswer = [this](TWarningAnswer answer) { onCommand_(Command::WarningAnswer(answer)); };
  }
  const bool appearing = !window_->Showing();
  const std::string sentence = EndActionWarning(warning->Action, warning->SecondsLeft);
  window_->ShowWarning(sentence);
  if (!appearing) return std::nullopt;
  return sentence;
}

void TWarningPresenter::ShowTexts() {
  if (window_) window_->ShowTexts();
}
