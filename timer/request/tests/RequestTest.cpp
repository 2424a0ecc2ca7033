// The command line's grammar: what each spelling asks for, and which mistakes are refused with a
// message naming the word at fault.
#include <gtest/gtest.h>

#include "timer/request/Request.h"
#include "timer/request/Usage.h"

namespace {

using K = TRequest::TKind;

// Drives ReadCommandLine from two tables, one of command lines with the request each must give,
// one of command lines with a part of the message each must cause. The accepted table serves
// twice: once for reading, and once to turn each request into words by RequestWords and read it
// again. No language is chosen here, and the messages are expected in Russian. A new spelling or
// rule needs a row in the table that fits.
TRequest::TEnding Acts(TEndAction action) { return {.Action = action}; }
// Action keeps its default, as it does in what the parser builds for "ring"; the comparison of
// requests looks at both fields.
const TRequest::TEnding kRings{.Ring = true};

// The arguments as the program would get them, without its path, and the whole request expected,
// ending included.
struct Accepted {
  std::vector<std::string> arguments;
  TRequest request;
};

// Rows that differ only in spelling share a request: "1h30m", "1h" with "30m", "90m" and "1ч30м"
// all give 1 and 30. "5999m" is the longest countdown, 99 * 60 + 59, written in minutes alone, and
// "00025m" shows that leading zeros do not count. Rows without an ending also check that none is
// made up.
const Accepted kAccepted[] = {
    {{"25m"}, {K::Countdown, 0, 25}},
    {{"1h30m"}, {K::Countdown, 1, 30}},
    {{"1h", "30m"}, {K::Countdown, 1, 30}},
    {{"1h 30m"}, {K::Countdown, 1, 30}},
    {{"2h"}, {K::Countdown, 2, 0}},
    {{"90m"}, {K::Countdown, 1, 30}},
    {{"1m"}, {K::Countdown, 0, 1}},
    {{"99h59m"}, {K::Countdown, 99, 59}},
    {{"5999m"}, {K::Countdown, 99, 59}},
    {{"0h5m"}, {K::Countdown, 0, 5}},
    {{"00025m"}, {K::Countdown, 0, 25}},
    {{"1H30M"}, {K::Countdown, 1, 30}},
    {{"1ч30м"}, {K::Countdown, 1, 30}},
    {{"2Ч"}, {K::Countdown, 2, 0}},
    {{"25М"}, {K::Countdown, 0, 25}},
    {{"  25m\t"}, {K::Countdown, 0, 25}},
    {{"7:30"}, {K::Alarm, 7, 30}},
    {{"07:30"}, {K::Alarm, 7, 30}},
    {{"0:00"}, {K::Alarm, 0, 0}},
    {{"23:59"}, {K::Alarm, 23, 59}},
    {{"stop"}, {K::Stop}},
    {{"STOP"}, {K::Stop}},
    {{"-stop"}, {K::Stop}},
    {{"/Stop"}, {K::Stop}},
    {{"show"}, {K::Show}},
    {{"-SHOW"}, {K::Show}},
    {{"/show"}, {K::Show}},
    {{"45m", "sleep"}, {K::Countdown, 0, 45, Acts(TEndAction::Sleep)}},
    {{"45m sleep"}, {K::Countdown, 0, 45, Acts(TEndAction::Sleep)}},
    {{"23:30", "off"}, {K::Alarm, 23, 30, Acts(TEndAction::PowerOff)}},
    {{"2h", "LOCK"}, {K::Countdown, 2, 0, Acts(TEndAction::Lock)}},
    {{"1h", "30m", "restart"}, {K::Countdown, 1, 30, Acts(TEndAction::Restart)}},
    {{"10m", "hibernate"}, {K::Countdown, 0, 10, Acts(TEndAction::Hibernate)}},
    {{"10m", "signout"}, {K::Countdown, 0, 10, Acts(TEndAction::SignOut)}},
    {{"7:00", "program"}, {K::Alarm, 7, 0, Acts(TEndAction::StartProgram)}},
    {{"25m", "ring"}, {K::Countdown, 0, 25, kRings}},
    {{"pause"}, {K::Pause}},
    {{"-Pause"}, {K::Pause}},
    {{"resume"}, {K::Resume}},
    {{"/RESUME"}, {K::Resume}},
    {{"snooze"}, {K::Snooze}},
    {{"exit"}, {K::Exit}},
    {{"-EXIT"}, {K::Exit}},
    {{"+15m"}, {K::AddTime, 0, 15}},
    {{"+1m"}, {K::AddTime, 0, 1}},
    {{"+1h"}, {K::AddTime, 1, 0}},
    {{"+1h", "30m"}, {K::AddTime, 1, 30}},
    {{"+90м"}, {K::AddTime, 1, 30}},
};

TEST(CommandLine, ReadsEverySpellingAsTheWindowWouldBeSet) {
  for (const Accepted& c : kAccepted) {
    const TCommandLine read = ReadCommandLine(c.arguments);
    // Names the row by its first argument when a check fails.
    SCOPED_TRACE(c.arguments[0]);
    // Checked before the request, so that a refused row prints its message before the assertion
    // ends the test.
    EXPECT_EQ(read.Error, "");
    ASSERT_TRUE(read.Request.has_value());
    EXPECT_EQ(*read.Request, c.request);
  }
}

TEST(CommandLine, NoArgumentsAskForNothing) {
  // No argument, an empty one, and blanks alone all leave no words, which is neither a request nor
  // an error.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {""}, {" ", "\t"}}) {
    const TCommandLine read = ReadCommandLine(arguments);
    EXPECT_FALSE(read.Request.has_value());
    EXPECT_EQ(read.Error, "");
  }
}

