// One timer per user session: the first claim holds the key, a later one reads it, and a hand-over
// reaches a window only with that key; a window that does not know it refuses, and no window at all
// is told apart from a refusal.
#include <gtest/gtest.h>

#include <optional>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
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

TEST(SessionClaim, TheFirstHoldsTheKeyAndALaterStartReadsIt) {
  TSessionClaim first;
  ASSERT_TRUE(first.Holds());
  EXPECT_EQ(first.Key().size(), 32u);
  TSessionClaim second;
  EXPECT_FALSE(second.Holds());
  EXPECT_EQ(second.Key(), first.Key());
}

TEST(SessionClaim, AStartThatTakesOverGetsAFreshKeyEveryStartThenReads) {
  TSessionClaim first;
  const std::string before = first.Key();
  TSessionClaim second;
  ASSERT_TRUE(second.TakeOver());
  EXPECT_TRUE(second.Holds());
  EXPECT_NE(second.Key(), before);
  EXPECT_EQ(TSessionClaim().Key(), second.Key());
}

TEST(SessionClaim, AHandOverReachesTheWindowThatKnowsTheKey) {
  TApplication app;
  TSessionClaim running;
  Receiver window(L"TimerUnderTest", running.Key());
  TSessionClaim second;
  for (const TRequest& request :
       {TRequest{K::Countdown, 1, 30}, TRequest{K::Alarm, 7, 5}, TRequest{K::Stop}}) {
    window.received.reset();
    EXPECT_EQ(HandOverToRunningTimer(second, request, L"TimerUnderTest", 1000), THandOverResult::Accepted);
    EXPECT_EQ(window.received, request);
  }
}

TEST(SessionClaim, AWindowWithAnotherKeyRefusesAndNoWindowIsNoTimer) {
  TApplication app;
  TSessionClaim running;
  Receiver stranger(L"TimerUnderTest", "ffeeddccbbaa99887766554433221100");
  TSessionClaim second;
  EXPECT_EQ(HandOverToRunningTimer(second, {K::Show}, L"TimerUnderTest", 1000), THandOverResult::Refused);
  EXPECT_FALSE(stranger.received.has_value());
  EXPECT_EQ(HandOverToRunningTimer(second, {K::Show}, L"NoSuchTimer", 300), THandOverResult::NoTimer);
}

}  // namespace
