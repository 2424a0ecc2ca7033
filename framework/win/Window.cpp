// Window classes, the one window procedure and window creation.
#include "Window.h"

#include <set>

#include "AnsiText.h"
#include "framework/texts/Texts.h"

namespace {

// The object comes with the creation data at WM_NCCREATE and is forgotten at WM_NCDESTROY.
LRESULT CALLBACK TargetWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // CreateTargetWindow passes the object as creation data, and WM_NCCREATE is where it arrives. A
  // message sent before it finds no object and gets the default answer.
  if (msg == WM_NCCREATE) {
    auto* created = static_cast<TWindowTarget*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  } else if (msg == WM_NCDESTROY) {
    // Cleared before the lookup below, so WM_NCDESTROY itself goes to the default procedure.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  auto* target = reinterpret_cast<TWindowTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!target) return DefWindowProcW(window, msg, wParam, lParam);
  try {
    return target->WindowMessage(window, msg, wParam, lParam);
  } catch (const std::exception& error) {
    // The handler's remaining steps are skipped.
    ReportHandlerError(error);
    // For WM_NCCREATE a 0 also stops the creation, which CreateTargetWindow then raises as
    // EOSError.
    return 0;
  }
}

}  // namespace

void RaiseLastOSError() {
  // Read before anything else, as a later system call may replace it.
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  // The system allocates the text and stores its address in text, to be given back with LocalFree.
  // For a code without a text the message is empty and the error carries the code alone.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", length);
  if (text) (void)LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
  throw EOSError(Text("error.system", {std::to_string(code), WideToUtf8(message)}));
}

void RegisterWindowClass(const TWindowClass& windowClass) {
  static std::set<std::wstring> registered;
  // The name alone decides: a later request with the same name but another icon or cursor keeps
  // the first registration.
  if (registered.contains(windowClass.Name)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = TargetWindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hIcon = windowClass.Icon;
  wc.hCursor = windowClass.Cursor;
  wc.hbrBackground = windowClass.Background;
  wc.lpszClassName = windowClass.Name;
  if (!RegisterClassExW(&wc)) RaiseLastOSError();
  registered.insert(windowClass.Name);
}

HWND CreateTargetWindow(TWindowTarget& target, const TWindowClass& windowClass, const std::wstring& caption,
                        const TWindowPlacement& placement) {
  RegisterWindowClass(windowClass);
  // The messages of creation reach target before this call returns, so it must be ready to receive
  // them.
  HWND window = CreateWindowExW(placement.ExStyle, windowClass.Name, caption.c_str(), placement.Style,
                                placement.X, placement.Y, placement.Width, placement.Height, placement.Parent,
                                nullptr, GetModuleHandleW(nullptr), &target);
  if (!window) RaiseLastOSError();
  return window;
}
