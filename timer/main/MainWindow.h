// TMainWindow: the main window. It shows the view the application hands it (timer/app) and turns its
// input into commands for it (OnCommand). Its member functions are defined beside the subsystem they
// belong to: start-up, the view, keys and the time-setting controls in main/, the tray and showing in
// shell/, the skin loader in skins/loader/.
#pragma once

#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/win/Form.h"
#include "framework/win/IniFile.h"
#include "framework/win/MediaPlayer.h"
#include "framework/win/PopupMenu.h"
#include "framework/win/ProgramPath.h"
#include "framework/win/Timer.h"
#include "framework/win/ZipExtractor.h"
#include "timer/app/Command.h"
#include "timer/app/TrayTip.h"
#include "timer/app/View.h"
#include "timer/core/TimerCore.h"
#include "timer/hotkeys/Hotkey.h"
#include "timer/settings/Settings.h"
#include "timer/skins/VsComposer.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

class TWarningWindow;

class TMainWindow : public TForm {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  // Builds the window from its description with the built-in skin; every input goes to onCommand.
  TMainWindow(TComponent* owner, TIniFile& settings, TCommandHandler onCommand);
  ~TMainWindow() override;
  // The start-up steps (FormCreate): the tray icon, the sound, the settings, the hotkeys, the skin.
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
  TMediaPlayer AlarmPlayer;
  TPopupMenu* TrayMenu = nullptr;
  TMenuItem* SettingsItem = nullptr;
  TMenuItem* RestoreItem = nullptr;
  TMenuItem* HideItem = nullptr;
  // Opens a submenu of the user's presets and the recent times.
  TMenuItem* StartItem = nullptr;
  TMenuItem* PauseItem = nullptr;
  TMenuItem* SnoozeItem = nullptr;
  TMenuItem* AddMinuteItem = nullptr;
  TMenuItem* AddFiveMinutesItem = nullptr;
  TMenuItem* AddFifteenMinutesItem = nullptr;
  TMenuItem* ExitItem = nullptr;
  // The warning before an end action, made at the first one.
  TWarningWindow* Warning = nullptr;
  // The fast timer shared by the fade and the step buttons' auto-repeat, made by FormCreate.
  TTimer* AnimTimer = nullptr;
  // The extractor of the most recent skin load; the close handler deletes its folder.
  std::unique_ptr<TZipExtractor> SkinUnZip;

  void FormCreate(TObject* sender);
  // Every text of the window and of the warning again, in the language now chosen.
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
  void SettingsItemClick(TObject* sender);
  void RestoreItemClick(TObject* sender);
  void HideItemClick(TObject* sender);
  void ExitItemClick(TObject* sender);
  void PauseItemClick(TObject* sender);
  void SnoozeItemClick(TObject* sender);
  void AddMinuteItemClick(TObject* sender);
  void AddFiveMinutesItemClick(TObject* sender);
  void AddFifteenMinutesItemClick(TObject* sender);
  // The count's menu items as the timer's state allows them, before the menu opens.
  void UpdateCountItems();
  // The start submenu's items from the settings file, before the menu opens.
  void UpdateStartItems();
  void WMTrayIcon(TMessage& message);
  void WMClose(TMessage& message);
  void WMTaskbarCreated(TMessage& message);
  void WMKeyDown(TMessage& message);
  void WMKeyUp(TMessage& message);
  void WMKillFocus(TMessage& message);
  // A request handed over by a later start of the timer, acted on when it carries HandOverKey.
  void WMCopyData(TMessage& message);
  // After a sleep the engine ticks at once: an alarm whose time passed rings, the count is true.
  void WMPowerBroadcast(TMessage& message);

  // The settings file refused a write (SettingsRefused.cpp): the first refusal of the run is told once
  // the action that wrote has run to its end, by a message the window posts to itself.
  void SettingsWriteRefused();
  static constexpr UINT kTellSettingsRefused = WM_APP + 1;
  void WMTellSettingsRefused(TMessage& message);

  // The global hotkeys (Hotkeys.cpp): taken from the settings file at the start, after a change in the
  // settings window and after a logon or an unlock; released at the close.
  void TakeHotkeys();
  void ReleaseHotkeys();
  // The system refused the action's combination at the last taking: another program holds it.
  bool HotkeyRefused(THotkeyAction action) const;
  void RunHotkeyAction(THotkeyAction action);
  void WatchSessionChanges();
  void StopWatchingSessionChanges();
  void WMHotkey(TMessage& message);
  void WMSessionChange(TMessage& message);

  // The key of this session's claim, which a later start's hand-over must carry (given by the
  // application before the start-up; none in a process that does not hold the claim, which so takes no
  // hand-over).
  std::string HandOverKey;
  // Set by the application once it has made the settings window, which the tray menu and the option
  // switches reach: a message box of the start-up (which runs its own message loop) leaves the icon
  // inert until then.
  bool TrayIconAnswers = false;

