// The end actions through the seam: the system's calls unless a test put in its own.
#include "EndActions.h"

#include "SystemEndActions.h"
#include "timer/power/CarryOut.h"

namespace {
TSystemEndActions systemEndActions;
}  // namespace

TEndActionCalls* EndActionCalls = &systemEndActions;

bool EndActionAvailable(TEndAction action) { return EndActionAvailable(*EndActionCalls, action); }

std::string CarryOutEndAction(TEndAction action, bool light, const TEndProgram& program) {
  return CarryOutEndAction(*EndActionCalls, action, light, program);
}
