/*
 * Wraps parsed JSON in views that answer each question with a value or a fallback. A view holds a
 * bare pointer into the document, and a lookup that finds nothing returns a view on null, so
 * chained lookups need no checks between them. Numbers pass through numberOf, which accepts
 * numerics and switches, and whole numbers then through a range check. JsonFile owns the document
 * that its views point into.
 */
#include "core/util/JsonView.h"

#include <json/reader.h>
#include <json/value.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/system/Files.h"

namespace pell {
namespace {

// Switches are written as true and false, or as 1 and 0, so either reads as a number.
std::optional<double> numberOf(const Json::Value* value) {
  if (!value || !(value->isNumeric() || value->isBool())) return {};
  const double number = value->asDouble();
  // An infinite value counts as no number, so callers get their fallback.
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class Whole>
Whole wholeOf(const Json::Value* value, Whole fallback) {
  using Limits = std::numeric_limits<Whole>;
  // The cast drops the fraction, so the limits are widened by one and exclusive: as unsigned, -0.5
  // reads as 0 while -1 gives the fallback. An out-of-range cast would be undefined.
  const auto number = numberOf(value);
  const bool fits = number && *number > static_cast<double>(Limits::min()) - 1 &&
                    *number < static_cast<double>(Limits::max()) + 1;
  return fits ? static_cast<Whole>(*number) : fallback;
}

}  // namespace

bool JsonParse(Json::Value& value, std::string_view fileName) {
  const auto text = engine::files().read(fileName);
  if (!text) return false;
  try {
    return Json::Reader().parse(*text, value, true);
  } catch (const Json::Exception&) {
    return false;  // the reader's way of refusing endless nesting
  }
}

JsonView JsonView::operator[](std::string_view key) const {
  // The type is tested first because find accepts only objects and null. Passing both ends of the
  // key spares a terminated copy.
  const Json::Value* member =
      isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
  return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::operator[](std::size_t index) const {
  // Anything but an array has size 0, so each index into it gives an absent view.
  return index < size() ? JsonView((*value_)[static_cast<Json::ArrayIndex>(index)]) : JsonView();
}

bool JsonView::exists() const { return value_ && !value_->isNull(); }

bool JsonView::isArray() const { return value_ && value_->isArray(); }

bool JsonView::isObject() const { return value_ && value_->isObject(); }

std::size_t JsonView::size() const { return isArray() ? value_->size() : 0; }

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
  std::vector<std::pair<std::string, JsonView>> found;
  if (!isObject()) return found;
  for (auto it = value_->begin(); it != value_->end(); ++it) found.emplace_back(it.name(), *it);
  return found;
}

// Any number but 0 reads as true, and so does 0.5.
bool JsonView::asBool(bool fallback) const { return numberOf(value_).value_or(fallback) != 0; }

int JsonView::asInt(int fallback) const { return wholeOf(value_, fallback); }

unsigned JsonView::asUInt(unsigned fallback) const { return wholeOf(value_, fallback); }

std::int64_t JsonView::asInt64(std::int64_t fallback) const {
  // A double holds whole numbers exactly only up to 2^53, so 9007199254740993 would lose its last
  // digit on the other route.
  return value_ && value_->isInt64() ? value_->asInt64() : wholeOf(value_, fallback);
}

float JsonView::asFloat(float fallback) const {
  const double number = asDouble(fallback);
  // A double beyond the float range gives the fallback, as the cast would be undefined.
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number)
                                                               : fallback;
}

double JsonView::asDouble(double fallback) const { return numberOf(value_).value_or(fallback); }

std::string JsonView::asString(std::string_view fallback) const {
  // Numbers are not turned into text; they give the fallback.
  return value_ && value_->isString() ? value_->asString() : std::string(fallback);
}

JsonFile::JsonFile(std::string_view fileName) {
  auto document = std::make_shared<Json::Value>();
  // The document is kept only after a full parse, so a half-read one is never seen. Copies of a
  // JsonFile share it, and a view needs one of them alive.
  if (JsonParse(*document, fileName)) document_ = std::move(document);
}

}  // namespace pell
