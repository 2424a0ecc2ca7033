// The desktop shell's way, as Windows' guidance for elevated installers describes it: the desktop's window
// among the shell's windows, its browser, its view, the view's dispatch object, the shell application
// behind it, and that application's ShellExecute, which runs in the shell's process.
#include "StartAsUser.h"

#include <windows.h>
// The interfaces' headers need windows.h first.
#include <exdisp.h>
#include <servprov.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <vector>

#include "ShellObjects.h"
#include "framework/base/Utf16.h"
#include "framework/win/Handles.h"

namespace {

// The desktop's shell view, or null.
UniqueCom<IShellView> DesktopView(const TComLibrary& com) {
  const UniqueCom<IShellWindows> windows =
      CreateComObject<IShellWindows>(com, CLSID_ShellWindows, CLSCTX_LOCAL_SERVER);
  if (!windows) return {};
  VARIANT none{};
  none.vt = VT_EMPTY;
  long window = 0;
  IDispatch* found = nullptr;
  // S_FALSE, with nothing, when no desktop is registered.
  if (windows.get()->FindWindowSW(&none, &none, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, &found) != S_OK) {
    // A pointer handed back along with a result other than S_OK still carries a reference, so it
    // is released before leaving.
    if (found) found->Release();
    return {};
  }
  // The pointer a call hands out carries a reference of its own; an owner takes it over at once,
  // here and below, so that the early returns leak nothing.
  const UniqueCom<IDispatch> desktop(found);
  const UniqueCom<IServiceProvider> services = QueryComInterface<IServiceProvider>(desktop.get());
  IShellBrowser* browser = nullptr;
  if (!services || FAILED(services.get()->QueryService(SID_STopLevelBrowser, __uuidof(IShellBrowser),
                                                       reinterpret_cast<void**>(&browser))))
    return {};
  const UniqueCom<IShellBrowser> ownedBrowser(browser);
  IShellView* view = nullptr;
  if (FAILED(browser->QueryActiveShellView(&view))) return {};
  return UniqueCom<IShellView>(view);
}

// The shell application of the desktop's view, or null.
UniqueCom<IShellDispatch2> DesktopShell(const TComLibrary& com) {
  const UniqueCom<IShellView> view = DesktopView(com);
  // SVGIO_BACKGROUND asks for the object of the view itself, not of the items selected in it; that
  // object leads on to the application.
  IDispatch* background = nullptr;
  if (!view || FAILED(view.get()->GetItemObject(SVGIO_BACKGROUND, __uuidof(IDispatch),
                                                reinterpret_cast<void**>(&background))))
    return {};
  const UniqueCom<IDispatch> ownedBackground(background);
  const UniqueCom<IShellFolderViewDual> folderView = QueryComInterface<IShellFolderViewDual>(background);
  IDispatch* application = nullptr;
  if (!folderView || FAILED(folderView.get()->get_Application(&application))) return {};
  const UniqueCom<IDispatch> ownedApplication(application);
  // ShellExecute first appears in the second version of the interface, hence the query instead of
  // using the application's pointer as it is.
  return QueryComInterface<IShellDispatch2>(application);
}

// Gives up with false at the first link that is missing, which sends StartAsUser on to Plain. True
// means that the shell accepted the request; no process handle comes back to wait on.
bool ThroughDesktopShell(const std::string& program, const std::string& folder) {
  const TComLibrary* com = ComLibrary();
  if (!com) return false;
  // Declared before the interface pointers and strings below, and so destroyed after them:
  // interfaces have to be released while their apartment still exists.
  const TComApartment apartment(*com);
  const UniqueCom<IShellDispatch2> shell = DesktopShell(*com);
  if (!shell) return false;
  const TComString file(*com, program), directory(*com, folder), verb(*com, "Open");
  // The variants only borrow the strings that directory and verb own. They are not cleared
  // afterwards, as VariantClear would free those strings a second time.
  VARIANT arguments{}, inFolder{}, operation{}, show{};
  arguments.vt = VT_EMPTY;
  inFolder.vt = VT_BSTR;
  inFolder.bstrVal = directory.get();
  operation.vt = VT_BSTR;
  operation.bstrVal = verb.get();
  show.vt = VT_I4;
  show.lVal = SW_SHOWNORMAL;
  return SUCCEEDED(shell.get()->ShellExecute(file.get(), arguments, inFolder, operation, show));
}

bool Plain(const std::string& program, const std::string& folder) {
  // A result above 32 is success.
  return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"Open", Utf8ToWide(program).c_str(), nullptr,
                                                 Utf8ToWide(folder).c_str(), SW_SHOWNORMAL)) > 32;
}

// Compares the user in this process's token with the well-known SID of the system account. A
// failed call on the way also gives false, so StartAsUser then goes on to try a start.
bool AsSystemAccount() {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) return false;
  const UniqueKernelHandle token(opened);
  DWORD size = 0;
  (void)GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  // The call above has no buffer and is expected to fail; it is made for the size alone. Should
  // size stay 0, the test below stops before the empty buffer is read.
  std::vector<BYTE> user(size);
  return size != 0 && GetTokenInformation(token.get(), TokenUser, user.data(), size, &size) &&
         IsWellKnownSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, WinLocalSystemSid);
}

}  // namespace

// The order must follow the fields of TStartCalls: the first two functions have the same
// signature, so swapping them would still compile and start the timer with the installer's rights
// first.
const TStartCalls kSystemStartCalls = {ThroughDesktopShell, Plain, AsSystemAccount};

// The account is asked first, so that as the system account neither way is tried. Plain runs only
// after the shell's way returned false, so a program the shell accepted is not started twice.
TStartWay StartAsUser(const std::string& program, const std::string& folder, const TStartCalls& calls) {
  if (calls.AsSystemAccount()) return TStartWay::SystemAccount;
  if (calls.ThroughDesktopShell(program, folder)) return TStartWay::DesktopShell;
  return calls.Plain(program, folder) ? TStartWay::Plain : TStartWay::NotStarted;
}
