// The end actions' words, names and warning sentences.
#include "EndAction.h"

#include "framework/base/Convert.h"

namespace {

struct TActionTexts {
  TEndAction Action;
  const char* Word;
  const char* Name;
  // The warning's sentence up to the time left.
  const char* Coming;
};

const TActionTexts kTexts[] = {
    {TEndAction::PowerOff, "off", "Выключить компьютер", "Компьютер будет выключен через"},
    {TEndAction::Restart, "restart", "Перезагрузить", "Компьютер будет перезагружен через"},
    {TEndAction::Sleep, "sleep", "Спящий режим", "Компьютер перейдёт в спящий режим через"},
    {TEndAction::Hibernate, "hibernate", "Гибернация", "Компьютер перейдёт в гибернацию через"},
    {TEndAction::Lock, "lock", "Заблокировать", "Компьютер будет заблокирован через"},
    {TEndAction::SignOut, "signout", "Выйти из системы", "Сеанс будет завершён через"},
    {TEndAction::StartProgram, "program", "Запустить программу", "Программа будет запущена через"},
};

const TActionTexts& TextsOf(TEndAction action) {
  for (const TActionTexts& texts : kTexts)
    if (texts.Action == action) return texts;
  return kTexts[0];
}

}  // namespace

std::string EndActionWord(TEndAction action) { return TextsOf(action).Word; }

std::optional<TEndAction> EndActionFromWord(const std::string& word) {
  const std::string folded = FoldAsciiCase(word);
  for (const TActionTexts& texts : kTexts)
    if (folded == texts.Word) return texts.Action;
  return std::nullopt;
}

std::string EndActionName(TEndAction action) { return TextsOf(action).Name; }

std::string EndActionWarning(TEndAction action, int secondsLeft) {
  const int seconds = secondsLeft < 0 ? 0 : secondsLeft;
  return std::string(TextsOf(action).Coming) + " " + std::to_string(seconds / 60) + ":" +
         (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60) + ".";
}

bool EndActionClosesPrograms(TEndAction action) {
  return action == TEndAction::PowerOff || action == TEndAction::Restart || action == TEndAction::SignOut;
}
