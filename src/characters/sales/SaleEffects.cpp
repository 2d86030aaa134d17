/*
 * Shows the takings of a sale: Start sets the goods picture and the amount, places and plays the
 * layout, and adds a burst of coins. The subclasses decide how the amount is drawn, and the
 * guest's also which burst is used. The layout's last frame calls onEnd, which detaches the effect
 * or, for the one a guest keeps, only disables it until the next Start.
 */
#include "characters/sales/SaleEffects.h"

#include <array>

#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

using namespace engine;

namespace {

namespace Effect {
constexpr EffectId FirstSale{3100};
constexpr int SaleVariants = 3;
constexpr EffectId GuestPurchase{5001};
}  // namespace Effect

constexpr int SaleTag = 1000;
constexpr int SaleZ = 1;

// The ones, the tens and the hundreds.
constexpr std::array<std::string_view, 3> WholeDigits{"num3", "num2", "num1"};
// Where the row stands so that the amount is centred, by its count of whole digits.
constexpr std::array<float, 3> PlainRowX{10, 25, 40};
constexpr std::array<float, 3> DecimalRowX{-25, -13, 0};

template <class T>
std::shared_ptr<T> started(const std::string& picture, double amount, Point position) {
  const auto effect = create<T>();
  effect->Start(picture, amount, position);
  return effect;
}

}  // namespace

SaleEffectUI::SaleEffectUI(std::string_view layoutFile) {
  add(loadLayout(layoutFile).shared());
  layout().onLastFrame([this] { onEnd(); });
}

void SaleEffectUI::Start(const std::string& picture, double amount, Point position) {
  // Needed for the guest's effect, which is disabled when created and again after each run.
  SetEnableUI(true);
  setSpriteFrameName("goods", picture);
  showAmount(money2String(amount));
  layout().setPosition(position);
  layout().play();
  playEffect(coinEffect(), child("Node_effect"));
}

EffectId SaleEffectUI::coinEffect() const {
  // Gives one of three neighbouring ids, 3100 to 3102.
  return Effect::FirstSale + randomBelow(Effect::SaleVariants);
}

// For example, "12.3A" puts 2 in the ones and 1 in the tens, hides the hundreds, and shows the
// dot, 3 as the decimal and A as the unit.
void SaleEffectUI::showDigits(const std::string& amount, std::string_view prefix) {
  const auto show = [&](std::string_view sprite, const std::string& text, size_t at) {
    const bool used = at < text.size();
    setSpriteVisible(sprite, used);
    if (used) setSpriteFrameName(sprite, std::string(prefix) + text[at] + ".png");
  };

  const size_t dot = amount.find('.');
  const bool hasUnit = dot != std::string::npos;
  // Without a dot the position is npos, so the whole text is kept.
  std::string whole = amount.substr(0, dot);
  std::string fraction = hasUnit ? amount.substr(dot + 1) : "";
  // Rounding can give "1000.0A", and there are only three places.
  if (whole.size() > WholeDigits.size()) {
    // "1000.0A" becomes "999.9A": only the first character after the dot is replaced, so the unit
    // letter stays.
    whole = "999";
    if (hasUnit) fraction[0] = '9';
  }

  // Counts from the right. For a place the number does not have, the unsigned index wraps to a
  // huge value, which `show` takes as unused and hides the sprite.
  for (size_t i = 0; i < WholeDigits.size(); ++i) show(WholeDigits[i], whole, whole.size() - 1 - i);
  setSpriteVisible("dot", hasUnit);
  show("decimal", fraction, 0);
  show("abc", fraction, 1);
  // "12" puts the row at 25 and "12.3A" at -13. The cap above keeps the index within the three
  // entries.
  if (Node* row = child("Node_ani_num"))
    row->setX((hasUnit ? DecimalRowX : PlainRowX)[whole.size() - 1]);
}

std::shared_ptr<SellingImgEffectUI> SellingImgEffectUI::CreateEffect(const std::string& picture,
                                                                     double amount,
                                                                     Point position) {
  return started<SellingImgEffectUI>(picture, amount, position);
}

void SellingImgEffectUI::showOn(Node& stand, const std::string& picture, double amount,
                                Point position) {
  // Detached before the new one is added, so that the tag stands for one effect at a time.
  if (Node* previous = stand.childWithTag(SaleTag)) previous->detach();
  stand.add(CreateEffect(picture, amount, position), SaleZ)->setTag(SaleTag);
}

EffectId GuestBuyEffectUI::coinEffect() const { return Effect::GuestPurchase; }

std::shared_ptr<SellingEffectUI> SellingEffectUI::CreateEffect(const std::string& picture,
                                                               double amount, Point position) {
  return started<SellingEffectUI>(picture, amount, position);
}

}  // namespace pell
