// The hand-over from a second start of the timer to the one running in the same user session: what
// goes over the wire and what the running timer accepts. Only a start that could read the running
// timer's key, which lives in an object only the same user's programs of the same session can open,
// can name it; everything else is refused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "timer/request/Request.h"

// The tag a hand-over carries beside its bytes (WM_COPYDATA's dwData): the letters "Lum1".
inline constexpr uint32_t kHandOverTag = 0x316D754C;

// More bytes than any hand-over needs: the key, a blank and the longest words ("99h59m"), with room to
// spare.
inline constexpr size_t kLongestHandOver = 64;

// The running timer's key as text: 32 lowercase hexadecimal digits of 16 random bytes.
using THandOverKeyBytes = std::array<uint8_t, 16>;
std::string HandOverKey(const THandOverKeyBytes& bytes);

// What a second start sends: the key, a blank, the request's words (ASCII, no terminating zero).
std::string HandOverMessage(const std::string& key, const TRequest& request);

// The request a hand-over asks for, or none when anything is off: another tag, a key other than the
// running timer's (or no key at all), anything but printable ASCII, more bytes than any request needs,
// or words that the command line would refuse or that ask for nothing.
std::optional<TRequest> ReadHandOver(uint32_t tag, const std::string& bytes, const std::string& key);
