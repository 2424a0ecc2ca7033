// Recording the step marks of the traced build. A traced program started with TIMER_STEP_MARKS naming a
// file also appends each mark to it as it comes ("step<TAB>milliseconds"), counted from
// TIMER_STEP_ORIGIN (the launcher's performance counter reading just before it started the program),
// so that the start-up's marks survive the program being ended from outside.
#include "bench/StepMarks.h"

#include <cstdio>
#include <cstdlib>

#include "bench/BenchClock.h"
#include "framework/base/StepMarks.h"

namespace {

std::vector<TStepMark> marks;

std::FILE* MarksFile() {
  static std::FILE* file = [] {
    const char* name = std::getenv("TIMER_STEP_MARKS");
    return name ? std::fopen(name, "a") : nullptr;
  }();
  return file;
}

double Origin() {
  static const double origin = [] {
    const char* text = std::getenv("TIMER_STEP_ORIGIN");
    return text ? std::strtod(text, nullptr) : 0.0;
  }();
  return origin;
}

}  // namespace

void MarkStep(const char* step) {
  const double now = NowMs();
  marks.push_back({step, now});
  if (std::FILE* file = MarksFile()) {
    std::fprintf(file, "%s\t%.2f\n", step, now - Origin());
    std::fflush(file);
  }
}

std::vector<TStepMark> TakeStepMarks() {
  std::vector<TStepMark> taken;
  taken.swap(marks);
  return taken;
}
