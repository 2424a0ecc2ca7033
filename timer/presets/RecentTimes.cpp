// The recent times: one line of the grammar's words, read back with the grammar itself.
#include "RecentTimes.h"

#include <algorithm>

namespace {

bool IsTime(const TRequest& request) {
  return request.Kind == TRequest::TKind::Countdown || request.Kind == TRequest::TKind::Alarm;
}

TRequest TimeOnly(TRequest request) {
  request.Ending.reset();
  return request;
}

// The window starts times the command line has no words for (a count of 00:00, an alarm at 24:00):
// only what the line can be read back as is kept.
bool Writable(const TRequest& time) {
  const TCommandLine read = ReadCommandLine({RequestWords(time)});
  return read.Request && *read.Request == time;
}

}  // namespace

std::vector<TRequest> RecentTimesFromText(const std::string& text) {
  std::vector<TRequest> times;
  std::string word;
  for (char c : text + ' ') {
    if (c != ' ' && c != '\t') {
      word += c;
      continue;
    }
    if (word.empty()) continue;
    const TCommandLine read = ReadCommandLine({word});
    word.clear();
    if (!read.Request || !IsTime(*read.Request)) continue;
    if (std::find(times.begin(), times.end(), *read.Request) != times.end()) continue;
    times.push_back(*read.Request);
    if (times.size() == kMostRecentTimes) break;
  }
  return times;
}

std::string RecentTimesText(const std::vector<TRequest>& times) {
  std::string text;
  for (const TRequest& time : times) text += (text.empty() ? "" : " ") + RequestWords(TimeOnly(time));
  return text;
}

std::vector<TRequest> WithTimeStarted(std::vector<TRequest> times, TRequest started) {
  started = TimeOnly(started);
  if (!IsTime(started) || !Writable(started)) return times;
  std::erase_if(times, [&](const TRequest& time) { return TimeOnly(time) == started; });
  times.insert(times.begin(), started);
  if (times.size() > kMostRecentTimes) times.resize(kMostRecentTimes);
  return times;
}
