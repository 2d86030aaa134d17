// Reading tables and saves without ever throwing: a value that is absent, of the wrong type or out
// of range reads as the fallback.
//
//   const JsonFile table("Table/SoundTable.json");
//   for (JsonView row : table.root()) add(row["UID"].asUInt(), row["loop"].asBool());
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace pell {

// Reads a file through the search paths. False when it is absent, malformed or nested too deeply.
bool JsonParse(Json::Value& value, std::string_view fileName);

// A place in a document, which must outlive it.
class JsonView {
 public:
  JsonView() = default;
  JsonView(const Json::Value& value) : value_(&value) {}

  JsonView operator[](std::string_view key) const;
  JsonView operator[](std::size_t index) const;

  bool exists() const;  // there, and not null
  bool isArray() const;
  bool isObject() const;
  bool has(std::string_view key) const { return (*this)[key].exists(); }
  std::size_t size() const;  // of an array; 0 for anything else
  std::vector<std::pair<std::string, JsonView>> members() const;

  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  unsigned asUInt(unsigned fallback = 0) const;
  std::int64_t asInt64(std::int64_t fallback = 0) const;
  float asFloat(float fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;

  // Any of the above, an enum, a vector of them, or a record constructible from a view.
  template <class T>
  T as() const {
    if constexpr (std::is_same_v<T, bool>)
      return asBool();
    else if constexpr (std::is_same_v<T, int>)
      return asInt();
    else if constexpr (std::is_same_v<T, unsigned>)
      return asUInt();
    else if constexpr (std::is_same_v<T, std::int64_t>)
      return asInt64();
    else if constexpr (std::is_same_v<T, float>)
      return asFloat();
    else if constexpr (std::is_same_v<T, double>)
      return asDouble();
    else if constexpr (std::is_same_v<T, std::string>)
      return asString();
    else if constexpr (std::is_enum_v<T>)
      return T(as<std::underlying_type_t<T>>());
    else if constexpr (requires {
                         requires std::is_same_v<T, std::vector<typename T::value_type>>;
                       })
      return asList<typename T::value_type>();
    else
      return T(*this);
  }
  template <class T>
  std::optional<T> asOptional() const {
    return exists() ? std::optional(as<T>()) : std::nullopt;
  }
  template <class T>
  std::vector<T> asList() const {
    std::vector<T> list;
    list.reserve(size());
    for (JsonView element : *this) list.push_back(element.as<T>());
    return list;
  }

  // Over the elements of an array.
  struct Iterator {
    const Json::Value* array;
    std::size_t index;

    JsonView operator*() const { return JsonView(*array)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };
  Iterator begin() const { return {value_, 0}; }
  Iterator end() const { return {value_, size()}; }

 private:
  const Json::Value* value_ = nullptr;
};

// A parsed file. One that fails to parse tests false, and its root is absent.
class JsonFile {
 public:
  explicit JsonFile(std::string_view fileName);

  explicit operator bool() const { return document_ != nullptr; }
  JsonView root() const& { return document_ ? JsonView(*document_) : JsonView(); }
  JsonView root() const&& = delete;

 private:
  std::shared_ptr<const Json::Value> document_;
};

}  // namespace pell
