/*
 * Draws one card of a scrolling theme list and plays its unlocking. Init loads the layout and
 * hides the product slots; UpdateItem then stores the theme's UID and fills the card. The product
 * list and the effects are looked up by that stored UID, so UpdateItem has to run before
 * UnlockEffect.
 */
#include "screens/decorate/ThemaCollectTableCellUI.h"

#include <fmt/core.h>

#include <array>

#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/themes/DecoThemaInfo.h"
#include "screens/Captions.h"
#include "screens/products/ProductView.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId ThemeProducts{2020};
constexpr TextId FirstThemeStory{2200};
}  // namespace Text

namespace Effect {
constexpr EffectId ProductLock{2300};
constexpr EffectId ProductUnlocked{2301};
}  // namespace Effect

namespace {

constexpr Size ItemSize{600, 1100};
constexpr float CentreHeight = 445;
constexpr int Slots = 6;

// Uses the last digit only, so UID 12 gives num2_1.png for 12 / 10 and num2_2.png for 12 itself.
std::string digitPicture(unsigned digit) { return fmt::format("num2_{}.png", digit % 10); }

}  // namespace

void ThemaCollectTableCellUI::Init(ListView& list) {
  loadRowLayout("GUI/Deco/2_deco_theme_view_list.csb", CentreHeight);
  // The lock effects start once here and stay hidden; UpdateItem only switches their visibility.
  for (int slot = 0; slot < Slots; ++slot) {
    playEffect(Effect::ProductLock, child(slotName("spine_lock", slot)));
    setNodeVisible(slotName("spine_lock", slot), false);
    setNodeVisible(slotName("Node_goods", slot), false);
  }
  insertInto(list, ItemSize, 0);
}

void ThemaCollectTableCellUI::UpdateItem(const DecoThemaInfo& theme, int index) {
  // Set first, because play and products look up their data by it.
  themaUID_ = theme.UID;
  setText("tap_title", theme.name.current());
  setTexts({{"txt_goods", Text::ThemeProducts}, {"info_txt", Text::FirstThemeStory + index}});
  setSpriteFrameName("num_0", digitPicture(theme.UID / 10));
  setSpriteFrameName("num_00", digitPicture(theme.UID));

  // The player's own theme counts as open: at theme 3, card 3 is open and card 4 locked.
  const bool locked = wallet().themaUID < theme.UID;
  locked ? play(Look::Locked, "spine_thema_close") : play(Look::Open, "spine_thema_idle");
  for (int slot = 0; const unsigned product : products()) {
    setNodeVisible(slotName("spine_lock", slot), locked);
    showProduct(slot++, product);
  }
}

// A product without data leaves its tile hidden, and as the caller moves on to the next slot
// anyway, a gap stays in its place.
void ThemaCollectTableCellUI::showProduct(int slot, unsigned productUID) {
  const ProductData asFound{.info = PellProductMgr::getInstance().GetProductInfo(productUID)};
  Node* tile = child(slotName("Node_goods", slot));
  if (!tile || !asFound.info) return;
  tile->setVisible(true);
  const ProductParts parts{.icon = slotName("goods_deck", slot),
                           .rarity = slotName("icon_grade", slot),
                           .stars = slotName("star", slot, "_"),
                           .name = slotName("goods_name", slot),
                           .level = slotName("lv_num", slot)};
  ProductView(*tile, asFound, parts).showTile().showNameAndLevel();
}

void ThemaCollectTableCellUI::UnlockEffect() {
  play(Look::Open, "spine_thema_idle");
  setNodeVisible("spine_thema_close", false);
  play(Look::Burst, "spine_thema_open");
  constexpr std::array<void (ThemaCollectTableCellUI::*)(), Slots> Unlocks{
      &ThemaCollectTableCellUI::OnUnlockProduct1, &ThemaCollectTableCellUI::OnUnlockProduct2,
      &ThemaCollectTableCellUI::OnUnlockProduct3, &ThemaCollectTableCellUI::OnUnlockProduct4,
      &ThemaCollectTableCellUI::OnUnlockProduct5, &ThemaCollectTableCellUI::OnUnlockProduct6};
  for (int slot = 0; slot < std::ssize(products()); ++slot) {
    // Slot 0 opens after 1 second and slot 5 after 6. products returns at most Slots entries,
    // which keeps the index inside Unlocks.
    after(slot + 1.f, [this, unlock = Unlocks[slot]] { (this->*unlock)(); });
  }
}

void ThemaCollectTableCellUI::UnlockProduct(int slot) {
  setNodeVisible(slotName("spine_lock", slot), false);
  playEffect(Effect::ProductUnlocked, child(slotName("spine_open", slot)));
}

// The theme's table entry is a base number to which the look is added: from 500, Open plays 500,
// Locked 501 and Burst 502. For UID 0 the subtraction wraps to the largest unsigned value, which
// the range check turns away.
void ThemaCollectTableCellUI::play(Look look, Name anchor) {
  const std::vector<unsigned>& effects = wallet().themaReviewEffectUID;
  const unsigned position = themaUID_ - 1;
  if (position >= effects.size()) return;
  playEffect(EffectId{effects[position]} + underlying(look), child(anchor));
}

// The span looks into the manager's list and copies nothing, so use it at once. A missing list
// gives an empty span.
std::span<const unsigned> ThemaCollectTableCellUI::products() const {
  const auto* list = PellProductMgr::getInstance().GetOpenProductList(themaUID_ - 1);
  if (!list) return {};
  return {list->data(), std::min<std::size_t>(list->size(), Slots)};
}

}  // namespace pell
