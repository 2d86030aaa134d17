// Looking things up in tables, lists and maps, where a miss is an answer and never a fault.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

namespace pell {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

// The first row whose member equals the key, or none.
template <class Rows, class Key, class Member>
auto* findRow(Rows& rows, Member member, const Key& key) {
  const auto row = std::ranges::find(rows, key, member);
  return row != rows.end() ? &*row : nullptr;
}

// The same in a list of pointers.
template <class Pointers, class Key, class Member>
auto* findObject(const Pointers& pointers, Member member, const Key& key) {
  const auto* pointer = findRow(pointers, member, key);
  return pointer ? std::to_address(*pointer) : nullptr;
}

// The entry at that position, or none.
template <class List, class Index>
auto* findEntry(List& list, Index index) {
  return std::cmp_greater_equal(index, 0) && std::cmp_less(index, list.size()) ? &list[index]
                                                                               : nullptr;
}

// What a map holds for the key, or none.
template <class Map, class Key>
auto* findValue(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

// These two give a copy, and what is missing reads as zero or empty.
template <class List, class Index>
typename List::value_type entryOr0(const List& list, Index index) {
  const auto* entry = findEntry(list, index);
  return entry ? *entry : typename List::value_type{};
}

template <class Map, class Key>
typename Map::mapped_type valueOr0(const Map& map, const Key& key) {
  const auto* value = findValue(map, key);
  return value ? *value : typename Map::mapped_type{};
}

}  // namespace pell
