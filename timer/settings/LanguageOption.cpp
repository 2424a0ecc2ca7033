// The language's row in the settings window: shown from the settings file at each activation, and the
// user's choice spoken at once by every window.
#include "timer/settings/Language.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SettingsWindow.h"
#include "timer/texts/Languages.h"

// A language whose table a translator has not yet delivered is not offered.
void TSettingsWindow::FillLanguageList() {
  for (const char* code : kLanguages) {
    const TTextMap table = LanguageTable(code);
    if (const auto name = table.find("language.name"); name != table.end())
      listedLanguages_.push_back({code, name->second});
  }
}

// A code the program has no table of shows as the first row, which it falls back to.
void TSettingsWindow::ReadLanguageOption() {
  const std::string chosen = ReadSetting(host_.Settings(), Setting::Language);
  int row = 0;
  for (size_t i = 0; i < listedLanguages_.size(); ++i)
    if (listedLanguages_[i].Code == chosen) row = static_cast<int>(i) + 1;
  LanguageList->SetItemIndex(row);
}

// The first row follows Windows: the setting is left empty.
void TSettingsWindow::LanguageListClick(TObject*) {
  const int row = LanguageList->ItemIndex();
  if (row >= 0) SetLanguage(row == 0 ? std::string() : listedLanguages_[static_cast<size_t>(row) - 1].Code);
}
