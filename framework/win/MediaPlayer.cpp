// Plays a sound file through the system's media control interface (MCI).
#include "MediaPlayer.h"

#include "AnsiText.h"
#include "MultimediaLibrary.h"
#include "framework/texts/Texts.h"

namespace {

// A command to the media control interface; without the library, the answer a system without the device
// gives.
MCIERROR SendMci(MCIDEVICEID device, UINT command, DWORD_PTR flags, void* parameters) {
  const TMultimediaLibrary* const library = MultimediaLibrary();
  if (!library) return MCIERR_DEVICE_NOT_INSTALLED;
  return library->SendCommand(device, command, flags, reinterpret_cast<DWORD_PTR>(parameters));
}

std::string MciErrorText(MCIERROR code) {
  wchar_t text[MAXERRORLENGTH] = L"";
  if (const TMultimediaLibrary* const library = MultimediaLibrary())
    (void)library->GetErrorString(code, text, MAXERRORLENGTH);
  return WideToUtf8(text);
}

// A message-only window of our own class: it only has to exist to receive notices. Not one of the
// system's predefined classes: with the common controls' version 6 named in the manifest, those are the
// common-controls library's, and the window would load that whole library at start-up.
const TWindowClass kSoundNoticesClass{.Name = L"TimerLumevaSoundNotices"};

}  // namespace

TMediaPlayer::TMediaPlayer()
    : notifyWindow_(CreateTargetWindow(*this, kSoundNoticesClass, L"", {.Parent = HWND_MESSAGE})) {}

LRESULT TMediaPlayer::WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, msg, wParam, lParam);
}

TMediaPlayer::~TMediaPlayer() { Close(); }

void TMediaPlayer::Close() {
  if (device_ == 0) return;
  MCI_GENERIC_PARMS parameters{};
  (void)SendMci(device_, MCI_CLOSE, MCI_WAIT, &parameters);
  device_ = 0;
}

void TMediaPlayer::Open() {
  Close();
  const std::wstring element = Utf8ToWide(FileName);
  MCI_OPEN_PARMSW parameters{};
  parameters.dwCallback = reinterpret_cast<DWORD_PTR>(notifyWindow_.get());
  parameters.lpstrElementName = element.c_str();
  const MCIERROR result = SendMci(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &parameters);
  if (result != 0) throw EMCIDeviceError(MciErrorText(result));
  device_ = parameters.wDeviceID;
}

MCIERROR TMediaPlayer::Status(DWORD item, DWORD_PTR& value) const {
  MCI_STATUS_PARMS parameters{};
  parameters.dwItem = item;
  const MCIERROR result = SendMci(device_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, &parameters);
  value = parameters.dwReturn;
  return result;
}

bool TMediaPlayer::Playing() const {
  DWORD_PTR mode = 0;
  return device_ != 0 && Status(MCI_STATUS_MODE, mode) == 0 && mode == MCI_MODE_PLAY;
}

// Plays from where the sound is to its end and returns at once. A sound still playing goes on; one that
// has stopped at its end starts again from the beginning. A sound that has reached its end but whose
// player has not yet stopped is left alone: a rewind then would wait on the player for ever under Wine.
void TMediaPlayer::Play() {
  if (device_ == 0) throw EMCIDeviceError(Text("error.sound.noDevice"));
  if (Playing()) return;
  DWORD_PTR position = 0;
  DWORD_PTR length = 0;
  const bool atEnd = Status(MCI_STATUS_POSITION, position) == 0 && Status(MCI_STATUS_LENGTH, length) == 0 &&
                     position == length;
  MCI_PLAY_PARMS play{};
  play.dwCallback = reinterpret_cast<DWORD_PTR>(notifyWindow_.get());
  play.dwFrom = 0;
  error_ = SendMci(device_, MCI_PLAY, MCI_NOTIFY | (atEnd ? MCI_FROM : 0), &play);
}
