/*
 * Decides when to spend and makes the touches for it. Gold goes either to the quest's build steps
 * or to the best investment, and saving for a dear investment can hold the build back. Gems,
 * stones and cash have errands of their own, each with its own threshold. Prices and gains come
 * from the appraisal, while list rows come from the order of the game's collections, so the
 * matching tab and category must be open before a row is looked up.
 */
#include <fmt/core.h>

#include "autoplay/Appraisal.h"
#include "autoplay/Errands.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/stores/PellStoreMgr.h"

namespace pell::autoplay {
using engine::Node;

namespace {

constexpr int BoostPrice = 10;  // cash
// A build that costs fewer seconds of income than this is left to auto build.
constexpr double TriflingSeconds = 10;

// With steps at 500 gold, 10 in all and 4 built, 3000 is left.
double priceLeft(const DecoQuestData& quest) {
  return quest.info->stepGold * (quest.info->buildSteps - quest.builtCount);
}

// If 60 seconds should bring in 600 and the goal is 900, the task is out of reach. A task without
// a time limit never is.
bool isOutOfReach(const DecoQuestInfo& task) {
  return task.isTimed() && takingsWithin(task.timeLimit) < task.goalGold;
}

// Category 0 lists the products on display.
bool openProductList(Hands& hands, int category) {
  return hands.open(Tab::Products) && (!shown("off_order") || hands.tap("Button_order")) &&
         (!shown(fmt::format("off_{}", category)) || hands.tap(fmt::format("Button_{}", category)));
}

}  // namespace

// True only if the switch was touched. When it already stands as wanted the answer is false, and
// the caller goes on with its other choices.
bool Spending::setAutoBuild(bool on) {
  return decoration().isAutoDeco() != on && hands_.tap("auto_deco_button");
}

bool Spending::startTask() {
  // Only a task is started here, as builds belong to spendGold. Auto build has to be off, and
  // nothing may be running or being installed.
  const DecoQuestData* quest = questInHand();
  if (!quest || quest->info->isBuild() || wallet().stageQuestRunning ||
      isOutOfReach(*quest->info) || decoration().isAutoDeco() || decoration().isInstalling) {
    return false;
  }
  return hands_.open(Tab::Decorate) && hands_.tap(shown("btn_start", rowOf("ListView_1", 0)));
}

bool Spending::spendGold() {
  const DecoQuestData* quest = questInHand();
  if (!quest) return false;
  const bool isBuild = quest->info->isBuild();
  // At 200 gold a second, a build with up to 2000 gold left to pay is trifling.
  const bool trifling = priceLeft(*quest) <= averageIncome() * TriflingSeconds;
  // Decided before the first step is built, so the switch doesn't flip halfway as the remaining
  // price shrinks.
  if (isBuild && quest->builtCount == 0 && setAutoBuild(trifling)) return true;

  // Nothing is saved up for before the first shelf sells, nor before its tab is open.
  const std::optional<Offer> offer = bestInvestment();
  if (offer && averageIncome() > 0 && !shown("Bottom_off3")) {
    if (offer->price <= wallet().gold) return invest(*offer);
    // Answering false here is what saves up: the gold isn't put into the build while the better
    // offer is still too dear. A trifling build isn't worth holding back.
    if (!trifling) return false;
  }
  return isBuild && !decoration().isAutoDeco() && build();
}

bool Spending::build() {
  // Needs a quest in hand, which spendGold has checked. Its row is the first of the list.
  const DecoQuestData& quest = *questInHand();
  const auto tap = [&](std::string_view button) {
    return hands_.open(Tab::Decorate) && hands_.tap(shown(button, rowOf("ListView_1", 0)));
  };
  // With all steps paid for, what remains is to set the piece up, which is not noted as a build
  // step.
  if (quest.builtCount == quest.info->buildSteps) return !decoration().isInstalling && tap("setup");
  if (wallet().gold < quest.info->stepGold) return false;
  if (tap("Button")) return log_.note(Deed::BuildStep);
  hands_.rest();  // the row learns of the gold a moment later
  return true;
}

// The caller has made sure that the gold is there. offer.row counts within the list of the deed's
// own tab, so the tab is opened before the row is fetched.
bool Spending::invest(const Offer& offer) {
  const auto row = [&](Tab tab) {
    return hands_.open(tab) ? rowOf("ListView_1", offer.row) : nullptr;
  };
  const auto tap = [&](Tab tab, std::string_view button) {
    return hands_.tap(shown(button, row(tab))) && log_.note(offer.deed);
  };
  switch (offer.deed) {
    case Deed::StoreOpened:
      return tap(Tab::Stores, "gold_contract_Button");
    case Deed::StoreLevels:
      // Levels are bought with several touches but noted once, after buyLevels has returned.
      return buyLevels(row(Tab::Stores), "upgrade_Button",
                       PellStoreMgr::getInstance().stores[offer.row].level, offer.levels) &&
             log_.note(offer.deed);
    case Deed::Hire:
      return tap(Tab::Staff, "buy_Button");
    case Deed::StaffLevel:
      return tap(Tab::Staff, "upgrade_Button");
    default:
      return tap(Tab::Regulars, "Button");
  }
}

// Buying one level brings up the two bulk buttons.
bool Spending::buyLevels(Node* row, std::string_view oneLevel, const double& level, double levels) {
  constexpr int MostTaps = 10;
  // Keeps the row alive through the purchases, even if the list lets go of it meanwhile.
  const engine::NodePtr kept = row ? row->shared() : nullptr;
  // level refers to the game's live figure and rises with each purchase, so the target is fixed
  // beforehand. From level 20 with 25 wanted, buying goes on until 45 is reached or passed.
  const double wanted = level + levels;
  if (!hands_.tap(shown(oneLevel, row))) return false;
  for (int taps = 0; taps < MostTaps && level < wanted; ++taps) {
    // The first bulk touch tries upgrade_Button_lv10, and later ones prefer upgrade_Button_lv_f.
    // Without either, levels are bought one by one.
    Node* button = shown("upgrade_Button_lv_f", row);
    if (!button || taps == 0) button = shown("upgrade_Button_lv10", row);
    if (!hands_.tap(button ? button : shown(oneLevel, row))) break;
  }
  // At least one level was bought, so the deed counts even if the target was missed.
  return true;
}

bool Spending::spendGems() {
  const std::optional<Offer> offer = bestProductLevels();
  if (!offer || offer->price > wallet().gem) return false;
  const ProductData& product = *catalogue().displayList[offer->row];
  // Category 0 is needed because offer->row is a position in displayList.
  return openProductList(hands_, 0) &&
         buyLevels(rowOf("ListView_2", offer->row), "Button", product.level, offer->levels) &&
         log_.note(offer->deed);
}

bool Spending::promoteProduct() {
  const ProductData* product = bestPromotion(wallet().enchantStone);
  if (!product) return false;
  const std::vector<ProductData*> listed = catalogue().ownedProducts(product->info->category);
  // This position is within the product's own category, so that category is opened instead of the
  // displayed products.
  const std::size_t row = std::ranges::find(listed, product) - listed.begin();
  return openProductList(hands_, product->info->category) &&
         hands_.tap(shown("Button_up", rowOf("ListView_2", row))) &&
         hands_.tap(shownInPopup("Button_upgrade")) && log_.note(Deed::ProductPromoted);
}

bool Spending::promoteStaff() {
  constexpr double ShareOfStones = 0.2;
  for (const EmployeeData* employee : staff().inFieldList) {
    // Promotion waits for the top level and may cost at most a fifth of the stones: with 500 in
    // hand, up to 100. The rest stays for the products.
    if (employee->level < MaxEmployeeLevel || employee->grade == MaxEmployeeGrade ||
        employee->promotionCost() > wallet().enchantStone * ShareOfStones) {
      continue;
    }
    // inFieldList points into the employees array, whose order the staff tab's rows follow.
    const std::size_t row = employee - staff().employees.data();
    return hands_.open(Tab::Staff) &&
           hands_.tap(shown("levelup_button", rowOf("ListView_1", row))) &&
           log_.note(Deed::StaffPromoted);
  }
  return false;
}

// For a timed task that has been out of reach for a while.
bool Spending::buyBoost() {
  constexpr double Patience = 90;
  const DecoQuestData* quest = questInHand();
  // The patience of 90 seconds gives the income time to grow by itself. No boost is bought while
  // another still runs or a task has already begun.
  const bool due = quest && isOutOfReach(*quest->info) && log_.sinceLastQuest() > Patience &&
                   !wallet().stageQuestRunning && wallet().gemBuffRate == 0 &&
                   wallet().cash >= BoostPrice;
  return due && hands_.tap("pr_button") && hands_.tap(shownInPopup("Button_buy")) &&
         log_.note(Deed::Boost);
}

// Cash is kept for a few boosts and, once there has been a rebirth, for a special one.
bool Spending::buyBox() {
  constexpr unsigned WoodenBox = 1;
  constexpr int BoostsInReserve = 5;
  // Five boosts make 50 cash. After the first rebirth a special price of 100, say, would raise the
  // reserve to 150, and the box must be paid from what lies above it.
  const int reserve =
      BoostPrice * BoostsInReserve + (wallet().rebirthLevel > 1 ? wallet().specialRebirthPrice : 0);
  const GotchaInfo& box = *RewardMgr::getInstance().GetGotchaInfo(WoodenBox);
  const bool due = wallet().cash >= reserve + box.priceByThema[wallet().GetThemaGradeIndex()] &&
                   wallet().themaUID == wallet().maxThemaUID;
  return due && hands_.open(Tab::Shop) && hands_.tap("box_price1") && log_.note(Deed::ShopBox);
}

bool Spending::beReborn() {
  // The same test is used when the player weighs a rebirth, so the stones reckoned with there
  // match the button pressed here. Nothing is noted, as the logbook sees the level change by
  // itself.
  const bool special = wallet().cash >= wallet().specialRebirthPrice;
  return hands_.tap("Button_my") &&
         hands_.tap(shownInPopup(special ? "Button_s" : "Button_rebirth"));
}

}  // namespace pell::autoplay
