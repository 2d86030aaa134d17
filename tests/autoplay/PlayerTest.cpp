/*
 * Lets an automatic player finish the first theme and judges the logbook it leaves: how soon it
 * sells, how long it takes, how often it touches and what it buys. The progress is flattened into
 * a list of numbers, so that a single comparison shows whether a restart has kept it. A second
 * test checks that the player stops when content is missing.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "autoplay/Appraisal.h"
#include "autoplay/Player.h"
#include "drive/Career.h"
#include "economy/stores/PellStoreMgr.h"
#include "engine/base/Misses.h"
#include "support/TestGame.h"

namespace pell::autoplay {
namespace {

// Everything that the first theme teaches a player to buy.
std::vector<double> progress() {
  std::vector<double> figures{static_cast<double>(decoration().nextQuestUID())};
  for (const StoreData& store : PellStoreMgr::getInstance().stores) figures.push_back(store.level);
  for (int category = Category::Snack; category <= Category::Etc; ++category) {
    // Adds three figures for each owned product, so one that is lost in the restart shortens the
    // list and fails the comparison too.
    for (const ProductData* product : catalogue().ownedProducts(category))
      figures.insert(figures.end(), {product->level, 1.0 * product->grade, 1.0 * product->exp});
  }
  for (const EmployeeData& employee : staff().employees) figures.push_back(employee.level);
  return figures;
}

TEST(Autoplay, TheFirstThemeIsPlayedByTouchAtItsPaceAndFoundAgainAfterARestart) {
  support::TestGame game;
  std::ostringstream report;
  Player player(game, report);
  player.finishTheme(1);

  const Logbook& log = player.log();
  // Throws, and so fails the test, if nothing was sold at all.
  EXPECT_LT(log.firstSaleAt.value(), 90);
  EXPECT_GE(log.now(), 5 * 60);
  EXPECT_LE(log.now(), 15 * 60);
  // At most two touches a second on average: 1200 for a theme that took ten minutes.
  EXPECT_LE(player.touches(), 2 * log.now());
  EXPECT_GT(log.count(Deed::StoreLevels), 0);
  EXPECT_GT(log.count(Deed::ProductLevels), 0);
  EXPECT_GT(log.count(Deed::Gift), 0);

  const std::vector<double> before = progress();
  const double gold = wallet().gold;
  game.reopen();
  EXPECT_EQ(progress(), before);
  EXPECT_DOUBLE_EQ(wallet().gold, gold);

  beginPlaying(game);
  EXPECT_TRUE(game.waitUntil([] { return wallet().themaUID == 2; }, 30));
  EXPECT_THAT(engine::misses(), testing::IsEmpty());
}

TEST(Autoplay, MissingContentEndsThePlay) {
  // The table is there but has no rows, so it can be read and its effects are what is missing.
  support::TestGame game({.data = {{"Table/SpineEffectTable.json", "[]"}}});
  std::ostringstream report;
  Player player(game, report);
  EXPECT_THAT([&] { player.finishTheme(1); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("missing: ")));
}

}  // namespace
}  // namespace pell::autoplay
