// TWarningWindow: the warning before an end action. It counts down the time left in one sentence and
// offers the user four answers; the code that owns the end decides what an answer does, hiding included.
#pragma once

#include <functional>
#include <string>

#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "framework/win/Label.h"
#include "timer/core/EndAction.h"

// Other programs (and the end-to-end tests) find the window by its class, never by its title.
inline constexpr wchar_t kWarningWindowClassName[] = L"TimerLumevaWarning";

class TWarningWindow : public TForm {
 public:
  // Built from its description, hidden.
  explicit TWarningWindow(TComponent* owner);

  // Shows the sentence on top of every window without taking the keyboard from the window that has it
  // and raises the alert event (EVENT_SYSTEM_ALERT) so a screen reader announces it; while shown, a
  // later call only changes the sentence (the count), telling a screen reader of the changed value.
  void ShowWarning(const std::string& sentence);
  void HideWarning();
  bool Showing() const { return Visible(); }
  // Every text but the sentence again, in the language now chosen; the sentence follows at the next count.
  void ShowTexts();

  // Run when the user picks a button, Escape and the close box meaning Cancel (the window does not
  // hide itself).
  std::function<void(TWarningAnswer)> OnAnswer;

  TLabel* SentenceLabel = nullptr;
  TButton* CancelButton = nullptr;
  TButton* PostponeShortButton = nullptr;
  TButton* PostponeLongButton = nullptr;
  TButton* NowButton = nullptr;

  void AnswerClick(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);

 private:
  void Answer(TWarningAnswer answer);
  void ShowPostponeCaptions();
};