struct Refused {
  std::vector<std::string> arguments;
  // A part of the message: what it names as wrong.
  const char* names;
};

// The rows also fix which message wins. "99h 60m" is 6000 minutes, yet it is refused for its
// minutes, since that check comes before the length. The twenty nines stop growing at the parser's
// cap, still over 5999, so they are too long and do not overflow. "1.5h" reads 1 and then finds no
// unit at the dot. "25m please" is an unknown action, while "25m 7:30" is an extra word, because
// only letters are taken for an action.
const Refused kRefused[] = {
    {{"0m"}, "«0m»: отсчёт нулевой длины"},
    {{"0h0m"}, "«0h0m»: отсчёт нулевой длины"},
    {{"100h"}, "«100h»: это дольше 99h59m"},
    {{"6000m"}, "«6000m»: это дольше 99h59m"},
    {{"99h", "60m"}, "«99h 60m»: после часов минут бывает от 0 до 59"},
    {{"1h75m"}, "«1h75m»: после часов минут бывает от 0 до 59"},
    {{"99999999999999999999m"}, "это дольше 99h59m"},
    {{"25"}, "«25»: не указана единица — пишите 25m (минуты) или 25h (часы)"},
    {{"30s"}, "Непонятное слово «30s»"},
    {{"1.5h"}, "Непонятное слово «1.5h»"},
    {{"30m1h"}, "«30m1h»: сначала часы, потом минуты"},
    {{"1h2h"}, "«1h2h»: сначала часы, потом минуты"},
    {{"5m", "5m"}, "«5m 5m»: сначала часы, потом минуты"},
    {{"-25m"}, "Непонятное слово «-25m»"},
    {{"24:00"}, "«24:00»: часы будильника — от 0 до 23"},
    {{"99:00"}, "«99:00»: часы будильника — от 0 до 23"},
    {{"7:60"}, "«7:60»: минуты — от 00 до 59"},
    {{"7:5"}, "«7:5» — не время суток"},
    {{"7:300"}, "«7:300» — не время суток"},
    {{"107:30"}, "«107:30» — не время суток"},
    {{":30"}, "«:30» — не время суток"},
    {{"7:30:00"}, "«7:30:00» — не время суток"},
    {{"7.30"}, "Непонятное слово «7.30»"},
    {{"--stop"}, "Непонятное слово «--stop»"},
    {{"stopp"}, "Непонятное слово «stopp»"},
    {{"halt"}, "Непонятное слово «halt»"},
    {{"25m", "please"}, "Непонятное действие «please»: после времени можно написать ring, off"},
    {{"25m", "of"}, "Непонятное действие «of»"},
    {{"25m", "sleep", "now"}, "Лишнее слово «now»: за один запуск — одна команда"},
    {{"25m", "sleep", "lock"}, "Лишнее слово «lock»"},
    {{"sleep"}, "«sleep»: сначала время, потом действие — например 45m sleep"},
    {{"off", "25m"}, "«off»: сначала время, потом действие"},
    {{"stop", "sleep"}, "Лишнее слово «sleep»"},
    {{"pause", "5m"}, "Лишнее слово «5m»"},
    {{"+15m", "sleep"}, "Лишнее слово «sleep»"},
    {{"+0m"}, "«+0m»: отсчёт нулевой длины"},
    {{"+15"}, "не указана единица"},
    {{"+100h"}, "это дольше 99h59m"},
    {{"+"}, "Непонятное слово «+»"},
    {{"++5m"}, "Непонятное слово «++5m»"},
    {{"stop", "now"}, "Лишнее слово «now»"},
    {{"7:30", "25m"}, "Лишнее слово «25m»"},
    {{"show", "stop"}, "Лишнее слово «stop»"},
    {{"25m", "7:30"}, "Лишнее слово «7:30»"},
};

