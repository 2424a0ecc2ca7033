// What the test process holds: GDI objects, USER objects, kernel handles and committed private memory,
// counted in ways that also work under Wine, whose own counters for them answer 0.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/win/Handles.h"

struct TProcessCounts {
  int GdiObjects = 0;
  int UserObjects = 0;
  int KernelHandles = 0;
  size_t PrivateBytes = 0;
};

namespace process_counts {

// Wine keeps one GDI handle table per process and takes a handle whose upper word is 0 as the entry
// named by its lower word (as 16-bit code passes them), so asking for the type of every entry finds
// every live object, stock objects included.
inline int ProbeGdiObjects() {
  int count = 0;
  for (uintptr_t entry = 1; entry <= 0xFFFF; ++entry)
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(entry)) != 0;
  return count;
}

inline bool Ours(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

inline BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
  if (Ours(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The process's windows: top-level ones, message-only ones, and all their descendants.
inline int CountWindows() {
  std::vector<HWND> roots;
  EnumWindows(
      [](HWND window, LPARAM list) CALLBACK -> BOOL {
        if (Ours(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&roots));
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
    if (Ours(window)) roots.push_back(window);
  int count = static_cast<int>(roots.size());
  for (HWND root : roots) EnumChildWindows(root, &CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Windows, menus, and icons and cursors: Wine's USER handles are 0x20 + 2 * entry of a table of the
// process's own objects, and an upper word of 0 names the entry alone. Windows are enumerated instead,
// because asking about another process's entry goes to the server, tens of thousands of times.
inline int ProbeUserObjects() {
  int count = CountWindows();
  const UniqueDc canvas(CreateCompatibleDC(nullptr));
  for (uintptr_t handle = 0x20; handle <= 0xFFFE; handle += 2) {
    count += IsMenu(reinterpret_cast<HMENU>(handle)) ||
             DrawIconEx(canvas.get(), 0, 0, reinterpret_cast<HICON>(handle), 1, 1, 0, nullptr, DI_NORMAL);
  }
  return count;
}

// One row of the system's handle list (SystemHandleInformation).
struct THandleEntry {
  USHORT ProcessId;
  USHORT CreatorBackTraceIndex;
  UCHAR ObjectTypeIndex;
  UCHAR HandleAttributes;
  USHORT HandleValue;
  PVOID Object;
  ULONG GrantedAccess;
};
struct THandleList {
  ULONG Count;
  THandleEntry Entries[1];
};

// Wine answers GetProcessHandleCount with 0 but lists every process's handles to
// NtQuerySystemInformation; the rows of this process are its handles.
inline int ListedKernelHandles() {
  using TQuery = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
  constexpr ULONG kSystemHandleInformation = 16;
  constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
  const auto query = reinterpret_cast<TQuery>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) return -1;
  std::vector<uint64_t> buffer(1 << 16);
  LONG status;
  ULONG needed = 0;
  while ((status = query(kSystemHandleInformation, buffer.data(),
                         static_cast<ULONG>(buffer.size() * sizeof(uint64_t)), &needed)) ==
         kInfoLengthMismatch)
    buffer.resize(buffer.size() * 2);
  if (status != 0) return -1;
  const auto* list = reinterpret_cast<const THandleList*>(buffer.data());
  int count = 0;
  for (ULONG i = 0; i < list->Count; ++i) count += list->Entries[i].ProcessId == GetCurrentProcessId();
  return count;
}

// Committed pages of the process's own (not mapped from files), as Windows counts private bytes;
// Wine leaves PrivateUsage at 0, and walking the address space gives the same figure everywhere.
inline size_t CommittedPrivateBytes() {
  size_t total = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof(region)) == sizeof(region);
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < at) break;  // wrapped around
  }
  return total;
}

// The most memory the process has held resident at any one time so far (under Wine, the system's own
// high-water mark of the process).
inline size_t PeakResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))
             ? counters.PeakWorkingSetSize
             : 0;
}

}  // namespace process_counts

// The system's own counters where they count (Windows), the probes above where they answer 0 (Wine).
inline TProcessCounts CountProcess() {
  using namespace process_counts;
  TProcessCounts counts;
  counts.GdiObjects = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
  if (counts.GdiObjects == 0) counts.GdiObjects = ProbeGdiObjects();
  counts.UserObjects = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
  if (counts.UserObjects == 0) counts.UserObjects = ProbeUserObjects();
  DWORD handles = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles > 0)
    counts.KernelHandles = static_cast<int>(handles);
  else
    counts.KernelHandles = ListedKernelHandles();
  counts.PrivateBytes = CommittedPrivateBytes();
  return counts;
}

inline std::string Describe(const TProcessCounts& counts) {
  char text[160];
  std::snprintf(text, sizeof(text), "GDI %5d  USER %4d  handles %4d  private %8.1f KiB", counts.GdiObjects,
                counts.UserObjects, counts.KernelHandles, counts.PrivateBytes / 1024.0);
  return text;
}
