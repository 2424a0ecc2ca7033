// The generated clock icon as Windows loads and draws it: 16 x 16, 16 colours, transparent round the face.
#include <gtest/gtest.h>
#include <windows.h>

#include "GeneratedFile.h"
#include "framework/win/Handles.h"

namespace {

// One test loads the icon from disk, checks the size of its colour bitmap, then paints it into an
// off-screen 32-bit bitmap and compares single pixels with expected colours. The background fill
// has to come before the icon, because the two corner samples expect that fill to show through. A
// failed load ends the test before anything is drawn.
const int kSize = 16;
const COLORREF kBackground = RGB(0, 128, 128);

TEST(IconTest, LoadsAsASixteenColourClockFace) {
  UniqueIcon icon(static_cast<HICON>(
      LoadImageW(nullptr, GeneratedFile("clock.ico").c_str(), IMAGE_ICON, kSize, kSize, LR_LOADFROMFILE)));
  ASSERT_TRUE(icon);

  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(icon.get(), &info));
  // GetIconInfo creates both bitmaps for the caller, who must delete them; the mask is wrapped for
  // that reason alone.
  UniqueBitmap colour(info.hbmColor);
  UniqueBitmap mask(info.hbmMask);
  BITMAP bitmap = {};
  ASSERT_TRUE(GetObjectW(colour.get(), sizeof(bitmap), &bitmap));
  EXPECT_EQ(bitmap.bmWidth, kSize);
  EXPECT_EQ(bitmap.bmHeight, kSize);

  // Drawn over a plain background, as the tray draws it.
  UniqueDc dc(CreateCompatibleDC(nullptr));
  BITMAPINFO header = {};
  header.bmiHeader.biSize = sizeof(header.bmiHeader);
  header.bmiHeader.biWidth = kSize;
  header.bmiHeader.biHeight = -kSize;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  header.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap canvas(CreateDIBSection(dc.get(), &header, DIB_RGB_COLORS, &bits, nullptr, 0));
  ASSERT_TRUE(canvas);
  // Declared after the DC and the bitmap, so it is destroyed before them: GDI does not delete a
  // bitmap that is still selected into a DC.
  ScopedSelect selected(dc.get(), canvas.get());
  UniqueBrush background(CreateSolidBrush(kBackground));
  RECT all = {0, 0, kSize, kSize};
  (void)FillRect(dc.get(), &all, background.get());
  ASSERT_TRUE(DrawIconEx(dc.get(), 0, 0, icon.get(), kSize, kSize, 0, nullptr, DI_NORMAL));

  struct Row {
    const char* what;
    int x, y;
    COLORREF colour;
  };
  // The background differs from the five colours expected inside the face, so a hole in the
  // drawing cannot pass for part of the clock.
  const Row rows[] = {
      {"corner outside the face", 0, 0, kBackground},
      {"corner outside the face", 15, 15, kBackground},
      {"hub", 7, 7, RGB(255, 0, 0)},
      {"minute hand, to twelve", 7, 4, RGB(0, 0, 0)},
      {"hour hand, to three", 9, 7, RGB(0, 0, 0)},
      {"face", 4, 10, RGB(255, 255, 255)},
      {"lit rim, upper left", 2, 2, RGB(0, 0, 255)},
      {"shaded rim, lower right", 12, 12, RGB(0, 0, 128)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(GetPixel(dc.get(), row.x, row.y), row.colour) << "at " << row.x << ", " << row.y;
  }
}

}  // namespace
