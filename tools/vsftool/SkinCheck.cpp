// The skin check runs the timer's own steps (extraction rule, description reader, load decision, mask
// scan) on a scratch copy of the archive, starting from the store the timer starts with.
#include "SkinCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "CodePageReport.h"
#include "VsfTool.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf8Path.h"
#include "framework/base/ZipFiles.h"
#include "timer/forms/MainWindowSkin.h"
#include "timer/settings/Settings.h"
#include "timer/skins/SkinCodePage.h"
#include "timer/skins/SkinLoadOutcome.h"
#include "timer/skins/VsMask.h"
#include "timer/skins/VsSections.h"
#include "timer/skins/VsSkinReader.h"
#include "timer/skins/VsSysUtils.h"

#ifdef _WIN32
#include "framework/win/AnsiText.h"
#endif

// The start-up store's bytes are defined elsewhere; the size comes separately because the array's
// length isn't known from this declaration.
extern const unsigned char kDefaultStoreBytes[];
extern const unsigned long kDefaultStoreBytesSize;

namespace {

// Text and names not marked UTF-8 are in the skin author's code page: the description's, or the
// system's ANSI one; the timer reads them so. Off Windows there are no code pages to convert from, and
// they are taken as they are.
#ifdef _WIN32
const TSystemCodePages kCodePages{.Has = SystemHasCodePage, .ToUtf8 = CodePageToUtf8};
bool (*const kSystemHasCodePage)(unsigned) = SystemHasCodePage;
#else
const TSystemCodePages kCodePages{.Has = [](unsigned) { return false; },
                                  .ToUtf8 = [](unsigned, const std::string& text) { return text; }};
// Null, not a function that answers false: ReportCodePage takes null as "no system to ask" and
// words its lines accordingly.
bool (*const kSystemHasCodePage)(unsigned) = nullptr;
#endif

// Has the shape of a converter, so it is handed as it is to the archive and picture store
// functions.
std::string FromAnsi(const std::string& text) { return kCodePages.ToUtf8(kSystemAnsiCodePage, text); }

// The bytes stay unconverted, since the code page to convert them from is declared inside them.
// Callers make sure first that the archive held a description.
std::string DescriptionBytes(const std::string& folder) {
  const std::vector<uint8_t> bytes = ReadFileBytes(folder + "/" + kSkinDescriptionName);
  return std::string(bytes.begin(), bytes.end());
}

// Folds A to Z only, whatever the locale. Bytes of longer UTF-8 sequences are left alone, so names
// that differ in the case of a non-ASCII letter stay different.
std::string FoldAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Takes either separator, whichever comes last: "skins\old/blue.zip" gives "blue.zip".
std::string BareName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Joined(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A fresh folder of its own under the system's temporary folder, removed with everything in it.
class TScratchFolder {
 public:
  TScratchFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory returns false for a folder already there, so the next number is tried and a
    // folder left by another run is never shared. Other failures throw, which also ends the loop.
    for (int i = 0;; ++i) {
      path_ = base / ("vsftool-check-" + std::to_string(i));
      if (std::filesystem::create_directory(path_)) break;
    }
    // The path's UTF-8 comes as char8_t; the bytes are copied one by one into the plain string the
    // other functions take.
    const std::u8string utf8 = path_.generic_u8string();
    name_.assign(utf8.begin(), utf8.end());
  }
  ~TScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // The folder with "/" separators, which Windows takes too.
  const std::string& Path() const { return name_; }

 private:
  std::filesystem::path path_;
  std::string name_;
};

// The archive as the timer's extraction leaves it in its folder.
struct TUnpacked {
  std::exception_ptr Failure;         // what extracting raised
  std::vector<std::string> Files;     // names written, in archive order, each once
  std::vector<std::string> Refused;   // entries whose names refuse the archive
  std::vector<std::string> Repeated;  // names a later entry writes again: the timer asks first
};

// Extracts once for both settings. A failure is kept, not thrown, so the report can still tell
// what was found before it, and RunSetting can raise it at the proper step.
TUnpacked Unpack(const std::string& archivePath, const std::string& folder) {
  TUnpacked unpacked;
  try {
    TZipArchive archive = TZipArchive::OpenFile(archivePath);
    // Collected before the files to write are asked for, so the refused names survive if that call
    // throws.
    for (const TZipEntry* entry : RefusedZipEntries(archive, FromAnsi))
      unpacked.Refused.push_back(PrintableName(entry->Name()));
    std::set<std::string> seen;
    for (const TZipFile& file : ZipFilesToWrite(archive, FromAnsi)) {
      const std::string& name = file.Name;
      // Names are compared without ASCII case: after "Main.bmp", an entry "main.BMP" counts as
      // repeated. It is written all the same, as if the user had agreed to the replacement.
      if (seen.insert(FoldAscii(name)).second)
        unpacked.Files.push_back(name);
      else
        unpacked.Repeated.push_back(name);
      WriteFileBytes(folder + "/" + name, archive.Read(*file.Entry));
    }
  } catch (...) {
    unpacked.Failure = std::current_exception();
  }
  return unpacked;
}

// Compares without ASCII case, as Unpack does when it looks for repeated names.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& present) { return FoldAscii(present) == FoldAscii(name); });
}

