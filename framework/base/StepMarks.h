// Marks at the ends of the steps of the start-up and of a skin load, for the benchmarks that show
// where the time goes. Only the benchmarks' traced build of the program (TIMER_STEP_MARKS, see
// bench/CMakeLists.txt) records them; in the shipped program and its tests a mark is no code at all,
// so the program nobody measures pays nothing for them.
#pragma once

#ifdef TIMER_STEP_MARKS
void MarkStep(const char* step);
#else
inline void MarkStep(const char*) {}
#endif
