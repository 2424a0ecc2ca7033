// One-line text fields drawn by the system.
#include "Edit.h"

#include <oleacc.h>

#include "AnsiText.h"
#include "HeldEvent.h"

TEdit::TEdit(TComponent* owner) : TSystemControl(owner) {
  Color = clWindow;
  SetBounds(0, 0, 121, 21);
}

void TEdit::FillCreateParams(TCreateParams& params) {
  TSystemControl::FillCreateParams(params);
  params.ClassName = L"EDIT";
  params.Style |= WS_TABSTOP | ES_AUTOHSCROLL | (NumbersOnly ? ES_NUMBER : 0);
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

// The system tells of every change of the text, the program's own too (WM_SETTEXT): only the user's
// reach OnChange.
void TEdit::CommandNotified(WORD code) {
  if (code == EN_KILLFOCUS && OnExit) OnExit(this);
  if (code != EN_CHANGE) return;
  const int length = GetWindowTextLengthW(Handle());
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
  takingWindowText_ = true;
  SetCaption(WideToUtf8(text));
  takingWindowText_ = false;
  if (OnChange) OnChange(this);
}

void TEdit::TextChanged() {
  if (takingWindowText_ || !HandleAllocated()) return;
  const THeldEvent held(OnChange);
  TWinControl::TextChanged();
}

void TEdit::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Name.clear();  // the field's label names it
  d.Role = ROLE_SYSTEM_TEXT;
  d.Value = Text();
  d.State |= STATE_SYSTEM_FOCUSABLE;
}
