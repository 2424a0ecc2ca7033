// Applying a skin description file to the surface: its section, every control's section, then the pictures.
#include "VsSkin.h"
#include "framework/base/StepMarks.h"
#include "framework/win/AnsiText.h"
#include "timer/skins/VsSkinReader.h"

// Everything applied stays applied when a later step fails; the one rebuild at the end runs whatever
// happened. The form stays on screen through a read: the main window, the one form a skin dresses, is
// never hidden for it, so a skin chosen in the settings window neither blinks the main window nor
// takes the focus from the settings window.
void TVsSkin::ReadSkin(const std::string& fileName) {
  BeginUpdate();
  try {
    const auto readSections = [this](const TVsIni& ini) {
      ReadSurfaceSection(ini, Name,
                         {.SetHint =
                              [this](const std::string& hint, bool showHint) {
                                Hint = hint;
                                ShowHint = showHint;
                              },
                          .SetMaskColor = [this](TColor color) { SetMaskColor(color); }});
      for (TControl* child : Controls())
        if (auto* control = dynamic_cast<TVsSkinGraphicControl*>(child)) control->ReadFromIni(ini);
      MarkStep("description");
    };
    // Skin authors write their descriptions and picture names in their Windows' ANSI code page, or
    // in the one the description declares.
    TVsIni ini = ReadSkinDescription(fileName,
                                     {.Signature = Signature,
                                      .ReadSections = readSections,
                                      .Store = composer_ ? &composer_->Graphics() : nullptr},
                                     {.Has = SystemHasCodePage, .ToUtf8 = CodePageToUtf8});
    if (OnSkinRead) OnSkinRead(this, ini);
    MarkStep("pictures");
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}
