// Hints as tooltips: one tooltip window for a form and a tool for each control with a hint to show.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Control.h"
#include "Handles.h"

class TToolTips {
 public:
  // Makes the tools those of the controls: each shows the control's Hint while the pointer rests on
  // it, on a windowed control's own window or on a windowless control's rectangle on its parent's
  // window. Line breaks in a hint start new lines. A tool already there is kept, and only a new place
  // or text is sent: each message is a round trip under Wine, and a skin load sets them all again.
  void SetTools(const std::vector<TControl*>& controls, HWND owner);
  // An inactive tooltip shows nothing and hides what it shows: for a window that is going away.
  void SetActive(bool active);
  HWND Handle() const { return window_.get(); }
  // The hint of the tool the tooltip shows now, or "" when none is shown.
  std::string CurrentText() const;

 private:
  struct Tool {
    HWND window;
    UINT_PTR id;
    UINT flags;  // how the tool names its window
    RECT rect;
    std::wstring text;
  };
  void MakeWindow(HWND owner);
  void Send(UINT message, Tool& tool, UINT moreFlags = 0);

  UniqueWindow window_;
  std::vector<Tool> tools_;
};
