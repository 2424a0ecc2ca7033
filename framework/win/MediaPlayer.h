// Plays a sound file through the system's media control interface (MCI).
#pragma once

#include <windows.h>

#include <string>

#include "Handles.h"
#include "Window.h"
#include "framework/base/Exceptions.h"

// A media-control command the system refused, with the system's text for it.
class EMCIDeviceError : public Exception {
 public:
  using Exception::Exception;
};

// Opens FileName on the device the system picks for its type, for this program alone; the device stays
// open until the player is destroyed. The system posts its completion notices to a hidden window of the
// player, where nothing acts on them.
class TMediaPlayer : private TWindowTarget {
 public:
  TMediaPlayer();
  ~TMediaPlayer();
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;

  std::string FileName;

  void Open();
  void Play();
  // Closes the device (a later Play raises); Open opens it again.
  void Close();
  // Whether the device is playing now.
  bool Playing() const;

  // 0 while no device is open.
  MCIDEVICEID DeviceID() const { return device_; }
  // The result code of the last play command, which Play does not report.
  MCIERROR Error() const { return error_; }

 private:
  LRESULT WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  MCIERROR Status(DWORD item, DWORD_PTR& value) const;

  UniqueWindow notifyWindow_;
  MCIDEVICEID device_ = 0;
  MCIERROR error_ = 0;
};