void LoadStartUpStore(TVsGraphics& store) {
  TMemoryStream stream(std::vector<uint8_t>(kDefaultStoreBytes, kDefaultStoreBytes + kDefaultStoreBytesSize));
  store.LoadFromStream(stream);
}

// The store holds its names in the ANSI code page; they are converted here so that they compare
// with the archive's names, which went through the same conversion.
std::vector<std::string> StoreNames(const TVsGraphics& store) {
  std::vector<std::string> names;
  for (int i = 0; i < store.Count(); ++i) names.push_back(FromAnsi(store.Items(i).Name));
  return names;
}

// The main window's surface and skin controls read their sections; only the surface's mask colour
// matters afterwards, for the window's shape.
void ReadMainWindowSections(const TVsIni& ini, TColor& maskColor) {
  // The colour goes straight into the caller's variable, which keeps its earlier value if the
  // setter isn't called.
  ReadSurfaceSection(ini, kMainSurfaceName,
                     {.SetMaskColor = [&maskColor](TColor color) { maskColor = color; }});
  for (const TSkinControlEntry& control : kMainSkinControls) {
    // The empty receivers drop the values; the sections are read for the errors that reading them
    // may raise.
    if (control.Kind == TSkinControlKind::Button)
      ReadButtonSection(ini, control.Name, {});
    else
      ReadLabelSection(ini, control.Name, {});
  }
}

// One setting of the description option: what the load ends in, and the window it leaves.
struct TSettingCheck {
  TSkinLoadOutcome Outcome;
  std::string ErrorBox;  // a failure the loader has no warning for
  TVsGraphics Store;
  TColor MaskColor = clNone;  // the main window's at start-up
};

// Plays one setting through RunSkinLoad, with each step given as a callback. The check ends with
// either an outcome or an error text, plus the store and mask colour as the steps left them.
void RunSetting(TSettingCheck& check, bool readsDescription, const TUnpacked& unpacked,
                const std::string& folder) {
  // Loaded before the steps, since a load that fails or replaces only some pictures leaves the
  // rest of the start-up store in place.
  LoadStartUpStore(check.Store);
  try {
    check.Outcome = RunSkinLoad({
        .Extract =
            [&] {
              // The files are already in the folder; only the failure is replayed, so that
              // RunSkinLoad meets it where the timer's own extraction would raise it.
              if (unpacked.Failure) std::rethrow_exception(unpacked.Failure);
            },
        .ReadsDescription = [readsDescription] { return readsDescription; },
        .ReadDescription =
            [&] {
              ReadSkinDescription(
                  folder + "/" + kSkinDescriptionName,
                  {.Signature = kMainSurfaceSignature,
                   .ReadSections =
                       [&check](const TVsIni& ini) { ReadMainWindowSections(ini, check.MaskColor); },
                   .Store = &check.Store},
                  kCodePages);
            },
        .LoadPictures = [&] { check.Store.LoadFromFolder(folder + "/", FromAnsi); },
    });
  } catch (const std::exception& error) {
    // Reached by what RunSkinLoad lets through instead of turning it into a warning. Later code
    // takes a non-empty text here as a failed load, whatever Outcome says.
    check.ErrorBox = error.what();
  }
}

// Cuts the scratch folder out of messages, so "/tmp/vsftool-check-0/a.bmp" reads "a.bmp". The
// search resumes where it erased, as the text after the prefix has moved there.
std::string WithoutFolder(std::string text, const std::string& folder) {
  const std::string prefix = folder + "/";
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
    text.erase(at, prefix.size());
  return text;
}

