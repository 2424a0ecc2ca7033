// Feeds arbitrary bytes to the skin description reader and its rectangle, colour and font readers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/base/Exceptions.h"
#include "timer/skins/VsSysUtils.h"

namespace {

// Every reader gets its chance even when an earlier one refuses its value.
template <typename Read>
void Attempt(Read read) {
  try {
    read();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TVsIni ini(TIniText{std::string(reinterpret_cast<const char*>(data), size)});
  for (const char* section : {"Skin", "Up", "Hours", "Defaults"}) {
    (void)ini.ReadInteger(section, "Mode", 1);
    (void)ini.ReadBool(section, "ShowHint", false);
    Attempt([&] { (void)ReadRect(ini, section, "Rect", TRect{1, 2, 3, 4}); });
    Attempt([&] { (void)ReadRect(ini, section, "ClipRect", TRect{}); });
    Attempt([&] { (void)ReadColor(ini, section, "MaskColor", clNone); });
    Attempt([&] { (void)ReadColor(ini, section, "FontColor", clBtnFace); });
    TFontDesc font;
    ReadFont(ini, section, "Font", font);
    TFontDesc copy = font;
    if (StrToFont(FontToStr(font), copy).Name != font.Name && font.Name.find(',') == std::string::npos) {
      __builtin_trap();  // a name without commas must survive its own text form
    }
  }
  return 0;
}
