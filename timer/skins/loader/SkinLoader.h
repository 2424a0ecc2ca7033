// TSkinLoader: unpacks the skin archive the settings file chooses beside the program and hands what it
// holds to the window that wears it; the scratch folder goes once the skin is worn.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/win/IniFile.h"
#include "framework/win/ZipExtractor.h"
#include "timer/skins/SkinLoadOutcome.h"

// What dresses the window's controls in an unpacked skin.
struct TSkinWearer {
  // The skin's description, by its path ("Skin.ini" of the folder).
  std::function<void(const std::string& path)> ReadDescription;
  // The pictures of the folder (its path ending in a backslash).
  std::function<void(const std::string& folder)> LoadPictures;
  // The load is over, with its warning already told.
  std::function<void(TSkinWarning warning)> Worn;
};

class TSkinLoader {
 public:
  TSkinLoader(const TIniFile& settings, TSkinWearer wearer);
  // A failed load's folder waits until now.
  ~TSkinLoader();
  TSkinLoader(const TSkinLoader&) = delete;
  TSkinLoader& operator=(const TSkinLoader&) = delete;

  // Loads the skin the settings choose. A failure the loader does not answer with a warning propagates.
  void Load();
  // The extraction of the most recent load (none before the first).
  const TZipExtractor* Extraction() const { return unZip_.get(); }

 private:
  void LoadOnce();

  const TIniFile& settings_;
  TSkinWearer wearer_;
  std::unique_ptr<TZipExtractor> unZip_;
  bool running_ = false;
  bool requested_ = false;
};

// Deletes the files directly in the folder, then the folder itself; failures are ignored.
void DeleteFolder(const std::string& folder);
