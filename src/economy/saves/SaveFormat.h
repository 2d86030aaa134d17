// What the nine save files have in common: one object whose members hold positional arrays.
#pragma once

#include <json/value.h>

#include <string_view>

#include "core/util/JsonView.h"

namespace pell::save {

// A file that is there but holds no object counts as absent. It is set aside first, for the next
// save would replace it.
JsonFile read(std::string_view fileName);
void write(std::string_view fileName, const Json::Value& document);

// Infinity and NaN would make the whole file unreadable, so they are written as the nearest amount.
Json::Value field(double amount);
inline Json::Value field(int value) { return value; }
inline Json::Value field(unsigned value) { return value; }
inline Json::Value field(bool value) { return value; }

template <class... Fields>
Json::Value entry(Fields... fields) {
  Json::Value array(Json::arrayValue);
  (array.append(field(fields)), ...);
  return array;
}

template <class Records, class ToEntry>
Json::Value entries(const Records& records, ToEntry toEntry) {
  Json::Value array(Json::arrayValue);
  for (const auto& record : records) array.append(toEntry(record));
  return array;
}

// Saved values, brought into the range that the game can work with.
int within(JsonView value, int lowest, int highest);
int count(JsonView value, int lowest = 0);
double amount(JsonView value);
double level(JsonView value, double lowest);

}  // namespace pell::save
