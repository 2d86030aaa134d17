/*
 * Turns an XML property list into pictures whose sizes are divided by the sheet's density, while
 * their regions stay in texture pixels. `Sheet::parse` finds the frames and the density, and
 * `pictureOf` builds one picture from each entry. A failed lookup yields a null node or no value,
 * and the caller then drops the entry or takes a default.
 */
#include "engine/graphics/Sheet.h"

#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

// A key and its value are neighbouring siblings. A missing key gives a null node, whose name and
// text pugixml reports as empty, so lookups chain without checks.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
  for (const pugi::xml_node entry : dictionary.children("key")) {
    if (entry.child_value() == key) return entry.next_sibling();
  }
  return {};
}

// The numbers of a value such as "{{1,2},{3,4}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersOf(pugi::xml_node dictionary, std::string_view key) {
  std::string_view text = valueOf(dictionary, key).child_value();
  std::array<float, Count> numbers;
  for (float& number : numbers) {
    const std::size_t start = text.find_first_not_of("{}, ");
    if (start == text.npos) return std::nullopt;
    const auto [end, error] = std::from_chars(&text[start], text.data() + text.size(), number);
    // `from_chars` also accepts "inf" and "nan", which would spread through the sums in
    // `pictureOf`.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  return numbers;
}

std::optional<Picture> pictureOf(pugi::xml_node entry, float density) {
  const auto frame = numbersOf<4>(entry, "frame");
  if (!frame) return std::nullopt;
  const auto [x, y, width, height] = *frame;
  const auto source = numbersOf<2>(entry, "sourceSize").value_or(std::array{width, height});
  const auto offset = numbersOf<2>(entry, "offset").value_or(std::array<float, 2>{});
  const auto slices = numbersOf<4>(entry, "slices").value_or(std::array<float, 4>{});

  Picture picture;
  picture.rotated = valueOf(entry, "rotated").name() == std::string_view("true");
  // The frame states the upright size, so a rotated {{10,20},{30,40}} covers 40 by 30 pixels of
  // the texture.
  picture.region = picture.rotated ? Rect{x, y, height, width} : Rect{x, y, width, height};
  picture.size = {source[0] / density, source[1] / density};
  const Size trimmed{width / density, height / density};
  // With density 2, source 100 by 80, offset {4,-6} and frame 60 by 40, the centre is 27, 17 and
  // the trimmed box, 30 by 20, starts at 12, 7.
  const Point centre = picture.size.middle() + Point{offset[0], offset[1]} / density;
  picture.trimmed = Rect::of(centre - trimmed.middle(), trimmed);
  picture.slices = {slices[0] / density, slices[1] / density, slices[2] / density,
                    slices[3] / density};
  return picture;
}

}  // namespace

std::optional<Sheet> Sheet::parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node root = document.child("plist").child("dict");
  const pugi::xml_node frames = valueOf(root, "frames");
  if (!frames) return std::nullopt;

  const pugi::xml_node metadata = valueOf(root, "metadata");
  const auto stated = numbersOf<1>(metadata, "density");
  // A density of zero or less counts as 1, which keeps the divisions in `pictureOf` sound.
  const float density = stated && stated->front() > 0 ? stated->front() : 1;
  Sheet sheet{valueOf(metadata, "textureFileName").child_value()};
  for (const pugi::xml_node name : frames.children("key")) {
    if (auto picture = pictureOf(name.next_sibling(), density)) {
      sheet.pictures.emplace_back(name.child_value(), std::move(*picture));
    }
  }
  return sheet;
}

}  // namespace engine
