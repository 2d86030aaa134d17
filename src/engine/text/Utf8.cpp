/*
 * Decodes byte by byte into whole characters, dropping what is malformed.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
  constexpr char32_t LastCharacter = 0x10ffff;
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the sequence's length: 0 for ASCII, 2 to 4 for longer ones; 1
    // marks a stray continuing byte.
    const int length = std::countl_one(lead);
    if (length == 1 || length > 4) continue;
    char32_t character = lead & (0x7f >> length);
    int missing = length == 0 ? 0 : length - 1;
    // A byte that doesn't continue the sequence stays unread and becomes the next lead.
    for (; missing > 0 && i < text.size() && continuesCharacter(text[i]); --missing) {
      character = character << 6 | (text[i++] & 0x3f);
    }
    if (missing == 0 && character <= LastCharacter) characters.push_back(character);
  }
  return characters;
}

}  // namespace engine
