// The main window's keys: each does what a button or a hot area does, through the same handler, or
// gives the command the tray menu's item gives.
#include "timer/main/MainWindow.h"

namespace {

// Set in a key message that the keyboard's own repeat sends while the key stays down.
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;

}  // namespace

// Up and Down step at once and then repeat on the step buttons' timer while held, so a held key
// steps as often as a held button (and takes the shared timer over the same way); the keyboard's
// own repeats add nothing. A hidden window that is still the active one (after the tray menu) takes
// no keys.
void TMainWindow::WMKeyDown(TMessage& message) {
  if ((message.LParam & kKeyWasDown) || !IsWindowVisible(Handle())) return;
  switch (message.WParam) {
    case VK_UP:
    case VK_DOWN: {
      const auto step = message.WParam == VK_UP ? &TMainWindow::UpClick : &TMainWindow::DownClick;
      (this->*step)(message.WParam == VK_UP ? Up : Down);
      StartRepeat(step);
      repeatKey_ = message.WParam;
      break;
    }
    case VK_LEFT:
      HoursButtonClick(HoursButton);
      break;
    case VK_RIGHT:
      MinutesButtonClick(MinutesButton);
      break;
    case VK_RETURN:
    case VK_SPACE:
      // As a completed click: the switch changes, then its handler runs.
      Switch->SetDown(!Switch->Down());
      Switch->Click();
      break;
    case VK_ESCAPE:
      MinimizeClick(Minimize);
      break;
    case 'P':
    case VK_PAUSE:
      OnCommand(Command::Pause(TCommand::TPauseWay::Toggle));
      break;
    default:
      break;
  }
}

void TMainWindow::WMKeyUp(TMessage& message) {
  if (message.WParam != repeatKey_) return;
  repeatKey_ = 0;
  StopRepeat();
}

// A key released in another window never comes here: the repeat ends with the focus.
void TMainWindow::WMKillFocus(TMessage&) {
  if (!repeatKey_) return;
  repeatKey_ = 0;
  StopRepeat();
}
