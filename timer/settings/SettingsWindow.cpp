// Building the settings window from its description; its creation, activation and close steps.
#include "SettingsWindow.h"

#include <utility>

#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/HeldEvent.h"
#include "framework/win/ProgramPath.h"
#include "product/Product.h"
#include "timer/forms/FormBuilder.h"
#include "timer/forms/SettingsWindowDescription.h"
#include "timer/settings/Autorun.h"
#include "timer/settings/Language.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SkinChoice.h"

namespace {

// Windows 95 to NT 4.0 cannot blend a window's alpha.
bool AlphaBlendingAvailable() {
  const int version = GetWindowsVersion();
  return version < 1 || version > 5;
}

}  // namespace

TSettingsWindow::TSettingsWindow(TComponent* owner, TSettingsHost& host) : TForm(owner), host_(host) {
  BeginLoading();
  BuildForm(*this, kSettingsWindowDescription);
  EndLoading();
  DescribeForScreenReaders();
  FormCreate(this);
}

void TSettingsWindow::FormCreate(TObject*) {
  // With no sound to ring, the power-off holds for this run: the box shows it, disabled, without
  // its click handler storing it as the user's choice.
  if (!host_.SoundReady()) {
    PowerOffBox->SetEnabled(false);
    const THeldEvent held(PowerOffBox->OnClick);
    PowerOffBox->SetChecked(host_.PowerOffForced());
  }
  AutorunRegistry.RootKey = HKEY_LOCAL_MACHINE;
  if (!AlphaBlendingAvailable()) AlphaBlendBox->SetEnabled(false);
  FillLanguageList();
  ShowOwnTexts();
  // Every skin archive of the program folder, in the order the system lists them.
  WIN32_FIND_DATAW found;
  const std::wstring pattern = Utf8ToWide(ProgramFolder() + "\\*.zip");
  const UniqueFind search(FindFirstFileW(pattern.c_str(), &found));
  if (!search) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) SkinList->AddItem(WideToUtf8(found.cFileName));
  } while (FindNextFileW(search.get(), &found));
}

void TSettingsWindow::ShowTexts() {
  ApplyTexts(*this, kSettingsWindowDescription);
  ShowOwnTexts();
}

void TSettingsWindow::ShowPowerOffOption(bool on) { PowerOffBox->SetChecked(on); }

void TSettingsWindow::ShowTimerModeOption(bool timerMode) { TimerModeBox->SetChecked(timerMode); }

void TSettingsWindow::SetLanguage(const std::string& code) {
  WriteSetting(host_.Settings(), Setting::Language, code);
  UseLanguage(ChosenLanguage(host_.Settings()));
  host_.ShowTexts();
  ShowTexts();
}

// The version, given once the window has its size: the date runs past the background's edge, which
// clips it; the product's version number beside it. What the system lacks, the end actions' names, the
// language list's rows.
void TSettingsWindow::ShowOwnTexts() {
  VersionLabel->SetCaption(Text("settings.about.version"));
  ProductVersionLabel->SetCaption(Text("settings.about.productVersion", {kProductVersion}));
  if (!AlphaBlendingAvailable()) AlphaBlendBox->SetCaption(Text("settings.alpha.unavailable"));
  ShowEndActionChoices();
  std::vector<std::string> languages = {Text("settings.other.languageAsWindows")};
  for (const TListedLanguage& language : listedLanguages_) languages.push_back(language.Name);
  LanguageList->SetItems(std::move(languages));
  ShowPresets(PresetList->ItemIndex());
}

// Only ever checks boxes: each box whose setting is on runs its handler the first time.
void TSettingsWindow::FormActivate(TObject*) {
  const TIniFile& settings = host_.Settings();
  if (AutorunValuePresent(AutorunRegistry)) AutorunBox->SetChecked(true);
  if (ReadSetting(settings, Setting::AlphaBlend)) AlphaBlendBox->SetChecked(true);
  if (ReadSetting(settings, Setting::ShutDown)) PowerOffBox->SetChecked(true);
  if (ReadSetting(settings, Setting::LightShutdown)) LightShutdownBox->SetChecked(true);
  if (ReadSetting(settings, Setting::AsTimer)) TimerModeBox->SetChecked(true);
  if (ReadSetting(settings, Setting::ReadSkinIni)) ReadSkinIniBox->SetChecked(true);
  // On by default, so shown both ways (the user may have turned it off in the file), and without its
  // handler: showing what the file holds writes nothing.
  {
    const THeldEvent held(NotifyBox->OnClick);
    NotifyBox->SetChecked(ReadSetting(settings, Setting::Notification));
  }
  OpacitySlider->SetValue(host_.FadeTarget());
  ReadEndActionOptions();
  ReadLanguageOption();
  ReadPresetOptions();
  ReadSoundOptions();
  ReadHotkeyOptions();
}

