/*
 * Converts hotkeys between text and a modifier mask with a key code. Reading splits the text at
 * each plus sign, looks up the leading parts as modifiers and the last as the key; writing goes
 * through the same tables the other way. Both directions apply HotkeyAllowed, so a refused
 * combination becomes an empty hotkey or empty text.
 */
#include "timer/hotkeys/Hotkey.h"

#include <optional>
#include <vector>

#include "framework/base/Convert.h"

namespace {

struct TModifierName {
  const char* Name;
  uint32_t Flag;
};
// In the order they are written.
constexpr TModifierName kModifiers[] = {
    {"Ctrl", kHotkeyCtrl}, {"Alt", kHotkeyAlt}, {"Shift", kHotkeyShift}, {"Win", kHotkeyWin}};

struct TKeyName {
  const char* Name;
  uint32_t Key;
};
// Used in both directions, so a new row is read and written alike; a name must not contain a plus
// sign, which separates the parts.
constexpr TKeyName kNamedKeys[] = {
    {"Backspace", 0x08}, {"Tab", 0x09},   {"Enter", 0x0D},  {"Pause", 0x13},
    {"Escape", 0x1B},    {"Space", 0x20}, {"PageUp", 0x21}, {"PageDown", 0x22},
    {"End", 0x23},       {"Home", 0x24},  {"Left", 0x25},   {"Up", 0x26},
    {"Right", 0x27},     {"Down", 0x28},  {"Insert", 0x2D}, {"Delete", 0x2E},
};
constexpr uint32_t kFirstFunctionKey = 0x70;  // F1
constexpr int kFunctionKeys = 24;
constexpr uint32_t kFirstNumPadKey = 0x60;  // NumPad 0
// Any other key the field gives (punctuation, the media keys) is kept by its number: "#186".
constexpr char kKeyNumberMark = '#';

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  // Without this return, substr would throw on a blank part.
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool SameName(const std::string& text, const char* name) {
  return FoldAsciiCase(text) == FoldAsciiCase(name);
}

// Digits only, and a value of 1 to 255.
std::optional<uint32_t> SmallNumber(std::string_view digits) {
  // Three digits at most keep the sum below 1000, so it cannot overflow; leading zeros pass, and
  // "F01" reads as F1.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value == 0 || value > 255) return std::nullopt;
  return value;
}

std::optional<uint32_t> KeyFromName(const std::string& name) {
  if (name.size() == 1) {
    const char c = FoldAsciiCase(name)[0];
    // Letter codes are the capitals' character values: "t" gives 'T', 0x54.
    if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a' + 'A');
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c);
    return std::nullopt;
  }
  for (const TKeyName& key : kNamedKeys)
    if (SameName(name, key.Name)) return key.Key;
  const std::string folded = FoldAsciiCase(name);
  // "f24" gives 0x70 + 24 - 1 = 0x87; "f25" matches no later form either and ends as no key.
  if (folded[0] == 'f')
    if (const std::optional<uint32_t> n = SmallNumber(std::string_view(folded).substr(1));
        n && *n <= kFunctionKeys)
      return kFirstFunctionKey + *n - 1;
  if (folded.size() == 7 && folded.starts_with("numpad") && folded[6] >= '0' && folded[6] <= '9')
    return kFirstNumPadKey + static_cast<uint32_t>(folded[6] - '0');
  if (folded[0] == kKeyNumberMark) return SmallNumber(std::string_view(folded).substr(1));
  return std::nullopt;
}

std::string KeyName(uint32_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  for (const TKeyName& named : kNamedKeys)
    if (named.Key == key) return named.Name;
  if (key >= kFirstFunctionKey && key < kFirstFunctionKey + kFunctionKeys)
    return "F" + std::to_string(key - kFirstFunctionKey + 1);
  if (key >= kFirstNumPadKey && key < kFirstNumPadKey + 10)
    return "NumPad" + std::to_string(key - kFirstNumPadKey);
  // Comes last so that a key with a name is written by it: "Ctrl+#84" is read as 0x54 and written
  // back as "Ctrl+T".
  return kKeyNumberMark + std::to_string(key);
}

// The modifier keys themselves and the mouse buttons are no key of a combination.
bool IsModifierOrMouse(uint32_t key) {
  return key < 0x08 || (key >= 0x10 && key <= 0x12) || key == 0x14 || key == 0x5B || key == 0x5C ||
         (key >= 0xA0 && key <= 0xA5);
}

}  // namespace

bool HotkeyAllowed(THotkey hotkey) {
  // Unknown modifier bits are refused, and Shift counts only beside another modifier: Ctrl with
  // Shift (5) passes, Shift alone (4) does not.
  return hotkey.Key != 0 && hotkey.Key <= 255 && !IsModifierOrMouse(hotkey.Key) &&
         (hotkey.Modifiers & ~(kHotkeyCtrl | kHotkeyAlt | kHotkeyShift | kHotkeyWin)) == 0 &&
         (hotkey.Modifiers & (kHotkeyCtrl | kHotkeyAlt | kHotkeyWin)) != 0;
}

THotkey HotkeyFromText(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t plus = text.find('+', start);
    // A trailing plus sign leaves an empty last part, and empty text still gives one part, so
    // parts.back() is valid below.
    parts.push_back(Trimmed(text.substr(start, plus == std::string_view::npos ? plus : plus - start)));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  THotkey hotkey;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    uint32_t flag = 0;
    for (const TModifierName& modifier : kModifiers)
      if (SameName(parts[i], modifier.Name)) flag = modifier.Flag;
    // An empty, unknown or repeated modifier voids the whole text.
    if (flag == 0 || (hotkey.Modifiers & flag) != 0) return {};
    hotkey.Modifiers |= flag;
  }
  if (parts.back().empty()) return {};
  const std::optional<uint32_t> key = KeyFromName(parts.back());
  if (!key) return {};
  hotkey.Key = *key;
  // Catches what parses but is no combination, such as "T" or "Ctrl+#16".
  return HotkeyAllowed(hotkey) ? hotkey : THotkey{};
}

std::string HotkeyText(THotkey hotkey) {
  if (!HotkeyAllowed(hotkey)) return {};
  std::string text;
  for (const TModifierName& modifier : kModifiers)
    if ((hotkey.Modifiers & modifier.Flag) != 0) text += std::string(modifier.Name) + "+";
  return text + KeyName(hotkey.Key);
}
