// The system's hot-key field.
#include "HotKey.h"

// commctrl.h needs windows.h first.
#include <commctrl.h>
#include <oleacc.h>

#include "CommonControls.h"
#include "HeldEvent.h"

namespace {

WPARAM FieldWord(THotKeyValue value) {
  const BYTE flags = static_cast<BYTE>((value.Ctrl ? HOTKEYF_CONTROL : 0) | (value.Alt ? HOTKEYF_ALT : 0) |
                                       (value.Shift ? HOTKEYF_SHIFT : 0));
  return MAKEWORD(value.Key, flags);
}

THotKeyValue FromFieldWord(LRESULT word) {
  const BYTE flags = HIBYTE(LOWORD(word));
  return {.Key = LOBYTE(LOWORD(word)),
          .Ctrl = (flags & HOTKEYF_CONTROL) != 0,
          .Alt = (flags & HOTKEYF_ALT) != 0,
          .Shift = (flags & HOTKEYF_SHIFT) != 0};
}

}  // namespace

THotKey::THotKey(TComponent* owner) : TSystemControl(owner) {
  Color = clWindow;
  SetBounds(0, 0, 121, 21);
}

void THotKey::FillCreateParams(TCreateParams& params) {
  LoadCommonControls();
  TSystemControl::FillCreateParams(params);
  params.ClassName = HOTKEY_CLASSW;
  params.Style |= WS_TABSTOP;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void THotKey::CreateHandle() {
  TSystemControl::CreateHandle();
  SendValue();
}

void THotKey::SetValue(THotKeyValue value) {
  value_ = value;
  if (HandleAllocated()) SendValue();
}

// The field's notice of the program's own value is not the user's.
void THotKey::SendValue() {
  const THeldEvent held(OnChange);
  (void)SendMessageW(Handle(), HKM_SETHOTKEY, FieldWord(value_), 0);
}

void THotKey::CommandNotified(WORD code) {
  if (code != EN_CHANGE) return;
  const THotKeyValue value = FromFieldWord(SendMessageW(Handle(), HKM_GETHOTKEY, 0, 0));
  if (value == value_) return;
  value_ = value;
  if (OnChange) OnChange(this);
}

// The owner words the combination: the system's field has no text to read.
void THotKey::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Name.clear();  // its label names it
  d.Role = ROLE_SYSTEM_HOTKEYFIELD;
  d.State |= STATE_SYSTEM_FOCUSABLE;
}
