// Applying a skin description file: the surface's section, every control's section, then the pictures.
#include "VsSkin.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf8Path.h"
#include "framework/win/AnsiText.h"
#include "timer/skins/VsSysUtils.h"

namespace {

std::string PictureFolder(const std::string& fileName) {
  const size_t slash = fileName.find_last_of('\\');
  return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string GraphicsFile(const std::string& fileName) {
  const size_t slash = fileName.find_last_of('\\');
  const size_t dot = fileName.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? fileName.substr(0, dot) : fileName) + ".vsf";
}

}  // namespace

// Everything applied stays applied when a later step fails; the one rebuild at the end runs
// whatever happened, and a form hidden for the read is shown again.
void TVsSkin::ReadSkin(const std::string& fileName) {
  TForm* hidden = hostForm_ && hostForm_->Visible() ? hostForm_ : nullptr;
  if (hidden) hidden->SetVisible(false);
  BeginUpdate();
  try {
    if (!FileExists(fileName)) throw Exception("No skin description file found.");
    const std::string folder = PictureFolder(fileName);
    const std::string graphicsFile = GraphicsFile(fileName);
    // Skin authors write their descriptions in their Windows' ANSI code page.
    const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
    TVsIni ini(TIniText{AnsiToUtf8(std::string(bytes.begin(), bytes.end()))});
    if (ini.ReadString("Defaults", "Signature", "") != Signature)
      throw Exception("Invalid or unknown file signature.");
    Hint = ini.ReadString(Name, "Hint", "");
    ShowHint = ini.ReadBool(Name, "ShowHint", false);
    SetMaskColor(ReadColor(ini, Name, "MaskColor", clNone));
    for (TControl* child : Controls())
      if (auto* control = dynamic_cast<TVsSkinGraphicControl*>(child)) control->ReadFromIni(ini);
    if (composer_) {
      if (ini.ReadInteger("Defaults", "Mode", 1) == 0)
        composer_->Graphics().LoadFromFolder(folder, AnsiToUtf8);
      else
        composer_->Graphics().LoadFromFile(graphicsFile);
    }
    if (OnSkinRead) OnSkinRead(this, ini);
  } catch (...) {
    EndUpdate();
    if (hidden) hidden->SetVisible(true);
    throw;
  }
  EndUpdate();
  if (hidden) hidden->SetVisible(true);
}
