// A number written as a row of digit pictures.
#pragma once

#include "engine/graphics/Sprite.h"

namespace pell {

enum class DigitFamily {
  Bonus = 1,
  Plain,
  Coin,
  Popular,
  Energy,
  Exp,
  Skyline,
  Gray,
  Brown,
  BigGreen,
  Ruby,
  EnchantMachine
};

class UICount : public engine::Sprite {
 public:
  using Ptr = std::shared_ptr<UICount>;
  enum class Alignment { Left, Centre, Right };
  // How far each digit reaches back over the one before.
  static constexpr int StandardGap = 5;

  static Ptr create() { return engine::create<UICount>(); }
  static Ptr create(bool prefix, int value, int bonus, bool percent = false);
  static Ptr create(int value, DigitFamily family);

  // "x12+3", or "12%". A value below 1 shows nothing.
  void SetCount(bool prefix, int value, int bonus, bool percent = false);
  // A negative value shows nothing.
  void SetColorCount(int value, DigitFamily family, int gap = StandardGap);
  void SetColorCountChar(std::string_view text, DigitFamily family, int gap = StandardGap);

  // Answers the x of the next picture, or 0 when there is no picture of that name.
  int addSprite(std::string_view pictureName, int x, int gap);
  void Clear();
  void removeSprite();

  int rowWidth() const { return width_; }

  Alignment alignment = Alignment::Centre;  // of the rows written from now on

 private:
  void write(const std::vector<std::string>& pictureNames, int gap);

  std::vector<std::shared_ptr<engine::Sprite>> digits_;
  int width_ = 0;
};

}  // namespace pell
