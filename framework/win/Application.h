// TApplication: the program's title, main form, application window (the taskbar entry),
// message loop and the standard error box.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "Handles.h"
#include "Window.h"

class TForm;

class TApplication : private TWindowTarget {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // The first form created becomes the main form.
  TForm* MainForm() const { return mainForm_; }
  // When false as the message loop starts, the main form is not shown.
  bool ShowMainForm = true;

  // The application window: the owner of every form; shown (a taskbar entry with the title)
  // while at least one form is visible through the framework.
  HWND Handle() const { return handle_.get(); }

  void Run();
  // Posts the quit request; the message loop ends when it reaches it.
  void Terminate();
  // True once the quit is asked for (Terminate) or reached (WM_QUIT): work that lets messages through
  // checks it, so that nothing more is started or shown for a program on its way out.
  bool Terminated() const { return terminated_; }
  // Handles the messages waiting now and returns.
  void ProcessMessages();

  // The standard error box: error icon, the text with a full stop added when it has none,
  // the title as caption. The program goes on. An EAbort is not an error and shows nothing.
  void ShowException(const std::exception& error);

  void FormCreated(TForm* form);
  void FormDestroyed(TForm* form);
  void UpdateTaskbarEntry();

 private:
  LRESULT WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  bool HandleMessage(MSG& msg);

  std::string title_;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> forms_;
  UniqueWindow handle_;
  bool terminated_ = false;
};

extern TApplication* Application;

// The error box text: the message with a full stop appended when it does not end with one.
std::string ErrorBoxText(const std::string& message);
