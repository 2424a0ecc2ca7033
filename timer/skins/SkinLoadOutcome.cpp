// The skin loader's decision between loading, M1 and M2, shared with vsftool's check.
#include "SkinLoadOutcome.h"

#include "framework/base/Exceptions.h"
#include "framework/base/PictureBudget.h"
#include "framework/texts/Texts.h"

// Runs the caller's steps in order and turns the expected failures into a warning that carries the
// caught exception; SkinWarningText then words that warning for an archive.
TSkinLoadOutcome RunSkinLoad(const TSkinLoadSteps& steps) {
  try {
    steps.Extract();
    if (steps.ReadsDescription()) {
      // This inner handler sees the description's failures first: an EFOpenError thrown here ends
      // as M1, where without it the outer handler would make it M2.
      try {
        steps.ReadDescription();
      } catch (const std::exception&) {
        return {TSkinWarning::M1, std::current_exception()};
      }
    } else {
      steps.LoadPictures();
    }
  } catch (const EFOpenError&) {
    return {TSkinWarning::M2, std::current_exception()};
  } catch (const EPictureOverBudget&) {
    return {TSkinWarning::M2, std::current_exception()};
  }
  return {};
}

std::string SkinWarningText(TSkinWarning warning, const std::string& archiveName) {
  switch (warning) {
    case TSkinWarning::M1:
      return Text("skin.warning.badDescription", {archiveName});
    case TSkinWarning::M2:
      return Text("skin.warning.notLoaded", {archiveName});
    // A load without a warning falls through to the empty text.
    case TSkinWarning::None:
      break;
  }
  return "";
}
