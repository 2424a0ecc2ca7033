// The command line's grammar: forgiving in letter case and in a "-" or "/" before a word, strict about
// anything the window itself could not have been set to.
#include "Request.h"

#include <algorithm>
#include <cstddef>

#include "framework/base/Convert.h"
#include "framework/texts/Texts.h"

// Turns command line words into one TRequest or a refusal, and a request back into words.
// ReadCommandLine splits the arguments, lets the first word choose the branch, hands times to
// Countdown or Alarm, then looks for an ending and for words left over. A helper that fails
// returns through Refused, so a result holds a request or an error, and neither when there were no
// words. RequestWords goes the other way, and its spellings have to stay within what
// ReadCommandLine accepts, because the hand-over sends them.
TRequest::TRequest(TKind kind, int hours, int minutes, std::optional<TEnding> ending)
    : Kind(kind), Hours(hours), Minutes(minutes), Ending(ending) {}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Argument borders and blanks count alike, so {"1h 30m"} and {"1h", "30m"} both give "1h", "30m".
// No word returned is empty, which the callers that look at word[0] count on.
std::vector<std::string> Words(const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
  for (const std::string& argument : arguments) {
    std::string word;
    // The added blank ends the last word, which would otherwise not be pushed.
    for (char c : argument + ' ') {
      if (c != ' ' && c != '\t') {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
  }
  return words;
}

// "stop", "-Stop", "/STOP": one dash or slash before the word, any letter case.
std::optional<TRequest::TKind> Keyword(const std::string& word) {
  // Just one mark is taken off: "--stop" becomes "-stop" and matches nothing.
  const std::string bare = FoldAsciiCase(word[0] == '-' || word[0] == '/' ? word.substr(1) : word);
  if (bare == "stop") return TRequest::TKind::Stop;
  if (bare == "show") return TRequest::TKind::Show;
  if (bare == "pause") return TRequest::TKind::Pause;
  if (bare == "resume") return TRequest::TKind::Resume;
  if (bare == "snooze") return TRequest::TKind::Snooze;
  if (bare == "exit") return TRequest::TKind::Exit;
  return std::nullopt;
}

// The word after a time that says what its end does: "ring" or an action's word, in any letter case.
std::optional<TRequest::TEnding> Ending(const std::string& word) {
  if (FoldAsciiCase(word) == "ring") return TRequest::TEnding{.Ring = true};
  if (const std::optional<TEndAction> action = EndActionFromWord(word))
    return TRequest::TEnding{.Action = *action};
  return std::nullopt;
}

const char kEndingWords[] = "ring, off, restart, sleep, hibernate, lock, signout, program";

bool IsLetters(const std::string& word) {
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The unit letters of a duration, Latin or Russian, either case (the Russian ones in UTF-8).
enum class TUnit { None, Hours, Minutes };
// Moves at past the letter it finds and leaves it alone on None. A Russian letter is two bytes in
// UTF-8, so the step is the spelling's size, not one.
TUnit UnitAt(const std::string& text, size_t& at) {
  static const struct {
    const char* spelling;
    TUnit unit;
  } kUnits[] = {{"h", TUnit::Hours},   {"H", TUnit::Hours},  {"m", TUnit::Minutes}, {"M", TUnit::Minutes},
                {"ч", TUnit::Hours},   {"Ч", TUnit::Hours},     // not a text: the command line's own letters
                {"м", TUnit::Minutes}, {"М", TUnit::Minutes}};  // not a text
  for (const auto& u : kUnits) {
    const std::string spelling = u.spelling;
    if (text.compare(at, spelling.size(), spelling) == 0) {
      at += spelling.size();
      return u.unit;
    }
  }
  return TUnit::None;
}

// Digits read as a number that stops growing past any limit the grammar has, so no length of digits
// overflows.
int NumberAt(const std::string& text, size_t& at) {
  // The cap is far above 5999 minutes, so a capped number is still refused as too long, and ten
  // times the cap plus a digit still fits an int.
  constexpr int kCap = 1000000;
  int value = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) value = std::min(value * 10 + (text[at] - '0'), kCap);
  return value;
}

TCommandLine Refused(std::string error) { return {std::nullopt, std::move(error)}; }

// Hours, then minutes, each at most once: "25m", "2h", "1h30m"; the parts may stand in words of their
// own ("1h 30m"), which come joined here.
TCommandLine Countdown(const std::string& joined, const std::string& shown) {
  // joined is what gets parsed; shown is the user's own spelling, with blanks and any "+", for the
  // messages.
  int hours = 0, minutes = 0;
  bool hoursSeen = false, minutesSeen = false;
  for (size_t at = 0; at < joined.size();) {
    if (!IsDigit(joined[at])) return Refused(Text("commandLine.error.unknownWord", {shown}));
    const int number = NumberAt(joined, at);
    // Digits at the very end get their own message, as in "25", which could mean minutes or hours.
    if (at == joined.size()) return Refused(Text("commandLine.error.noUnit", {shown, joined}));
    const TUnit unit = UnitAt(joined, at);
    if (unit == TUnit::None) return Refused(Text("commandLine.error.unknownWord", {shown}));
    // Once minutes are seen nothing may follow, so "30m1h" and "5m5m" stop here; hoursSeen catches
    // "1h2h".
    if (minutesSeen || (unit == TUnit::Hours && hoursSeen))
      return Refused(Text("commandLine.error.unitOrder", {shown}));
    (unit == TUnit::Hours ? hoursSeen : minutesSeen) = true;
    (unit == TUnit::Hours ? hours : minutes) = number;
  }
  // Minutes alone may pass 59, as in "90m". This stands before the length check so that "99h60m"
  // is told about its minutes, not its length.
  if (hoursSeen && minutes > 59) return Refused(Text("commandLine.error.minutesAfterHours", {shown}));
  const long total = long{hours} * 60 + minutes;
  if (total == 0) return Refused(Text("commandLine.error.zeroLength", {shown}));
  if (total > kLongestCountdownMinutes) return Refused(Text("commandLine.error.tooLong", {shown}));
  // Split anew from the total, so 90 minutes become 1 and 30 and the fields keep to the window's
  // ranges.
  return {TRequest{TRequest::TKind::Countdown, static_cast<int>(total / 60), static_cast<int>(total % 60)},
          ""};
}

// "7:30" or "07:30": hours of the day 0 to 23, minutes in two digits.
TCommandLine Alarm(const std::string& word) {
  const size_t colon = word.find(':');
  size_t at = 0;
  const int hour = NumberAt(word, at);
  size_t minuteAt = colon + 1;
  const int minute = colon == std::string::npos ? 0 : NumberAt(word, minuteAt);
  // Both numbers must use up their side of the colon. For "7:30" the colon is at 1 and minuteAt
  // ends at 4, a distance of 3, so two digits; "7:5" gives 2 and "7:300" gives 4.
  if (at != colon || colon == 0 || colon > 2 || minuteAt != word.size() || minuteAt - colon != 3)
    return Refused(Text("commandLine.error.notTimeOfDay", {word}));
  if (hour > 23) return Refused(Text("commandLine.error.alarmHour", {word}));
  if (minute > 59) return Refused(Text("commandLine.error.alarmMinute", {word}));
  return {TRequest{TRequest::TKind::Alarm, hour, minute}, ""};
}

// Only the first character and the missing colon count; "30s" passes and is left for Countdown to
// refuse with its own message.
bool LooksLikeDuration(const std::string& word) {
  return IsDigit(word[0]) && word.find(':') == std::string::npos;
}

}  // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  const std::vector<std::string> words = Words(arguments);
  if (words.empty()) return {};
  // Index of the first word not yet used; the duration branches move it on.
  size_t next = 1;
  TCommandLine read;
  // The order of the branches matters: commands first, then an ending without a time, which gets a
  // message of its own. A lone "+" fits no branch and ends as an unknown word.
  if (const auto kind = Keyword(words[0])) {
    read.Request = TRequest{*kind};
  } else if (Ending(words[0])) {
    return Refused(Text("commandLine.error.actionFirst", {words[0]}));
  } else if (words[0][0] == '+' && words[0].size() > 1) {
    std::string joined = words[0].substr(1), shown = words[0];
    for (; next < words.size() && LooksLikeDuration(words[next]); ++next) {
      joined += words[next];
      shown += " " + words[next];
    }
    read = Countdown(joined, shown);
    // A refused countdown has no request to change; its error passes through to the return below.
    if (read.Request) read.Request->Kind = TRequest::TKind::AddTime;
  } else if (words[0].find(':') != std::string::npos) {
    read = Alarm(words[0]);
  } else if (LooksLikeDuration(words[0])) {
    std::string joined = words[0], shown = words[0];
    for (; next < words.size() && LooksLikeDuration(words[next]); ++next) {
      joined += words[next];
      shown += " " + words[next];
    }
    read = Countdown(joined, shown);
  } else {
    return Refused(Text("commandLine.error.unknownWord", {words[0]}));
  }
  // Only these two kinds take an ending, so in "+15m sleep" the second word is an extra one.
  const bool timed = read.Request && (read.Request->Kind == TRequest::TKind::Countdown ||
                                      read.Request->Kind == TRequest::TKind::Alarm);
  if (timed && next < words.size()) {
    if (const auto ending = Ending(words[next])) {
      read.Request->Ending = ending;
      // A word of letters here is taken for a misspelt action; anything else, such as "7:30" after
      // "25m", falls to the extra word check.
      ++next;
    } else if (IsLetters(words[next])) {
      return Refused(Text("commandLine.error.unknownAction", {words[next], kEndingWords}));
    }
  }
  // Asked only when there is a request, so an earlier refusal is not replaced by this one.
  if (read.Request && next < words.size()) return Refused(Text("commandLine.error.extraWord", {words[next]}));
  return read;
}

