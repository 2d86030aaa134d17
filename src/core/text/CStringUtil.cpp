/*
 * Holds the keyed texts and builds labels, input fields and time strings from them. initialize
 * fills the table, and getString serves both the keyed labels and the unit words of the durations
 * and dates. The label and field makers build a widget first and then, where a place is given, set
 * its position and size.
 */
#include "core/text/CStringUtil.h"

#include <fmt/core.h>

#include <ctime>

#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/util/Calendar.h"
#include "core/util/Format.h"
#include "core/util/JsonView.h"
#include "core/util/Strings.h"
#include "engine/base/Misses.h"

namespace pell {
using namespace engine;

namespace {

constexpr float InputFontSize = 24;

// Returns the same widget under its own type, so labels and input fields can share this.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> label, const Rect& rect) {
  label->setPosition(rect.origin());
  label->setSize(rect.size());
  return label;
}

// Uses the device's time zone. localtime_r fills the caller's own struct, not a buffer shared
// between calls.
std::tm localDate(std::time_t time) {
  std::tm date{};
  localtime_r(&time, &date);
  return date;
}

}  // namespace

std::shared_ptr<TextFieldTTFLimit> TextFieldTTFLimit::textFieldWithPlaceHolder(
    std::string placeholder, std::string font, float size) {
  return create<TextFieldTTFLimit>(std::move(placeholder),
                                   TextStyle{.font = std::move(font), .size = size});
}

bool CStringUtil::initialize() {
  const JsonFile table("korean.json");
  // When a key comes twice, the later text wins.
  for (JsonView pair : table.root()) texts_[pair[0].asString()] = pair[1].asString();
  return bool(table);
}

// An unknown key is added with an empty text, so its miss is recorded just once. The reference
// stays good as more keys are added, because a map doesn't move its entries.
const std::string& CStringUtil::getString(const std::string& key) {
  const auto [entry, unknown] = texts_.try_emplace(key);
  if (unknown) recordMiss("text", key);
  return entry->second;
}

// Unlike getString, this adds nothing and records no miss. An empty text counts as unknown, which
// covers the entries that getString has added.
std::string CStringUtil::textOrKey(const std::string& key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() || found->second.empty() ? key : found->second;
}

// The font name is read at each call, so labels made after a change of language get the new font.
TextStyle CStringUtil::labelStyle(float size, Color color) {
  return {.font = CGameShare::getInstance().fontName,
          .size = size,
          .color = color,
          .across = Align::Middle};
}

CStringUtil::LabelPtr CStringUtil::createLabel(std::string text, float size, Color color) {
  return create<Label>(std::move(text), labelStyle(size, color));
}

CStringUtil::LabelPtr CStringUtil::createLabelStroke(std::string text, float size, Color color,
                                                     Color stroke, float strokeWidth) {
  auto label = createLabel(std::move(text), size, color);
  label->setOutline(stroke, strokeWidth);
  return label;
}

CStringUtil::LabelPtr CStringUtil::createLabelWithKey(const std::string& key, float size,
                                                      Color color) {
  return createLabel(getString(key), size, color);
}

CStringUtil::LabelPtr CStringUtil::createLabelStrokeWithKey(const std::string& key, float size,
                                                            Color color, Color stroke,
                                                            float strokeWidth) {
  return createLabelStroke(getString(key), size, color, stroke, strokeWidth);
}

CStringUtil::LabelPtr CStringUtil::CreateString(std::string text) {
  return create<Label>(std::move(text));
}

CStringUtil::LabelPtr CStringUtil::Create(float x, float y, std::string text) {
  return Create(x, y, 0, 0, std::move(text));
}

CStringUtil::LabelPtr CStringUtil::Create(float x, float y, float width, float height,
                                          std::string text) {
  return placed(CreateString(std::move(text)), {x, y, width, height});
}

