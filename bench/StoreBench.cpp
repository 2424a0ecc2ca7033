// Throughput of reading and writing a large graphics store, against a plain memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "framework/base/Bitmap.h"
#include "framework/base/Stream.h"
#include "timer/skins/VsGraphics.h"

namespace {

// A 1-bit picture as a BMP file image, striped so that it is not all one colour.
TBitmap Monochrome(int width, int height) {
  const uint32_t rowSize = (width + 31) / 32 * 4, pixelBytes = rowSize * height;
  TMemoryStream s;
  s.WriteBuffer("BM", 2);
  s.WriteUInt32(62 + pixelBytes);
  s.WriteUInt32(0);
  s.WriteUInt32(62);
  s.WriteUInt32(40);
  s.WriteInt32(width);
  s.WriteInt32(height);
  s.WriteBuffer("\x01\x00\x01\x00", 4);
  s.WriteUInt32(0);
  s.WriteUInt32(pixelBytes);
  for (int i = 0; i < 4; ++i) s.WriteUInt32(0);
  s.WriteUInt32(0x000000);
  s.WriteUInt32(0xFFFFFF);
  for (uint32_t i = 0; i < pixelBytes; ++i) s.WriteByte(static_cast<uint8_t>(i * 37));
  TBitmap bitmap;
  bitmap.LoadFromFileImage(s.Bytes().data(), s.Bytes().size());
  return bitmap;
}

TBitmap Colour(int width, int height, int seed) {
  std::vector<TColor> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<TColor>((i * 2654435761u + seed) & 0xFFFFFF);
  return TBitmap::FromColors(width, height, pixels);
}

// As large as a skin's store may be (all the pixels of its budget), about 1.6 MiB: eight 256 x 256
// colour pictures and four 512 x 256 monochrome ones.
const std::vector<uint8_t>& LargeStoreBytes() {
  static const std::vector<uint8_t> bytes = [] {
    TVsGraphics store;
    for (int i = 0; i < 8; ++i)
      store.Add(TVsGraphic("Colour" + std::to_string(i) + ".bmp", Colour(256, 256, i)));
    for (int i = 0; i < 4; ++i)
      store.Add(TVsGraphic("Mono" + std::to_string(i) + ".bmp", Monochrome(512, 256)));
    TMemoryStream stream;
    store.SaveToStream(stream);
    return stream.Bytes();
  }();
  return bytes;
}

void Parse(benchmark::State& state) {
  const auto& bytes = LargeStoreBytes();
  for (auto _ : state) {
    TVsGraphics store;
    TBorrowedStream stream(bytes.data(), bytes.size());
    store.LoadFromStream(stream);
    benchmark::DoNotOptimize(store.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void Save(benchmark::State& state) {
  const auto& bytes = LargeStoreBytes();
  TVsGraphics store;
  TBorrowedStream source(bytes.data(), bytes.size());
  store.LoadFromStream(source);
  // Into a stream already of the right size: the store's cost, not the memory stream's growth.
  TMemoryStream stream(std::vector<uint8_t>(bytes.size()));
  for (auto _ : state) {
    stream.Seek(0);
    store.SaveToStream(stream);
    benchmark::DoNotOptimize(stream.Bytes().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void Memcpy(benchmark::State& state) {
  const auto& bytes = LargeStoreBytes();
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond);

// Prints the usual table and keeps each benchmark's CPU time per iteration for the ratios (the
// machine may be busy with other work; wall time would charge that to whichever ran then).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double memcpyTime = reporter.times["Memcpy"];
  if (memcpyTime > 0) {
    std::printf(
        "store of %.1f MiB, CPU time: parse/memcpy %.2f, save/memcpy %.2f (goal: parse within 4x of "
        "memcpy)\n",
        LargeStoreBytes().size() / 1048576.0, reporter.times["Parse"] / memcpyTime,
        reporter.times["Save"] / memcpyTime);
  }
  benchmark::Shutdown();
  return 0;
}
