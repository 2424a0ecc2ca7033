// The warning window: its sentence, its alert for screen readers and its answers.
#include "WarningWindow.h"

#include <oleacc.h>

#include "framework/texts/Texts.h"
#include "timer/forms/FormBuilder.h"
#include "timer/forms/WarningWindowDescription.h"

namespace {

struct TAnswerButton {
  TButton* TWarningWindow::*Button;
  TWarningAnswer Answer;
};

constexpr TAnswerButton kAnswerButtons[] = {
    {&TWarningWindow::CancelButton, TWarningAnswer::Cancel},
    {&TWarningWindow::PostponeShortButton, TWarningAnswer::PostponeShort},
    {&TWarningWindow::PostponeLongButton, TWarningAnswer::PostponeLong},
    {&TWarningWindow::NowButton, TWarningAnswer::Now},
};

std::string PostponeCaption(int minutes) { return Text("warning.postpone", {std::to_string(minutes)}); }

}  // namespace

TWarningWindow::TWarningWindow(TComponent* owner) : TForm(owner) {
  BeginLoading();
  BuildForm(*this, kWarningWindowDescription);
  EndLoading();
  ShowPostponeCaptions();
  // A click on the window, not on a button, leaves Enter with the default answer.
  ActiveControl = CancelButton;
  // The window is the alert a screen reader announces; its name is the sentence.
  OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    d.Name = SentenceLabel->Caption();
    d.Role = ROLE_SYSTEM_ALERT;
  };
}

void TWarningWindow::ShowTexts() {
  ApplyTexts(*this, kWarningWindowDescription);
  ShowPostponeCaptions();
}

void TWarningWindow::ShowPostponeCaptions() {
  PostponeShortButton->SetCaption(PostponeCaption(kShortPostponeMinutes));
  PostponeLongButton->SetCaption(PostponeCaption(kLongPostponeMinutes));
}

void TWarningWindow::ShowWarning(const std::string& sentence) {
  const bool changed = sentence != SentenceLabel->Caption();
  SentenceLabel->SetCaption(sentence);
  if (Showing()) {
    if (changed) NotifyAccessibleEvent(EVENT_OBJECT_NAMECHANGE, nullptr);
    return;
  }
  ShowWithoutActivating();
  NotifyAccessibleEvent(EVENT_SYSTEM_ALERT, nullptr);
}

void TWarningWindow::HideWarning() { Hide(); }

void TWarningWindow::AnswerClick(TObject* sender) {
  for (const TAnswerButton& button : kAnswerButtons)
    if (sender == this->*button.Button) Answer(button.Answer);
}

void TWarningWindow::FormClose(TObject*, TCloseAction& action) {
  action = TCloseAction::caNone;
  Answer(TWarningAnswer::Cancel);
}

void TWarningWindow::Answer(TWarningAnswer answer) {
  if (OnAnswer) OnAnswer(answer);
}
