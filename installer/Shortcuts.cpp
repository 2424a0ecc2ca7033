// Shortcuts through IShellLink and IPersistFile.
#include "Shortcuts.h"

#include <windows.h>
// The shell's headers need windows.h first.
#include <shlobj.h>
#include <shobjidl.h>

#include "ShellObjects.h"
#include "framework/base/Utf16.h"

std::string ShortcutFolder(TShortcutPlace place) {
  wchar_t folder[MAX_PATH] = {};
  // Both are the folders common to all users, not those of the account running the installer.
  const int id = place == TShortcutPlace::StartMenu ? CSIDL_COMMON_PROGRAMS : CSIDL_COMMON_DESKTOPDIRECTORY;
  // The call can succeed with an empty path when the folder does not exist, hence the second test.
  if (FAILED(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, folder)) || !folder[0]) return "";
  const std::string path = WideToUtf8(folder);
  return place == TShortcutPlace::StartMenu ? path + "\\" + kStartMenuFolder : path;
}

std::string ShortcutFile(const TShortcut& shortcut) {
  const std::string folder = ShortcutFolder(shortcut.Place);
  // An empty folder is passed on as "", otherwise the link would land at the root of the current
  // drive.
  return folder.empty() ? "" : folder + "\\" + shortcut.Name + ".lnk";
}

bool MakeShortcut(const std::string& linkFile, const std::string& target, const std::string& workingFolder) {
  const TComLibrary* com = ComLibrary();
  if (!com) return false;
  // Declared before the interface pointers, so it is destroyed after them: they must be released
  // before the thread leaves the apartment.
  const TComApartment apartment(*com);
  const UniqueCom<IShellLinkW> link =
      CreateComObject<IShellLinkW>(*com, CLSID_ShellLink, CLSCTX_INPROC_SERVER);
  if (!link) return false;
  const std::wstring wideTarget = Utf8ToWide(target);
  // The icon is the first one in the target, index 0. If any of the three settings fails, nothing
  // is saved.
  if (FAILED(link.get()->SetPath(wideTarget.c_str())) ||
      FAILED(link.get()->SetWorkingDirectory(Utf8ToWide(workingFolder).c_str())) ||
      FAILED(link.get()->SetIconLocation(wideTarget.c_str(), 0)))
    return false;
  const UniqueCom<IPersistFile> file = QueryComInterface<IPersistFile>(link.get());
  // The link exists only in memory until this call writes it; without the file interface the
  // result is false.
  return file && SUCCEEDED(file.get()->Save(Utf8ToWide(linkFile).c_str(), TRUE));
}
