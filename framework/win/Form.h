// TForm: a top-level window owned by the application window: border, stay-on-top,
// layered alpha, region, close with its query, and message handlers bound to numbers.
#pragma once

#include <functional>
#include <map>

#include "ToolTips.h"
#include "WinControl.h"

// bsToolWindow: a small caption with a close box only, not sized by the user.
enum class TFormBorderStyle { bsNone, bsSingle, bsDialog, bsSizeToolWin, bsToolWindow };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TCloseAction { caNone, caHide, caFree };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TFormStyle FormStyle = TFormStyle::fsNormal;
  // Centred on the screen when its window is made, at the size of its display scale, instead of
  // placed at Left, Top.
  bool Centred = false;

  // The client area takes the extent of the controls on it (their right and bottom edges); the user
  // cannot resize such a window.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // The client area in the form's pixels (the window has the display scale's factor times as many).
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  // The display scale's whole factor: each of the form's pixels is a block of factor x factor screen
  // pixels, its controls, pictures and fonts all made at it. Taken from the window's monitor when the
  // window is made and when Windows moves it to a monitor of another scale; the client area keeps its
  // size in the form's pixels.
  void SetScale(int factor);

  // Alpha blending through the layered-window alpha; the value applies at once while on.
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool on);
  uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(uint8_t value);
  // One step of a fade: the value moves by delta, held within 0 and 255.
  void StepAlphaBlendValue(int delta);

  // The window's shape; the window owns the region from then on (nullptr: rectangular).
  void SetWindowRegion(HRGN region, bool redraw);

  void SetIcon(HICON icon);

  // The framework's visibility: showing and hiding through it also decides the application's
  // taskbar entry. Windows shown directly with ShowWindow keep it false.
  // A form that shows without a taskbar entry (a tray program's window) leaves the entry to the others.
  bool ShowInTaskbar = true;
  void SetVisible(bool visible) override;
  void Show();
  void Hide();
  // Shows the form on top (of every window, for a stay-on-top form) while the window that has the
  // keyboard keeps it: what the user types there never reaches this form. A click activates it as usual.
  void ShowWithoutActivating();

  // The name of the form's window class, by which other programs find its window. Set before the window
  // is made.
  const wchar_t* WindowClassName = kControlClassName;

  // Asks to close: the close query, then the close handler; closing the main form ends the program.
  void Close();
  bool CloseQuery();

  // The hints of the controls the form owns that have ShowHint and a hint show as tooltips, from the
  // form's next show on (now, when it shows): a form that is never shown makes no tooltips and loads no
  // common controls. Calling it again replaces the tooltips with the controls' present places and hints.
  void RegisterHints();
  // The control that gets the focus when the window is activated with no control of its own focused
  // before (DialogKeys only).
  TWinControl* ActiveControl = nullptr;

  // A form fading out shows no hints though its window is still there; showing the form turns them on.
  void SetHintsActive(bool active) { hints_.SetActive(active); }
  const TToolTips& Hints() const { return hints_; }

  // A handler for a message number; the message is not passed on to the default handling. An empty
  // handler unbinds the message: a part that goes before its window leaves nothing behind to call.
  void BindMessage(UINT msg, std::function<void(TMessage&)> handler);

  // The keys of a dialog: Tab and Shift+Tab move the focus through the visible, enabled tab stops in
  // child order (of a group of radio buttons, the checked one), an arrow that the focused control does
  // not take itself moves it to the tab stop before or after it on the same parent (from a radio button,
  // to the radio button before or after it, checking that), Enter presses the focused button or else the
  // default button, and Escape closes the window, unless the focused control takes them itself (a dropped
  // list). The focus comes back to the control that had it when the window is activated again.
  bool DialogKeys = false;
  // A key press for this window or one of its controls, from the message loop before it is
  // dispatched; true when it was one of the dialog's keys and has been acted on.
  bool DialogKey(const MSG& msg);
  // Gives the focus to the tab stop after (or before) control in child order, going round; from the
  // window itself (nullptr) to the first or the last.
  void FocusNext(TWinControl* control, bool backwards);

  TNotifyEvent OnActivate;
  TCloseQueryEvent OnCloseQuery;
  std::function<void(TObject* sender, TCloseAction& action)> OnClose;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  bool HandleMessage(TMessage& message) override;

 private:
  void SetShown(bool visible, bool activate);
  void ApplyAlpha();
  TWinControl* FocusedControl();
  // The control that had the focus when the window was left, or else ActiveControl, where it can take it.
  HWND FocusOnActivation();
  // Enter: clicks the focused button, or the default one; false when there is neither.
  bool PressButton();
  bool MoveFocusBeside(bool backwards);
  // The focused control takes this key itself.
  bool FocusedControlWants(const MSG& msg);
  void AddRegisteredHints();
  void AdjustSize();
  void Loaded() override { AdjustSize(); }
  int TopLevelScale() const override { return scale_; }
  DWORD Style() const;
  DWORD ExStyle() const;

  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSingle;
  bool autoSize_ = false;
  bool alphaBlend_ = false;
  uint8_t alphaBlendValue_ = 255;
  HICON icon_ = nullptr;
  HWND lastFocus_ = nullptr;  // the control that had the focus when the window was deactivated
  std::map<UINT, std::function<void(TMessage&)>> messageHandlers_;
  TToolTips hints_;
  bool hintsRegistered_ = false;  // tooltips are to be made at the next show
  bool hintsUsed_ = false;        // the form's hints have been asked for: a new scale moves them
  int scale_ = 1;
};
