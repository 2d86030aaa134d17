#include "autoplay/Player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "autoplay/Appraisal.h"
#include "core/util/Calendar.h"
#include "engine/base/Misses.h"

namespace pell::autoplay {
namespace {

constexpr double StuckAfter = 2 * SecondsPerHour;  // without clearing a quest
// By how much a rebirth's stones must lift the products to be worth the lost ground.
constexpr double WorthwhileRebirth = 1.6;

struct Sitting {
  double minutes, minutesAway;
};
// Over and over. The long break comes back to the popup of offline earnings.
constexpr Sitting Sittings[] = {{20, 1}, {60, 5}, {90, 25}, {90, 2}};

}  // namespace

Player::Player(Driver& game, std::ostream& report, Habits habits)
    : game_(game),
      habits_(std::move(habits)),
      hands_(game),
      log_(report),
      chores_(hands_, log_),
      spending_(hands_, log_) {}

void Player::finishTheme(unsigned theme) {
  playUntil([&] { return log_.hasFinished(theme); });
}

void Player::startOver() {
  const int level = wallet().rebirthLevel;
  startingOver_ = true;
  playUntil([&] { return wallet().rebirthLevel > level; });
  startingOver_ = false;
  playUntil([] { return decoration().GetDecoThemaProgress(wallet().themaUID) > 0; });
  playUntil([] { return wallet().goldPerSecond > 0; });
}

void Player::playUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!runErrand()) {
      hands_.rest();
      takeBreakIfDue();
    }
    log_.observe();
    if (habits_.onTurn) habits_.onTurn(log_);
    if (!engine::misses().empty())
      throw std::runtime_error(fmt::format("missing: {}", fmt::join(engine::misses(), ", ")));
    if (log_.sinceLastQuest() > StuckAfter) throw std::runtime_error("stuck at " + log_.status());
  }
}

bool Player::runErrand() {
  if (chores_.answerPopup()) return true;
  if (wantsRebirth()) return spending_.beReborn();
  return chores_.takeGift() || chores_.swapProduct() || chores_.restock() || chores_.placeStaff() ||
         chores_.useSkill() || chores_.callRegulars() || spending_.startTask() ||
         spending_.promoteStaff() || spending_.promoteProduct() || spending_.buyBoost() ||
         spending_.spendGems() || spending_.spendGold() || chores_.openSafe() ||
         chores_.claimRewards() || chores_.useFreeAutoRestock() || spending_.buyBox();
}

// The moment is the start of a theme never seen before: it raises the offer, and has cost nothing
// yet. The last theme alone is too short to repay the way back. The first rebirth is taken as soon
// as it comes, for it opens every product to the boxes.
bool Player::wantsRebirth() const {
  if (!wallet().canRebirth()) return false;
  if (startingOver_) return true;
  const unsigned theme = wallet().themaUID;
  const bool cameBack =
      !log_.rebirths.empty() && log_.rebirths.back().quest >= decoration().nextQuestUID();
  const bool newTheme =
      theme == wallet().maxThemaUID && decoration().GetDecoThemaProgress(theme) == 0 && !cameBack;
  if (!newTheme || theme == decoration().themas.size() ||
      wallet().rebirthLevel > habits_.mostRebirths) {
    return false;
  }
  const int times = wallet().cash >= wallet().specialRebirthPrice ? 2 : 1;
  const double stones = wallet().enchantStone + times * decoration().GetGiveRebirthEnchantByStage();
  return wallet().rebirthLevel == 1 || promotionFactor(stones) >= WorthwhileRebirth;
}

void Player::takeBreakIfDue() {
  const Sitting& sitting = Sittings[breaks_ % std::size(Sittings)];
  if (log_.now() - sittingBeganAt_ < sitting.minutes * SecondsPerMinute) return;
  const double away = sitting.minutesAway * SecondsPerMinute;
  game_.restart(away);
  game_.finishLoading();
  log_.noteBreak(away);
  sittingBeganAt_ = log_.now();
  ++breaks_;
}

}  // namespace pell::autoplay
