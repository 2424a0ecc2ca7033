// What a screen reader finds in the main window: the skin's controls in reading order, each with a
// short name, its role, and the timer's state as its value and states. Each text is looked up as it is
// read, so it is in the language chosen last.
#include <oleacc.h>

#include "framework/texts/Texts.h"
#include "timer/core/TimeFormat.h"
#include "timer/main/MainWindow.h"

namespace {

// The controls whose name is all the window adds to what their class says (the switches are check
// buttons, checked while down; a button's hint in the skin is its description).
struct TNamedButton {
  TVsButton* TMainWindow::*Button;
  const char* Name;  // a key of the texts
};
constexpr TNamedButton kNamedButtons[] = {
    {&TMainWindow::Up, "main.reader.more"},
    {&TMainWindow::Down, "main.reader.less"},
    {&TMainWindow::Switch, "main.reader.start"},
    {&TMainWindow::PowerOffSwitch, "main.reader.powerOff"},
    {&TMainWindow::TimerModeSwitch, "main.reader.timerMode"},
    {&TMainWindow::Help, "main.reader.help"},
    {&TMainWindow::Menu, "main.reader.menu"},
    {&TMainWindow::Minimize, "main.reader.minimize"},
};

}  // namespace

// The set time first, then what changes it, starts it and shows the count, then the options and the
// window's small buttons: the order a sighted user reads the window in, whatever order the skin
// paints it in.
std::vector<TControl*> TMainWindow::AccessibleChildren() const {
  return {HoursButton,    MinutesButton,   Up,   Down, Switch,  HMS,
          PowerOffSwitch, TimerModeSwitch, Help, Menu, Minimize};
}

void TMainWindow::DescribeForScreenReaders() {
  // The alert at the alarm makes a screen reader read the window: while it rings, the window says so.
  OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    if (view_.Ringing) d.Description = Text("main.reader.timeUp");
  };
  for (const TNamedButton& named : kNamedButtons)
    (this->*named.Button)->OnDescribe = [name = named.Name](TControl*, TAccessibleDescription& d) {
      d.Name = Text(name);
    };
  Menu->OnDescribe = [](TControl*, TAccessibleDescription& d) {
    d.Name = Text("main.reader.menu");
    d.State |= STATE_SYSTEM_HASPOPUP;
  };
  // The hot areas are the fields: their value is the set number, and the one the step buttons change
  // is selected, and focused while the window has the keyboard.
  auto field = [this](const char* name, TTimeField which) {
    return [this, name, which](TControl*, TAccessibleDescription& d) {
      d.Name = Text(name);
      d.Role = ROLE_SYSTEM_SPINBUTTON;
      d.Value = TwoDigits(which == TTimeField::Hours ? view_.Hours : view_.Minutes);
      d.State |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
      if (view_.Field == which) d.State |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
      d.DefaultAction = Text("main.reader.select");
    };
  };
  HoursButton->OnDescribe = field("main.reader.hours", TTimeField::Hours);
  MinutesButton->OnDescribe = field("main.reader.minutes", TTimeField::Minutes);
  // A running countdown pauses and goes on from its display: the default action says which.
  HMS->OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    d.Value = d.Name;
    d.Name = Text("main.reader.time");
    d.State |= STATE_SYSTEM_READONLY;
    if (view_.Paused) {
      d.Description = Text("main.reader.paused");
      d.DefaultAction = Text("main.reader.resume");
    } else if (view_.Pausable) {
      d.DefaultAction = Text("count.pause");
    }
  };
  HMS->OnAccessibleAction = [this](TObject*) { OnCommand(Command::Pause(TCommand::TPauseWay::Toggle)); };
}
