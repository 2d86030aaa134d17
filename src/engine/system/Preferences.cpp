/*
 * Keeps settings as text in memory, loaded once from a JSON object and written back as a whole.
 * Setters touch only the map and, on a real change, mark it; commit turns a marked map into one
 * write, which Files carries to the disk later. Integers go through the same map as their digits.
 */
#include "engine/system/Preferences.h"

#include <fmt/format.h>
#include <json/json.h>

#include <charconv>
#include <memory>
#include <optional>

#include "engine/system/Files.h"

namespace engine {
namespace {

std::string storePath() { return files().home() + "preferences.json"; }

std::optional<Json::Value> parseObject(const std::string& text) {
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  Json::Value root;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
  } catch (const Json::Exception&) {  // nested too deeply
    return std::nullopt;
  }
  return root.isObject() ? std::optional(root) : std::nullopt;
}

}  // namespace

Preferences::Preferences() {
  const auto content = files().read(storePath());
  const auto root = content ? parseObject(*content) : std::nullopt;
  // Without a readable object the file is moved out of the way, so that the next commit does not
  // replace it, and the settings start out empty.
  if (!root) {
    files().setAside(storePath());
    return;
  }
  for (auto member = root->begin(); member != root->end(); ++member) {
    // Values of other kinds are skipped, and so are gone from the file after the next write.
    if (member->isString() || member->isNumeric()) values_[member.name()] = member->asString();
  }
}

int Preferences::integer(std::string_view key, int fallback) const {
  const std::string digits = text(key);
  int value = 0;
  // Digits at the start are enough: 42px gives 42. Text that starts otherwise, or a number beyond
  // the range of int, gives the fallback.
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return result.ec == std::errc() ? value : fallback;
}

std::string Preferences::text(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : std::string(fallback);
}

void Preferences::setInteger(std::string_view key, int value) {
  setText(key, fmt::to_string(value));
}

void Preferences::setText(std::string_view key, std::string_view value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = value;
  changed_ = true;
}

void Preferences::commit() {
  if (!changed_) return;
  changed_ = false;
  Json::Value root(Json::objectValue);
  for (const auto& [key, value] : values_) root[key] = value;
  Json::StreamWriterBuilder writer;
  writer["emitUTF8"] = true;
  files().write(storePath(), Json::writeString(writer, root));
}

}  // namespace engine
