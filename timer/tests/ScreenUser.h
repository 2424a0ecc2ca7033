// The user in front of the screen, for in-process tests of code that shows message boxes while it runs:
// a thread that reads every box and answers it.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Utf16.h"

namespace screen_user {

inline std::string WindowText(HWND window) {
  wchar_t text[1024] = L"";
  GetWindowTextW(window, text, 1024);
  return WideToUtf8(text);
}

inline BOOL CALLBACK CollectStatic(HWND child, LPARAM seen) {
  wchar_t name[16] = L"";
  GetClassNameW(child, name, 16);
  if (_wcsicmp(name, L"Static") == 0 && !WindowText(child).empty())
    reinterpret_cast<std::vector<std::string>*>(seen)->push_back(WindowText(child));
  return TRUE;
}

}  // namespace screen_user

// Reads every message shown and answers it: the program's message dialogs with their one button, the
// extractor's overwrite question with the given answer, the standard error box with OK.
class User {
 public:
  explicit User(int overwriteAnswer = IDYES) {
    thread_ = std::thread([this, overwriteAnswer] {
      while (!stop_) {
        if (HWND box = FindWindowW(L"TMessageForm", nullptr); box && IsWindowVisible(box)) {
          std::vector<std::string> texts;
          EnumChildWindows(box, &screen_user::CollectStatic, reinterpret_cast<LPARAM>(&texts));
          Record(texts.empty() ? "" : texts.back());
          PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
          while (IsWindow(box)) Sleep(5);
        } else if (HWND question = FindWindowW(L"#32770", L"File Exists Alert");
                   question && IsWindowVisible(question)) {
          wchar_t text[256] = L"";
          GetDlgItemTextW(question, 0xFFFF, text, 256);
          Record("question: " + WideToUtf8(text));
          PostMessageW(question, WM_COMMAND, overwriteAnswer, 0);
          while (IsWindow(question)) Sleep(5);
        } else if (HWND error = FindWindowW(L"#32770", L"Таймер Lumeva"); error && IsWindowVisible(error)) {
          wchar_t text[1024] = L"";
          GetDlgItemTextW(error, 0xFFFF, text, 1024);
          Record("error: " + WideToUtf8(text));
          PostMessageW(error, WM_COMMAND, IDOK, 0);
          while (IsWindow(error)) Sleep(5);
        }
        Sleep(10);
      }
    });
  }
  ~User() { Stop(); }
  // Everything seen, once the code that shows the boxes has returned.
  std::vector<std::string> Seen() {
    Stop();
    return seen_;
  }

 private:
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  void Record(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(text);
  }
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> seen_;
  std::atomic<bool> stop_{false};
};