TEST(CommandLine, RefusesWhatTheWindowCouldNotHaveBeenSetToNamingTheWord) {
  for (const Refused& c : kRefused) {
    const TCommandLine read = ReadCommandLine(c.arguments);
    SCOPED_TRACE(c.arguments[0]);
    EXPECT_FALSE(read.Request.has_value());
    // A part is enough, so a row may give just the beginning of a long sentence; the whole message
    // is printed when the part is not in it.
    EXPECT_NE(read.Error.find(c.names), std::string::npos) << read.Error;
  }
}

// Requests are compared, not texts: "90m" comes back as "1h30m" and is still the same request. The
// words go in as one argument, so "45m sleep" also relies on the split at blanks.
TEST(CommandLine, EveryRequestReadsBackFromItsOwnWords) {
  for (const Accepted& c : kAccepted) {
    // Read without a check, so each row of kAccepted has to be one the parser takes.
    const TRequest request = *ReadCommandLine(c.arguments).Request;
    const TCommandLine again = ReadCommandLine({RequestWords(request)});
    ASSERT_TRUE(again.Request.has_value()) << RequestWords(request);
    EXPECT_EQ(*again.Request, request);
  }
  // The round trip would also pass with a longer spelling, so the exact words are pinned here,
  // among them the padded minute of "7:05" and the "+" of added time.
  EXPECT_EQ(RequestWords({K::Countdown, 1, 30}), "1h30m");
  EXPECT_EQ(RequestWords({K::Alarm, 7, 5}), "7:05");
  EXPECT_EQ(RequestWords({K::Countdown, 0, 45, Acts(TEndAction::Hibernate)}), "45m hibernate");
  EXPECT_EQ(RequestWords({K::AddTime, 1, 30}), "+1h30m");
}

TEST(CommandLine, TheRefusalShowsTheUsageAfterTheFault) {
  const std::string text = CommandLineRefusal(ReadCommandLine({"24:00"}).Error);
  // Position 0 means that the fault opens the text and the usage comes after it.
  EXPECT_EQ(text.find("«24:00»"), 0u);
  for (const char* example :
       {"Timer.exe 25m", "Timer.exe 1h30m", "Timer.exe 7:30", "Timer.exe stop", "Timer.exe show", "99h59m",
        "Timer.exe 45m sleep", "Timer.exe pause", "Timer.exe snooze", "Timer.exe +15m", "signout"})
    EXPECT_NE(text.find(example), std::string::npos) << example;
}

}  // namespace