// Why: a description key names its line; any other failure speaks for itself.
std::string Cause(const std::exception_ptr& cause, const std::string& folder) {
  try {
    // Rethrowing is how the stored exception's type is found out. The cause must not be null;
    // Report asks for it only when there is a warning.
    std::rethrow_exception(cause);
  } catch (const EVsKeyError& error) {
    // The error names only the section and key used here, so the description is read again for the
    // line number and the value as written.
    const TVsIni ini(TIniText{DescriptionText(DescriptionBytes(folder), kCodePages)});
    return std::string(kSkinDescriptionName) + " line " +
           std::to_string(ini.LineOf(error.Section, error.Key)) + ", [" + error.Section + "] " + error.Key +
           "=" + ini.ReadString(error.Section, error.Key, "") + ": " + error.what();
  } catch (const std::exception& error) {
    return WithoutFolder(error.what(), folder);
  }
}

std::string WindowOf(const TSettingCheck& check) {
  const int index = check.Store.IndexOf(kMainSurfacePicture);
  // The index is tested first, because Items may be asked only for a picture that exists. A
  // picture that is there but empty counts as none.
  if (index < 0 || check.Store.Items(index).Bitmap.Empty())
    return std::string("no picture ") + kMainSurfacePicture + ": the window keeps its size, without a region";
  const TBitmap& picture = check.Store.Items(index).Bitmap;
  std::string text =
      "window " + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) + ", ";
  // Without a cutting mask colour there is nothing to scan. Otherwise the number reported is that
  // of the runs the timer's own scan yields, which shows how complex the window's region is.
  if (!CutsWindow(check.MaskColor)) return text + "no region (a plain rectangle)";
  return text + std::to_string(ScanMaskRuns(picture, check.MaskColor).size()) + " region rectangles";
}

// The files a setting reads from the archive, and the pictures it names that the archive lacks.
struct TNeeds {
  std::vector<std::string> Used, Missing;
  // Puts each name in exactly one of the two lists, with its spelling as asked for, not as the
  // archive has it.
  void Need(const std::string& name, const std::vector<std::string>& files) {
    (Contains(files, name) ? Used : Missing).push_back(name);
  }
};

// The names wanted are those of the start-up store. It is loaded afresh, because the checked store
// may have been changed by its load.
TNeeds NeedsWithoutDescription(const std::vector<std::string>& files) {
  TNeeds needs;
  TVsGraphics startUp;
  LoadStartUpStore(startUp);
  for (const std::string& name : StoreNames(startUp)) needs.Need(name, files);
  return needs;
}

// Works from the description inwards and stops where the next step would have nothing to go on: no
// description, separate pictures instead of a graphics file, or a failed load.
TNeeds NeedsWithDescription(const TSettingCheck& check, const std::vector<std::string>& files,
                            const std::string& folder, std::vector<std::string>& unshown) {
  TNeeds needs;
  needs.Need(kSkinDescriptionName, files);
  if (!needs.Missing.empty()) return needs;
  const TVsIni ini(TIniText{DescriptionText(DescriptionBytes(folder), kCodePages)});
  // Mode 0 means separate picture files, so the needs are those of the other setting plus the
  // description. A missing key counts as 1, the graphics file.
  if (ini.ReadInteger("Defaults", "Mode", 1) == 0) {
    const TNeeds pictures = NeedsWithoutDescription(files);
    needs.Used.insert(needs.Used.end(), pictures.Used.begin(), pictures.Used.end());
    needs.Missing = pictures.Missing;
    return needs;
  }
  const std::string graphicsFile = DescribedGraphicsFile(kSkinDescriptionName);
  needs.Need(graphicsFile, files);
  // After a failed load the store may still hold start-up pictures, so comparing it with the shown
  // names would blame or credit the wrong file.
  if (check.Outcome.Warning != TSkinWarning::None || !check.ErrorBox.empty()) return needs;
  std::vector<std::string> shown = {kMainSurfacePicture};
  for (const TSkinControlEntry& control : kMainSkinControls)
    if (*control.GraphicName) shown.push_back(control.GraphicName);
  // These names carry the graphics file's name in front, since the picture is missing inside that
  // file and not from the archive itself.
  for (const std::string& name : shown)
    if (check.Store.IndexOf(name) < 0) needs.Missing.push_back(graphicsFile + ": " + name);
  for (const std::string& name : StoreNames(check.Store))
    if (!Contains(shown, name)) unshown.push_back(name);
  return needs;
}

