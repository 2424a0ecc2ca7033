// What a skin load ends in: loaded, or which of the loader's two warnings, and the warnings' texts.
#pragma once

#include <exception>
#include <functional>
#include <string>

enum class TSkinWarning {
  None,
  // The description was refused or failed.
  M1,
  // The archive, or with the description option off a picture, could not be opened.
  M2,
};

// The steps of one load, in the order the loader runs them.
struct TSkinLoadSteps {
  std::function<void()> Extract;
  // The description option ("Skin.ini" of the settings), read once the archive is unpacked.
  std::function<bool()> ReadsDescription;
  std::function<void()> ReadDescription;
  std::function<void()> LoadPictures;
};

struct TSkinLoadOutcome {
  TSkinWarning Warning = TSkinWarning::None;
  // The failure that earned the warning.
  std::exception_ptr Cause;
};

// Runs the steps. A file that cannot be opened while extracting, or while loading the pictures by
// name, earns M2, and so does a picture over the skin's budget, as a broken skin; any failure of the
// description earns M1. Every other failure propagates: the
// program shows it in its standard error box.
TSkinLoadOutcome RunSkinLoad(const TSkinLoadSteps& steps);

// The warning as the loader shows it, naming the archive as the settings name it.
std::string SkinWarningText(TSkinWarning warning, const std::string& archiveName);
