// TSettingsWindow: the settings and about window. Made hidden by the application after the main window's
// start-up; shown from the tray menu and hidden again by its close box. It reaches the rest of the
// program only through its host. It keeps the registry accessor for the autorun value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/win/Button.h"
#include "framework/win/CheckBox.h"
#include "framework/win/ComboBox.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/HotKey.h"
#include "framework/win/Image.h"
#include "framework/win/Label.h"
#include "framework/win/ListBox.h"
#include "framework/win/Panel.h"
#include "framework/win/RadioButton.h"
#include "framework/win/Registry.h"
#include "framework/win/RxLabel.h"
#include "framework/win/RxSlider.h"
#include "timer/hotkeys/Hotkey.h"
#include "timer/presets/Presets.h"
#include "timer/settings/SettingsHost.h"

class TSettingsWindow : public TForm {
 public:
  // Builds the window from its description, then runs FormCreate.
  TSettingsWindow(TComponent* owner, TSettingsHost& host);

  // The about area.
  TImage* AboutBackground = nullptr;
  TRxLabel* AuthorLabel = nullptr;  // the author
  TRxLabel* FirstDotLabel = nullptr;
  TRxLabel* VersionLabel = nullptr;  // the version date
  TRxLabel* SecondDotLabel = nullptr;
  TRxLabel* VersionPrefixLabel = nullptr;
  TRxLabel* ProductLabel = nullptr;  // the product name
  TRxLabel* AddressLabel = nullptr;  // the web address
  TLabel* MemoryLabel = nullptr;
  TLabel* MyMemoryLabel = nullptr;
  TLabel* YourMemoryLabel = nullptr;
  TLabel* ProductVersionLabel = nullptr;  // the product's version number
  TPanel* AboutRule = nullptr;
  // The option groups: a tab panel and an options panel each.
  TPanel* AlphaTab = nullptr;  // alpha blending
  TPanel* AlphaOptions = nullptr;
  TPanel* SkinTab = nullptr;  // skin choice
  TPanel* SkinOptions = nullptr;
  TPanel* PowerOffTab = nullptr;  // power-off
  TPanel* PowerOffOptions = nullptr;
  TPanel* OtherTab = nullptr;  // other options
  TPanel* OtherOptions = nullptr;
  TPanel* PresetsTab = nullptr;  // the user's presets
  TPanel* PresetsOptions = nullptr;
  TImage* PresetsTabArrow = nullptr;
  TImage* PresetsOptionsArrow = nullptr;
  TPanel* HotkeysTab = nullptr;  // the global hotkeys
  TPanel* HotkeysOptions = nullptr;
  TImage* HotkeysTabArrow = nullptr;
  TImage* HotkeysOptionsArrow = nullptr;
  TPanel* NotifyTab = nullptr;  // the tray icon's notification
  TPanel* NotifyOptions = nullptr;
  TImage* NotifyTabArrow = nullptr;
  TImage* NotifyOptionsArrow = nullptr;
  TCheckBox* NotifyBox = nullptr;
  // The alarm's sound: its file (empty: "Sound.wav"), the system's open-file dialog, a test.
  TLabel* SoundLabel = nullptr;
  TEdit* SoundEdit = nullptr;
  TButton* SoundBrowseButton = nullptr;
  TButton* SoundTestButton = nullptr;
  TLabel* VolumeLabel = nullptr;
  TEdit* VolumeEdit = nullptr;  // 0 to 100
  TLabel* VolumeUnitLabel = nullptr;
  TCheckBox* RisingBox = nullptr;  // the ring's sound rising to its volume
  TImage* PowerOffTabArrow = nullptr;
  TImage* OtherTabArrow = nullptr;
  TImage* AlphaTabArrow = nullptr;
  TImage* PowerOffOptionsArrow = nullptr;
  TImage* OtherOptionsArrow = nullptr;
  TImage* AlphaOptionsArrow = nullptr;
  TImage* SkinOptionsArrow = nullptr;
  TImage* SkinTabArrow = nullptr;
  TRxSlider* OpacitySlider = nullptr;
  TLabel* SkinChoiceLabel = nullptr;
  TLabel* OpacityLabel = nullptr;
  TCheckBox* AutorunBox = nullptr;        // start with Windows
  TCheckBox* AlphaBlendBox = nullptr;     // alpha blending
  TCheckBox* PowerOffBox = nullptr;       // power off when the time is up
  TCheckBox* TimerModeBox = nullptr;      // timer mode
  TCheckBox* LightShutdownBox = nullptr;  // power off without forcing programs to close
  TCheckBox* ReadSkinIniBox = nullptr;    // read the skin's description
  TListBox* SkinList = nullptr;
  // What the end of the time does when it does not ring: one choice per action, in kEndActions' order.
  TRadioButton* PowerOffChoice = nullptr;
  TRadioButton* RestartChoice = nullptr;
  TRadioButton* SleepChoice = nullptr;
  TRadioButton* HibernateChoice = nullptr;
  TRadioButton* LockChoice = nullptr;
  TRadioButton* SignOutChoice = nullptr;
  TRadioButton* StartProgramChoice = nullptr;
  // The program or file the last choice starts or opens, and its arguments.
  TLabel* ProgramLabel = nullptr;
  TEdit* ProgramEdit = nullptr;
  TButton* ProgramBrowseButton = nullptr;  // the system's open-file dialog
  TLabel* ArgumentsLabel = nullptr;
  TEdit* ArgumentsEdit = nullptr;
  // How many seconds before the end the warning comes.
  TLabel* WarningLabel = nullptr;
  TEdit* WarningEdit = nullptr;
  TLabel* WarningUnitLabel = nullptr;
  // The language the program speaks: as Windows does, or one of those it has a table of.
  TLabel* LanguageLabel = nullptr;
  TComboBox* LanguageList = nullptr;
  // The presets: their list, the fields of one, and what is done to them.
  TListBox* PresetList = nullptr;
  TButton* PresetUpButton = nullptr;
  TButton* PresetDownButton = nullptr;
  TLabel* PresetNameLabel = nullptr;
  TEdit* PresetNameEdit = nullptr;
  TLabel* PresetWordsLabel = nullptr;
  TEdit* PresetWordsEdit = nullptr;
  TButton* PresetAddButton = nullptr;
  TButton* PresetChangeButton = nullptr;
  TButton* PresetRemoveButton = nullptr;
  // The global hotkeys: a line for each action, in kHotkeyActions' order: its label, its field, and
  // what the system said of its combination.
  struct THotkeyLine {
    THotkeyAction Action;
    TLabel* Label = nullptr;
    THotKey* Field = nullptr;
    TLabel* State = nullptr;
  };
  std::array<THotkeyLine, kHotkeyActions.size()> HotkeyLines =
      std::apply([](auto... action) { return std::array{THotkeyLine{action}...}; }, kHotkeyActions);
  // Opens the machine-wide Run key; its root is set by FormCreate.
  TRegistry AutorunRegistry{KEY_ALL_ACCESS};