CStringUtil::LabelPtr CStringUtil::CreateUI(std::string_view rectangle, std::string text) {
  return placed(CreateString(std::move(text)), DataUIMgr::getInstance().getUI(rectangle));
}

CStringUtil::FieldPtr CStringUtil::CreateInputString(std::string text) {
  auto field = TextFieldTTFLimit::textFieldWithPlaceHolder("", CGameShare::getInstance().fontName,
                                                           InputFontSize);
  field->setText(std::move(text));
  field->attachKeyboard();
  return field;
}

CStringUtil::FieldPtr CStringUtil::CreateInput(float x, float y, std::string text) {
  return placed(CreateInputString(std::move(text)), {x, y});
}

CStringUtil::FieldPtr CStringUtil::CreateInputUI(std::string_view rectangle, std::string text) {
  return placed(CreateInputString(std::move(text)), DataUIMgr::getInstance().getUI(rectangle));
}

std::string CStringUtil::withUnit(int number, const std::string& unitKey) {
  return std::to_string(number) + getString(unitKey);
}

// Units that are zero are skipped and don't use up the count. With a count of 2, 86405 seconds
// gives 1 with the DAY word and 5 with the SECOND word, as the hours and minutes are zero.
std::string CStringUtil::leadingUnits(int seconds, int count) {
  // Without this, a duration of zero would give an empty text, since the loop skips every zero.
  if (seconds <= 0) return withUnit(0, "SECOND");
  const std::pair<int, const char*> units[] = {{seconds / SecondsPerDay, "DAY"},
                                               {timehour(seconds % SecondsPerDay), "TIME"},
                                               {timeminute(seconds), "MINUTES"},
                                               {seconds % SecondsPerMinute, "SECOND"}};
  std::string text;
  for (const auto& [number, key] : units) {
    // The number is tested first, so the count goes down only for a unit that isn't zero.
    if (number > 0 && count-- > 0) text += withUnit(number, key);
  }
  return text;
}

// Four is the number of units, so none is cut off.
std::string CStringUtil::toTimeStr(int seconds) { return leadingUnits(seconds, 4); }

std::string CStringUtil::toDigitalTimeStr(int seconds) { return timeToString(seconds); }

std::string CStringUtil::toMMDDTimeStr(std::int64_t time) {
  const std::tm date = localDate(time);
  // tm_mon counts from 0, so January needs the 1 added.
  return withUnit(date.tm_mon + 1, "MONTH") + " " + withUnit(date.tm_mday, "DAY");
}

std::string CStringUtil::toYYYYMMDDHHMMTimeStr(std::int64_t time) {
  const std::tm date = localDate(time);
  // tm_year counts from 1900, so 124 stands for 2024.
  return fmt::format("{} {} {}{}", withUnit(date.tm_year + 1900, "YEAR"), toMMDDTimeStr(time),
                     withUnit(date.tm_hour, "HOUR"), withUnit(date.tm_min, "MINUTES"));
}

// Uses the 12-hour clock: 15:24:36 on 5 March gives "3. 5 pm 3:24:36", and noon stays 12 pm.
std::string CStringUtil::toMMDDDigitalTimeStr(std::int64_t time) {
  const std::tm date = localDate(time);
  const int hour = date.tm_hour;
  return fmt::format("{}. {} {} {}:{}:{}", date.tm_mon + 1, date.tm_mday, hour < 12 ? "am" : "pm",
                     hour > 12 ? hour - 12 : hour, date.tm_min, date.tm_sec);
}

// Counts full spans of 24 hours, not calendar dates. 23 hours ago is still TODAY, as is a time
// ahead of the clock, and 50 hours ago fills in 2.
std::string CStringUtil::toDDPassTimeStr(std::int64_t time) {
  const long long days = (CGameShare::getInstance().clock - time) / SecondsPerDay;
  return days <= 0 ? getString("TODAY") : fillPlaceholders(getString("PASS_DAY"), {days});
}

}  // namespace pell
