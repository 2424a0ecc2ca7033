// TWinControl: a control with a window of its own, which paints its windowless children
// and routes the mouse to them.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "Control.h"
#include "Window.h"

// The window class of every windowed control and of every form that names none of its own: how other
// programs tell the timer's windows.
inline constexpr wchar_t kControlClassName[] = L"TimerLumevaControl";

// A window message as handlers see it.
struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

class TAccessibleObject;
// Drops the window's own reference to its accessible object, cutting clients off from it.
struct TAccessibleObjectRelease {
  void operator()(TAccessibleObject* object) const;
};

class TWinControl : public TControl, private TWindowTarget {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  bool IsWindowed() const override { return true; }
  // The window, created on first use (with the parent's window first).
  HWND Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }

  // Children in child order: the painting order (later ones on top).
  const std::vector<TControl*>& Controls() const { return controls_; }
  void InsertChild(TControl* control);
  void RemoveChild(TControl* control);

  // Marks a rectangle of the control's pixels for repainting; UpdateNow paints what is marked.
  void InvalidateArea(const RECT& area);
  void UpdateNow();
  void Invalidate() override;

  // Paints a rectangle of the window's pixels into dib (sized to it): the control itself, then its
  // visible windowless children in child order, each clipped to its bounds, at the display scale.
  void PaintArea(TDib& dib, const RECT& area);

  // The topmost visible, enabled windowless child under a client point, or none.
  TControl* ControlAtPos(POINT point) const;

  void SetBounds(int left, int top, int width, int height) override;
  // The window follows: its place and size, a system control's font, then the children.
  void ScaleChanged() override;
  // A control the system draws is given the new font at once: the one it had is gone with the change.
  void FontChanged() override;

  TColor Color = clBtnFace;

  // The controls a screen reader finds in this window, in reading order; child ids count them from
  // 1. By default every child in child order.
  virtual std::vector<TControl*> AccessibleChildren() const { return controls_; }
  // Tells listening screen readers about a change (EVENT_OBJECT_..., EVENT_SYSTEM_ALERT) of one of
  // the accessible children, or of the control itself for nullptr; nothing for a control not listed.
  void NotifyAccessibleEvent(DWORD event, const TControl* child);
  // Runs the default action of the child with that id (of the control itself for CHILDID_SELF) from the
  // message loop, so that the screen reader's call returns at once even when the action opens a menu.
  void QueueAccessibleAction(long childId);

 protected:
  struct TCreateParams : TWindowPlacement {
    // A system window class (such as "BUTTON") for a control the system draws; empty for ours.
    std::wstring ClassName;
    // Our class the window is made of when ClassName is empty.
    const wchar_t* OwnClassName = kControlClassName;
  };
  virtual void FillCreateParams(TCreateParams& params);
  virtual void CreateHandle();
  void DestroyHandle();
  // Paints the control's own background before the windowless children.
  virtual void PaintWindow(TCanvas& canvas);
  // Every message of the window; true when handled (result set), false for the default.
  virtual bool HandleMessage(TMessage& message);
  // A notification code a system control sent its parent about this control (WM_COMMAND).
  virtual void CommandNotified(WORD /*code*/) {}
  // The colour a system-drawn control fills its background with: its parent's, so a check box
  // sits on its panel without a box of another colour round it.
  virtual TColor BackgroundColor() const { return Parent() ? Parent()->Color : Color; }
  void VisibleChanged() override;
  void TextChanged() override;
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  LRESULT WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint();
  // Hands a system-drawn control the font at the display scale.
  void SendFont();
  bool OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
  // Answers a system child's question for its colours (the WM_CTLCOLOR messages).
  bool OnChildColors(TMessage& message);
  // The answer to a client's WM_GETOBJECT: the object of the client area, made at the first question.
  bool OnGetObject(TMessage& message);

  HWND handle_ = nullptr;
  bool systemDrawn_ = false;  // the window is of a system class, which draws with the font it is sent
  std::vector<TControl*> controls_;
  TControl* mouseControl_ = nullptr;    // the child the pointer is over
  TControl* captureControl_ = nullptr;  // the child that got the press, until the release
  bool capturing_ = false;
  bool trackingLeave_ = false;
  TDib paintBuffer_;
  UniqueBrush backgroundBrush_;
  COLORREF backgroundBrushColor_ = 0;
  std::unique_ptr<TAccessibleObject, TAccessibleObjectRelease> accessible_;
};

// The modifier keys and buttons of a mouse message's key flags.
TShiftState ShiftFrom(WPARAM keys);
