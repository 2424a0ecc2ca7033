// Endurance of the timer's windows in one process: long runs of ringing ticks, skin loads and faded
// hides and restores leave the process holding what it held after their first hundred.
#include <chrono>
#include <cstdio>
#include <functional>

#include "MainWindowFixture.h"
#include "ProcessCounts.h"
#include "ScreenUser.h"
#include "framework/base/Stream.h"
#include "framework/base/tests/ZipBuilder.h"
#include "framework/testsupport/TestSupport.h"

namespace {

// The first runs fill what is filled once (caches, pools, the first skin of each kind); from there on
// nothing may grow.
constexpr int kWarmUp = 100;
constexpr size_t kMemorySlack = 1 << 20;

class EnduranceTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    for (const std::string& file : written_) (void)DeleteFileW(Utf8ToWide(file).c_str());
    MainWindowFixture::TearDown();
  }

  // Runs `step` `total` times and compares the process after the first hundred with the process after
  // the last, each counted after `settleMs` of rest; prints the figures.
  void ExpectFlat(const char* what, int total, const std::function<void(int)>& step, int settleMs = 50) {
    const TProcessCounts before = Settled(settleMs);
    const auto started = std::chrono::steady_clock::now();
    int i = 0;
    for (; i < kWarmUp; ++i) step(i);
    const TProcessCounts warm = Settled(settleMs);
    for (; i < total && !HasFailure(); ++i) step(i);
    const TProcessCounts after = Settled(settleMs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s, %d times in %.1f s:\n  before        %s\n  after %-7d %s\n  after %-7d %s\n", what, i,
                seconds, Describe(before).c_str(), kWarmUp, Describe(warm).c_str(), i,
                Describe(after).c_str());
    std::fflush(stdout);
    EXPECT_EQ(i, total);
    EXPECT_EQ(after.GdiObjects, warm.GdiObjects);
    EXPECT_EQ(after.UserObjects, warm.UserObjects);
    EXPECT_EQ(after.KernelHandles, warm.KernelHandles);
    EXPECT_LE(after.PrivateBytes, warm.PrivateBytes + kMemorySlack);
  }

  // The process at rest: the posted notices and paints handled.
  TProcessCounts Settled(int settleMs) {
    Pump(settleMs);
    return CountProcess();
  }

  std::vector<std::string> written_;
};

// Counters that cannot see the objects would call every run flat: each must see one more of its kind.
TEST_F(EnduranceTest, TheCountsSeeOneMoreObjectOfEachKind) {
  const TProcessCounts before = CountProcess();
  UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
  UniqueMenu menu(CreatePopupMenu());
  UniqueKernelHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  std::vector<char> block(2 << 20, 1);
  const TProcessCounts after = CountProcess();
  std::printf("before %s\nafter  %s\n", Describe(before).c_str(), Describe(after).c_str());
  EXPECT_GT(before.GdiObjects, 0);
  EXPECT_EQ(after.GdiObjects, before.GdiObjects + 1);
  EXPECT_EQ(after.UserObjects, before.UserObjects + 1);
  EXPECT_EQ(after.KernelHandles, before.KernelHandles + 1);
  EXPECT_GE(after.PrivateBytes, before.PrivateBytes + block.size());
}

// The alarm rings at every tick: the window restored, the alert sounded. The system's default alert
// rings here, with the start-up finding no sound: with "Sound.wav" restarting, Wine's audio stack keeps
// making threads and buffers of its own, so the process's counts would measure Wine, not the timer.
TEST_F(EnduranceTest, RingingTicks) {
  const std::wstring sound = Utf8ToWide(ProgramFolder() + "\\Sound.wav"), away = sound + L".away";
  Destroy();
  ASSERT_TRUE(MoveFileW(sound.c_str(), away.c_str()));
  Build();
  (void)MoveFileW(away.c_str(), sound.c_str());
  ASSERT_FALSE(program->Sound().Ready());
  program->Timer().SetPowerOffForced(false);  // the user switched the power-off off: the alarm rings
  form->Switch->SetDown(true);
  form->SwitchClick(nullptr);  // 00:00 in timer mode: rings from the first tick on
  // Counted once the last alert has died away: the audio stack's threads come and go with the sound.
  ExpectFlat(
      "ringing ticks", 100'000,
      [this](int) {
        program->SecondTimer().Tick();
        g_fakeMonotonic += 1000;
        app.ProcessMessages();
      },
      3000);
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_EQ(form->HMS->Caption(), "00:00:00");
  EXPECT_TRUE(Shown());
}

// The three shipped skins and one whose description is refused, in turn; the refused one is answered
// as the user answers its warning. A load takes about 0.12 s under Wine: 1,200 of them, not 10,000.
TEST_F(EnduranceTest, SkinLoads) {
  const std::vector<std::string> names = {"Winamp v2.xx.zip", "Classic v2002.08.19.zip", "Mono.zip",
                                          "test refused description.zip"};
  const std::string refused =
      zipbuilder::ZipText({{"Skin.ini", "[Defaults]\r\nSignature=Other skin maker\r\n"}});
  const std::string refusedPath = ProgramFolder() + "\\" + names.back();
  WriteFileBytes(refusedPath, std::vector<uint8_t>(refused.begin(), refused.end()));
  written_.push_back(refusedPath);
  ExpectFlat("skin loads", 1200, [&](int i) {
    const std::string& name = names[i % names.size()];
    WriteSetting(form->SettingsFile, Setting::Skin, name);
    User user;
    program->Skins().Load();
    const size_t warnings = user.Seen().size();
    if (warnings != (&name == &names.back() ? 1u : 0u)) ADD_FAILURE() << name << " showed " << warnings;
    app.ProcessMessages();
  });
  RECT client;
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, form->Skin->CurrentGraphic()->Bitmap.Width());
}

// Faded out and in again, the fast timer ticked by hand until each fade has stopped. Five steps each way
// (a step of 40, as the settings file can set it): a fade of single steps takes half a second under Wine.
TEST_F(EnduranceTest, FadedHideAndRestore) {
  form->SetAlphaBlend(true);
  form->SetFadeTarget(200);
  form->SetFadeSpeed(40);
  const auto fade = [this] {
    for (int ticks = 0; form->AnimTimer->Running() && ticks < 1000; ++ticks) form->AnimTimer->Tick();
  };
  ExpectFlat("faded hides and restores", 10'000, [&](int) {
    form->RestoreMainForm();
    fade();
    if (form->AlphaBlendValue() != 200) ADD_FAILURE() << "restored to " << int{form->AlphaBlendValue()};
    form->HideMainForm();
    fade();
    if (Shown()) ADD_FAILURE() << "still shown";
    app.ProcessMessages();
  });
}

}  // namespace
