// The end actions' calls and the sentences of their refusals and failures.
#include "CarryOut.h"

#include <optional>

#include "framework/texts/Texts.h"

namespace {

// What could not be done, as the failure's sentence begins.
std::string FailedTo(TEndAction action, const std::string& path) {
  switch (action) {
    case TEndAction::PowerOff:
      return Text("endAction.powerOff.failed");
    case TEndAction::Restart:
      return Text("endAction.restart.failed");
    case TEndAction::Sleep:
      return Text("endAction.sleep.failed");
    case TEndAction::Hibernate:
      return Text("endAction.hibernate.failed");
    case TEndAction::Lock:
      return Text("endAction.lock.failed");
    case TEndAction::SignOut:
      return Text("endAction.signOut.failed");
    case TEndAction::StartProgram:
      break;
  }
  return Text("endAction.program.failed", {path});
}

// The system's reasons are sentences of their own, mostly with their full stop.
std::string Failure(TEndAction action, const std::string& path, const std::string& reason) {
  std::string sentence = FailedTo(action, path);
  if (!reason.empty()) sentence += ": " + reason;
  if (sentence.back() != '.' && sentence.back() != '!' && sentence.back() != '?') sentence += '.';
  return sentence;
}

// A program is started in its own folder, where it may look for its files. A folder of a drive's or
// the current drive's root keeps its backslash: "C:" alone names the drive's current folder.
std::string FolderOf(const std::string& path) {
  const size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return "";
  const std::string folder = path.substr(0, separator);
  if (folder.empty() || folder.back() == ':') return path.substr(0, separator + 1);
  return folder;
}

unsigned EndSessionFlags(unsigned how, bool light) { return how | (light ? 0 : kEndSessionForce); }

std::optional<std::string> Call(TEndActionCalls& calls, TEndAction action, bool light,
                                const TEndProgram& program) {
  switch (action) {
    case TEndAction::PowerOff:
      return calls.EndSession(EndSessionFlags(kEndSessionPowerOff, light));
    case TEndAction::Restart:
      return calls.EndSession(EndSessionFlags(kEndSessionRestart, light));
    case TEndAction::SignOut:
      return calls.EndSession(EndSessionFlags(kEndSessionSignOut, light));
    case TEndAction::Sleep:
      return calls.Suspend(false);
    case TEndAction::Hibernate:
      return calls.Suspend(true);
    case TEndAction::Lock:
      return calls.LockSession();
    case TEndAction::StartProgram:
      break;
  }
  return calls.Start(program.Path, program.Arguments, FolderOf(program.Path));
}

// Why the action cannot be asked for at all; empty when it can.
std::string Refusal(TEndActionCalls& calls, TEndAction action, const TEndProgram& program) {
  if (!EndActionAvailable(calls, action))
    return Text(action == TEndAction::Sleep ? "endAction.sleep.unavailable"
                                            : "endAction.hibernate.unavailable");
  if (action == TEndAction::StartProgram) {
    if (program.Path.empty()) return Text("endAction.program.none");
    if (!calls.FileExists(program.Path)) return Text("endAction.program.notFound", {program.Path});
  }
  return "";
}

}  // namespace

bool EndActionAvailable(TEndActionCalls& calls, TEndAction action) {
  if (action == TEndAction::Sleep) return calls.SleepAvailable();
  if (action == TEndAction::Hibernate) return calls.HibernateAvailable();
  return true;
}

std::string CarryOutEndAction(TEndActionCalls& calls, TEndAction action, bool light,
                              const TEndProgram& program) {
  if (std::string refusal = Refusal(calls, action, program); !refusal.empty()) return refusal;
  const std::optional<std::string> reason = Call(calls, action, light, program);
  return reason ? Failure(action, program.Path, *reason) : "";
}
