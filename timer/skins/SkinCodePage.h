// The code page a skin description's texts and the store's entry names are in: the one the description
// declares, or the system's ANSI code page when it declares none the system can read.
#pragma once

#include <string>

// The system's ANSI code page, as MultiByteToWideChar names it (CP_ACP).
inline constexpr unsigned kSystemAnsiCodePage = 0;
inline constexpr unsigned kUtf8CodePage = 65001;

// The section and key that declare it, and the byte-order mark that declares UTF-8.
inline const char kCodePageSection[] = "Defaults";
inline const char kCodePageKey[] = "CodePage";
inline const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// What a description's bytes say about their code page.
struct TDeclaredCodePage {
  // The bytes start with UTF-8's byte-order mark: UTF-8, whatever the key says.
  bool ByteOrderMark = false;
  // The key's value as written ("" when absent) and its line (0 when absent).
  std::string Key;
  int KeyLine = 0;
  // The code page the key names, or kSystemAnsiCodePage when it names none.
  unsigned KeyCodePage = kSystemAnsiCodePage;
  // The key's value is no code page a description can be written in (an empty one declares none).
  bool KeyRefused = false;

  // The code page declared, or kSystemAnsiCodePage when there is none.
  unsigned CodePage() const { return ByteOrderMark ? kUtf8CodePage : KeyCodePage; }
};

// The key is read from the raw bytes: sections, keys and numbers are ASCII, and so are they in every
// code page a description can be in (each keeps ASCII's bytes for ASCII's characters outside its
// multibyte characters, whose bytes never make a line, a bracket or an equals sign of their own).
TDeclaredCodePage DeclaredCodePage(const std::string& bytes);

// The bytes without UTF-8's byte-order mark, which is not part of the text.
std::string WithoutByteOrderMark(const std::string& bytes);

// The system's side: which code pages it can read, and the conversion itself.
struct TSystemCodePages {
  bool (*Has)(unsigned codePage);
  // Text in codePage (kSystemAnsiCodePage: the system's ANSI one) to UTF-8.
  std::string (*ToUtf8)(unsigned codePage, const std::string& text);
};

// The code page the timer reads the description in: the declared one when the system has it,
// otherwise the system's ANSI code page, as every description was read before the key existed.
unsigned CodePageToRead(const TDeclaredCodePage& declared, const TSystemCodePages& system);
