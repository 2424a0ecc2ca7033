// Building the main window from its description and the built-in skin.
#include "MainWindow.h"

#include <utility>

#include "framework/base/StepMarks.h"
#include "framework/base/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Resources.h"
#include "timer/forms/FormBuilder.h"
#include "timer/forms/MainWindowDescription.h"
#include "timer/resources/ResourceIds.h"

TMainWindow::TMainWindow(TComponent* owner, TIniFile& settings, TCommandHandler onCommand)
    : TForm(owner), SettingsFile(settings), OnCommand(std::move(onCommand)) {
  BeginLoading();
  BuildForm(*this, kMainWindowDescription);
  // The contract's, in every language: other programs find the window by it.
  SetCaption(kApplicationTitle);
  VsComposer.Name = "VsComposer";
  LoadDefaultStore();
  Skin->SetComposer(&VsComposer);
  EndLoading();
  DescribeForScreenReaders();
  MarkStep("window with the built-in skin");
}

void TMainWindow::Start() {
  try {
    FormCreate(this);
  } catch (const std::exception& error) {
    // The remaining steps are skipped; the start-up goes on.
    Application->ShowException(error);
  }
}

TMainWindow::~TMainWindow() { Skin->SetComposer(nullptr); }

// The screen reader's names are looked up as they are read, and the tray tip follows at the next tick.
void TMainWindow::ShowTexts() { ApplyTexts(*this, kMainWindowDescription); }

// The built-in skin is the store stream embedded in the program's resources.
void TMainWindow::LoadDefaultStore() {
  const std::span<const uint8_t> data = ProgramResource(IDR_DEFAULTSTORE);
  if (data.empty()) return;
  TBorrowedStream stream(data.data(), data.size());
  TVsGraphics& store = VsComposer.Graphics();
  store.BeginUpdate();
  try {
    store.LoadFromStream(stream);
  } catch (...) {
    store.EndUpdate();
    throw;
  }
  store.EndUpdate();
}