bool IsCommandWord(const std::string& word) { return !word.empty() && (Keyword(word) || Ending(word)); }

namespace {

// A zero part is left out: 2 and 0 give "2h", 0 and 45 give "45m".
std::string DurationWords(const TRequest& request) {
  std::string words;
  if (request.Hours > 0) words += std::to_string(request.Hours) + "h";
  if (request.Minutes > 0) words += std::to_string(request.Minutes) + "m";
  return words;
}

std::string EndingWords(const TRequest& request) {
  if (!request.Ending) return "";
  return " " + (request.Ending->Ring ? std::string("ring") : EndActionWord(request.Ending->Action));
}

}  // namespace

std::string RequestWords(const TRequest& request) {
  switch (request.Kind) {
    case TRequest::TKind::Countdown:
      return DurationWords(request) + EndingWords(request);
    case TRequest::TKind::Alarm:
      // Minutes are padded because Alarm insists on two digits: 7 and 5 give "7:05".
      return std::to_string(request.Hours) + ":" + (request.Minutes < 10 ? "0" : "") +
             std::to_string(request.Minutes) + EndingWords(request);
    case TRequest::TKind::Stop:
      return "stop";
    case TRequest::TKind::Show:
      return "show";
    case TRequest::TKind::Pause:
      return "pause";
    case TRequest::TKind::Resume:
      return "resume";
    case TRequest::TKind::Snooze:
      return "snooze";
    case TRequest::TKind::AddTime:
      return "+" + DurationWords(request);
    case TRequest::TKind::Exit:
      return "exit";
  }
  return "";
}
