// The hand-over's wire format and its checks.
#include "HandOver.h"

#include <algorithm>

namespace {

// Puts a request on the wire as text behind a key, and takes one back only if it has that shape.
// ReadHandOver checks tag, key, length, characters and prefix before ReadCommandLine sees the
// words, so the grammar gets printable ASCII alone.
bool IsKey(const std::string& key) {
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string HandOverKey(const THandOverKeyBytes& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string key;
  for (uint8_t byte : bytes) {
    key += kDigits[byte >> 4];
    key += kDigits[byte & 0xF];
  }
  return key;
}

std::string HandOverMessage(const std::string& key, const TRequest& request) {
  return key + " " + RequestWords(request);
}

std::optional<TRequest> ReadHandOver(uint32_t tag, const std::string& bytes, const std::string& key) {
  // An empty key would make the expected prefix a lone blank, which " stop" has; IsKey refuses it
  // first.
  if (tag != kHandOverTag || !IsKey(key) || bytes.size() > kLongestHandOver) return std::nullopt;
  if (!std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= ' ' && c <= '~'; }))
    return std::nullopt;
  if (bytes.compare(0, key.size() + 1, key + " ") != 0) return std::nullopt;
  const TCommandLine read = ReadCommandLine({bytes.substr(key.size() + 1)});
  if (!read.Error.empty()) return std::nullopt;
  return read.Request;
}