  void FormCreate(TObject* sender);
  // Every text of the window again, in the language now chosen.
  void ShowTexts();
  // The boxes as the application set the options; a box whose state changes runs its click handler,
  // which gives the same command again and finds everything already set.
  void ShowPowerOffOption(bool on);
  void ShowTimerModeOption(bool timerMode);
  // The language every window speaks: a code of kLanguages, or empty to speak as Windows does. Every
  // window's texts change at once.
  void SetLanguage(const std::string& code);
  // Names, roles and states for a screen reader (see ScreenReader.cpp).
  void DescribeForScreenReaders();
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void AutorunBoxClick(TObject* sender);
  void AlphaBlendBoxClick(TObject* sender);
  void PowerOffBoxClick(TObject* sender);
  void TimerModeBoxClick(TObject* sender);
  void LightShutdownBoxClick(TObject* sender);
  void ReadSkinIniBoxClick(TObject* sender);
  void OpacitySliderChange(TObject* sender);
  void OpacitySliderMouseWheelDown(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled);
  void OpacitySliderMouseWheelUp(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled);
  void SkinListClick(TObject* sender);
  void NotifyBoxClick(TObject* sender);
  // The sound's row (SoundOptions.cpp): the file the settings hold, and the user's choice checked,
  // written and opened at once.
  void ReadSoundOptions();
  void SoundEditExit(TObject* sender);
  void SoundBrowseButtonClick(TObject* sender);
  void SoundTestButtonClick(TObject* sender);
  void VolumeEditChange(TObject* sender);
  void VolumeEditExit(TObject* sender);
  void RisingBoxClick(TObject* sender);
  // The language's row (LanguageOption.cpp): the languages listed, the choice the file holds, and the
  // user's choice applied at once.
  void FillLanguageList();
  void ReadLanguageOption();
  void LanguageListClick(TObject* sender);
  // The end action's controls (EndActionOptions.cpp): their captions, what the file holds, and the
  // user's changes written back.
  void ShowEndActionChoices();
  void ReadEndActionOptions();
  void EndActionChoiceClick(TObject* sender);
  void ProgramEditExit(TObject* sender);
  void ArgumentsEditExit(TObject* sender);
  void ProgramBrowseButtonClick(TObject* sender);
  void WarningEditChange(TObject* sender);
  void WarningEditExit(TObject* sender);
  // The hotkeys' group (HotkeyOptions.cpp): each field shows the file's combination; a change is
  // written and taken from the system at once, and a refusal is told beside the field.
  void ReadHotkeyOptions();
  void HotkeyFieldChange(TObject* sender);
  void DescribeHotkeysForScreenReaders();
  // The presets' group (PresetOptions.cpp): the list as the file holds it, a row's fields, and each
  // change checked and written at once.
  void ReadPresetOptions();
  void PresetListClick(TObject* sender);
  void PresetAddButtonClick(TObject* sender);
  void PresetChangeButtonClick(TObject* sender);
  void PresetRemoveButtonClick(TObject* sender);
  void PresetUpButtonClick(TObject* sender);
  void PresetDownButtonClick(TObject* sender);
  // The presets as the list shows them (the file's, as last read or written).
  const std::vector<TPreset>& Presets() const { return presets_; }
  // A click on a fold-out group's tab or its arrow opens the group; one on its options panel or their
  // arrow folds it again (the groups are those of the window's description).
  void FoldOutClick(TObject* sender);

 private:
  TSettingsHost& host_;

  // The texts the window's code puts in itself.
  void ShowOwnTexts();

  // The language list's rows after the first (as Windows does): the languages the program has a table
  // of, each by its own name.
  struct TListedLanguage {
    std::string Code, Name;
  };
  std::vector<TListedLanguage> listedLanguages_;

  std::vector<TPreset> presets_;
  // The list's rows for presets_, the row `selected` chosen and its fields shown (-1: none).
  void ShowPresets(int selected);
  // The fields as a preset, or none after telling the user why they cannot be one; `changed` is the
  // index of the preset they would replace (-1: a new one).
  std::optional<TPreset> PresetFromFields(int changed);
  // Writes the presets, then shows them with the row `selected` chosen.
  void StorePresets(std::vector<TPreset> presets, int selected);
  void MovePreset(int by);
};

// The class of Windows the program runs on: 1 to 5 for the systems without alpha blending (95, 98, ME,
// NT 3.x, NT 4.0), 6 and 7 for 2000 and XP, 0 for any other or when the system does not say.
int GetWindowsVersion();
// The same classes for a version as the system reports it.
int WindowsVersionClass(DWORD major, DWORD minor, DWORD platform);