void Report(std::ostream& out, bool readsDescription, const TSettingCheck& check, const TNeeds& needs,
            const std::vector<std::string>& unshown, const std::string& archiveName,
            const std::string& folder) {
  out << Setting::ReadSkinIni.Key << "=" << (readsDescription ? 1 : 0) << " (\"Читать Skin.ini\" "
      << (readsDescription ? "ticked" : "not ticked") << "): ";
  // The error text is tested first: when RunSkinLoad threw, Outcome was never assigned and still
  // has its initial value.
  if (!check.ErrorBox.empty()) {
    out << "the timer's error box: " << WithoutFolder(check.ErrorBox, folder) << "\n";
  } else if (check.Outcome.Warning == TSkinWarning::None) {
    out << "loads\n  " << WindowOf(check) << "\n";
  } else {
    out << (check.Outcome.Warning == TSkinWarning::M1 ? "message M1" : "message M2") << "\n  \""
        << SkinWarningText(check.Outcome.Warning, archiveName)
        << "\"\n  because: " << Cause(check.Outcome.Cause, folder) << "\n";
  }
  if (!needs.Missing.empty()) out << "  pictures named but missing: " << Joined(needs.Missing) << "\n";
  if (!unshown.empty())
    out << "  pictures in the graphics file that nothing shows: " << Joined(unshown) << "\n";
}

}  // namespace

// Unpacks once, then tries the load with and without the description and reports both. Returns 0
// only when the load with the description succeeds; the other setting, missing pictures and unused
// files don't change the result.
int CheckSkinArchive(const std::string& archivePath, std::ostream& out) {
  // Declared first so that it is destroyed last: the folder has to outlive every step that reads
  // from it, and the reference below points into it.
  const TScratchFolder scratch;
  const std::string& folder = scratch.Path();
  const TUnpacked unpacked = Unpack(archivePath, folder);
  // The settings window stores the archive's bare name, and the messages show it so.
  const std::string archiveName = BareName(archivePath);

  out << archiveName;
  if (!unpacked.Failure) out << ": " << unpacked.Files.size() << " files";
  out << "\n";
  if (!unpacked.Refused.empty()) out << "entries refused: " << Joined(unpacked.Refused) << "\n";
  for (const std::string& name : unpacked.Repeated)
    out << "two entries are named " << name << ": the timer asks \"Replace existing file " << name << "?\"\n";
  // The name must be among the unpacked files before the description's bytes are read. This part
  // holds for both settings, so it is reported once, ahead of them.
  if (Contains(unpacked.Files, kSkinDescriptionName))
    ReportCodePage(DescriptionBytes(folder), kSystemHasCodePage, out);

  bool loadsWithDescription = false;
  // Gathers the files of both settings in folded form. A graphics file read only with the
  // description and a picture read only without it both count as used.
  std::set<std::string> used;
  for (const bool readsDescription : {true, false}) {
    // Made anew for each setting, so the second doesn't start from the first one's pictures or
    // mask colour.
    TSettingCheck check;
    RunSetting(check, readsDescription, unpacked, folder);
    std::vector<std::string> unshown;
    TNeeds needs;
    // After a failed extraction the file list may be cut short, and needs worked out from it would
    // name pictures as missing that the archive does hold.
    if (!unpacked.Failure)
      needs = readsDescription ? NeedsWithDescription(check, unpacked.Files, folder, unshown)
                               : NeedsWithoutDescription(unpacked.Files);
    Report(out, readsDescription, check, needs, unshown, archiveName, folder);
    for (const std::string& name : needs.Used) used.insert(FoldAscii(name));
    if (readsDescription)
      loadsWithDescription = check.ErrorBox.empty() && check.Outcome.Warning == TSkinWarning::None;
  }

  std::vector<std::string> unused;
  for (const std::string& name : unpacked.Files)
    if (!used.count(FoldAscii(name))) unused.push_back(name);
  // Left out after a failure for the same reason: with no needs gathered, every file would count
  // as unused.
  if (!unpacked.Failure) out << "files present but never used: " << Joined(unused) << "\n";
  return loadsWithDescription ? 0 : 1;
}
