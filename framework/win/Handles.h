// One move-only owner type for Windows handles, and a scoped SelectObject.
#pragma once

#include <windows.h>

#include <utility>

// Owner of a handle: closes it with Traits::Close, copy deleted, moves by exchange,
// release() when Windows takes the handle over (a region given to SetWindowRgn).
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  // Takes the handle over without duplicating it. A call's result can go straight in and be tested
  // with operator bool, provided its failure value equals Traits::Invalid().
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  // Nothing is closed here: the handle held so far passes to other and is closed when other is
  // reset or destroyed. For a temporary that is the end of the statement, and self-assignment
  // changes nothing.
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Invalid(); }
  // Leaves Invalid() behind, so the destructor closes nothing and the caller must see to the
  // handle.
  Handle release() { return std::exchange(handle_, Traits::Invalid()); }
  // The old handle is closed before the new one is stored, so the argument must not be the handle
  // already held. Without an argument the owner ends up empty.
  void reset(Handle handle = Traits::Invalid()) {
    if (handle_ != Traits::Invalid()) Traits::Close(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = Traits::Invalid();
};

// DeleteObject fails while a pen, brush, font or bitmap is selected into a DC, so declare its
// owner before the ScopedSelect that uses it; destruction then runs in the right order.
template <typename H>
struct GdiTraits {
  using Handle = H;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)DeleteObject(static_cast<HGDIOBJ>(h)); }
};

// For DCs from CreateDC or CreateCompatibleDC. One from GetDC needs ReleaseDC, which WindowDc
// calls.
struct DcTraits {
  using Handle = HDC;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)DeleteDC(h); }
};

// For icons the program created or copied, not the shared ones LoadIcon returns.
struct IconTraits {
  using Handle = HICON;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)DestroyIcon(h); }
};

// A menu assigned to a window is destroyed with that window, so release() it once SetMenu
// succeeds.
struct MenuTraits {
  using Handle = HMENU;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)DestroyMenu(h); }
};

// DestroyWindow works only on the thread that created the window, so the owner must end there too.
struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)DestroyWindow(h); }
};

struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)RegCloseKey(h); }
};

// For objects whose creating call returns null on failure, such as events and mutexes. CreateFile
// fails with INVALID_HANDLE_VALUE, which would pass for a real handle here.
struct KernelTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)CloseHandle(h); }
};

struct ModuleTraits {
  using Handle = HMODULE;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)FreeLibrary(h); }
};

// Handles whose "none" is INVALID_HANDLE_VALUE: files and folder searches.
struct FileTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { (void)CloseHandle(h); }
};

// Separate from FileTraits because a search handle must be closed with FindClose, not CloseHandle.
struct FindTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { (void)FindClose(h); }
};

// Memory the system allocated for the caller with LocalAlloc (security descriptors, SID texts).
struct LocalMemoryTraits {
  using Handle = HLOCAL;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)LocalFree(h); }
};

// A view of a file mapping.
struct MappedViewTraits {
  using Handle = void*;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { (void)UnmapViewOfFile(h); }
};

// A COM interface pointer: its reference released.
template <typename Interface>
struct ComTraits {
  using Handle = Interface*;
  static Handle Invalid() { return nullptr; }
  // Gives back the one reference the owner took over; the owner itself calls no AddRef.
  static void Close(Handle h) { (void)h->Release(); }
};

using UniqueBitmap = UniqueHandle<GdiTraits<HBITMAP>>;
using UniqueFont = UniqueHandle<GdiTraits<HFONT>>;
using UniqueRegion = UniqueHandle<GdiTraits<HRGN>>;
using UniqueBrush = UniqueHandle<GdiTraits<HBRUSH>>;
using UniquePen = UniqueHandle<GdiTraits<HPEN>>;
using UniqueDc = UniqueHandle<DcTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueWindow = UniqueHandle<WindowTraits>;
using UniqueRegistryKey = UniqueHandle<RegistryKeyTraits>;
using UniqueKernelHandle = UniqueHandle<KernelTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;
using UniqueFile = UniqueHandle<FileTraits>;
using UniqueFind = UniqueHandle<FindTraits>;
using UniqueLocalMemory = UniqueHandle<LocalMemoryTraits>;
using UniqueMappedView = UniqueHandle<MappedViewTraits>;
template <typename Interface>
using UniqueCom = UniqueHandle<ComTraits<Interface>>;

// A DC obtained with GetDC, released with ReleaseDC.
class WindowDc {
 public:
  // A null window yields the DC of the whole screen. The window is kept because ReleaseDC needs it
  // along with the DC.
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() { (void)ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a DC and restores what it replaced.
class ScopedSelect {
 public:
  // The DC must outlive this object. Not for regions: SelectObject returns a region's complexity
  // for them, not the object replaced.
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() { (void)SelectObject(dc_, previous_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};
