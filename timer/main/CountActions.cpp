// What can be done to a running count besides stopping it, from the tray menu: pause and resume it,
// snooze a ringing alarm, add time. Each item is a command; its state follows the view.
#include "framework/texts/Texts.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/EndSettings.h"

void TMainWindow::PauseItemClick(TObject*) { OnCommand(Command::Pause(TCommand::TPauseWay::Toggle)); }
void TMainWindow::SnoozeItemClick(TObject*) { OnCommand(Command::Snooze()); }
void TMainWindow::AddMinuteItemClick(TObject*) { OnCommand(Command::AddTime(1)); }
void TMainWindow::AddFiveMinutesItemClick(TObject*) { OnCommand(Command::AddTime(5)); }
void TMainWindow::AddFifteenMinutesItemClick(TObject*) { OnCommand(Command::AddTime(15)); }

void TMainWindow::UpdateCountItems() {
  PauseItem->Caption = Text(view_.Paused ? "menu.resume" : "count.pause");
  PauseItem->Enabled = view_.Pausable;
  SnoozeItem->Caption = Text("menu.snoozeFor", {std::to_string(ReadSnoozeMinutes(SettingsFile))});
  SnoozeItem->Enabled = view_.Ringing;
  for (TMenuItem* item : {AddMinuteItem, AddFiveMinutesItem, AddFifteenMinutesItem})
    item->Enabled = view_.CanAddTime;
}
