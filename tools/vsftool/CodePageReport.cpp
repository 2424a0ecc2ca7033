// The code page a description declares, checked the way the timer reads it (SkinCodePage.h).
#include "CodePageReport.h"

#include <cstdio>
#include <optional>

#include "CodePageFit.h"
#include "VsfTool.h"
#include "timer/skins/SkinCodePage.h"
#include "timer/skins/VsSkinReader.h"

namespace {

std::string KeyOnLine(const TDeclaredCodePage& declared) {
  return "[" + std::string(kCodePageSection) + "] " + kCodePageKey + "=" + PrintableName(declared.Key) +
         " (line " + std::to_string(declared.KeyLine) + ")";
}

std::string Hex(unsigned char byte) {
  // Room enough: "0x" and two digits take four characters, and the terminating null a fifth.
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

std::string CodePageName(unsigned codePage) {
  return codePage == kUtf8CodePage ? "UTF-8" : "code page " + std::to_string(codePage);
}

// The first line with a byte beyond ASCII, or 0.
int FirstLineBeyondAscii(const std::string& text) {
  // The line number rises only after its newline has been passed, so "a", a newline and the byte
  // 0xE9 give 2.
  int line = 1;
  for (const char c : text) {
    // Where char is signed, 0xE9 would be -23 and pass for ASCII without the cast.
    if (static_cast<unsigned char>(c) >= 0x80) return line;
    if (c == '\n') ++line;
  }
  return 0;
}

// Reports only the first misfit. The check for a known code page comes first, because FirstMisfit
// also returns none for one it can't judge, which would read as a clean fit.
void ReportFit(unsigned codePage, const std::string& text, std::ostream& out) {
  if (!CanCheckCodePage(codePage)) {
    out << "  its text is not checked: vsftool knows UTF-8 and the code pages 1250 to 1258\n";
    return;
  }
  const std::optional<TMisfit> misfit = FirstMisfit(codePage, text);
  if (!misfit)
    out << "  its text is all in " << CodePageName(codePage) << "\n";
  else if (codePage == kUtf8CodePage)
    out << "  but line " << misfit->Line << " is not UTF-8 (byte " << Hex(misfit->Byte)
        << "): the timer shows a replacement character there\n";
  else
    out << "  but line " << misfit->Line << " has byte " << Hex(misfit->Byte) << ", which is no character of "
        << CodePageName(codePage) << "\n";
}

}  // namespace

// The cases go by precedence: a byte-order mark beats the key, then come a refused key, no
// declaration, and a declared code page. Each but the last ends the report early.
void ReportCodePage(const std::string& descriptionBytes, bool (*systemHas)(unsigned codePage),
                    std::ostream& out) {
  const TDeclaredCodePage declared = DeclaredCodePage(descriptionBytes);
  const std::string text = WithoutByteOrderMark(descriptionBytes);
  const std::string systemAnsi = "the system's ANSI code page";
  out << kSkinDescriptionName << ": ";
  if (declared.ByteOrderMark) {
    out << "UTF-8 (it starts with UTF-8's byte-order mark)\n";
    // A key that agrees with the mark gets no remark.
    if (!declared.Key.empty() && declared.KeyCodePage != kUtf8CodePage)
      out << "  " << KeyOnLine(declared) << " is not followed: the byte-order mark says UTF-8\n";
    ReportFit(kUtf8CodePage, text, out);
    return;
  }
  if (declared.KeyRefused) {
    out << KeyOnLine(declared) << " names no code page: the timer reads it in " << systemAnsi << "\n";
    return;
  }
  const unsigned codePage = declared.CodePage();
  if (codePage == kSystemAnsiCodePage) {
    out << "no code page declared: the timer reads it in " << systemAnsi << "\n";
    if (const int line = FirstLineBeyondAscii(text))
      out << "  line " << line << " has letters beyond ASCII: they read right only where " << systemAnsi
          << " is the author's; declare yours with " << kCodePageKey << "= in [" << kCodePageSection << "]\n";
    return;
  }
  out << CodePageName(codePage) << ", as " << KeyOnLine(declared) << " declares\n";
  // Null has to be ruled out before the call. Without the code page the timer reads the text in
  // another one, so a check against the declared one would say nothing about the result.
  if (systemHas && !systemHas(codePage)) {
    out << "  this system has no " << CodePageName(codePage) << ": the timer here reads it in " << systemAnsi
        << "\n";
    return;
  }
  // With no system to ask, only code pages outside the checked set get this line: 932 gets it and
  // then "not checked", 1251 goes straight to its fit.
  if (!systemHas && !CanCheckCodePage(codePage))
    out << "  a Windows without " << CodePageName(codePage) << " reads it in " << systemAnsi << "\n";
  ReportFit(codePage, text, out);
}
