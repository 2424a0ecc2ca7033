// The open-file dialog of comdlg32, loaded on demand.
#include "OpenFileDialog.h"

#include <commdlg.h>

#include "AnsiText.h"
#include "LibraryFunction.h"

namespace {

using TGetOpenFileName = BOOL(WINAPI*)(OPENFILENAMEW*);

TGetOpenFileName OpenFileFunction() {
  static const TGetOpenFileName function = [] {
    return LibraryFunction<TGetOpenFileName>(LoadLibraryW(L"comdlg32.dll"), "GetOpenFileNameW");
  }();
  return function;
}

// The dialog's filter: pairs of name and patterns, each ended by a null, the list by another.
std::wstring Filter(std::span<const TFileKind> kinds) {
  std::wstring filter;
  for (const TFileKind& kind : kinds) {
    filter += Utf8ToWide(kind.Name) + L'\0';
    filter += Utf8ToWide(kind.Patterns) + L'\0';
  }
  return filter + L'\0';
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(HWND owner, const std::string& current,
                                            std::span<const TFileKind> kinds) {
  const TGetOpenFileName getOpenFileName = OpenFileFunction();
  if (!getOpenFileName) return std::nullopt;
  const std::wstring filter = Filter(kinds);
  // Long paths included: the dialog refuses a name that does not fit.
  std::wstring file = Utf8ToWide(current);
  file.resize(32768, L'\0');
  OPENFILENAMEW request{};
  request.lStructSize = sizeof(request);
  request.hwndOwner = owner;
  request.lpstrFilter = filter.c_str();
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!getOpenFileName(&request)) return std::nullopt;
  file.resize(file.find(L'\0'));
  return WideToUtf8(file);
}
