// Every language the timer speaks names the character set of its script (whether that set's faces hold
// its letters is the windows' test, timer_TextsFitTest); a code it does not know leaves the choice to
// the system.
#include <gtest/gtest.h>

#include "timer/texts/LanguageCharset.h"
#include "timer/texts/Languages.h"

namespace {

TEST(LanguageCharset, EveryListedLanguageNamesItsScriptsSet) {
  for (const char* code : kLanguages) EXPECT_NE(CharsetOfLanguage(code), kDefaultCharset) << code;
  EXPECT_EQ(CharsetOfLanguage("ru"), kRussianCharset);
  EXPECT_EQ(CharsetOfLanguage("ko"), kDefaultCharset);
}

}  // namespace
