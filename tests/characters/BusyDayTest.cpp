// The real stores, left to run.
#include <gmock/gmock.h>

#include "characters/CCharMgr.h"
#include "characters/ai/CAi.h"
#include "characters/guests/CCharGuest.h"
#include "drive/Career.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/base/Misses.h"
#include "support/TestGame.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

// Follows every character from look to look.
class Watch {
 public:
  // Builds a fresh map of who is present, then compares it with the last one: whoever is missing
  // has gone. `now` is in seconds and must be above zero, because a `since` of 0 means not yet
  // set.
  void look(double now) {
    std::map<int, Seen> present;
    for (const auto& character : CCharMgr::getInstance().getCharacters()) {
      // Clerks are left out. A newcomer without a state is skipped too, and stays new until it has
      // one.
      if (character->getType() == CharType::Clerk ||
          (!character->getCurrentAi() && isNew(*character)))
        continue;
      SCOPED_TRACE(testing::Message() << character->getAiName() << " at second " << now);
      Seen& seen = present[character->tag()] = isNew(*character) ? Seen{} : seen_[character->tag()];
      if (seen.since == 0 || seen.spot != character->getLocalPoint()) seen.since = now;
      seen.spot = character->getLocalPoint();
      ASSERT_LT(now - seen.since, 120) << "stands still";
      checkPlace(*character);

      const auto* customer = dynamic_cast<const CCharGuest*>(character.get());
      // `cameIn` sticks once seen, while `leftPaid` is overwritten at each look. A whole road
      // therefore needs a customer who was once seen coming in and was last seen walking out,
      // paid.
      seen.cameIn |= character->isSameAi(AiName::StoreIn);
      seen.leftPaid = customer && customer->isPaid() && customer->isSameAi(AiName::StoreOut);
    }
    for (const auto& [tag, seen] : seen_)
      if (!present.contains(tag) && seen.cameIn && seen.leftPaid) ++wholeRoads;
    seen_ = std::move(present);
  }

  int wholeRoads = 0;  // from the street, by the counter, to the street

 private:
  struct Seen {
    engine::Point spot;
    double since = 0;
    bool cameIn = false;
    bool leftPaid = false;
  };

  bool isNew(const CChar& character) const { return !seen_.contains(character.tag()); }

  // There are three zones, each with its own depth: strollers outside, blocks from (1, 1) inside
  // the store, and the way between them. Inside, the depth must match the block, or a character
  // would be drawn on the wrong side of furniture.
  static void checkPlace(const CChar& character) {
    const Block block = character.getBlockPoint();
    if (character.getType() == CharType::Stroller) {
      ASSERT_FALSE(CCollisionOutSide::getInstance().isCollision(block));
      ASSERT_LT(character.z(), Depth::Floor);
    } else if (block.x >= 1 && block.y >= 1) {
      ASSERT_FALSE(CCollisionInfo::getInstance().isCollision(block)) << "is inside furniture";
      ASSERT_EQ(character.z(), Depth::ofCharacter(StoreGrid::indexOf(block)));
    } else {
      ASSERT_EQ(character.z(), Depth::OutsideWalker);
    }
  }

  std::map<int, Seen> seen_;  // by tag
};

TEST(BusyDay, TwoHoursOfTradeWithInstallsLeaveNobodyStuckAndNothingPilingUp) {
  constexpr int Minutes = 120;
  constexpr int LooksAMinute = 240;
  constexpr int Quarter = 15;
  support::TestGame game;
  resumeCareer(game, {.theme = 6});
  auto& themes = PellDecoMgr::getInstance();
  std::vector<DecoQuestInfo> toInstall = themes.currentThema()->decos;
  // Only the pieces to build are kept, in quest order.
  std::erase_if(toInstall, [](const DecoQuestInfo& quest) { return !quest.isBuild(); });
  // One piece goes in each minute, so fewer than 60 leaves the whole second hour with a finished
  // store.
  ASSERT_LT(toInstall.size(), 60u);

  Watch watch;
  // Holds the lowest node count of each quarter hour, which evens out the crowd. The final
  // comparison sets minutes 105 to 120 against minutes 60 to 75, both after the last install.
  std::vector<int> fewestNodes(Minutes / Quarter, INT_MAX);
  for (int minute = 0; minute < Minutes; ++minute) {
    // Once the store is complete, its lines are still rebuilt as an install would.
    themes.isInstalling = true;
    // Queued customers give up while the installing flag is set, so this gives them a second to
    // react before the piece lands. It isn't part of the time passed to look().
    game.wait(1);
    if (minute < std::ssize(toInstall)) {
      const DecoQuestInfo& piece = toInstall[minute];
      CGroundMgr::getInstance().build(piece.decoUID, {piece.x, piece.y},
                                      Direction{piece.direction});
      CGroundMgr::getInstance().sortOutSideDeco();
    }
    // The lines are rebuilt while the flag is still on; trade resumes only after that.
    CDecoMgr::getInstance().UpdateState();
    themes.isInstalling = false;
    // Takes the first six regulars in turn, so the active set must hold at least six.
    const GuestData* regular = PellGuestMgr::getInstance().activeSet[minute % 6];
    CCharMgr::getInstance().Create(regular->info->characterUID, CharType::RegularGuest, regular);

    for (int look = 1; look <= LooksAMinute; ++look) {
      // A look comes every 60 / 240 = 0.25 seconds, so the stands are refilled every 20 looks, or
      // 5 seconds.
      if (look % 20 == 1) restockStands();
      game.wait(60.0 / LooksAMinute);
      // A failed ASSERT inside look() only returns from there; this wrapper is what ends the test.
      ASSERT_NO_FATAL_FAILURE(watch.look(60.0 * (minute + double(look) / LooksAMinute)));
      int& fewest = fewestNodes[minute / Quarter];
      fewest = std::min(fewest, engine::Node::liveCount());
    }
    if (minute % Quarter == Quarter - 1) {
      // The tally is reset each time, so every quarter must bring its own 45 whole visits, three a
      // minute, and a busy start can't cover for a later jam.
      EXPECT_GE(std::exchange(watch.wholeRoads, 0), 3 * Quarter) << "by minute " << minute;
    }
  }
  // The crowd comes and goes, but a single node lost with each visitor would be a thousand.
  EXPECT_LT(fewestNodes.back(), fewestNodes[4] + 100);
  EXPECT_THAT(engine::misses(), testing::Not(testing::Contains(testing::StartsWith("picture"))));
}

// The limit must be strictly below the number of kinds, so one kind is spare even if every
// customer present is of a different one.
TEST(BusyDay, NoThemeRunsOutOfKindsOfCustomers) {
  support::TestGame game;
  for (const DecoThemaInfo& theme : PellDecoMgr::getInstance().themas)
    EXPECT_LT(theme.limitCustomerCnt,
              std::ssize(CCharMgr::getInstance().getDataList(CharType::Customer)));
}

}  // namespace
}  // namespace pell
