// The keyed texts of the balloons and the code-built widgets, which come in one language only,
// and the factory of their labels and input fields.
#pragma once

#include <cstdint>
#include <map>

#include "core/Singleton.h"
#include "engine/text/TextField.h"

namespace pell {

class TextFieldTTFLimit : public engine::TextField {
 public:
  using TextField::TextField;
  static std::shared_ptr<TextFieldTTFLimit> textFieldWithPlaceHolder(std::string placeholder,
                                                                     std::string font, float size);

  int limit = -1;  // not enforced
};

class CStringUtil : public Singleton<CStringUtil> {
 public:
  using LabelPtr = std::shared_ptr<engine::Label>;
  using FieldPtr = std::shared_ptr<TextFieldTTFLimit>;

  bool initialize();
  // An unknown key is a recorded miss and an empty text.
  const std::string& getString(const std::string& key);
  // For what may be a key or a text already.
  std::string textOrKey(const std::string& key) const;

  // In the current font, centred.
  static engine::TextStyle labelStyle(float size, engine::Color color);
  LabelPtr createLabel(std::string text, float size, engine::Color color);
  LabelPtr createLabelStroke(std::string text, float size, engine::Color color,
                             engine::Color stroke, float strokeWidth);
  LabelPtr createLabelWithKey(const std::string& key, float size, engine::Color color);
  LabelPtr createLabelStrokeWithKey(const std::string& key, float size, engine::Color color,
                                    engine::Color stroke, float strokeWidth);

  // In the engine's default style. The UI variants take their place and box from a named rectangle.
  LabelPtr CreateString(std::string text);
  LabelPtr Create(float x, float y, std::string text);
  LabelPtr Create(float x, float y, float width, float height, std::string text);
  LabelPtr CreateUI(std::string_view rectangle, std::string text);
  // These take the keyboard at once.
  FieldPtr CreateInputString(std::string text);
  FieldPtr CreateInput(float x, float y, std::string text);
  FieldPtr CreateInputUI(std::string_view rectangle, std::string text);
  void ChangeFont(engine::Label* /*label*/, std::string_view /*font*/) {}

  // Durations.
  std::string toTimeStr(int seconds);
  std::string toDigitalTimeStr(int seconds);
  // Local dates, from seconds since the epoch.
  std::string toMMDDTimeStr(std::int64_t time);
  std::string toYYYYMMDDHHMMTimeStr(std::int64_t time);
  std::string toMMDDDigitalTimeStr(std::int64_t time);
  // The whole days since a reading of the game clock.
  std::string toDDPassTimeStr(std::int64_t time);
  // The first `count` units that aren't zero, from days down to seconds, each with its word.
  std::string leadingUnits(int seconds, int count);

 private:
  std::string withUnit(int number, const std::string& unitKey);

  std::map<std::string, std::string> texts_;
};

}  // namespace pell