// The only moment the target opacity is saved.
void TSettingsWindow::FormClose(TObject*, TCloseAction&) {
  WriteSetting(host_.Settings(), Setting::AlphaBlendValue, host_.FadeTarget());
}

void TSettingsWindow::AutorunBoxClick(TObject*) {
  if (AutorunBox->Checked())
    WriteAutorunValue(AutorunRegistry, ProgramPath());
  else
    RemoveAutorunValue(AutorunRegistry);
}

// Alpha is 0 whenever alpha blending is off, and a hidden window fades in from 0 at its next restore.
void TSettingsWindow::AlphaBlendBoxClick(TObject*) {
  const bool on = AlphaBlendBox->Checked();
  WriteSetting(host_.Settings(), Setting::AlphaBlend, on);
  host_.SetAlphaBlend(on);
  const bool shown = host_.WindowShown();
  host_.SetAlphaBlendValue(on && shown ? static_cast<uint8_t>(host_.FadeTarget() & 0xFF) : 0);
}

void TSettingsWindow::PowerOffBoxClick(TObject*) { host_.Execute(Command::PowerOff(PowerOffBox->Checked())); }

void TSettingsWindow::TimerModeBoxClick(TObject*) {
  host_.Execute(Command::Mode(TimerModeBox->Checked() ? TTimerMode::Countdown : TTimerMode::AlarmClock));
}

void TSettingsWindow::LightShutdownBoxClick(TObject*) {
  WriteSetting(host_.Settings(), Setting::LightShutdown, LightShutdownBox->Checked());
}

void TSettingsWindow::ReadSkinIniBoxClick(TObject*) {
  WriteSetting(host_.Settings(), Setting::ReadSkinIni, ReadSkinIniBox->Checked());
  host_.LoadSkin();
}

void TSettingsWindow::NotifyBoxClick(TObject*) {
  WriteSetting(host_.Settings(), Setting::Notification, NotifyBox->Checked());
}

void TSettingsWindow::OpacitySliderChange(TObject*) {
  host_.SetFadeTarget(OpacitySlider->Value());
  if (AlphaBlendBox->Checked() && host_.WindowShown())
    host_.SetAlphaBlendValue(static_cast<uint8_t>(OpacitySlider->Value()));
}

// Towards the user: more opaque.
void TSettingsWindow::OpacitySliderMouseWheelDown(TObject*, TShiftState, TPoint, bool&) {
  OpacitySlider->SetValue(OpacitySlider->Value() + 1);
}

void TSettingsWindow::OpacitySliderMouseWheelUp(TObject*, TShiftState, TPoint, bool&) {
  OpacitySlider->SetValue(OpacitySlider->Value() - 1);
}

void TSettingsWindow::SkinListClick(TObject*) {
  const int row = SkinList->ItemIndex();
  if (row >= 0) ChooseSkin(host_, SkinList->Items()[row]);
}

// The clicked panel goes first, then the other one shows. A group that opens where another one is open
// folds that one: open groups never lie over each other.
void TSettingsWindow::FoldOutClick(TObject* sender) {
  auto groups = FoldOutGroups(kSettingsWindowDescription.Controls);
  for (const TFoldOutGroupRow<TSettingsWindow>& group : groups) {
    TPanel* tab = this->*group.Tab;
    TPanel* options = this->*group.Options;
    if (sender == tab || sender == this->*group.TabArrow) {
      const RECT opening = options->BoundsRect();
      for (const TFoldOutGroupRow<TSettingsWindow>& other : groups) {
        const RECT open = (this->*other.Options)->BoundsRect();
        RECT both;
        if (&other != &group && (this->*other.Options)->Visible() && IntersectRect(&both, &opening, &open)) {
          (this->*other.Options)->SetVisible(false);
          (this->*other.Tab)->SetVisible(true);
        }
      }
      tab->SetVisible(false);
      options->SetVisible(true);
      return;
    }
    if (sender == options || sender == this->*group.OptionsArrow) {
      options->SetVisible(false);
      tab->SetVisible(true);
      return;
    }
  }
}

int WindowsVersionClass(DWORD major, DWORD minor, DWORD platform) {
  switch (major) {
    case 3:
      return 4;
    case 4:
      switch (minor) {
        case 0:
          return platform == VER_PLATFORM_WIN32_NT ? 5 : 1;
        case 10:
          return 2;
        case 90:
          return 3;
      }
      return 0;
    case 5:
      return minor == 0 ? 6 : minor == 1 ? 7 : 0;
  }
  return 0;
}

int GetWindowsVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);  // 148
  if (!GetVersionExA(&info)) return 0;
  return WindowsVersionClass(info.dwMajorVersion, info.dwMinorVersion, info.dwPlatformId);
}
