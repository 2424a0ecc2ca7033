// The application object and its window.
#include "Application.h"

#include <algorithm>

#include "AnsiText.h"
#include "Form.h"

TApplication* Application = nullptr;

namespace {
const wchar_t kApplicationClass[] = L"TimerLumevaApplication";
}

TApplication::TApplication() {
  Application = this;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  wc.lpszClassName = kApplicationClass;
  (void)RegisterClassExW(&wc);
  // Zero-sized, at the screen's centre: only its taskbar entry is ever seen.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
  handle_ = CreateWindowExW(0, kApplicationClass, L"",
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

TApplication::~TApplication() {
  (void)DestroyWindow(handle_);
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  (void)SetWindowTextW(handle_, Widen(title).c_str());
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CLOSE && Application && Application->mainForm_) {
    // A close of the taskbar entry closes the main form.
    try {
      Application->mainForm_->Close();
    } catch (const std::exception& error) {
      Application->ShowException(error);
    }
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
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::UpdateTaskbarEntry() {
  const bool anyVisible = std::any_of(forms_.begin(), forms_.end(), [](TForm* f) { return f->Visible(); });
  (void)ShowWindow(handle_, anyVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

bool TApplication::HandleMessage(MSG& msg) {
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return false;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void TApplication::Run() {
  if (mainForm_ && ShowMainForm) mainForm_->Show();
  MSG msg;
  while (!terminated_ && GetMessageW(&msg, nullptr, 0, 0) > 0) HandleMessage(msg);
  terminated_ = true;
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!HandleMessage(msg)) break;
}

void TApplication::Terminate() { PostQuitMessage(0); }

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && message.back() == '.') return message;
  return message + ".";
}

void TApplication::ShowException(const std::exception& error) {
  const std::wstring text = Widen(ErrorBoxText(error.what()));
  HWND owner = GetActiveWindow();
  (void)MessageBoxW(owner, text.c_str(), Widen(title_).c_str(), MB_OK | MB_ICONERROR);
}

void ReportHandlerError(const std::exception& error) {
  if (Application) Application->ShowException(error);
}
