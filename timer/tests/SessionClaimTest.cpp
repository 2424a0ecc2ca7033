// One timer per user session: the first claim holds the key, a later one reads it, and a hand-over
// reaches a window only with that key; a window that does not know it refuses. The claim passes on only
// when its holder has ended, never from one that lives but does not answer; its objects are the user's
// alone and closed to lower integrity. A claim is a thread's (its mutex is), so each start here that
// must not be the same as another has a thread of its own.
#include <gtest/gtest.h>
#include <windows.h>

// aclapi.h and sddl.h need windows.h first.
#include <aclapi.h>
#include <sddl.h>

#include <future>
#include <optional>
#include <thread>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "timer/request/win/SessionClaim.h"

namespace {

using K = TRequest::TKind;

// A stand-in for the running timer's main window: takes hand-overs that carry its key.
class Receiver {
 public:
  Receiver(const wchar_t* windowClass, const std::string& key) {
    form.WindowClassName = windowClass;
    form.BindMessage(WM_COPYDATA, [this, key](TMessage& message) {
      received = ReceivedRequest(message.LParam, key);
      message.Result = received.has_value();
    });
    (void)form.Handle();
  }
  TForm form{nullptr};
  std::optional<TRequest> received;
};

// The start that holds the claim, on a thread of its own as in a process of its own. It ends as a
// timer ends (letting the claim go) or as one that crashed (its thread gone with the claim held).
class Holder {
 public:
  enum class TEnd { LetsGo, Crashes };
  explicit Holder(TEnd end = TEnd::LetsGo) {
    thread_ = std::thread([this, end] {
      claim_.emplace();
      ready_.set_value();
      finish_.get_future().wait();
      if (end == TEnd::LetsGo) claim_.reset();
    });
    ready_.get_future().wait();
  }
  ~Holder() { End(); }
  const TSessionClaim& Claim() const { return *claim_; }
  void End() {
    if (!thread_.joinable()) return;
    finish_.set_value();
    thread_.join();
  }

 private:
  std::optional<TSessionClaim> claim_;
  std::promise<void> ready_, finish_;
  std::thread thread_;
};

// What a start on a thread of its own finds: whether it holds the claim, and the key.
std::pair<bool, std::string> AnotherStart() {
  return std::async(std::launch::async,
                    [] {
                      TSessionClaim claim;
                      return std::pair{claim.Holds(), claim.Key()};
                    })
      .get();
}

TEST(SessionClaim, TheFirstHoldsTheKeyAndALaterStartReadsIt) {
  Holder first;
  ASSERT_TRUE(first.Claim().Holds());
  EXPECT_EQ(first.Claim().Key().size(), 32u);
  TSessionClaim second;
  EXPECT_FALSE(second.Holds());
  EXPECT_TRUE(second.HeldElsewhere());
  EXPECT_EQ(second.Key(), first.Claim().Key());
}

TEST(SessionClaim, AHolderThatLivesKeepsTheClaimThoughNoWindowAnswers) {
  Holder running;
  const std::string key = running.Claim().Key();
  TSessionClaim second;
  EXPECT_FALSE(second.TakeOver());
  EXPECT_EQ(HandOverToRunningTimer(second, {K::Show}, L"NoSuchTimer", 300), THandOverResult::NotAnswering);
  EXPECT_FALSE(second.Holds());
  EXPECT_EQ(second.Key(), key);
  EXPECT_EQ(AnotherStart(), std::pair(false, key));
}

TEST(SessionClaim, AHolderThatEndedOrCrashedLeavesTheClaimToTheNextWithAFreshKey) {
  for (const Holder::TEnd end : {Holder::TEnd::LetsGo, Holder::TEnd::Crashes}) {
    SCOPED_TRACE(end == Holder::TEnd::LetsGo ? "lets go" : "crashes");
    // A start that waits while the holder ends gets it.
    Holder running(end);
    const std::string before = running.Claim().Key();
    {
      TSessionClaim waiting;
      ASSERT_TRUE(waiting.HeldElsewhere());
      running.End();
      EXPECT_EQ(HandOverToRunningTimer(waiting, {K::Show}, L"NoSuchTimer", 10000),
                THandOverResult::HolderEnded);
      EXPECT_TRUE(waiting.Holds());
      EXPECT_NE(waiting.Key(), before);
      EXPECT_EQ(AnotherStart(), std::pair(false, waiting.Key()));
    }
    // And a start that comes after one ended.
    Holder next(end);
    next.End();
    TSessionClaim later;
    EXPECT_TRUE(later.Holds());
  }
}

TEST(SessionClaim, AHandOverReachesTheWindowThatKnowsTheKey) {
  TApplication app;
  Holder running;
  Receiver window(L"TimerUnderTest", running.Claim().Key());
  TSessionClaim second;
  for (const TRequest& request :
       {TRequest{K::Countdown, 1, 30}, TRequest{K::Alarm, 7, 5}, TRequest{K::Stop}}) {
    window.received.reset();
    EXPECT_EQ(HandOverToRunningTimer(second, request, L"TimerUnderTest", 1000), THandOverResult::Accepted);
    EXPECT_EQ(window.received, request);
  }
}

TEST(SessionClaim, AWindowWithAnotherKeyRefuses) {
  TApplication app;
  Holder running;
  Receiver stranger(L"TimerUnderTest", "ffeeddccbbaa99887766554433221100");
  TSessionClaim second;
  EXPECT_EQ(HandOverToRunningTimer(second, {K::Show}, L"TimerUnderTest", 1000), THandOverResult::Refused);
  EXPECT_FALSE(stranger.received.has_value());
}

// The user this process runs as.
std::wstring SidText(PSID sid) {
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return L"";
  const UniqueLocalMemory owned(text);
  return text;
}

std::wstring UserSid() {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) return L"";
  const UniqueKernelHandle token(opened);
  alignas(TOKEN_USER) char buffer[256];
  DWORD size = 0;
  if (!GetTokenInformation(token.get(), TokenUser, buffer, sizeof(buffer), &size)) return L"";
  return SidText(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid);
}

