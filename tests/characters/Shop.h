// A small hand-laid store in the real game, which nobody enters unless the test sends them.
//
//        x 1 2 3 4 5
//     y 1  . . c . .     D door, C counter, c its clerk, S a stand of snacks
//       2 D. . C C .     The counter's line starts at (3, 3); goods are taken from (2, 5).
//       3 D. . . . .
//       4  . S S . .
//       5  . . . . .
#pragma once

#include <gmock/gmock.h>

#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/guests/CCharGuest.h"
#include "drive/Career.h"
#include "economy/products/PellProductMgr.h"
#include "support/TestGame.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/modes/CModePlay.h"

namespace pell {

class Shop : public testing::Test {
 protected:
  enum Piece : unsigned {
    Door = 50001,
    SnackShelf = 60101,
    Freezer = 60301,
    CookStation = 70001,
    Counter = 90001,
    Plant = 100001,
    Table = 110001,
    Chair = 120001,
  };
  static constexpr unsigned Snack = 1001, Shopper = 101, Courier = 301, Clerk = 401;
  static constexpr unsigned CounterSid = 7000;
  static constexpr Block BeforeShelf{2, 5};

  Shop() {
    beginPlaying(game);
    spawner().Pause(true);
    PellProductMgr::getInstance().ClearDisplayProductList();  // so that nothing sells out
    CGroundMgr::getInstance().clear();
    CGroundMgr::getInstance().expandField(6, 6);
    install(Door, {0, 2});
    counter = &install(Counter, {3, 2}, Direction::BackRight);
    CDecoMgr::getInstance().setSID(CounterSid, counter);
    characters().addClerk(Clerk, CounterSid);
    shelf = &install(SnackShelf, {2, 4});
    CGoodsMgr::getInstance().addMyGoods(Snack, 1);
    CGameMgr::getInstance().playMode()->StartDisplay(Snack, Category::Snack);
  }

  static CCharMgr& characters() { return CCharMgr::getInstance(); }
  static CCustomerSystem& spawner() { return CCustomerSystem::getInstance(); }

  static CDeco& install(Piece piece, Block block, Direction direction = Direction::FrontLeft) {
    CDeco* deco = CGroundMgr::getInstance().build(piece, block, direction);
    if (!deco) throw std::runtime_error("the piece doesn't fit there");
    CDecoMgr::getInstance().UpdateState();
    return *deco;
  }

  // A customer who stands on the block with no state yet.
  static std::shared_ptr<CCharGuest> customerAt(Block block, unsigned uid = Shopper) {
    const auto customer = characters().Create(uid)->shared<CCharGuest>();
    customer->ClearAi();
    customer->setBlockPoint(block);
    return customer;
  }
  // One who is about to notice the snacks.
  static std::shared_ptr<CCharGuest> snackBuyer(Block block = {1, 5}, unsigned uid = Shopper) {
    const auto customer = customerAt(block, uid);
    customer->addWishList(Snack, 1);
    customer->findNextItem(false);
    return customer;
  }

  static bool isGone(const CChar& character) { return !characters().getChar(character.tag()); }
  bool waitFor(const CChar& character, std::string_view state) {
    return game.waitUntil([&] { return character.isSameAi(state); }, 60);
  }

  // The states that the character goes through from now until it is deleted.
  std::vector<std::string> roadOf(const CChar& character) {
    std::vector<std::string> road;
    const bool gone = game.waitUntil(
        [&] {
          const std::string state(character.getAiName());
          if (!state.empty() && (road.empty() || road.back() != state)) road.push_back(state);
          return isGone(character);
        },
        120);
    if (!gone) road.push_back("stuck");
    return road;
  }

  support::TestGame game;
  CDeco* counter = nullptr;
  CDeco* shelf = nullptr;
};

}  // namespace pell
