// Reading a skin description file: its checks, its sections and the pictures it calls for.
#pragma once

#include <functional>
#include <string>

#include "SkinCodePage.h"
#include "VsGraphics.h"
#include "VsIni.h"

// The description's name inside a skin archive.
inline const char kSkinDescriptionName[] = "Skin.ini";

// What a description configures.
struct TVsDescriptionTarget {
  // What Defaults/Signature must be, exactly.
  std::string Signature;
  // Reads the surface's own section, then every skin control's, in child order.
  std::function<void(const TVsIni&)> ReadSections;
  // Where the pictures go; none: nothing is loaded.
  TVsGraphics* Store = nullptr;
};

// The graphics file a description calls for: its path with the extension replaced by ".vsf".
std::string DescribedGraphicsFile(const std::string& fileName);

// A description's bytes as UTF-8 text, read in the code page CodePageToRead chooses.
std::string DescriptionText(const std::string& bytes, const TSystemCodePages& system);

// Raises "No skin description file found." when the file is missing and "Invalid or unknown file
// signature." before anything is applied; then the sections, then the pictures: Defaults/Mode 0 loads
// every store entry from the description's folder, any other value the graphics file. Key and store
// failures propagate with whatever was applied before them. Returns the description read. Its texts,
// and the store's entry names that Mode 0 opens as files, are read in the description's code page.
TVsIni ReadSkinDescription(const std::string& fileName, const TVsDescriptionTarget& target,
                           const TSystemCodePages& system);
