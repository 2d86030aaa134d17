// A label that shows a number of seconds.
#pragma once

#include "engine/text/Label.h"

namespace pell {

class UITimeLabel : public engine::Label {
 public:
  using Ptr = std::shared_ptr<UITimeLabel>;
  enum class Type {
    None,
    // The largest units that aren't zero, each with its word.
    OneUnit,
    TwoUnits,
    ThreeUnits,
    FourUnits,
    Remaining,  // all of them, and the word for "left"
    HoursMinutesSeconds,
    MinutesSeconds,
    DaysAndClock,
    HoursMinutes,
  };

  static Ptr create() { return engine::create<UITimeLabel>(); }
  static Ptr create(float x, float y, Type type);
  // With the place and the box of a named rectangle.
  static Ptr create(std::string_view layoutName, Type type);

  void setType(Type type) { type_ = type; }
  void setUIPosition(std::string_view layoutName);
  void setFormat(std::string_view /*format*/) {}
  int time() const { return seconds_; }
  void setTime(int seconds);

  static std::string getHourString(int hours);
  static std::string getMinString(int minutes) { return getHourString(minutes); }

 private:
  int seconds_ = 0;
  Type type_ = Type::None;
};

}  // namespace pell
