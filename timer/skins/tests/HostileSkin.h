// Test helper: a skin archive made to cost memory: every picture the main window names is run-length
// data of 4096 x 4096 pixels that ends at once, beside a description that loads them by name. The
// archive is a few KB; decoded, its pictures would ask for more than a GB.
#pragma once

#include <string>
#include <vector>

#include "framework/base/tests/BmpBuilder.h"
#include "framework/base/tests/ZipBuilder.h"

inline std::string HostilePicture() {
  const BmpBuilder::Bytes file =
      BmpBuilder().Size(4096, 4096).Bits(8).Compression(1).Palette({0, 0xFFFFFF}).Pixels({0, 1}).Build();
  return std::string(file.begin(), file.end());
}

inline std::string HostileSkinArchive() {
  std::vector<zipbuilder::TestEntry> entries = {{"Skin.ini", "[Defaults]\r\nMode=0\r\n"}};
  for (const char* name : {"Down.bmp", "Help.bmp", "Menu.bmp", "Minimize.bmp", "Skin.bmp", "Switch.bmp",
                           "Up.bmp", "M1.bmp", "M2.bmp"})
    entries.push_back({name, HostilePicture()});
  return zipbuilder::ZipText(entries);
}
