// Feeds arbitrary bytes to the graphics store reader; whatever it accepted must save and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"
#include "timer/skins/VsGraphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TVsGraphics store;
  TBorrowedStream input(data, size);
  try {
    store.LoadFromStream(input);
  } catch (const Exception&) {
    // The entries read before the fault stay, and they too must survive a round trip.
  }
  TMemoryStream saved;
  store.SaveToStream(saved);
  saved.Seek(0);
  TVsGraphics reloaded;
  reloaded.LoadFromStream(saved);  // an error here is a finding: the store wrote what it cannot read
  if (saved.Position() != saved.Size() || reloaded.Count() != store.Count()) std::abort();
  for (int i = 0; i < store.Count(); ++i) {
    const TVsGraphic &a = store.Items(i), &b = reloaded.Items(i);
    if (a.Name != b.Name || a.Bitmap.Image() != b.Bitmap.Image() || a.Bitmap.Width() != b.Bitmap.Width() ||
        a.Bitmap.Height() != b.Bitmap.Height())
      std::abort();
  }
  return 0;
}
