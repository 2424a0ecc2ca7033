// The application object and its window.
#include "Application.h"

#include <algorithm>

#include "AnsiText.h"
#include "Form.h"
#include "framework/base/Colors.h"
#include "framework/base/Exceptions.h"

// Runs the message loop and keeps the list of forms on which the main form, the dialog keys and
// the taskbar entry depend. The constructor publishes the object through this pointer and makes
// the application window. Run and ProcessMessages both pass their messages to HandleMessage and
// share terminated_, so a quit met by either one ends the loop in Run.
TApplication* Application = nullptr;

namespace {

// A COLORREF has the layout of a plain colour.
TColor CurrentSystemColor(int index) { return static_cast<TColor>(GetSysColor(index)); }

}  // namespace

TApplication::TApplication() {
  Application = this;
  SetSystemColorResolver(CurrentSystemColor);
  // The program's icon 1 is the taskbar entry's.
  const TWindowClass windowClass{.Name = L"TimerLumevaApplication",
                                 .Icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))};
  // Zero-sized, at the screen's centre: only its taskbar entry is ever seen.
  handle_.reset(
      CreateTargetWindow(*this, windowClass, {},
                         {.Style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                          .X = GetSystemMetrics(SM_CXSCREEN) / 2,
                          .Y = GetSystemMetrics(SM_CYSCREEN) / 2}));
}

TApplication::~TApplication() {
  // The window goes while the object is still whole, because messages sent during its destruction
  // are still handled by WindowMessage.
  handle_.reset();
  // If another application object has registered itself since, the pointer and the colour resolver
  // are left to it.
  if (Application == this) {
    Application = nullptr;
    SetSystemColorResolver(nullptr);
  }
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  (void)SetWindowTextW(handle_.get(), Utf8ToWide(title).c_str());
}

LRESULT TApplication::WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CLOSE && mainForm_) {
    // A close of the taskbar entry closes the main form.
    mainForm_->Close();
    return 0;
  }
  return DefWindowProcW(window, msg, wParam, lParam);
}

void TApplication::FormCreated(TForm* form) {
  if (!mainForm_) mainForm_ = form;
  forms_.push_back(form);
}

void TApplication::FormDestroyed(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  // No form already in the list moves up; the next one created becomes the main form.
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::UpdateTaskbarEntry() {
  const bool anyVisible =
      std::any_of(forms_.begin(), forms_.end(), [](TForm* f) { return f->Visible() && f->ShowInTaskbar; });
  (void)ShowWindow(handle_.get(), anyVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

bool TApplication::HandleMessage(MSG& msg) {
  if (msg.message == WM_QUIT) {
    // ProcessMessages takes WM_QUIT out of the queue, so GetMessageW in Run would not see it again
    // and would go on waiting. The flag is what stops that loop.
    terminated_ = true;
    return false;
  }
  if (msg.message == WM_KEYDOWN) {
    const HWND window = GetAncestor(msg.hwnd, GA_ROOT);
    // Only the form whose window is the root of the message's window is offered the key. A key it
    // takes is neither translated nor dispatched, so the focused control does not receive it.
    for (TForm* form : forms_)
      if (form->HandleAllocated() && form->Handle() == window && form->DialogKey(msg)) return true;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void TApplication::Run() {
  if (mainForm_ && ShowMainForm) mainForm_->Show();
  MSG msg;
  while (!terminated_ && GetMessageW(&msg, nullptr, 0, 0) > 0) HandleMessage(msg);
  // When GetMessageW itself meets WM_QUIT it returns 0 and HandleMessage is not called, so the
  // flag is set here for that case.
  terminated_ = true;
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!HandleMessage(msg)) break;
}

void TApplication::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && message.back() == '.') return message;
  return message + ".";
}

void TApplication::ShowException(const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error)) return;
  const std::wstring text = Utf8ToWide(ErrorBoxText(error.what()));
  HWND owner = GetActiveWindow();
  (void)MessageBoxW(owner, text.c_str(), Utf8ToWide(title_).c_str(), MB_OK | MB_ICONERROR);
}

void ReportHandlerError(const std::exception& error) {
  if (Application) Application->ShowException(error);
}
