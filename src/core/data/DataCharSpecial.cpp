/*
 * Turns a character's "special" entry into a record that suits its type. The create function picks
 * the class and then has Parsing fill it; the subclasses read the common fields first and add
 * their own.
 */
#include "core/data/DataCharSpecial.h"

#include "core/util/JsonView.h"

namespace pell {
namespace {

// From [hours, minutes, seconds].
long secondsOf(const JsonView& time) {
  // [1, 30, 15] gives 3600 + 1800 + 15 = 5415.
  return time[0].asInt() * 3600L + time[1].asInt() * 60L + time[2].asInt();
}

}  // namespace

// Any type other than these three gives null, so callers must expect a character without a special
// record.
std::shared_ptr<const DataCharSpecial> DataCharSpecial::create(const JsonView& json) {
  const std::string type = json["type"].asString();
  std::shared_ptr<DataCharSpecial> special;
  // Both types share one class; `type` still tells them apart afterwards.
  if (type == "attack" || type == "tolu") special = std::make_shared<DataCharSpecialAttack>();
  if (type == "rich") special = std::make_shared<DataCharSpecialRich>();
  if (special) special->Parsing(json);
  return special;
}

void DataCharSpecial::Parsing(const JsonView& json) {
  type = json["type"].asString();
  callType = json["call_type"].asString();
  icon = json["icon"].asString();
  call = json["call"].asOptional<DataPrice>();
  resetWait = json["resetwait"].asOptional<DataPrice>();
  time = secondsOf(json["time"]);
  timeline = secondsOf(json["timeline"]);
  tour = json["tour"].asFloat();
  roulette = json["roulette"].asList<unsigned>();
  drop = json["drop"].asList<unsigned>();
}

void DataCharSpecialAttack::Parsing(const JsonView& json) {
  DataCharSpecial::Parsing(json);
  const JsonView attack = json["attack"];
  success = attack["success"].asInt();
  fail = attack["fail"].asInt();
  attackTime = attack["attack_time"].asFloat();
}

void DataCharSpecialRich::Parsing(const JsonView& json) {
  DataCharSpecial::Parsing(json);
  click = json["click"].asFloat();
  for (JsonView orders : json["pattern"]) {
    // An empty list of orders still adds an empty entry, so positions in `pattern` match those in
    // the JSON.
    auto& list = pattern.emplace_back();
    for (JsonView order : orders) list.push_back({order[0].asUInt(), order[1].asInt()});
  }
}

}  // namespace pell
