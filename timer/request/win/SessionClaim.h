// One timer per user session. The first start claims the session: it owns a mutex for as long as it
// runs and puts a random key in a file mapping. Both objects can be opened only by the same user's
// programs of the same session (their names hold the user's SID and live in the session's own
// namespace; their access list names that user alone), and not by a process of lower integrity
// (their mandatory label), which so can neither read the key nor wait for the holder. A later start reads
// the key and hands its request to the running timer's main window, having made sure that window
// belongs to the same user and session; the running timer acts only on a request carrying the key. The
// claim passes to another start only when the process that held it has ended: a timer that is slow to
// answer keeps it. A different user on the machine has a claim, and so a timer, of their own.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "framework/win/Handles.h"
#include "timer/request/Request.h"

// The claim's objects for the user this process runs as (all empty when the user's SID cannot be read).
struct TClaimObjects {
  // The file mapping that holds the key.
  std::wstring KeyName;
  // The mutex that the holding process owns while it lives.
  std::wstring HolderName;
  // The security both are made with, as SDDL: the access list and the mandatory label.
  std::wstring Security;
};
TClaimObjects ClaimObjects();

class TSessionClaim {
 public:
  // Makes the objects, or opens them when a timer of this user runs in this session already, and takes
  // the claim when no living process holds it.
  TSessionClaim();
  // Lets the claim go, on the thread that took it (a process that ends without it lets it go too).
  ~TSessionClaim();
  TSessionClaim(const TSessionClaim&) = delete;
  TSessionClaim& operator=(const TSessionClaim&) = delete;
  // True when this process holds the claim: it made the objects, or took them over.
  bool Holds() const { return holds_; }
  // True when another living process holds it: a timer of this user runs, or starts, in this session.
  // Neither this nor Holds when the objects could not be had at all.
  bool HeldElsewhere() const { return !holds_ && heldElsewhere_; }
  // The key in the object now: this process's own when it holds the claim, else the running timer's
  // (empty while there is none yet, or when the object could not be had).
  std::string Key() const;
  // Takes the claim when the process that held it has ended (also by a crash) and puts a fresh key in:
  // from now on this process is the one hand-overs reach. False while the holder lives, or when the
  // objects cannot be had or written.
  bool TakeOver();

 private:
  UniqueKernelHandle holder_;
  UniqueKernelHandle mapping_;
  UniqueMappedView view_;
  bool writable_ = false;
  bool holds_ = false;
  bool heldElsewhere_ = false;
};

enum class THandOverResult {
  // The running timer took the request.
  Accepted,
  // The running timer answered and refused it.
  Refused,
  // The process that held the claim ended meanwhile: the claim is now this process's.
  HolderEnded,
  // The holder lives but no main window of it answered in time.
  NotAnswering,
};

// Hands the request to the running timer: finds its main window (by its window class, checked to belong
// to a process of this user in this session), lets it come to the foreground, and sends the request
// with the claim's key. Waits up to waitMilliseconds for the window, the key and the answer, since the
// running timer may still be starting or be busy; takes the claim when its holder ends meanwhile.
THandOverResult HandOverToRunningTimer(TSessionClaim& claim, const TRequest& request,
                                       const std::wstring& windowClass, DWORD waitMilliseconds);

// When this process runs elevated (started so by an administrator, or by an installer that found no
// shell to start it as the user), lets the same user's ordinary starts reach the window with the
// hand-over's message, which Windows' message filter would otherwise hold back, and nothing else; the
// key keeps out everyone else. An unelevated timer leaves its filter closed, so that no program of lower
// integrity (a sandboxed one) can send it the message at all.
void OpenToUnelevatedStarts(HWND window);

// The request a WM_COPYDATA's lParam carries, when it is a hand-over with this key that the command
// line would take.
std::optional<TRequest> ReceivedRequest(LPARAM copyData, const std::string& key);
