// A named text style. No table of the game holds one.
#pragma once

#include <string>

#include "core/util/JsonView.h"
#include "engine/base/Color.h"

namespace pell {

// Reads a text style from JSON and derives its color. Parsing calls colordata last, because that
// works on the colorText read just before.
struct DataFormat {
  void Parsing(const JsonView& json) {
    name = json["name"].asString();
    size = json["size"].asInt();
    colorText = json["color"].asString();
    halign = json["halign"].asString();
    valign = json["valign"].asString();
    font = json["font"].asString();
    colordata();
  }

  // From "0xrrggbb"; a shorter text is black.
  void colordata() {
    constexpr std::size_t Prefix = 2, Digits = 6;
    std::uint32_t rgb = 0;
    if (colorText.size() >= Prefix + Digits) {
      // Each step moves the digits read so far up by one hex place: "1f" gives 1 * 16 + 15 = 31.
      // Text after the sixth digit is ignored.
      for (const char digit : colorText.substr(Prefix, Digits)) rgb = rgb * 16 + changechar(digit);
    }
    color = engine::Color::hex(rgb);
  }

  // Knows the digits and the lower-case letters a to f; another character counts as 0.
  static constexpr int changechar(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : 0;
  }

  std::string name;
  std::string font;
  int size = 0;
  std::string colorText;
  engine::Color color = engine::Black;
  std::string halign;
  std::string valign;
};

}  // namespace pell
