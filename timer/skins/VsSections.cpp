// Reading the surface's and the skin controls' sections of a description.
#include "VsSections.h"

#include "VsSysUtils.h"

namespace {

// Reads a section's keys and passes each value through Hand, which skips an empty receiver. The
// value is an argument, so it is read and converted before the receiver is tested, and a bad one
// raises even when nobody takes it. The button and label readers finish with ReadControlSection.
template <typename Receiver, typename... Values>
void Hand(const Receiver& receiver, const Values&... values) {
  if (receiver) receiver(values...);
}

void ReadHint(const TVsIni& ini, const std::string& section,
              const std::function<void(const std::string&, bool)>& setHint) {
  const std::string hint = ini.ReadString(section, "Hint", "");
  Hand(setHint, hint, ini.ReadBool(section, "ShowHint", false));
}

}  // namespace

void ReadSurfaceSection(const TVsIni& ini, const std::string& section, const TVsSurfaceReceivers& to) {
  ReadHint(ini, section, to.SetHint);
  Hand(to.SetMaskColor, ReadColor(ini, section, "MaskColor", clNone));
}

void ReadControlSection(const TVsIni& ini, const std::string& section, const TVsControlReceivers& to) {
  // Without a Bounds receiver, an absent Rect falls back to an empty rectangle at the origin.
  const TRect current = to.Bounds ? to.Bounds() : TRect{0, 0, 0, 0};
  Hand(to.SetBounds, ReadRect(ini, section, "Rect", current));
  ReadHint(ini, section, to.SetHint);
}

void ReadButtonSection(const TVsIni& ini, const std::string& section, const TVsButtonReceivers& to) {
  Hand(to.SetClipRect, ReadRect(ini, section, "ClipRect", TRect{0, 0, 0, 0}));
  Hand(to.SetMaskColor, ReadColor(ini, section, "MaskColor", clNone));
  ReadControlSection(ini, section, to.Control);
}

void ReadLabelSection(const TVsIni& ini, const std::string& section, const TVsLabelReceivers& to) {
  TFontDesc font = to.Font ? to.Font() : TFontDesc{};
  // A bad FontColor raises here, before SetFont has been called at all.
  font.Color = ReadColor(ini, section, "FontColor", clBlack);
  Hand(to.SetFont, font);
  // ReadFont changes this same font and its text form carries no colour, so the colour set above
  // survives. A value with just a name and a size keeps the current styles, pitch and character
  // set.
  Hand(to.SetFont, ReadFont(ini, section, "Font", font));
  ReadControlSection(ini, section, to.Control);
}
