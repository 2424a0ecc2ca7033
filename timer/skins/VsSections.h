// What each section of a skin description sets, read key by key in the order it is applied.
#pragma once

#include <functional>
#include <string>

#include "VsIni.h"
#include "framework/base/Colors.h"
#include "framework/base/FontDesc.h"
#include "framework/base/Geometry.h"

// Each reader hands a value on as soon as it is read, so when a later key fails (EVsKeyError) the
// earlier ones stay applied. A receiver left empty takes nothing, which is how a check that only
// wants the failures reads a description.
struct TVsSurfaceReceivers {
  std::function<void(const std::string& hint, bool showHint)> SetHint{};
  std::function<void(TColor)> SetMaskColor{};
};

// The part every skin control reads, last: Rect (default: the bounds at that moment), Hint, ShowHint.
struct TVsControlReceivers {
  std::function<TRect()> Bounds{};
  std::function<void(const TRect&)> SetBounds{};
  std::function<void(const std::string& hint, bool showHint)> SetHint{};
};

struct TVsButtonReceivers {
  std::function<void(const TRect&)> SetClipRect{};
  std::function<void(TColor)> SetMaskColor{};
  TVsControlReceivers Control{};
};

struct TVsLabelReceivers {
  std::function<TFontDesc()> Font{};
  std::function<void(const TFontDesc&)> SetFont{};
  TVsControlReceivers Control{};
};

// Hint, ShowHint, then MaskColor (absent: white; empty: no colour).
void ReadSurfaceSection(const TVsIni& ini, const std::string& section, const TVsSurfaceReceivers& to);
void ReadControlSection(const TVsIni& ini, const std::string& section, const TVsControlReceivers& to);
// ClipRect (absent: empty), MaskColor (absent: white), then the control's part.
void ReadButtonSection(const TVsIni& ini, const std::string& section, const TVsButtonReceivers& to);
// FontColor (absent: black), then Font over the font with that colour, then the control's part.
void ReadLabelSection(const TVsIni& ini, const std::string& section, const TVsLabelReceivers& to);
