// The generated alarm chime as the system's media control interface opens it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "GeneratedFile.h"
#include "framework/win/AnsiText.h"

namespace {

// Sends one command string and returns its answer, failing the test on an error.
std::string Mci(const std::wstring& command) {
  wchar_t answer[128] = {};
  const MCIERROR error = mciSendStringW(command.c_str(), answer, 128, nullptr);
  wchar_t text[256] = {};
  if (error) (void)mciGetErrorStringW(error, text, 256);
  EXPECT_EQ(error, 0u) << WideToUtf8(command) << ": " << WideToUtf8(text);
  return WideToUtf8(answer);
}

TEST(SoundTest, OpensByItsExtensionAsAShortChime) {
  if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no wave-output device (WINE_SOUND=none)";
  // No device type: the system chooses it from the file, as the timer's player does.
  Mci(L"open \"" + GeneratedFile("Sound.wav") + L"\" alias chime wait");
  EXPECT_EQ(Mci(L"capability chime device type"), "waveaudio");
  EXPECT_EQ(Mci(L"status chime samplespersec"), "22050");
  EXPECT_EQ(Mci(L"status chime bitspersample"), "16");
  EXPECT_EQ(Mci(L"status chime channels"), "1");
  // Shorter than the alarm's one-second repeat, so every tick of a ringing alarm starts it anew.
  Mci(L"set chime time format milliseconds");
  const int length = std::stoi(Mci(L"status chime length"));
  EXPECT_GT(length, 300);
  EXPECT_LT(length, 1000);
  Mci(L"close chime wait");
}

}  // namespace
