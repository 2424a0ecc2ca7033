// Staying awake and waking up, as the system does them. Where a call fails (a system without wake-up
// timers, or Wine, which does little of this), the timer runs on as before.
#include "SystemPower.h"

#include "timer/app/win/Clock.h"

namespace {

constexpr int64_t kTicksPerMillisecond = 10000;  // FILETIME counts 100 ns

int64_t UtcNowTicks() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return static_cast<int64_t>((uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
}

// The wake-up as a point of UTC time, which keeps counting while the computer sleeps.
int64_t DueTicks(const TWake& wake) {
  if (wake.Kind == TWake::TKind::AtMonotonic)
    return UtcNowTicks() + (wake.Monotonic - MonotonicMilliseconds()) * kTicksPerMillisecond;
  SYSTEMTIME local;
  GetLocalTime(&local);
  const int seconds =
      SecondsUntilTimeOfDay(local.wHour, local.wMinute, local.wSecond, wake.Hour, wake.Minute);
  return UtcNowTicks() + (int64_t{seconds} * 1000 - local.wMilliseconds) * kTicksPerMillisecond;
}

}  // namespace

namespace {
TSystemPower systemPower;
}  // namespace

TPowerCalls* PowerCalls = &systemPower;

// ES_CONTINUOUS alone ends the request; the display is left to its own timeout.
void TSystemPower::KeepSystemAwake(bool on) {
  (void)SetThreadExecutionState(on ? ES_CONTINUOUS | ES_SYSTEM_REQUIRED : ES_CONTINUOUS);
}

void TSystemPower::SetWakeTimer(const TWake& wake) {
  if (!timer_) timer_.reset(CreateWaitableTimerW(nullptr, TRUE, nullptr));
  if (!timer_) return;
  LARGE_INTEGER due;
  due.QuadPart = DueTicks(wake);  // positive: an absolute time
  (void)SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, TRUE);
}

void TSystemPower::CancelWakeTimer() {
  if (timer_) (void)CancelWaitableTimer(timer_.get());
}
