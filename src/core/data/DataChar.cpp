/*
 * Builds a character's record from its JSON entry. The DataChar constructor hands each key to the
 * sub-record that reads it, and the optional ones stay empty when they have no value. Small
 * helpers turn number pairs into points and keep the walking pace within limits. The names of
 * script handlers are not read here but collected later by findFunction.
 */
#include "core/data/DataChar.h"

#include <algorithm>
#include <sstream>

#include "core/data/JsonGeometry.h"
#include "core/util/JsonView.h"
#include "core/util/Lookup.h"

namespace pell {
namespace {

using engine::Point;

// Reads both coordinates as integers, whereas pointsOf leaves the conversion to pointOf.
Point wholePointOf(const JsonView& pair) {
  return {static_cast<float>(pair[0].asInt()), static_cast<float>(pair[1].asInt())};
}

std::vector<Point> pointsOf(const JsonView& pairs) {
  std::vector<Point> points;
  for (JsonView pair : pairs) points.push_back(pointOf(pair));
  return points;
}

// Between a crawl and a run. A figure at a standstill would never arrive, one with a pace below
// zero would walk away from where it is going for ever, and a huge pace would carry it off the
// street in a single frame.
int paceOf(const JsonView& speed) {
  constexpr int Slowest = 11;   // a block in four seconds
  constexpr int Fastest = 440;  // ten blocks a second, still a fraction of a block a frame
  // 5, 0 and -20 all become 11, 1000 becomes 440, and 100 stays as it is.
  return std::clamp(speed.asInt(), Slowest, Fastest);
}

// Reads exactly four pairs, whatever the length of the list; the position in the list is the
// direction.
std::array<Point, 4> pointsByDirection(const JsonView& pairs) {
  std::array<Point, 4> points;
  for (size_t i = 0; i < points.size(); ++i) points[i] = wholePointOf(pairs[i]);
  return points;
}

}  // namespace

DataEmploy::DataEmploy(const JsonView& json)
    : energy(json["energy"].asInt()),
      coin(json["coin"].asInt()),
      exp(json["exp"].asInt()),
      time(json["time"].asInt()),
      cash(json["cash"].asInt()) {}

// Limited at loading, so code that moves a figure can divide by the speed or multiply with it
// unchecked.
DataProperty::DataProperty(const JsonView& json) : speed(paceOf(json["speed"])) {}

DataCustomer::DataCustomer(const JsonView& json)
    : goods(json["goods"].asList<int>()), get{json["get"][0].asInt(), json["get"][1].asInt()} {}

DataEmotion::DataEmotion(const JsonView& json)
    : timer(wholePointOf(json["timer"])),
      gauge(wholePointOf(json["gauge"])),
      result(wholePointOf(json["result"])),
      balloon(wholePointOf(json["balloon"])),
      siren(wholePointOf(json["siren"])) {}

DataCharLayerData::DataCharLayerData(const JsonView& json)
    : name(json[0].asString()), points(pointsOf(json[1])) {}

DataCharLayer::DataCharLayer(const JsonView& json)
    : frontFront(json["front_front"].asOptional<DataCharLayerData>()),
      frontBack(json["front_back"].asOptional<DataCharLayerData>()),
      backFront(json["back_front"].asOptional<DataCharLayerData>()),
      backBack(json["back_back"].asOptional<DataCharLayerData>()) {}

DataCharThumb::DataCharThumb(const JsonView& json) {
  for (const auto& [frame, points] : json.members()) frames[frame] = {pointsOf(points)};
}

// Splits the script at white space and looks at the word after each "function": "function
// onTouch(x)" yields "onTouch". Other names are passed over, as is a function that does not start
// with "on". The script must be set before the call, and handlers found earlier are kept.
void DataCharLua::findFunction() {
  std::istringstream words(script);
  for (std::string previous, word; words >> word; previous = word) {
    if (previous == "function" && word.starts_with("on"))
      handlers.insert(word.substr(0, word.find('(')));
  }
}

DataChar::DataChar(const JsonView& json)
    : uid(json["uid"].asUInt()),
      type(json["type"].asInt()),
      grade(json["grade"].asInt()),
      name(json["name"].asString()),
      icon(json["icon"].asString()),
      price(json["price"].asOptional<DataPrice>()),
      employ(json["employ"].asOptional<DataEmploy>()),
      property(json["property"].asOptional<DataProperty>()),
      level{json["level"][0].asInt(), json["level"][1].asInt()},
      report(json["report"].asOptional<DataReport>()),
      emotion(json["emotion"].asOptional<DataEmotion>()),
      customer(json["customer"].asOptional<DataCustomer>()),
      eatStanding(pointsByDirection(json["eat_std"])),
      eatSitting(pointsByDirection(json["eat_sit"])),
      sitOffset(wholePointOf(json["sit_offset"])),
      special(DataCharSpecial::create(json["special"])),
      info(json["info"].asString()),
      charLayer(json["char_layer"].asOptional<DataCharLayer>()),
      thumb(json["thumb"].asOptional<DataCharThumb>()),
      ani(json["ani"].asList<DataAni>()) {
  // Only the name is known at this point. The script and the handlers start empty, so haveFunction
  // answers false until a script has been filled in and findFunction has run.
  if (json.has("lua")) lua = DataCharLua{json["lua"].asString(), {}, {}};
  // Entries of the same type collect under one key, in the order of the JSON.
  for (JsonView entry : json["sound"])
    sound[entry["type"].asString()].push_back(entry["name"].asString());
}

// Gives null for an unknown name. The pointer leads into `ani`, so it must not outlive this
// record.
const DataAni* DataChar::getAni(std::string_view aniName) const {
  return findRow(ani, &DataAni::name, aniName);
}

}  // namespace pell
