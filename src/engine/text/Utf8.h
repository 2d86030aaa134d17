// Reading UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// Broken sequences are left out.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
