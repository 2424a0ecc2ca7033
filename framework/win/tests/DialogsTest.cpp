// Message dialogs driven the way a user drives them: found on screen, read, and answered.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "framework/win/AnsiText.h"
#include "framework/win/Dialogs.h"

namespace {

// Runs MessageDlg for real and answers the window it puts up, since the call returns only once the
// dialog is closed. In the table test a second thread polls for the dialog by its window class,
// copies what it shows into a Seen and then gives the row's answer; the test's thread joins it
// before reading the copy. The other two tests need no second thread: a thread timer posts the
// close message, or a quit message is already waiting when the dialog opens. The fixture's window
// has to be active before the call, because the table test expects it to be the dialog's owner.
std::wstring TextOf(HWND window) {
  wchar_t text[512] = L"";
  GetWindowTextW(window, text, 512);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

// The visible message dialog, waiting a few seconds for it to appear.
HWND WaitForDialog() {
  // 500 tries 10 ms apart make about five seconds. A dialog that exists but is not yet visible
  // counts as not found, so it is not read half built.
  for (int i = 0; i < 500; ++i) {
    HWND dialog = FindWindowW(L"TMessageForm", nullptr);
    if (dialog != nullptr && IsWindowVisible(dialog)) return dialog;
    Sleep(10);
  }
  return nullptr;
}

// EnumChildWindows hands its last argument through unchanged, so list is the address of the vector
// in Children. Returning FALSE here would end the enumeration after the first child.
BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> children;
  EnumChildWindows(dialog, &CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

// What a user sees of the dialog.
struct Seen {
  std::wstring caption;
  std::wstring text;
  std::vector<std::wstring> buttons;  // left to right
  // True only if read while the dialog is open: the owner is expected to be usable again once
  // MessageDlg returns.
  bool ownerDisabled = false;
  bool ownedByActiveWindow = false;
};

// Runs on the user thread while the dialog's thread sits in MessageDlg. Reading the text of
// another thread's window in the same process sends it a message, so this relies on the dialog
// handling messages.
Seen Look(HWND dialog, HWND activeWindow) {
  Seen seen;
  seen.caption = TextOf(dialog);
  // The left edge comes first in the pair, so sorting puts the buttons in screen order whatever
  // order the windows are enumerated in.
  std::vector<std::pair<LONG, std::wstring>> buttons;
  for (HWND child : Children(dialog)) {
    const std::wstring className = ClassOf(child);
    if (_wcsicmp(className.c_str(), L"Button") == 0) {
      RECT bounds;
      GetWindowRect(child, &bounds);
      buttons.emplace_back(bounds.left, TextOf(child));
    } else if (_wcsicmp(className.c_str(), L"Static") == 0 && !TextOf(child).empty()) {
      // A static without text is passed over, so it cannot blank the message; among several with
      // text the last one enumerated stays.
      seen.text = TextOf(child);
    }
  }
  std::sort(buttons.begin(), buttons.end());
  for (const auto& button : buttons) seen.buttons.push_back(button.second);
  seen.ownerDisabled = !IsWindowEnabled(activeWindow);
  seen.ownedByActiveWindow = GetWindow(dialog, GW_OWNER) == activeWindow;
  return seen;
}

enum class Answer { Click, Escape, Enter, CloseBox };

// The label matters for Click alone; rows with another answer pass an empty one. Click waits until
// the button has handled it, while the others only queue messages and return.
void Give(HWND dialog, Answer answer, const std::wstring& label) {
  switch (answer) {
    case Answer::Click:
      SendMessageW(FindWindowExW(dialog, nullptr, L"Button", label.c_str()), BM_CLICK, 0, 0);
      break;
    case Answer::Escape:
    case Answer::Enter: {
      const WPARAM key = answer == Answer::Escape ? VK_ESCAPE : VK_RETURN;
      HWND focused = FindWindowExW(dialog, nullptr, L"Button", nullptr);  // the first button has the focus
      // Posted rather than sent, so the key passes through the dialog's message loop, where Esc
      // and Enter can be recognised before dispatch. A sent message would go straight to the
      // button's window procedure.
      PostMessageW(focused, WM_KEYDOWN, key, 0);
      PostMessageW(focused, WM_KEYUP, key, 0);
      break;
    }
    case Answer::CloseBox:
      // The same command the system issues when the user clicks the close box.
      PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
}

// A visible, active window of the test's thread, like the program's own window when it shows a message.
class DialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    // STATIC is a class the system registers itself, so the owner needs no window class or
    // procedure of its own.
    window_ = CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    // The active window is kept per thread, so this must run on the thread that later calls
    // MessageDlg. If the assertion below fails, the test body does not run.
    SetActiveWindow(window_);
    ASSERT_EQ(GetActiveWindow(), window_);
  }
  void TearDown() override { DestroyWindow(window_); }

  HWND window_ = nullptr;
};

TEST_F(DialogsTest, ShowsTheMessageAndReturnsTheAnswer) {
  struct Row {
    const char* name;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    Answer answer;
    const wchar_t* label;  // the button clicked
    std::wstring caption;
    std::vector<std::wstring> buttonLabels;
    TModalResult expected;
  };
  // The rows also fix two rules. Buttons appear in a set order, not the order asked: mbNo, mbYes
  // still shows Да, Нет. Esc gives the sole button's result, mrIgnore for a lone Ignore, but
  // mrCancel for Yes and No although no Cancel button is shown.
  const Row rows[] = {
      {"font missing: error, Abort",
       TMsgDlgType::mtError,
       {TMsgDlgBtn::mbAbort},
       Answer::Click,
       L"Прервать",
       L"Ошибка",
       {L"Прервать"},
       TModalResult::mrAbort},
      {"skin problem: warning, Ignore",
       TMsgDlgType::mtWarning,
       {TMsgDlgBtn::mbIgnore},
       Answer::Click,
       L"Пропустить",
       L"Предупреждение",
       {L"Пропустить"},
       TModalResult::mrIgnore},
      {"sole button answers Esc",
       TMsgDlgType::mtWarning,
       {TMsgDlgBtn::mbIgnore},
       Answer::Escape,
       L"",
       L"Предупреждение",
       {L"Пропустить"},
       TModalResult::mrIgnore},
      {"sole button answers the close box",
       TMsgDlgType::mtError,
       {TMsgDlgBtn::mbAbort},
       Answer::CloseBox,
       L"",
       L"Ошибка",
       {L"Прервать"},
       TModalResult::mrAbort},
      {"question: No clicked",
       TMsgDlgType::mtConfirmation,
       {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes},
       Answer::Click,
       L"Нет",
       L"Подтверждение",
       {L"Да", L"Нет"},
       TModalResult::mrNo},
      {"question: Enter takes the first button",
       TMsgDlgType::mtConfirmation,
       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
       Answer::Enter,
       L"",
       L"Подтверждение",
       {L"Да", L"Нет"},
       TModalResult::mrYes},
      {"question: Esc cancels",
       TMsgDlgType::mtConfirmation,
       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
       Answer::Escape,
       L"",
       L"Подтверждение",
       {L"Да", L"Нет"},
       TModalResult::mrCancel},
      {"every button",
       TMsgDlgType::mtInformation,
       {TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbCancel,
        TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes},
       Answer::Click,
       L"Повторить",
       L"Информация",
       {L"Да", L"Нет", L"OK", L"Отмена", L"Прервать", L"Повторить", L"Пропустить"},
       TModalResult::mrRetry},
  };
  // The leading spaces are deliberate input: the whole string is compared, so a dialog that
  // trimmed its text would fail.
  const std::string text = "   Файл шрифта my.ttf не найден";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Seen seen;
    bool found = false;
    // Started before MessageDlg, which blocks this thread until someone answers. The lambda writes
    // seen and found by reference.
    std::thread user([&] {
      HWND dialog = WaitForDialog();
      found = dialog != nullptr;
      if (!found) return;
      seen = Look(dialog, window_);
      Give(dialog, row.answer, row.label);
    });
    const TModalResult result = MessageDlg(text, row.type, row.buttons);
    // After the join the thread's writes to seen and found can be read without a race, and the
    // thread no longer refers to this row's locals.
    user.join();
    ASSERT_TRUE(found) << "no dialog appeared";
    EXPECT_EQ(seen.caption, row.caption);
    EXPECT_EQ(seen.text, Utf8ToWide(text));
    EXPECT_EQ(seen.buttons, row.buttonLabels);
    EXPECT_TRUE(seen.ownerDisabled) << "the active window stayed usable";
    EXPECT_TRUE(seen.ownedByActiveWindow);
    EXPECT_EQ(result, row.expected);
    EXPECT_TRUE(IsWindowEnabled(window_)) << "the active window stayed disabled";
    // A dialog left over here would also be picked up by WaitForDialog in the next row.
    EXPECT_EQ(FindWindowW(L"TMessageForm", nullptr), nullptr) << "the dialog stayed";
  }
}

// A global, because a timer callback gets no pointer to the test; the test resets it before
// starting the timer.
int ticks = 0;

// Answers the dialog from inside its own message loop, which only works when thread timers tick there.
void CALLBACK CloseDialogOnThirdTick(HWND, UINT, UINT_PTR, DWORD) {
  // Equality posts the close once, even if more ticks arrive before the dialog has gone.
  if (++ticks == 3) PostMessageW(FindWindowW(L"TMessageForm", nullptr), WM_CLOSE, 0, 0);
}

TEST_F(DialogsTest, ThreadTimersTickWhileTheDialogWaits) {
  ticks = 0;
  // With no window the timer belongs to the thread and the system picks its id, so KillTimer needs
  // the returned value. Three ticks of 20 ms close the dialog after roughly 60 ms.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, &CloseDialogOnThirdTick);
  const TModalResult result = MessageDlg("Ждём", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
  KillTimer(nullptr, timer);
  EXPECT_EQ(result, TModalResult::mrOk);
  EXPECT_GE(ticks, 3);
}

TEST_F(DialogsTest, QuitRequestClosesTheDialogAndIsPassedOn) {
  // The quit request is pending before the dialog opens, so its own loop receives it. The dialog
  // has to end with mrCancel and post the request again, or the program's outer loop would never
  // learn of it.
  PostQuitMessage(7);
  EXPECT_EQ(MessageDlg("Выход", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}),
            TModalResult::mrCancel);
  MSG message;
  // Taking the message out also keeps it from reaching the tests that follow on this thread. The 7
  // shows that the exit code survived the reposting.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
