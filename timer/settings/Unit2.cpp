// Building the settings window from its description; its creation, activation and close steps.
#include "Unit2.h"

#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/resources/Form2Description.h"
#include "timer/resources/FormBuilder.h"
#include "timer/settings/Autorun.h"
#include "timer/settings/Options.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SkinChoice.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  BeginLoading();
  BuildForm(*this, kForm2Description);
  EndLoading();
  FormCreate(this);
}

void TForm2::FormCreate(TObject*) {
  // With no sound to ring, the power-off holds for this run: the box shows it, disabled, without
  // its click handler storing it as the user's choice.
  if (!Form1->SoundReady()) {
    CheckBox3->SetEnabled(false);
    const TNotifyEvent store = std::exchange(CheckBox3->OnClick, nullptr);
    CheckBox3->SetChecked(PowerOffWithoutSound);
    CheckBox3->OnClick = store;
  }
  RxLabel3->SetCaption("2004 08 20");
  AutorunRegistry.RootKey = HKEY_LOCAL_MACHINE;
  if (const int version = GetWindowsVersion(); version >= 1 && version <= 5) {
    CheckBox2->SetEnabled(false);
    CheckBox2->SetCaption("Функция альфа смешивания недоступна");
  }
  // Every skin archive of the program folder, in the order the system lists them.
  WIN32_FIND_DATAW found;
  const std::wstring pattern = Utf8ToWide(ProgramFolder() + "\\*.zip");
  const UniqueFind search(FindFirstFileW(pattern.c_str(), &found));
  if (!search) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ListBox->AddItem(WideToUtf8(found.cFileName));
  } while (FindNextFileW(search.get(), &found));
}

// Only ever checks boxes: each box whose setting is on runs its handler the first time.
void TForm2::FormActivate(TObject*) {
  const TIniFile& settings = Form1->SettingsFile;
  if (AutorunValuePresent(AutorunRegistry)) CheckBox1->SetChecked(true);
  if (ReadSetting(settings, Setting::AlphaBlend)) CheckBox2->SetChecked(true);
  if (ReadSetting(settings, Setting::ShutDown)) CheckBox3->SetChecked(true);
  if (ReadSetting(settings, Setting::LightShutdown)) CheckBox5->SetChecked(true);
  if (ReadSetting(settings, Setting::AsTimer)) CheckBox4->SetChecked(true);
  if (ReadSetting(settings, Setting::ReadSkinIni)) CheckBox6->SetChecked(true);
  RxSlider1->SetValue(Form1->FadeTarget());
}

// The only moment the target opacity is saved. A file that may not be written is reported, and the
// window closes all the same: left open, it would report again at every try and never close.
void TForm2::FormClose(TObject*, TCloseAction&) {
  try {
    WriteSetting(Form1->SettingsFile, Setting::AlphaBlendValue, Form1->FadeTarget());
  } catch (const EIniFileException& error) {
    Application->ShowException(error);
  }
}

void TForm2::CheckBox1Click(TObject*) {
  if (CheckBox1->Checked())
    WriteAutorunValue(AutorunRegistry, ProgramPath());
  else
    RemoveAutorunValue(AutorunRegistry);
}

// Alpha is 0 whenever alpha blending is off, and a hidden window fades in from 0 at its next restore.
void TForm2::CheckBox2Click(TObject*) {
  const bool on = CheckBox2->Checked();
  WriteSetting(Form1->SettingsFile, Setting::AlphaBlend, on);
  Form1->SetAlphaBlend(on);
  const bool shown = Form1->HideMainForm1->Enabled;
  Form1->SetAlphaBlendValue(on && shown ? static_cast<uint8_t>(Form1->FadeTarget() & 0xFF) : 0);
}

void TForm2::CheckBox3Click(TObject*) { SetPowerOffOption(CheckBox3->Checked()); }

void TForm2::CheckBox4Click(TObject*) { SetTimerModeOption(CheckBox4->Checked()); }

void TForm2::CheckBox5Click(TObject*) {
  WriteSetting(Form1->SettingsFile, Setting::LightShutdown, CheckBox5->Checked());
}

void TForm2::CheckBox6Click(TObject*) {
  WriteSetting(Form1->SettingsFile, Setting::ReadSkinIni, CheckBox6->Checked());
  Form1->LoadSkin();
}

void TForm2::RxSlider1Change(TObject*) {
  Form1->SetFadeTarget(RxSlider1->Value());
  if (CheckBox2->Checked() && Form1->HideMainForm1->Enabled)
    Form1->SetAlphaBlendValue(static_cast<uint8_t>(RxSlider1->Value()));
}

// Towards the user: more opaque.
void TForm2::RxSlider1MouseWheelDown(TObject*, TShiftState, TPoint, bool&) {
  RxSlider1->SetValue(RxSlider1->Value() + 1);
}

void TForm2::RxSlider1MouseWheelUp(TObject*, TShiftState, TPoint, bool&) {
  RxSlider1->SetValue(RxSlider1->Value() - 1);
}

void TForm2::ListBoxClick(TObject*) {
  const int row = ListBox->ItemIndex();
  if (row >= 0) ChooseSkin(ListBox->Items()[row]);
}

void TForm2::Panel1Click(TObject*) {
  Panel1->SetVisible(false);
  Panel2->SetVisible(true);
}

void TForm2::Panel2Click(TObject*) {
  Panel2->SetVisible(false);
  Panel1->SetVisible(true);
}

void TForm2::Panel9Click(TObject*) {
  Panel9->SetVisible(false);
  Panel8->SetVisible(true);
}

void TForm2::Panel8Click(TObject*) {
  Panel8->SetVisible(false);
  Panel9->SetVisible(true);
}

void TForm2::Panel6Click(TObject*) {
  Panel6->SetVisible(false);
  Panel4->SetVisible(true);
}

void TForm2::Panel4Click(TObject*) {
  Panel4->SetVisible(false);
  Panel6->SetVisible(true);
}

void TForm2::Panel7Click(TObject*) {
  Panel7->SetVisible(false);
  Panel5->SetVisible(true);
}

void TForm2::Panel5Click(TObject*) {
  Panel5->SetVisible(false);
  Panel7->SetVisible(true);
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
