/*
 * Reads a sprite sheet's plist and registers each frame as a Picture in the shared picture store.
 * loadPLIST takes the texture's name from the metadata, and parsingFrames then adds one picture
 * for each key. A plist dictionary is a flat row of keys and values, so the reading rests on
 * FindObjectForKey, which steps from a key to its neighbor.
 */
#include "core/data/dormant/DataSpriteMgr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/graphics/Pictures.h"
#include "engine/system/Files.h"

namespace pell {

using namespace engine;

namespace {

// Reads a text of the given form, in which each '#' stands for a number. Blanks don't count.
std::array<float, 4> numbersOf(std::string_view text, std::string_view form) {
  // It is all or nothing: a mismatch gives four zeros, not the numbers read so far. "{3, 4}" read
  // as "{#,#}" gives 3, 4, 0, 0.
  std::array<float, 4> numbers{};
  auto number = numbers.begin();
  for (const char expected : form) {
    // For a text of blanks the search returns npos, so the cut is capped at the text's length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (expected == '#') {
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
      // from_chars also accepts "inf" and "nan", which are refused here.
      if (error != std::errc() || !std::isfinite(*number++)) return {};
      text.remove_prefix(end - text.data());
    } else if (text.starts_with(expected)) {
      text.remove_prefix(1);
    } else {
      return {};
    }
  }
  return numbers;
}

std::string_view textOf(pugi::xml_node dictionary, std::string_view key) {
  return FindObjectForKey(dictionary, key).child_value();
}

Picture pictureOf(pugi::xml_node entry, TexturePtr texture) {
  if (!texture) return {};
  const Rect frame = MakeRectFromXML(textOf(entry, "frame"));
  const Size size = MakeSizeFromXML(textOf(entry, "sourceSize"));
  // The offset moves the frame's centre from the middle of the source. For a source of 100 by 80,
  // an offset of {5, -3} and a frame of 40 by 20, the centre is {55, 37} and the trimmed origin
  // {35, 27}.
  const Point centre = size.middle() + MakePointFromXML(textOf(entry, "offset"));
  const pugi::xml_node turn = FindObjectForKey(entry, "rotated");
  // The value is an empty element, true or false, so its name is compared. A missing key yields
  // the entry itself and counts as not rotated.
  const bool rotated = turn != entry && turn.name() != std::string_view("false");
  // A rotated frame lies on its side in the texture, so its region swaps width and height: 40 by
  // 20 takes up 20 by 40.
  return {.texture = std::move(texture),
          .region = rotated ? Rect{frame.x, frame.y, frame.height, frame.width} : frame,
          .rotated = rotated,
          .size = size,
          .trimmed = Rect::of(centre - frame.size().middle(), frame.size())};
}

}  // namespace

Point MakePointFromXML(std::string_view text) {
  const auto numbers = numbersOf(text, "{#,#}");
  return {numbers[0], numbers[1]};
}

Size MakeSizeFromXML(std::string_view text) {
  const auto [width, height] = MakePointFromXML(text);
  return {width, height};
}

Rect MakeRectFromXML(std::string_view text) {
  const auto [x, y, width, height] = numbersOf(text, "{{#,#},{#,#}}");
  return {x, y, width, height};
}

pugi::xml_node FindObjectForKey(pugi::xml_node dictionary, std::string_view key) {
  const auto keys = dictionary.children("key");
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [key](pugi::xml_node each) { return each.child_value() == key; });
  // A missing key returns the dictionary itself, not a null node; callers compare with it to
  // notice.
  return found == keys.end() ? dictionary : found->next_sibling();
}

bool DataSpriteMgr::loadPLIST(const std::string& file, bool) {
  const auto xml = files().read(file);
  pugi::xml_document document;
  if (!xml || !document.load_buffer(xml->data(), xml->size())) return false;

  const pugi::xml_node root = document.child("plist").child("dict");
  const std::string texture = parsingMetaData(FindObjectForKey(root, "metadata"));
  if (const pugi::xml_node frames = FindObjectForKey(root, "frames"); frames != root) {
    // The texture is looked for beside the plist. Without "frames" nothing is added, yet the load
    // still succeeds.
    parsingFrames(frames, std::filesystem::path(file).replace_filename(texture));
  }
  return true;
}

std::string DataSpriteMgr::parsingMetaData(pugi::xml_node metadata) {
  return std::string(textOf(metadata, "textureFileName"));
}

Size DataSpriteMgr::parsingSizeFromMetaData(pugi::xml_node metadata) {
  return MakeSizeFromXML(textOf(metadata, "size"));
}

void DataSpriteMgr::parsingFrames(pugi::xml_node frames, const std::string& textureFile, bool) {
  // Fetched once, so the frames share one texture. If there is none, each name still gets an empty
  // picture.
  const TexturePtr texture = pictures().texture(textureFile);
  for (const pugi::xml_node name : frames.children("key")) {
    pictures().add(name.child_value(),
                   std::make_shared<Picture>(pictureOf(name.next_sibling(), texture)));
  }
}

}  // namespace pell
