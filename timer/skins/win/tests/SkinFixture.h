// A form with a skin surface, a composer and a small store of test pictures.
#pragma once

#include <string>
#include <vector>

#include "framework/win/Application.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

// Frame colours of the test strip, one per state; the corners of every frame are magenta.
inline const TColor kFrameColors[5] = {RGBColor(10, 0, 0), RGBColor(20, 0, 0), RGBColor(30, 0, 0),
                                       RGBColor(40, 0, 0), RGBColor(50, 0, 0)};

inline TBitmap StripPicture() {
  const int frameWidth = 6, height = 4;
  std::vector<TColor> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 5 * frameWidth; ++x) {
      const int fx = x % frameWidth;
      const bool corner = (fx == 0 || fx == frameWidth - 1) && (y == 0 || y == height - 1);
      pixels.push_back(corner ? clFuchsia : kFrameColors[x / frameWidth]);
    }
  return TBitmap::FromColors(5 * frameWidth, height, pixels);
}

// 40 x 20: white with a black block at x 10..29, y 5..14.
inline TBitmap BackgroundPicture() {
  std::vector<TColor> pixels;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) pixels.push_back(x >= 10 && x < 30 && y >= 5 && y < 15 ? clBlack : clWhite);
  return TBitmap::FromColors(40, 20, pixels);
}

class SkinFixture {
 public:
  SkinFixture() {
    AddPicture("Skin.bmp", BackgroundPicture());
    AddPicture("Up.bmp", StripPicture());
    form = new TForm(nullptr);
    form->SetBounds(200, 200, 100, 100);
    skin = new TVsSkin(form);
    skin->Name = "Skin";
    skin->SetParent(form);
    skin->SetGraphicName("Skin.bmp");
    skin->FormDrag = false;
    skin->SetComposer(&composer);
  }
  ~SkinFixture() {
    skin->SetComposer(nullptr);
    delete form;
  }

  void AddPicture(const std::string& name, TBitmap picture) {
    TVsGraphic graphic;
    graphic.Name = name;
    graphic.Bitmap = std::move(picture);
    composer.Graphics().Add(graphic);
  }

  TVsButton* AddButton(const std::string& name, int x, int y) {
    auto* button = new TVsButton(form);
    button->Name = name;
    button->SetParent(skin);
    button->SetBounds(x, y, 6, 4);
    button->SetGraphicName("Up.bmp");
    button->SetMaskColor(clFuchsia);
    return button;
  }

  TVsLabel* AddLabel(const std::string& name, int x, int y, const std::string& caption) {
    auto* label = new TVsLabel(form);
    label->Name = name;
    label->SetParent(skin);
    label->SetBounds(x, y, 20, 10);
    label->SetCaption(caption);
    return label;
  }

  // The colour painted at a point of the surface.
  uint32_t PixelAt(int x, int y) {
    TDib dib;
    skin->PaintArea(dib, RECT{x, y, x + 1, y + 1});
    return dib.At(0, 0) & 0xFFFFFF;
  }

  void Mouse(UINT msg, WPARAM keys, int x, int y) {
    (void)SendMessageW(skin->Handle(), msg, keys, MAKELPARAM(x, y));
  }

  TApplication app;
  TVsComposer composer;
  TForm* form = nullptr;
  TVsSkin* skin = nullptr;
};

// The rectangles of the window's region, in window coordinates; empty for no region.
inline std::vector<RECT> WindowRegion(HWND window) {
  UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  if (GetWindowRgn(window, region.get()) == ERROR) return {};
  std::vector<uint8_t> data(GetRegionData(region.get(), 0, nullptr));
  GetRegionData(region.get(), static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
  const auto* header = reinterpret_cast<const RGNDATAHEADER*>(data.data());
  const auto* rects = reinterpret_cast<const RECT*>(data.data() + header->dwSize);
  return std::vector<RECT>(rects, rects + header->nCount);
}

// The colour of a TColor as the surface paints it.
inline uint32_t Painted(TColor c) { return ColorToPixel(c); }
