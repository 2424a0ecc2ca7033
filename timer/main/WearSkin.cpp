// The main window dressed in a skin the loader unpacked.
#include "framework/base/Colors.h"
#include "framework/win/AnsiText.h"
#include "timer/main/MainWindow.h"

void TMainWindow::WearSkinDescription(const std::string& path) { Skin->ReadSkin(path); }

void TMainWindow::WearSkinPictures(const std::string& folder) {
  VsComposer.Graphics().LoadFromFolder(folder, AnsiToUtf8);
}

// A broken skin shows on a white mask. The controls have new places and hints.
void TMainWindow::SkinWorn(TSkinWarning warning) {
  if (warning == TSkinWarning::M2) Skin->SetMaskColor(clWhite);
  RegisterHints();
}
