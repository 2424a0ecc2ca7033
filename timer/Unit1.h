// TForm1: the main window. Its member functions are defined beside the subsystem they belong to:
// start-up in core/, the tray and showing in shell/, the skin loader in skins/loader/.
#pragma once

#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/win/Form.h"
#include "framework/win/IniFile.h"
#include "framework/win/MediaPlayer.h"
#include "framework/win/PopupMenu.h"
#include "framework/win/ProgramPath.h"
#include "framework/win/Timer.h"
#include "framework/win/ZipExtractor.h"
#include "timer/core/Clock.h"
#include "timer/power/PowerPlan.h"
#include "timer/power/win/SystemPower.h"
#include "timer/request/Request.h"
#include "timer/settings/Settings.h"
#include "timer/skins/VsComposer.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

// The tray icon's tip while nothing runs.
inline constexpr char kTrayTitle[] = "Таймер Lumeva";

class TForm1 : public TForm {
 public:
  // Builds the window from its description, then runs FormCreate.
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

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
  TVsButton* M2 = nullptr;
  TVsButton* M1 = nullptr;
  TMediaPlayer MediaPlayer1;
  TTimer* Timer1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* ShowMainForm1 = nullptr;
  TMenuItem* HideMainForm1 = nullptr;
  TMenuItem* N1 = nullptr;
  // The fast timer shared by the fade and the step buttons' auto-repeat, made by FormCreate.
  TTimer* AnimTimer = nullptr;
  // The settings file every later read and write goes through (each asks the file afresh).
  TIniFile SettingsFile{kSettingsFileName};
  // The extractor of the most recent skin load; the close handler deletes its folder.
  std::unique_ptr<TZipExtractor> SkinUnZip;

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void Timer1Timer(TObject* sender);
  void HoursButtonClick(TObject* sender);
  void MinutesButtonClick(TObject* sender);
  void UpClick(TObject* sender);
  void DownClick(TObject* sender);
  void UpMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void UpMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void DownMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void DownMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void SwitchClick(TObject* sender);
  void M1Click(TObject* sender);
  void M2Click(TObject* sender);
  void MinimizeClick(TObject* sender);
  void MenuClick(TObject* sender);
  void HelpClick(TObject* sender);
  void N2Click(TObject* sender);
  void ShowMainForm1Click(TObject* sender);
  void HideMainForm1Click(TObject* sender);
  void N1Click(TObject* sender);
  void WMICON(TMessage& message);
  void WMClose(TMessage& message);
  void WMTaskbarCreated(TMessage& message);
  void WMKeyDown(TMessage& message);
  void WMKeyUp(TMessage& message);
  void WMKillFocus(TMessage& message);
  // A request handed over by a later start of the timer, acted on when it carries HandOverKey.
  void WMCopyData(TMessage& message);
  // After a sleep the engine ticks at once: an alarm whose time passed rings, the count is true.
  void WMPowerBroadcast(TMessage& message);

  // Acts on a request of the command line or of a later start as the controls would: the mode through
  // the option both windows share, the set time, the switch; a set timer and "show" show the window.
  void Perform(const TRequest& request);
  // The key of this session's claim, which a later start's hand-over must carry (set by the program
  // entry; none in a process that does not hold the claim, which so takes no hand-over).
  std::string HandOverKey;

  // The program state the window keeps in its components' Tag, by meaning.
  // The opacity a fade-in reaches (setting AlphaBlendValue), in the form's Tag.
  int FadeTarget() const { return Tag; }
  void SetFadeTarget(int opacity) { Tag = opacity; }
  // The opacity change of one fade tick (setting AnimationSpeed), in the popup menu's Tag.
  int FadeSpeed() const { return PopupMenu1->Tag; }
  void SetFadeSpeed(int step) { PopupMenu1->Tag = step; }
  // Whether the alarm sound was opened at start-up, in the player's Tag.
  bool SoundReady() const { return MediaPlayer1.Tag != 0; }
  void SetSoundReady(bool ready) { MediaPlayer1.Tag = ready ? 1 : 0; }
  // Which time field the step buttons change, in the two hot areas' Tag: the hours or the minutes.
  bool HoursSelected() const { return HoursButton->Tag == 1; }
  void SelectTimeField(bool hours) {
    HoursButton->Tag = hours ? 1 : 0;
    MinutesButton->Tag = hours ? 0 : 1;
  }

