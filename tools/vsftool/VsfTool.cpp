// vsftool commands over the graphics store.
#include "VsfTool.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "SkinCheck.h"
#include "framework/base/Bitmap.h"
#include "framework/base/Exceptions.h"
#include "framework/base/SafeFileName.h"
#include "timer/skins/VsGraphics.h"

namespace {

// Four commands run over a TVsGraphics store or a skin archive. RunVsfTool matches the command
// word together with its argument count and hands over to List, Pack, Unpack or CheckSkinArchive.
// The handlers report failure by throwing, and RunVsfTool alone turns an exception into a line on
// err and an exit code. Pack and Unpack hold entry names to the same IsPlainFileName rule, and
// names quoted in their messages go through PrintableName.
const char* const kUsage =
    "usage: vsftool list FILE.vsf | vsftool pack OUT.vsf A.bmp [B.bmp ...] | vsftool unpack FILE.vsf DIR | "
    "vsftool check SKIN.zip";

// A failure of the command line itself, reported like any other error.
class EUsage : public Exception {
 public:
  EUsage() : Exception(kUsage) {}
};

// Folds only a to z, whatever the locale, which is enough for names that IsPlainFileName has
// already limited to ASCII.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Cuts after the last separator of either kind, so "in/Up.bmp" and "in\Up.bmp" both give "Up.bmp".
// A path that ends in a separator gives an empty name.
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The char8_t string makes std::filesystem take the bytes as UTF-8; a plain char string would be
// read in the ANSI code page on Windows.
std::filesystem::path FsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

void List(const std::string& file, std::ostream& out) {
  TVsGraphics store;
  store.LoadFromFile(file);
  for (int i = 0; i < store.Count(); ++i) {
    const TVsGraphic& entry = store.Items(i);
    out << i << "  " << PrintableName(entry.Name) << "  ";
    if (entry.Bitmap.Empty())
      out << "empty\n";
    else
      out << entry.Bitmap.Width() << " x " << entry.Bitmap.Height() << "  " << entry.Bitmap.BitCount()
          << " bpp  " << entry.Bitmap.Image().size() << " bytes\n";
  }
}

// The pictures share one budget, as they will in the timer: a graphics file it would refuse is not made.
void Pack(const std::string& outFile, const std::vector<std::string>& pictures) {
  TVsGraphics store;
  TPictureBudget budget;
  for (const std::string& path : pictures) {
    const std::string name = BaseName(path);
    if (!IsPlainFileName(name)) throw Exception("'" + PrintableName(name) + "' is not a plain file name");
    TBitmap bitmap;
    ReadNamedPicture(name, [&] { bitmap.LoadFromFile(path, budget); });
    store.Add(TVsGraphic(name, std::move(bitmap)));
  }
  // Saved only after each picture has loaded, so a bad one leaves no output file.
  store.SaveToFile(outFile);
}

// Every name is checked before the first file is written, so a hostile graphics file
// leaves nothing behind.
void Unpack(const std::string& file, const std::string& folder, std::ostream& out) {
  TVsGraphics store;
  store.LoadFromFile(file);
  std::set<std::string> seen;
  for (int i = 0; i < store.Count(); ++i) {
    const std::string& name = store.Items(i).Name;
    if (!IsPlainFileName(name))
      throw Exception("entry " + std::to_string(i) + ": '" + PrintableName(name) +
                      "' is not a plain file name");
    // "Skin.bmp" and "SKIN.bmp" fold to the same key: on Windows they are one file, and the second
    // would overwrite the first.
    if (!seen.insert(UpperAscii(name)).second)
      throw Exception("entry " + std::to_string(i) + ": '" + PrintableName(name) + "' appears twice");
  }
  std::filesystem::create_directories(FsPath(folder));
  for (int i = 0; i < store.Count(); ++i) {
    const TVsGraphic& entry = store.Items(i);
    if (entry.Bitmap.Empty()) {
      out << entry.Name << ": empty picture, no file written\n";
      continue;
    }
    entry.Bitmap.SaveToFile(folder + "/" + entry.Name);
    out << entry.Name << "\n";
  }
}

}  // namespace

std::string PrintableName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : name) {
    // char may be signed; without this cast a byte such as 0xC0 would be negative and index
    // outside kHex. Here it gives C and 0, shown as \xC0.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7E) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

bool IsPlainFileName(std::string_view name) {
  if (name.size() > 255 || IsUnsafeFileName(name)) return false;
  // Where char is signed, bytes above 0x7F are negative and fail the first comparison; where it is
  // unsigned, they fail the second.
  for (char c : name)
    if (c < 0x20 || c > 0x7E || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
      return false;
  return true;
}

int RunVsfTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "list" && args.size() == 2)
      List(args[1], out);
    else if (command == "pack" && args.size() >= 3)
      Pack(args[1], {args.begin() + 2, args.end()});
    else if (command == "unpack" && args.size() == 3)
      Unpack(args[1], args[2], out);
    else if (command == "check" && args.size() == 2)
      return CheckSkinArchive(args[1], out);
    else
      throw EUsage();
    return 0;
  } catch (const EUsage& error) {
    // A usage error prints without the "vsftool: " prefix and returns 2, which keeps it apart from
    // the 1 of a command that failed.
    err << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    err << "vsftool: " << error.what() << "\n";
    return 1;
  }
}
