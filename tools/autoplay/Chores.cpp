/*
 * Works through the errands that spend no currency, from answering popups to claiming awards. The
 * game's managers say what is due, and a product's or employee's position in their collections
 * gives the list row to touch. The touches are joined with &&, so the first one that fails drops
 * the rest, and nodes further along are looked up only once the earlier touches have brought them
 * up. A true answer ends the player's turn, so the next errand is chosen on fresh figures.
 */
#include <fmt/core.h>

#include "autoplay/Appraisal.h"
#include "autoplay/Errands.h"
#include "characters/CCharMgr.h"
#include "characters/guests/CCharEventGuest.h"
#include "drive/Screen.h"
#include "engine/system/Preferences.h"
#include "popups/products/ProductSlots.h"

namespace pell::autoplay {
using engine::Node;

namespace {

// The buttons that take what a popup gives for nothing, and then those that close one.
constexpr std::array PopupAnswers{"Button_get", "Button_base", "Button_ok",    "Button_cover",
                                  "Button_out", "Button_no",   "Button_close", "btn_out"};

// off_sale showing means that the other product list is open. Without that check the button would
// be touched again on every visit.
bool openSaleList(Hands& hands) {
  return hands.open(Tab::Products) && (!shown("off_sale") || hands.tap("Button_sale"));
}

// The slots of the swap popup hold the category's other products, four to a row.
Node* swapSlotOf(const ProductData* product, const ProductData* displayed) {
  // The displayed product is taken out before counting, as the popup leaves it out too. With four
  // slots to a row, index 5 is the second slot of the second row.
  std::vector<ProductData*> candidates = catalogue().ownedProducts(product->info->category);
  std::erase(candidates, displayed);
  const auto index = std::ranges::find(candidates, product) - candidates.begin();
  Node* item = rowOf("ListView", index / ProductSlotTableCellUI::SlotCount);
  if (!item) return nullptr;
  const auto& slots = item->children().front()->children();
  return shown("Button_layer", slots[index % ProductSlotTableCellUI::SlotCount].get());
}

}  // namespace

// One touch a call, on the first name in the array that can be pressed. The order matters: a gift
// is taken before a button that would close the popup is tried.
bool Chores::answerPopup() {
  return std::ranges::any_of(PopupAnswers,
                             [&](const char* button) { return hands_.tap(shownInPopup(button)); });
}

bool Chores::takeGift() {
  for (const auto& character : CCharMgr::getInstance().getCharacters()) {
    // For other characters the cast gives null, which shown and tap both turn into false, so the
    // loop moves on.
    auto* guest = dynamic_cast<CCharEventGuest*>(character.get());
    if (hands_.tap(shown("Button_pop", guest))) return log_.note(Deed::Gift);
  }
  return false;
}

bool Chores::restock() {
  const auto& displayed = catalogue().displayList;
  // An empty product without a stand is passed over, or it would be found again on every turn and
  // hide the ones behind it.
  const auto empty = std::ranges::find_if(displayed, [](const ProductData* product) {
    return product->stock == 0 && hasStand(*product);
  });
  if (empty == displayed.end() || wallet().autoDisplayLeft > 0 || decoration().isInstalling)
    return false;
  const std::size_t row = empty - displayed.begin();
  if (!openSaleList(hands_)) return false;
  if (hands_.tap(shown("Button_set", rowOf("ListView_1", row)))) return log_.note(Deed::Restock);
  hands_.rest();  // the row learns of the last sale a moment later
  return true;
}

// The first product with a better rival decides the answer: if its touches fail, later rows wait
// for another turn.
bool Chores::swapProduct() {
  for (std::size_t row = 0; row < catalogue().displayList.size(); ++row) {
    const ProductData* displayed = catalogue().displayList[row];
    const ProductData* better = betterThan(*displayed);
    if (!better) continue;
    // The slot can be found only after Button_re has brought up the popup, so these links must
    // keep their order.
    return openSaleList(hands_) && hands_.tap(shown("Button_re", rowOf("ListView_1", row))) &&
           hands_.tap(swapSlotOf(better, displayed)) &&
           hands_.tap(shownInPopup("Button_upgrade")) && log_.note(Deed::ProductSwapped);
  }
  return false;
}

bool Chores::placeStaff() {
  const EmployeeData* employee = bestBenched();
  if (!employee || !hands_.open(Tab::Staff)) return false;
  // The row is the distance from the start of the employees array, so bestBenched has to return a
  // pointer into that very array.
  Node* row = rowOf("ListView_1", employee - staff().employees.data());
  // A free place is taken with one touch. Otherwise the popup's list of those at work opens, and
  // the weakest makes room.
  if (Node* place = shown("possible_Button", row)) return hands_.tap(place);
  return hands_.tap(shown("change_Button", row)) &&
         hands_.tap(shown("Button_change", rowOf("ListView", weakestAtWork())));
}

bool Chores::useSkill() {
  constexpr int Slots = 3;  // numbered from the last one
  const auto& atWork = staff().inFieldList;
  const auto ready = std::ranges::find(atWork, BuffState::Ready, &EmployeeData::buffState);
  if (ready == atWork.end() || averageIncome() == 0) return false;
  // The first at work has Button_alba3 and the third Button_alba1.
  const std::string button = fmt::format("Button_alba{}", Slots - (ready - atWork.begin()));
  // Button_alba_base is touched only when the skill's own button isn't showing yet.
  return (shown(button) || hands_.tap("Button_alba_base")) && hands_.tap(button) &&
         log_.note(Deed::Skill);
}

bool Chores::callRegulars() {
  return shown("Node_spine_call") && hands_.tap("Button_call") && log_.note(Deed::Call);
}

// Answers true once the popup has been asked for, even if no safe could be opened.
bool Chores::openSafe() {
  if (wallet().safeBoxCount == 0 || !hands_.tap("icon_safe")) return false;
  while (hands_.tap(shownInPopup("Button_open"))) log_.note(Deed::Safe);
  return true;
}

bool Chores::claimRewards() {
  // When sign-in rewards were opened, the achievements are left for a later turn.
  if (shown("pop_signin") && claimIn("icon_signin", "Button_signin")) return true;
  return shown("pop_achieve") && claimIn("Button_achieve", "Button_achieve");
}

// The opener alone makes this true, whether or not a row had anything to claim.
bool Chores::claimIn(std::string_view opener, std::string_view button) {
  if (!hands_.tap(opener)) return false;
  for (std::size_t row = 0; rowOf("ListView", row); ++row) {
    // The row is looked up again before and after each claim, because claiming may rebuild the
    // list and leave an older pointer stale.
    const auto ready = [&] { return shown("Node_ready", rowOf("ListView", row)); };
    while (ready() && hands_.tap(shown(button, rowOf("ListView", row)))) log_.note(Deed::Award);
  }
  return true;
}

// It is kept until the shelves are many.
bool Chores::useFreeAutoRestock() {
  const bool due = engine::preferences().integer("TimeAutoDisplay") > 0 &&
                   wallet().autoDisplayLeft == 0 && wallet().themaUID > 1;
  return due && hands_.tap("alba_button") && hands_.tap(shownInPopup("Button_free"));
}

}  // namespace pell::autoplay
