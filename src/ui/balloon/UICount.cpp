/*
 * Spells a number or a short text as picture names, one per letter, and lays those pictures side
 * by side as child sprites. The setters build the whole list of names first and hand it to write,
 * which drops the old row, places the new one from x 0 and then shifts it to suit the alignment.
 * The sprites are held in digits_ as well as in the scene, so a rewrite can find and remove them.
 */
#include "ui/balloon/UICount.h"

#include "engine/base/Misses.h"

namespace pell {
using namespace engine;

namespace {

constexpr std::size_t LongestRow = 256;

std::string_view prefixOf(DigitFamily family) {
  switch (family) {
    case DigitFamily::Plain:
      return "value_";
    case DigitFamily::Coin:
      return "NumberCoin_";
    case DigitFamily::Popular:
      return "NumberPopular_";
    case DigitFamily::Energy:
      return "NumberEnergy_";
    case DigitFamily::Exp:
      return "NumberExp_";
    case DigitFamily::Skyline:
      return "Number_skyline_";
    case DigitFamily::Gray:
      return "value_gray_";
    case DigitFamily::Brown:
      return "value_brown_";
    case DigitFamily::BigGreen:
      return "value_big_green_";
    case DigitFamily::Ruby:
      return "value_ruby_";
    case DigitFamily::EnchantMachine:
      return "enchant_machine_value_";
    default:
      return "value_bonus_";
  }
}

// The families that SetColorCountChar keeps; Bonus, Coin, Popular and Exp are spelt there in
// Skyline pictures instead. The range test leans on the order of the enum, so a family inserted
// between Skyline and EnchantMachine is taken in too.
bool hasPunctuation(DigitFamily family) {
  return family == DigitFamily::Plain || family == DigitFamily::Energy ||
         (family >= DigitFamily::Skyline && family <= DigitFamily::EnchantMachine);
}

// The part of the picture name that stands for one letter. Comma and colon differ only in case,
// "c" and "C", and a letter not listed, such as a digit or "x", stands for itself.
std::string pieceOf(char letter) {
  switch (letter) {
    case '%':
      return "percent";
    case '+':
      return "plus";
    case ',':
      return "c";
    case '.':
      return "dot";
    case '/':
      return "slash";
    case ':':
      return "C";
    default:
      return {letter};
  }
}

// Appends the pictures that spell the text.
std::vector<std::string> spell(std::string_view text, DigitFamily family,
                               std::vector<std::string> names = {}) {
  // "12" in Plain gives "value_1.png" and "value_2.png". Letters past the limit are dropped; names
  // passed in don't count toward it.
  for (const char letter : text.substr(0, LongestRow)) {
    names.push_back(std::string(prefixOf(family)) + pieceOf(letter) + ".png");
  }
  return names;
}

}  // namespace

UICount::Ptr UICount::create(bool prefix, int value, int bonus, bool percent) {
  auto row = create();
  row->SetCount(prefix, value, bonus, percent);
  return row;
}

UICount::Ptr UICount::create(int value, DigitFamily family) {
  auto row = create();
  row->SetColorCount(value, family);
  return row;
}

void UICount::SetCount(bool prefix, int value, int bonus, bool percent) {
  if (value < 1) return Clear();
  const std::string text = (prefix ? "x" : "") + std::to_string(value);
  // A percentage is written wholly in Bonus pictures, and the bonus is left out.
  if (percent) return write(spell(text + "%", DigitFamily::Bonus), StandardGap);
  const std::string extra = bonus > 0 ? "+" + std::to_string(bonus) : "";
  // The inner call runs first, so "x12" in Plain pictures comes before "+3" in Bonus ones. Without
  // a bonus the outer call adds nothing.
  write(spell(extra, DigitFamily::Bonus, spell(text, DigitFamily::Plain)), StandardGap);
}

void UICount::SetColorCount(int value, DigitFamily family, int gap) {
  // Zero is written as "0" here, whereas SetCount shows nothing for it.
  if (value < 0) return Clear();
  if (family == DigitFamily::EnchantMachine) family = DigitFamily::Bonus;  // it is for texts only
  write(spell(std::to_string(value), family), gap);
  setOpacity(255);
}

void UICount::SetColorCountChar(std::string_view text, DigitFamily family, int gap) {
  write(spell(text, hasPunctuation(family) ? family : DigitFamily::Skyline), gap);
  setOpacity(255);
}

void UICount::write(const std::vector<std::string>& pictureNames, int gap) {
  Clear();
  width_ = 0;
  // width_ doubles as the running x. Two digits 20 wide with a gap of 5 stand at 0 and 15 and
  // leave a width of 30; centred, they shift by 15 to -15 and 0.
  for (const std::string& name : pictureNames) width_ = addSprite(name, width_, gap);
  const int shift = alignment == Alignment::Left     ? 0
                    : alignment == Alignment::Centre ? width_ / 2
                                                     : width_;
  for (const auto& digit : digits_) digit->setX(digit->position().x - shift);
}

int UICount::addSprite(std::string_view pictureName, int x, int gap) {
  auto picture = pictures().find(pictureName);
  if (!picture) {
    recordMiss("picture", pictureName);
    return 0;
  }
  const auto& digit = digits_.emplace_back(add(engine::create<Sprite>(std::move(picture))));
  // Anchored at the middle of the left edge, so that x is where the picture begins.
  digit->setAnchor({0, 0.5f});
  digit->setX(x);
  return x + static_cast<int>(digit->size().width) - gap;
}

void UICount::Clear() {
  // Detach before forgetting: digits_ is the list by which the sprites are found.
  removeSprite();
  digits_.clear();
}

void UICount::removeSprite() {
  for (const auto& digit : digits_) digit->detach();
}

}  // namespace pell