  // What a screen reader finds in the window (see ScreenReader.cpp).
  std::vector<TControl*> AccessibleChildren() const override;
  void DescribeForScreenReaders();

  // The opacity a fade-in reaches (setting AlphaBlendValue).
  int FadeTarget() const { return fadeTarget_; }
  void SetFadeTarget(int opacity) { fadeTarget_ = opacity; }
  // The opacity change of one fade tick (setting AnimationSpeed).
  int FadeSpeed() const { return fadeSpeed_; }
  void SetFadeSpeed(int step) { fadeSpeed_ = step; }
  // Whether the alarm sound was opened at start-up.
  bool SoundReady() const { return soundReady_; }
  void SetSoundReady(bool ready) { soundReady_ = ready; }

  // Shows or hides the set-time digits and their shadows.
  void SetDigitsVisible(bool visible);
  // Carries out what a tick returned besides the view: the alert, the warning, the ring or the end
  // action, the blinking set time.
  void ApplyTick(const TTickResult& tick);
  // Carries the end action out, telling the user once when the system refuses it.
  void CarryOut(TEndAction action);
  // Shows, counts or hides the warning before an action, as the tick says.
  void ShowWarning(const std::optional<TWarning>& warning);

  bool CreateTrayIcon(int id);
  bool DeleteTrayIcon(int id);
  // The icon's registration record, filled afresh for every call.
  NOTIFYICONDATAW TrayRecord(int id, bool adding);
  // The icon's tip as the shell was last told it; the shell is told only when the text changes.
  const std::string& TrayTip() const { return trayTip_; }
  void SetTrayTip(const std::string& tip);
  // The icon's notification balloon with the text, unless the settings turn it off; a click on it shows
  // the window.
  void Notify(const std::string& text);
  void HideMainForm();
  void RestoreMainForm();
  // Whether the window is shown, as the user last asked: a window fading out already counts as hidden.
  // The tray menu and the settings window go by it.
  bool Shown() const { return shown_; }
  // One step of the fade in and of the fade out, on the fast timer.
  void FadeInStep();
  void FadeOutStep();
  bool SoundDevicePresent();
  // Opens the sound the settings choose, or "Sound.wav" (telling why) when that cannot be opened, at
  // the settings' volume.
  void OpenAlarmSound();
  // The copy played below full volume, gone at the close.
  void DeleteScaledSound();
  // Plays the alarm's sound once from where it is (the system's alert without one); over the first
  // seconds of a ring whose sound rises, each time a step louder.
  void PlayAlarmSound();
  // The steps of a rising sound, one a second: a fifth of the volume more each.
  static constexpr int kRisingSteps = 5;
  void LoadSkin();
  // Deletes the files directly in the folder, then the folder itself; failures are ignored.
  void DeleteFolder(const std::string& folder);

 private:
  int fadeTarget_ = 0;
  int fadeSpeed_ = 0;
  bool soundReady_ = true;
  enum class TRefusalTold { No, Pending, Yes } settingsRefusalTold_ = TRefusalTold::No;
  std::string trayTip_ = TrayTitle();
  bool shown_ = false;
  // The arrow key whose step repeats while it is held (0: none).
  WPARAM repeatKey_ = 0;
  // The view last shown.
  TTimerView view_;
  // Each hotkey's standing with the system, in the order of kHotkeyActions.
  std::array<bool, kHotkeyActions.size()> hotkeyTaken_{};
  std::array<bool, kHotkeyActions.size()> hotkeyRefused_{};

  void LoadDefaultStore();
  void LoadSkinOnce();
  void ShowTime(const std::string& text);
  void ShowSetTime(int hours, int minutes);
  void Step(int delta);
  void StartRepeat(void (TMainWindow::*step)(TObject*));
  void StopRepeat();
  void SetShown(bool shown);
  bool OpenSound(const std::string& path, int volume);
  // The sound opened (the chosen file, or "Sound.wav") and its volume; the rising sound's next step
  // (kRisingSteps: none to come).
  std::string alarmSoundPath_;
  int alarmVolume_ = 100;
  int risingStep_ = kRisingSteps;
  void PopupAtPointer();
};

// Hands the icon's record to the shell (Shell_NotifyIconW); true when it accepted. Tests put in their
// own, to see what the icon was given.
using TShellNotifyIcon = bool (*)(DWORD message, NOTIFYICONDATAW& record);
extern TShellNotifyIcon ShellNotifyIcon;

// Registers and unregisters the digit font "my.ttf" of the program's folder with the system. The
// start-up ignores whether the font was added.
bool AddProgramFont();
void RemoveProgramFont();
