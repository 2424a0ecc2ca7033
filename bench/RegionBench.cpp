// Benchmark: a window region from a masked picture, built in one step from its packed runs (the skin
// surface's way) against the classic union of one rectangle per run; prints both times and their ratio.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"
#include "framework/base/Bitmap.h"
#include "framework/win/Handles.h"
#include "timer/skins/VsMask.h"
#include "timer/skins/win/VsSkin.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr TColor kMask = clFuchsia;
constexpr TColor kInk = RGBColor(40, 90, 160);

// A way that takes seconds (the union over a million runs) is repeated only while the repeats stay
// within this budget; every way runs at least once.
constexpr double kRepeatBudgetMs = 20000;
constexpr int kOneStepRepeats = 15;
constexpr int kUnionRepeats = 5;

template <typename ColorAt>
TBitmap Picture(int height, ColorAt colorAt) {
  std::vector<TColor> pixels;
  pixels.reserve(static_cast<size_t>(kWidth) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(colorAt(x, y));
  return TBitmap::FromColors(kWidth, height, pixels);
}

// Every other pixel of every row is the mask colour: 960 runs a row, the most a row can have.
TBitmap HardMask() {
  return Picture(kHeight, [](int x, int) { return x % 2 == 0 ? kMask : kInk; });
}

// The hard mask with every other row shifted by a pixel, so that no row repeats the one above and
// nothing merges. Under Wine both ways then grow much faster than the rows (several times the time
// for each doubling of the rows), so only its first rows are measured.
constexpr int kCheckerboardRows = 32;
TBitmap Checkerboard() {
  return Picture(kCheckerboardRows, [](int x, int y) { return (x + y) % 2 == 0 ? kMask : kInk; });
}

bool InsideRoundedRect(int x, int y, int left, int top, int right, int bottom, int radius) {
  if (x < left || x >= right || y < top || y >= bottom) return false;
  const int cx = std::clamp(x, left + radius, right - 1 - radius);
  const int cy = std::clamp(y, top + radius, bottom - 1 - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

bool InsideCircle(int x, int y, int cx, int cy, int radius) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// A skin-like shape: a rounded opaque body inside a transparent border, with a few transparent
// cut-outs (round dials, a slot, a notch in the top edge).
TBitmap TypicalMask() {
  return Picture(kHeight, [](int x, int y) {
    const bool body = InsideRoundedRect(x, y, 24, 24, kWidth - 24, kHeight - 24, 96);
    const bool hole = InsideCircle(x, y, 420, 540, 180) || InsideCircle(x, y, 1500, 540, 180) ||
                      InsideCircle(x, y, 960, 300, 60) || InsideRoundedRect(x, y, 760, 760, 1160, 820, 30) ||
                      InsideRoundedRect(x, y, 880, 0, 1040, 80, 20);
    return body && !hole ? kInk : kMask;
  });
}

// The skin surface's way: packed runs, one call.
UniqueRegion RegionInOneStep(const TBitmap& picture) {
  TRgnData data;
  data.Assign(ScanMaskRuns(picture, kMask));
  if (data.Size() == 0) return UniqueRegion(CreateRectRgn(0, 0, 0, 0));
  return CreateRegion(data);
}

// The classic way: every run of every row united into the region built so far.
UniqueRegion RegionByUnion(const TBitmap& picture, size_t& runs) {
  const uint32_t mask = (uint32_t{RedOf(kMask)} << 16) | (uint32_t{GreenOf(kMask)} << 8) | BlueOf(kMask);
  const std::vector<uint32_t>& pixels = picture.Pixels();
  const int width = picture.Width();
  UniqueRegion region;
  runs = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width;) {
      while (x < width && row[x] == mask) ++x;
      if (x == width) break;
      const int start = x;
      while (x < width && row[x] != mask) ++x;
      UniqueRegion run(CreateRectRgn(start, y, x, y + 1));
      ++runs;
      if (!region)
        region = std::move(run);
      else
        CombineRgn(region.get(), region.get(), run.get(), RGN_OR);
    }
  }
  if (!region) region.reset(CreateRectRgn(0, 0, 0, 0));
  return region;
}

struct Timing {
  double bestMs = 0;
  int repeats = 0;
  UniqueRegion region;  // from the last repeat, to compare the two ways
};

template <typename Build>
Timing Measure(int maxRepeats, Build build) {
  Timing timing;
  double spent = 0;
  while (timing.repeats < maxRepeats && (timing.repeats == 0 || spent < kRepeatBudgetMs)) {
    const double start = NowMs();
    timing.region = build();
    const double elapsed = NowMs() - start;
    timing.bestMs = timing.repeats == 0 ? elapsed : std::min(timing.bestMs, elapsed);
    spent += elapsed;
    ++timing.repeats;
  }
  return timing;
}

struct Outcome {
  double ratio = 0;
  bool equal = false;
};

Outcome Compare(const char* name, const TBitmap& picture) {
  (void)picture.Pixels();  // decoded once here, so neither way pays for it
  size_t runs = 0;
  const Timing oneStep = Measure(kOneStepRepeats, [&] { return RegionInOneStep(picture); });
  const Timing byUnion = Measure(kUnionRepeats, [&] { return RegionByUnion(picture, runs); });
  const size_t rectangles = ScanMaskRuns(picture, kMask).size();
  const Outcome outcome{byUnion.bestMs / oneStep.bestMs,
                        EqualRgn(oneStep.region.get(), byUnion.region.get()) != 0};
  std::printf("%-13s %dx%d: %zu runs, %zu rectangles after merging rows\n", name, picture.Width(),
              picture.Height(), runs, rectangles);
  std::printf("  one step %10.3f ms (best of %d)\n", oneStep.bestMs, oneStep.repeats);
  std::printf("  union    %10.3f ms (best of %d)\n", byUnion.bestMs, byUnion.repeats);
  std::printf("  union / one step = %.1fx; regions %s\n", outcome.ratio, outcome.equal ? "equal" : "DIFFER");
  std::fflush(stdout);
  return outcome;
}

}  // namespace

int main() {
  const Outcome hard = Compare("hard mask", HardMask());
  const Outcome typical = Compare("typical mask", TypicalMask());
  std::printf("checkerboard: measured on its first %d of %d rows only\n", kCheckerboardRows, kHeight);
  const Outcome checkerboard = Compare("checkerboard", Checkerboard());
  const bool equal = hard.equal && typical.equal && checkerboard.equal;
  std::printf(
      "summary: one step faster than the union %.1fx on the hard mask (goal 20x), %.1fx on the typical mask, "
      "%.1fx on the first %d rows of the checkerboard; regions %s\n",
      hard.ratio, typical.ratio, checkerboard.ratio, kCheckerboardRows, equal ? "equal" : "DIFFER");
  return equal ? 0 : 1;
}
