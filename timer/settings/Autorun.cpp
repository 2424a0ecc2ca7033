// The autorun value in the machine-wide Run key, with the current user's Run key where that is closed.
#include "Autorun.h"

namespace {

TRegistry UserRegistry() {
  TRegistry user;
  user.RootKey = HKEY_CURRENT_USER;
  return user;
}

}  // namespace

bool AutorunValuePresent(TRegistry& machine) {
  // A machine key that opens but lacks the value does not settle it: the user's key is still
  // asked.
  if (machine.OpenKey(kRunKey, true) && machine.ValueExists(kAutorunValue)) return true;
  TRegistry user = UserRegistry();
  return user.OpenKey(kRunKey, false) && user.ValueExists(kAutorunValue);
}

void WriteAutorunValue(TRegistry& machine, const std::string& programPath) {
  // Quoted so that a path with spaces is read as one program name.
  const std::string quoted = "\"" + programPath + "\"";
  TRegistry user = UserRegistry();
  if (machine.OpenKey(kRunKey, true)) {
    machine.WriteString(kAutorunValue, quoted);
    machine.CloseKey();
    // Windows runs the entries of both keys at logon, so a value left here would start the program
    // twice.
    if (user.OpenKey(kRunKey, false)) (void)user.DeleteValue(kAutorunValue);
  } else if (user.OpenKey(kRunKey, true)) {
    user.WriteString(kAutorunValue, quoted);
  }
}

// Clears both keys, since either may hold the value.
void RemoveAutorunValue(TRegistry& machine) {
  if (machine.OpenKey(kRunKey, true)) (void)machine.DeleteValue(kAutorunValue);
  TRegistry user = UserRegistry();
  if (user.OpenKey(kRunKey, false)) (void)user.DeleteValue(kAutorunValue);
}
