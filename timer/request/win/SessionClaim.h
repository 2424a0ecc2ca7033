// One timer per user session. The first start claims the session: it makes an object that only the
// same user's programs of the same session can open (its name holds the user's SID and lives in the
// session's own namespace; its access list names that user alone) and puts a random key in it. A later
// start reads the key and hands its request to the running timer's main window, having made sure that
// window belongs to the same user and session; the running timer acts only on a request carrying the
// key. A different user on the machine has a claim, and so a timer, of their own.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "framework/win/Handles.h"
#include "timer/request/Request.h"

class TSessionClaim {
 public:
  // Makes the object, or opens it when a timer of this user runs in this session already.
  TSessionClaim();
  // True when this process holds the claim: it made the object, or took it over.
  bool Holds() const { return holds_; }
  // The key in the object now: this process's own when it holds the claim, else the running timer's
  // (empty while there is none yet, or when the object could not be had).
  std::string Key() const;
  // Puts a fresh key into the object, for a start that found no running timer to hand over to (it
  // was ending, or never came up): from now on this process is the one hand-overs reach. False when
  // the object cannot be written.
  bool TakeOver();

 private:
  UniqueKernelHandle mapping_;
  UniqueMappedView view_;
  bool writable_ = false;
  bool holds_ = false;
};

enum class THandOverResult {
  // The running timer took the request.
  Accepted,
  // The running timer answered and refused it.
  Refused,
  // No main window of a timer of this user and session came up in time.
  NoTimer,
};

// Hands the request to the running timer: finds its main window (by its window class, checked to belong
// to a process of this user in this session), lets it come to the foreground, and sends the request
// with the claim's key. Waits up to waitMilliseconds for the window and the key, since the running
// timer may still be starting.
THandOverResult HandOverToRunningTimer(const TSessionClaim& claim, const TRequest& request,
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
