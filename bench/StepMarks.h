// The marks a traced build records (framework/base/StepMarks.h), for the benchmarks that read them.
#pragma once

#include <vector>

struct TStepMark {
  const char* Step;
  double Ms;  // the performance counter, in milliseconds
};

// The marks recorded since the last call, in their order.
std::vector<TStepMark> TakeStepMarks();
