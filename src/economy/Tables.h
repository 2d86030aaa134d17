// Reading the economy's tables.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/util/JsonView.h"

namespace pell {

// Replaces `rows` with one for each entry of the file. False, and no rows, when it doesn't parse.
template <class Row, class Read>
bool readTable(std::string_view fileName, std::vector<Row>& rows, Read read) {
  rows.clear();
  const JsonFile table(fileName);
  for (JsonView entry : table.root()) rows.push_back(read(entry));
  return static_cast<bool>(table);
}

// The values of a list of one-element arrays.
template <class T>
std::vector<T> readColumn(JsonView list) {
  std::vector<T> values;
  for (JsonView entry : list) values.push_back(entry[0].as<T>());
  return values;
}

// Exactly N values, from position `first` on.
template <class T, std::size_t N>
std::array<T, N> readArray(JsonView list, std::size_t first = 0) {
  std::array<T, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = list[first + i].as<T>();
  return values;
}

}  // namespace pell
