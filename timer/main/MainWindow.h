// TMainWindow: the main window. It shows the view the application hands it (timer/app) and turns its
// input into commands for it (OnCommand). Its member functions are defined beside the subsystem they
// belong to: start-up, the view, keys, showing, the time-setting controls and the skin worn, all in
// main/.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/win/Form.h"
#include "framework/win/IniFile.h"
#include "framework/win/ProgramPath.h"
#include "framework/win/Timer.h"
#include "timer/app/Command.h"
#include "timer/app/View.h"
#include "timer/core/TimerCore.h"
#include "timer/hotkeys/Hotkey.h"
#include "timer/settings/Settings.h"
#include "timer/skins/SkinLoadOutcome.h"
#include "timer/skins/VsComposer.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

class TMainWindow : public TForm {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  // Builds the window from its description with the built-in skin; every input goes to onCommand.
  TMainWindow(TComponent* owner, TIniFile& settings, TCommandHandler onCommand);
  ~TMainWindow() override;
  // The start-up steps (FormCreate): the font check, the settings.
  void Start();

  // The application's settings file, which the window's own parts read.
  TIniFile& SettingsFile;
  // Where every input of the window goes.
  TCommandHandler OnCommand;
  // Draws the view: the set time, the display, the switches; a screen reader hears what changed.
  void Show(const TTimerView& view);
  using TForm::Show;
  const TTimerView& View() const { return view_; }
  void ShowDigits(TDigitsChange change);

  TVsComposer VsComposer;
  TVsSkin* Skin = nullptr;
  TVsLabel* SeparatorShadow = nullptr;
  TVsLabel* HoursShadow = nullptr;
  TVsLabel* MinutesShadow = nullptr;
  TVsLabel* HMSShadow = nullptr;
  TVsLabel* Header = nullptr;
  TVsButton* HoursButton = nullptr;
  TVsButton* MinutesButton = nullptr;
  TVsButton* Switch = nullptr;
  TVsButton* Up = nullptr;
  TVsButton* Down = nullptr;
  TVsButton* Minimize = nullptr;
  TVsButton* Help = nullptr;
  TVsButton* Menu = nullptr;
  TVsLabel* Hours = nullptr;
  TVsLabel* Minutes = nullptr;
  TVsLabel* Separator = nullptr;
  TVsLabel* HMS = nullptr;
  TVsButton* TimerModeSwitch = nullptr;
  TVsButton* PowerOffSwitch = nullptr;
  // The fast timer shared by the fade and the step buttons' auto-repeat, made by FormCreate.
  TTimer* AnimTimer = nullptr;

  void FormCreate(TObject* sender);
  // Every text of the window again, in the language now chosen.
  void ShowTexts();
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void HoursButtonClick(TObject* sender);
  void MinutesButtonClick(TObject* sender);
  void UpClick(TObject* sender);
  void DownClick(TObject* sender);
  void UpMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void UpMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void DownMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void DownMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void SwitchClick(TObject* sender);
  void PowerOffSwitchClick(TObject* sender);
  void TimerModeSwitchClick(TObject* sender);
  void MinimizeClick(TObject* sender);
  void MenuClick(TObject* sender);
  void HelpClick(TObject* sender);
  void WMClose(TMessage& message);
  void WMKeyDown(TMessage& message);
  void WMKeyUp(TMessage& message);
  void WMKillFocus(TMessage& message);

  // What a screen reader finds in the window (see ScreenReader.cpp).
  std::vector<TControl*> AccessibleChildren() const override;
  void DescribeForScreenReaders();

  // The opacity a fade-in reaches (setting AlphaBlendValue).
  int FadeTarget() const { return fadeTarget_; }
  void SetFadeTarget(int opacity) { fadeTarget_ = opacity; }
  // The opacity change of one fade tick (setting AnimationSpeed).
  int FadeSpeed() const { return fadeSpeed_; }
  void SetFadeSpeed(int step) { fadeSpeed_ = step; }

  // Shows or hides the set-time digits and their shadows.
  void SetDigitsVisible(bool visible);
  // The set time's blink while an alarm is set: shown, then hidden, a tick each.
  void BlinkSetTime();
  // A ring begins: a screen reader announces the alert.
  void Alert();

  void HideMainForm();
  void RestoreMainForm();
  // Whether the window is shown, as the user last asked: a window fading out already counts as hidden.
  // The tray menu and the settings window go by it.
  bool Shown() const { return shown_; }
  // One step of the fade in and of the fade out, on the fast timer.
  void FadeInStep();
  void FadeOutStep();
  // The skin the loader unpacked, worn (WearSkin.cpp): its description, its pictures, then the end of
  // the load with its warning.
  void WearSkinDescription(const std::string& path);
  void WearSkinPictures(const std::string& folder);
  void SkinWorn(TSkinWarning warning);

 private:
  int fadeTarget_ = 0;
  int fadeSpeed_ = 0;
  bool shown_ = false;
  // The arrow key whose step repeats while it is held (0: none).
  WPARAM repeatKey_ = 0;
  // The view last shown.
  TTimerView view_;

  void LoadDefaultStore();
  void ShowTime(const std::string& text);
  void ShowSetTime(int hours, int minutes);
  void Step(int delta);
  void StartRepeat(void (TMainWindow::*step)(TObject*));
  void StopRepeat();
};

// Registers and unregisters the digit font "my.ttf" of the program's folder with the system. The
// start-up ignores whether the font was added.
bool AddProgramFont();
void RemoveProgramFont();
