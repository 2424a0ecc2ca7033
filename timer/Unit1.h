// TForm1: the main window. Its member functions are defined beside the subsystem they belong to:
// start-up in core/, the tray and showing in shell/, the skin loader in skins/loader/.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "framework/win/Form.h"
#include "framework/win/MediaPlayer.h"
#include "framework/win/PopupMenu.h"
#include "framework/win/Timer.h"
#include "timer/skins/VsComposer.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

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

  void FormCreate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);

  bool CreateTrayIcon(int id);
  bool DeleteTrayIcon(int id);
  void HideMainForm();
  void RestoreMainForm();
  bool SoundDevicePresent();
  void LoadSkin();

 private:
  void LoadDefaultStore();
  template <typename T>
  T* Find(const char* name) const;
};

extern TForm1* Form1;

// The folder of the running program, without a trailing backslash.
std::string ProgramFolder();
