// The plain system calls the install and uninstall sequences make directly.
#pragma once

#include <cstdint>
#include <string>

#include "framework/win/Handles.h"

// The variable's value, or "" when it is absent.
std::string EnvironmentValue(const std::string& name);
// True when both paths name one existing folder, however each is spelt (letter case, short names).
bool SameFolder(const std::string& a, const std::string& b);
void CreateFolder(const std::string& path);
// The file's size in bytes; 0 when it does not exist.
uint64_t FileBytes(const std::string& path);
// Starts the program with its arguments, from this process and with its rights; the process to wait
// for, or null when the system refused.
UniqueKernelHandle StartProcess(const std::string& program, const std::string& arguments);
// Removes the folder when it is empty; otherwise it stays.
void RemoveEmptyFolder(const std::string& path);

// Message boxes with no owner window and this caption (by which the end-to-end tests find them). The
// texts the sequences show end in a few blanks, which widen a box a little as they always have: layout,
// added where a box is shown, not words of the tables.
inline constexpr char kMessageBoxCaption[] = "Timer Lumeva";
void ShowMessage(const std::string& text);
// True when the user answers Yes.
bool AskYesNo(const std::string& question);
void ShowErrorMessage(const std::string& text);
