// The warning before an end action, built in process beside a window of the test's own that has the
// keyboard: shown on top without taking it, each answer by a click and by the keys once the user
// activates it, and the alert a screen reader hears once per showing.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "framework/win/Application.h"
#include "framework/win/Edit.h"
#include "framework/win/tests/UserInput.h"
#include "timer/warning/WarningWindow.h"

namespace {

const std::string kSentence = "Компьютер будет выключен через 0:59.";

// Out-of-context events reach the hooking thread through its message queue, in the order raised.
std::vector<std::pair<DWORD, HWND>> g_events;
// Keeps events for a window's client object and drops those for its other parts. Child windows
// have client objects too, so a reader of the list must still filter by window.
void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG, DWORD, DWORD) {
  if (objectId == OBJID_CLIENT) g_events.emplace_back(event, window);
}

// Each test starts with the user's window focused and the warning built but not yet shown, so
// whatever moves the focus or the foreground later is the test's own doing or the warning's.
class WarningWindowTest : public ::testing::Test {
 protected:
  // The window the user works in: active, its field with the keyboard.
  void SetUp() override {
    other = new TForm(nullptr);
    other->DialogKeys = true;
    other->SetBounds(10, 10, 300, 100);
    field = new TEdit(other);
    field->SetParent(other);
    field->SetBounds(10, 10, 200, 21);
    other->Show();
    (void)SetFocus(field->Handle());
    // Built after the field has taken the keyboard: building the warning must not take it away
    // either, or the focus checks that follow fail.
    warning = new TWarningWindow(nullptr);
    // Answers are appended, not overwritten, so a button that answered twice gives a list of two
    // and fails the comparison with a list of one.
    warning->OnAnswer = [this](TWarningAnswer answer) { answers.push_back(answer); };
  }
  // Both windows were made with a null owner, so they are deleted here by hand. This runs before
  // the fixture's members are destroyed, so app still exists while the windows go.
  void TearDown() override {
    delete warning;
    delete other;
  }

  // What a click on the window leaves: the window active, the keys its.
  void ActivateByClick() {
    (void)SetForegroundWindow(warning->Handle());
    // The activation messages are handled before the check. A failed ASSERT leaves this helper
    // alone; the calling test goes on.
    app.ProcessMessages();
    ASSERT_EQ(GetForegroundWindow(), warning->Handle());
  }