// The access list's one entry: allowed, for that user alone, nothing inherited.
void ExpectTheUserAlone(PSECURITY_DESCRIPTOR descriptor) {
  BOOL present = FALSE, defaulted = FALSE;
  PACL dacl = nullptr;
  ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted));
  ASSERT_TRUE(present && dacl);
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
  EXPECT_TRUE(control & SE_DACL_PROTECTED);
  ASSERT_EQ(dacl->AceCount, 1);
  ACCESS_ALLOWED_ACE* ace = nullptr;
  ASSERT_TRUE(GetAce(dacl, 0, reinterpret_cast<void**>(&ace)));
  EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
  EXPECT_EQ(SidText(&ace->SidStart), UserSid());
}

// Wine keeps no mandatory labels (it reads an object's back without one), so the label is read from
// the very descriptor the claim makes its objects with; the objects' access lists, which Wine keeps,
// show that both were made with it.
TEST(SessionClaim, ItsObjectsAreTheUsersAloneAndClosedToLowerIntegrity) {
  const TClaimObjects objects = ClaimObjects();
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(objects.Security.c_str(), SDDL_REVISION_1,
                                                                   &descriptor, nullptr));
  const UniqueLocalMemory ownedDescriptor(descriptor);
  ExpectTheUserAlone(descriptor);
  BOOL present = FALSE, defaulted = FALSE;
  PACL sacl = nullptr;
  ASSERT_TRUE(GetSecurityDescriptorSacl(descriptor, &present, &sacl, &defaulted));
  ASSERT_TRUE(present && sacl);
  ASSERT_EQ(sacl->AceCount, 1);
  SYSTEM_MANDATORY_LABEL_ACE* label = nullptr;
  ASSERT_TRUE(GetAce(sacl, 0, reinterpret_cast<void**>(&label)));
  EXPECT_EQ(label->Header.AceType, SYSTEM_MANDATORY_LABEL_ACE_TYPE);
  EXPECT_EQ(SidText(&label->SidStart), L"S-1-16-8192");  // medium integrity
  // Below it: the key not read, no key put in, the holder not waited for.
  EXPECT_EQ(label->Mask,
            static_cast<DWORD>(SYSTEM_MANDATORY_LABEL_NO_READ_UP | SYSTEM_MANDATORY_LABEL_NO_WRITE_UP |
                               SYSTEM_MANDATORY_LABEL_NO_EXECUTE_UP));

  Holder running;
  for (const std::wstring& name : {objects.KeyName, objects.HolderName}) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    const UniqueKernelHandle object(name == objects.KeyName
                                        ? OpenFileMappingW(READ_CONTROL, FALSE, name.c_str())
                                        : OpenMutexW(READ_CONTROL, FALSE, name.c_str()));
    ASSERT_TRUE(object);
    PSECURITY_DESCRIPTOR read = nullptr;
    ASSERT_EQ(GetSecurityInfo(object.get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, &read),
              static_cast<DWORD>(ERROR_SUCCESS));
    const UniqueLocalMemory ownedRead(read);
    ExpectTheUserAlone(read);
  }
}

}  // namespace
