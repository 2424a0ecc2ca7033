// The end actions' words, names and warning sentences.
#include "EndAction.h"

#include "framework/base/Convert.h"
#include "framework/texts/Texts.h"

namespace {

// A table ties each action to its settings word and its text keys, and the functions search it
// both ways: by action for the word, name and warning, by word for the action. An unknown word
// gives no action, while an action without a row falls back to the first row. Which actions close
// programs is decided by a separate comparison, so a new action has to be considered there too.
struct TActionTexts {
  TEndAction Action;
  const char* Word;
  // The keys of the action's name and of its warning's sentence, with the time left in it.
  const char* NameKey;
  const char* WarningKey;
};

const TActionTexts kTexts[] = {
    {TEndAction::PowerOff, "off", "endAction.powerOff.name", "endAction.powerOff.warning"},
    {TEndAction::Restart, "restart", "endAction.restart.name", "endAction.restart.warning"},
    {TEndAction::Sleep, "sleep", "endAction.sleep.name", "endAction.sleep.warning"},
    {TEndAction::Hibernate, "hibernate", "endAction.hibernate.name", "endAction.hibernate.warning"},
    {TEndAction::Lock, "lock", "endAction.lock.name", "endAction.lock.warning"},
    {TEndAction::SignOut, "signout", "endAction.signOut.name", "endAction.signOut.warning"},
    {TEndAction::StartProgram, "program", "endAction.program.name", "endAction.program.warning"},
};

const TActionTexts& TextsOf(TEndAction action) {
  for (const TActionTexts& texts : kTexts)
    if (texts.Action == action) return texts;
  return kTexts[0];
}

}  // namespace

std::string EndActionWord(TEndAction action) { return TextsOf(action).Word; }

std::optional<TEndAction> EndActionFromWord(const std::string& word) {
  // Only the input is folded, so the table's words must already be in the folded case.
  const std::string folded = FoldAsciiCase(word);
  for (const TActionTexts& texts : kTexts)
    if (folded == texts.Word) return texts.Action;
  return std::nullopt;
}

std::string EndActionName(TEndAction action) { return Text(TextsOf(action).NameKey); }

std::string EndActionWarning(TEndAction action, int secondsLeft) {
  // A negative remainder would put minus signs into the text, so a late call with -3 reads "0:00".
  const int seconds = secondsLeft < 0 ? 0 : secondsLeft;
  // Only the seconds are padded: 65 gives "1:05" and 600 gives "10:00".
  const std::string timeLeft =
      std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
  return Text(TextsOf(action).WarningKey, {timeLeft});
}

bool EndActionClosesPrograms(TEndAction action) {
  return action == TEndAction::PowerOff || action == TEndAction::Restart || action == TEndAction::SignOut;
}