  // The z-order puts the warning above the other window.
  bool WarningAboveOther() {
    // GW_HWNDPREV steps towards the top of the z-order and gives null past the topmost window.
    // Hidden windows are walked too, so a true result doesn't say the warning is visible; the test
    // asks that separately.
    for (HWND w = GetWindow(other->Handle(), GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
      if (w == warning->Handle()) return true;
    return false;
  }

  TApplication app;
  TForm* other = nullptr;
  TEdit* field = nullptr;
  TWarningWindow* warning = nullptr;
  std::vector<TWarningAnswer> answers;
};

TEST_F(WarningWindowTest, ASmallToolWindowOnTopWithTheSentenceAndFourButtons) {
  EXPECT_EQ(warning->Name, "WarningWindow");
  EXPECT_EQ(warning->Caption(), "Таймер Lumeva");
  EXPECT_FALSE(warning->Showing());
  other->Hide();  // the one window with a taskbar entry
  warning->ShowWarning(kSentence);
  // The search goes by class name over the top-level windows of the whole desktop, so a second
  // window of that class, even in another process, could be found instead and fail this.
  EXPECT_EQ(FindWindowW(kWarningWindowClassName, nullptr), warning->Handle());
  const LONG_PTR ex = GetWindowLongPtrW(warning->Handle(), GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(GetWindowLongPtrW(warning->Handle(), GWL_STYLE) & WS_THICKFRAME);
  EXPECT_FALSE(IsWindowVisible(Application->Handle())) << "the warning has a taskbar entry";
  // Centred on the whole primary screen, taskbar included, with integer division: a window 400
  // wide on a screen 1920 wide stands at 760.
  EXPECT_EQ(warning->Left(), (GetSystemMetrics(SM_CXSCREEN) - warning->Width()) / 2);
  EXPECT_EQ(warning->Top(), (GetSystemMetrics(SM_CYSCREEN) - warning->Height()) / 2);
  EXPECT_EQ(warning->SentenceLabel->Caption(), kSentence);
  std::vector<std::string> captions;
  for (TButton* b : {warning->CancelButton, warning->PostponeShortButton, warning->PostponeLongButton,
                     warning->NowButton}) {
    captions.push_back(b->Caption());
    EXPECT_EQ(b->Parent(), warning);
    EXPECT_LE(b->Left() + b->Width(), warning->ClientWidth()) << b->Name;
  }
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Отмена", "Отложить на 5 мин", "Отложить на 15 мин", "Сейчас"}));
  EXPECT_TRUE(warning->CancelButton->Default);
  EXPECT_FALSE(warning->NowButton->Default);
}

TEST_F(WarningWindowTest, ShownOnTopWhileTheUsersWindowKeepsTheKeyboard) {
  warning->ShowWarning(kSentence);
  EXPECT_TRUE(warning->Showing());
  EXPECT_TRUE(IsWindowVisible(warning->Handle()));
  EXPECT_TRUE(WarningAboveOther());
  EXPECT_EQ(GetForegroundWindow(), other->Handle());
  EXPECT_EQ(GetFocus(), field->Handle());
  // What the user goes on typing stays in the user's window, whatever the keys.
  TypeText(app, L"Отчёт ");
  for (WPARAM key : {VK_RETURN, VK_SPACE, VK_ESCAPE, VK_TAB}) PressKey(app, key);
  // The length is in UTF-8 bytes: five Cyrillic letters of two bytes and a space make 11. Just the
  // start is compared, since the Space pressed afterwards may add to the field.
  EXPECT_EQ(field->Text().substr(0, 11), "Отчёт ");
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(warning->Showing());
}

TEST_F(WarningWindowTest, ALaterCallChangesOnlyTheSentence) {
  warning->ShowWarning(kSentence);
  warning->ShowWarning("Компьютер будет выключен через 0:58.");
  EXPECT_EQ(warning->SentenceLabel->Caption(), "Компьютер будет выключен через 0:58.");
  EXPECT_EQ(GetForegroundWindow(), other->Handle());
  EXPECT_EQ(GetFocus(), field->Handle());
  warning->HideWarning();
  EXPECT_FALSE(warning->Showing());
  EXPECT_FALSE(IsWindowVisible(warning->Handle()));
}

TEST_F(WarningWindowTest, EachButtonClickedGivesItsAnswerAndTheWindowStays) {
  struct Case {
    // A pointer to member, as the table names a button without a window; it is resolved against
    // the fixture's warning when clicked.
    TButton* TWarningWindow::*button;
    TWarningAnswer answer;
  } cases[] = {
      {&TWarningWindow::CancelButton, TWarningAnswer::Cancel},
      {&TWarningWindow::PostponeShortButton, TWarningAnswer::PostponeShort},
      {&TWarningWindow::PostponeLongButton, TWarningAnswer::PostponeLong},
      {&TWarningWindow::NowButton, TWarningAnswer::Now},
  };
  warning->ShowWarning(kSentence);
  for (const Case& c : cases) {
    answers.clear();
    ClickWindow(*(warning->*c.button));
    EXPECT_EQ(answers, std::vector<TWarningAnswer>{c.answer}) << (warning->*c.button)->Name;
    EXPECT_TRUE(warning->Showing());
  }
}

// The keys walk in the order Cancel, PostponeShort, PostponeLong, Now. Right, Right, Left goes to
// PostponeShort, PostponeLong and back to PostponeShort, which Space presses. Enter presses the
// focused button, and Cancel when the focus hasn't moved.
TEST_F(WarningWindowTest, OnceActivatedTheKeysWalkAndPressTheButtons) {
  struct Case {
    const char* name;
    std::vector<WPARAM> keys;
    TWarningAnswer answer;
  } cases[] = {
      {"Enter: the default", {VK_RETURN}, TWarningAnswer::Cancel},
      {"Escape", {VK_ESCAPE}, TWarningAnswer::Cancel},
      {"Tab, Space", {VK_TAB, VK_SPACE}, TWarningAnswer::PostponeShort},
      {"Tab twice, Enter", {VK_TAB, VK_TAB, VK_RETURN}, TWarningAnswer::PostponeLong},
      {"Left round to the last, Enter", {VK_LEFT, VK_RETURN}, TWarningAnswer::Now},
      {"Right, Right, Left, Space", {VK_RIGHT, VK_RIGHT, VK_LEFT, VK_SPACE}, TWarningAnswer::PostponeShort},
      {"Tab to the last, Enter", {VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, TWarningAnswer::Now},
  };
  warning->ShowWarning(kSentence);
  for (const Case& c : cases) {
    // The window stays up between cases with the focus where the last keys left it, so each case
    // activates it again and starts from Cancel.
    ActivateByClick();
    (void)SetFocus(warning->CancelButton->Handle());  // where activation leaves the focus at first
    answers.clear();
    for (WPARAM key : c.keys) PressKey(app, key);
    EXPECT_EQ(answers, std::vector<TWarningAnswer>{c.answer}) << c.name;
  }
}

TEST_F(WarningWindowTest, ActivationGivesTheDefaultButtonTheFocus) {
  warning->ShowWarning(kSentence);
  ActivateByClick();
  EXPECT_EQ(GetFocus(), warning->CancelButton->Handle());
}

TEST_F(WarningWindowTest, TheCloseBoxAnswersCancelAndLeavesTheWindowToItsOwner) {
  warning->ShowWarning(kSentence);
  (void)SendMessageW(warning->Handle(), WM_CLOSE, 0, 0);
  // SendMessageW returns after the window has handled the message, so the answer is there without
  // pumping.
  EXPECT_EQ(answers, std::vector<TWarningAnswer>{TWarningAnswer::Cancel});
  EXPECT_TRUE(warning->Showing());
}

TEST_F(WarningWindowTest, AScreenReaderHearsAnAlertOncePerShowingAndEachChangedSentence) {
  // The two constants bound a range of event ids, so the events between them arrive as well. One
  // of those raised for the warning's client object would break the exact list below.
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_OBJECT_NAMECHANGE, nullptr,
                                             RecordEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  // The list is global and outlives a test, so it is emptied before the first showing.
  g_events.clear();
  warning->ShowWarning(kSentence);
  warning->ShowWarning(kSentence);  // the same count: nothing to tell
  warning->ShowWarning("Компьютер будет выключен через 0:58.");
  warning->HideWarning();
  warning->ShowWarning("Компьютер будет выключен через 0:57.");
  // The events come in the order raised: once this one is in, the others are.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, other->Handle(), OBJID_CLIENT, CHILDID_SELF);
  // Events are delivered while this thread handles messages, hence the pumping. After ten seconds
  // the wait gives up and the comparison below decides.
  const DWORD until = GetTickCount() + 10000;
  while ((g_events.empty() || g_events.back().second != other->Handle()) && GetTickCount() < until) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    app.ProcessMessages();
  }
  UnhookWinEvent(hook);
  std::vector<DWORD> seen;
  for (const auto& [event, window] : g_events)
    if (window == warning->Handle()) seen.push_back(event);
  // The first showing gives the alert, the repeated sentence nothing, 0:58 a name change, hiding
  // nothing, and the showing with 0:57 an alert without a name change.
  EXPECT_EQ(seen, (std::vector<DWORD>{EVENT_SYSTEM_ALERT, EVENT_OBJECT_NAMECHANGE, EVENT_SYSTEM_ALERT}));

  const TAccessibleDescription d = warning->Describe();
  // The accessible name is the current sentence, not the window's caption.
  EXPECT_EQ(d.Role, ROLE_SYSTEM_ALERT);
  EXPECT_EQ(d.Name, "Компьютер будет выключен через 0:57.");
}

}  // namespace
