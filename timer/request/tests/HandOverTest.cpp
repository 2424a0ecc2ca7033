// The hand-over's wire: what a second start sends reads back as its request, and the running timer
// refuses anything not sent by a start that knew its key, or not a request the command line takes.
#include <gtest/gtest.h>

#include "timer/request/HandOver.h"

namespace {

using K = TRequest::TKind;

// Sends requests through HandOverMessage and ReadHandOver with one fixed key, with no second
// process or window. The first tests pin the key's spelling and the round trip of every kind of
// request; the last goes through a table of messages that must come back as none. The key's bytes
// run from 0x00 to 0xff so that each hexadecimal digit turns up, leading zeros included.
const std::string kKey = HandOverKey(
    {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});

TEST(HandOver, TheKeyIsThirtyTwoHexDigits) { EXPECT_EQ(kKey, "00112233445566778899aabbccddeeff"); }

// The longest message here is 32 for the key, 1 for the blank and 16 for "99h59m hibernate", 49
// bytes in all and within kLongestHandOver. A longer action word would have to keep within that
// limit too.
TEST(HandOver, EachRequestArrivesAsSent) {
  for (const TRequest& request :
       {TRequest{K::Countdown, 99, 59}, TRequest{K::Countdown, 0, 1}, TRequest{K::Alarm, 23, 59},
        TRequest{K::Alarm, 0, 0}, TRequest{K::Stop}, TRequest{K::Show},
        // The longest words there are.
        TRequest{K::Countdown, 99, 59, TRequest::TEnding{.Action = TEndAction::Hibernate}},
        TRequest{K::Alarm, 7, 30, TRequest::TEnding{.Ring = true}}, TRequest{K::Pause}, TRequest{K::Resume},
        TRequest{K::Snooze}, TRequest{K::AddTime, 99, 59}, TRequest{K::Exit}}) {
    const auto read = ReadHandOver(kHandOverTag, HandOverMessage(kKey, request), kKey);
    ASSERT_TRUE(read.has_value()) << HandOverMessage(kKey, request);
    EXPECT_EQ(*read, request);
  }
}

// One message to refuse: bytes is what arrives, key is what the running timer holds, and why is
// printed if the message gets through.
struct Refusal {
  const char* why;
  uint32_t tag;
  std::string bytes;
  std::string key;
};

TEST(HandOver, RefusesWhatAStartOfTheSameUserWouldNotSend) {
  // Well formed and of the right length, so only the comparison with the running timer's key can
  // refuse it.
  const std::string otherKey = "ffeeddccbbaa99887766554433221100";
  // Most rows break one rule and keep the others. The upper-case key is the same on both sides, so
  // only IsKey objects; the 60 blanks would be skipped by the grammar, so only the length of 97
  // does. The "25м" row is a countdown the command line itself takes.
  const Refusal kRefusals[] = {
      {"another tag", kHandOverTag + 1, kKey + " stop", kKey},
      {"another key", kHandOverTag, otherKey + " stop", kKey},
      {"no key", kHandOverTag, "stop", kKey},
      {"a key cut short", kHandOverTag, kKey.substr(0, 31) + " stop", kKey},
      {"the running timer has no key", kHandOverTag, " stop", ""},
      {"upper-case key", kHandOverTag, "00112233445566778899AABBCCDDEEFF stop",
       "00112233445566778899AABBCCDDEEFF"},
      {"no request", kHandOverTag, kKey + " ", kKey},
      {"no blank after the key", kHandOverTag, kKey + "stop", kKey},
      {"a zero inside", kHandOverTag, kKey + " stop" + std::string(1, '\0'), kKey},
      {"a zero before the words", kHandOverTag, kKey + " " + std::string(1, '\0') + "stop", kKey},
      {"a line break", kHandOverTag, kKey + " stop\n", kKey},
      {"not ASCII", kHandOverTag, kKey + " 25м", kKey},
      {"too long", kHandOverTag, kKey + " stop" + std::string(60, ' '), kKey},
      {"a zero countdown", kHandOverTag, kKey + " 0m", kKey},
      {"past the window's hours", kHandOverTag, kKey + " 100h", kKey},
      {"hour 24", kHandOverTag, kKey + " 24:00", kKey},
      {"a stray word", kHandOverTag, kKey + " stop show", kKey},
      {"an unknown word", kHandOverTag, kKey + " format", kKey},
  };
  for (const Refusal& r : kRefusals) EXPECT_FALSE(ReadHandOver(r.tag, r.bytes, r.key).has_value()) << r.why;
}

}  // namespace
