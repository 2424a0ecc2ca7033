// Hints as tooltips: one tooltip window for a form and a tool for each control with a hint to show.
#pragma once

#include <windows.h>

#include "Control.h"
#include "Handles.h"

class TToolTips {
 public:
  // Shows the control's Hint while the pointer rests on it: a windowed control's own window, or a
  // windowless control's rectangle on its parent's window (where it stays: such controls do not move).
  // Line breaks in the hint start new lines.
  void Add(TControl& control, HWND owner);
  // Removes every tool, so that a form whose controls moved or changed their hints can add them anew.
  void Clear();
  // An inactive tooltip shows nothing and hides what it shows: for a window that is going away.
  void SetActive(bool active);
  HWND Handle() const { return window_.get(); }
  // The hint of the tool the tooltip shows now, or "" when none is shown.
  std::string CurrentText() const;

 private:
  UniqueWindow window_;
  UINT_PTR nextId_ = 1;
};
