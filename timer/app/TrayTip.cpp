// The tray tip worded.
#include "TrayTip.h"

#include "framework/texts/Texts.h"

// Words the tray tip: the program's name alone, or with the time, marked when paused.
std::string TrayTitle() { return Text("program.name"); }

std::string TrayTipText(const TTipTime& tip) {
  if (tip.Time.empty()) return TrayTitle();
  return Text("tray.tip.time", {tip.Paused ? Text("tray.tip.paused", {tip.Time}) : tip.Time});
}