  // A number as a two-digit field: below 10 with a leading "0".
  static std::string ShowNormal(int number);
  // Shows or hides the set-time digits and their shadows.
  void SetDigitsVisible(bool visible);
  void Alarma();
  bool LocalShutdown(bool shutDown, bool light);

  bool CreateTrayIcon(int id);
  bool DeleteTrayIcon(int id);
  // The icon's registration record, filled afresh for every call.
  NOTIFYICONDATAW TrayRecord(int id, bool adding);
  // The icon's tip: the title, followed by the time left or the alarm time while one runs. The shell
  // is told only when the text changes.
  const std::string& TrayTip() const { return trayTip_; }
  void SetTrayTip(const std::string& tip);
  void HideMainForm();
  void RestoreMainForm();
  // One step of the fade in and of the fade out (they hide the platform's Show and Hide: the main
  // window is never shown or hidden through the framework).
  void Show();
  void Hide();
  bool SoundDevicePresent();
  void LoadSkin();
  // Deletes the files directly in the folder, then the folder itself; failures are ignored.
  void DeleteFolder(const std::string& folder);

 private:
  // Both clocks as one tick read them.
  struct TTickReading {
    TTimeOfDay TimeOfDay;
    int64_t Monotonic;
  };
  // The end of the running countdown on the monotonic clock, fixed when the count is set; empty
  // while no countdown runs.
  std::optional<int64_t> countdownEnd_;
  // The clocks at the previous tick: the alarm clock rings when its minute has come since then.
  std::optional<TTickReading> previousTick_;
  std::string trayTip_ = kTrayTitle;
  // The arrow key whose step repeats while it is held (0: none).
  WPARAM repeatKey_ = 0;
  // Keeps the system awake towards a power-off and wakes it for a ring.
  TPowerKeeper power_{*PowerCalls};

  // What the timer does now, as far as sleep is concerned, at this reading of the monotonic clock.
  TTimerActivity Activity(int64_t monotonic) const;
  void FollowPower(int64_t monotonic);
  // Puts the option switches down where the settings file has the option on.
  void ShowOptionsOn();

  bool SetTimeReached(const TTickReading& now) const;
  void LoadDefaultStore();
  void LoadSkinOnce();
  void ShowTime(const std::string& text);
  void SetCaptionPair(TVsLabel* label, TVsLabel* shadow, const std::string& caption);
  void ComputeTimeLeft();
  void Step(int delta);
  void StartRepeat(void (TForm1::*step)(TObject*));
  void StopRepeat();
  void PlayAlarmSound();
  void SetShownFlags(bool shown);
  void PopupAtPointer();
};

extern TForm1* Form1;

// Asks the system to end the session with ExitWindowsEx flags; true when it accepted. Tests put in
// their own, so an alarm in a test process does not end the test's session.
using TSystemShutdown = bool (*)(UINT flags);
extern TSystemShutdown SystemShutdown;

// Hands the icon's record to the shell (Shell_NotifyIconW); true when it accepted. Tests put in their
// own, to see what the icon was given.
using TShellNotifyIcon = bool (*)(DWORD message, NOTIFYICONDATAW& record);
extern TShellNotifyIcon ShellNotifyIcon;

// Registers and unregisters the digit font "my.ttf" of the program's folder with the system. The
// start-up ignores whether the font was added.
bool AddProgramFont();
void RemoveProgramFont();
