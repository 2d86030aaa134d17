// What the world can do but no screen asks of it: meals, marks on furniture, a neighbour's
// part-timer and the guests' touch games.
#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/ai/CAiMeal.h"
#include "characters/ai/CAiTimers.h"
#include "characters/ai/dormant/CAiAttack.h"
#include "characters/balloons/dormant/CCharBalloonItem.h"
#include "characters/clerks/CCharClerk.h"
#include "characters/sales/SaleEffects.h"
#include "core/CGameShare.h"
#include "drive/WorldAlone.h"
#include "engine/system/Files.h"
#include "gallery/Gallery.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/editing/CDecoCopy.h"
#include "world/decorations/editing/CDecoIcon.h"
#include "world/decorations/kinds/CDecoCook.h"
#include "world/decorations/kinds/CDecoGoodsStand.h"
#include "world/decorations/kinds/CDecoOutSideBuilding.h"
#include "world/decorations/kinds/CDecoWall.h"
#include "world/decorations/lines/CDecoLiner.h"
#include "world/goods/CGoodsMgr.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell::gallery {
namespace {

using namespace engine;
using enum Direction;

// Unscoped and based on unsigned, so a piece can be passed as it stands wherever a uid is taken.
enum Piece : unsigned {
  Door = 50001,
  Shelf = 60101,
  MakingStand = 60901,
  CookStation = 70001,
  Counter = 90001,
  Plant = 100001,
  Table = 110001,
  Chair = 120001,
  Building = 150001,
  Sign = 180001,
  Workshop = 220001,
};
// Regular and ClerkBody are both 201 without clashing: one is a character's uid, the other a clerk
// part's.
constexpr unsigned Snack = 1001, Regular = 201, Clerk = 401, ClerkHead = 101, ClerkBody = 201;

CGroundMgr& ground() { return CGroundMgr::getInstance(); }
CCharMgr& characters() { return CCharMgr::getInstance(); }

// An empty store in the middle of the picture, with a licence to eat snacks in.
void openShowroom(Studio& studio) {
  // Loading has to be over before the world is taken over. The customer system is paused so that
  // nobody walks in uninvited, and the ground is cleared before the field is enlarged and the door
  // built.
  studio.finishLoading();
  showWorldAlone(studio);
  CCustomerSystem::getInstance().Pause(true);
  ground().clear();
  ground().expandField(9, 9);
  ground().setCenter();
  ground().build(Door, {0, 6}, FrontLeft);
  CGameMgr::getInstance().setPosition(CGameShare::getInstance().centre);

  // Written before Initialize, so that the licence is there to be read. Its item 1001 is the Snack
  // that is added to the goods next.
  files().write("license.json", R"({"ITEMS": [{"item": [1001, "snack", 1],
      "icon": ["icon_energy_40.png"], "shop": ["icon_stock_32.png"]}]})");
  CLicenseMgr::getInstance().Initialize();
  CGoodsMgr::getInstance().addMyGoods(Snack, 1);
}

// Builds a piece and returns it as the kind the caller needs. A piece of another kind makes the
// cast throw. The manager's state is updated after each piece, so callers can use it, and the
// lines that lead to it, at once.
template <class Kind = CDeco>
Kind& put(Piece piece, Block block, Direction direction = FrontLeft) {
  Kind& deco = dynamic_cast<Kind&>(*ground().buildDeco(piece, block, direction));
  CDecoMgr::getInstance().UpdateState();
  return deco;
}

CChar& visitor(unsigned uid, Block block) {
  CChar& character = *characters().Create(uid);
  // Drops whatever the character was given to do on creation, so that only what the caller queues
  // is acted out. Without a queued behaviour it is idle.
  character.ClearAi();
  character.setBlockPoint(block);
  // Sorted after it is placed, since the drawing order depends on the block.
  character.sort();
  return character;
}

const Exhibit meals("meals", Varies::Never, [](Studio& studio) {
  openShowroom(studio);
  unsigned customer = 100;
  // The behaviour is a template argument that cannot be deduced from the place, which is why the
  // calls below name operator() in full.
  const auto serve = [&]<class Meal>(CDeco& place) {
    // The visitor is put at the head of the place's first line, so it is served without walking or
    // queueing. Counting up from 100 first, the chairs get 101 to 104, the standing table 105 and
    // the cook 106.
    CLinerChar& line = *place.getLiner()->getAt(0);
    visitor(++customer, line.getHead()).template queueAi<Meal>(line, place, ShoppingItem{Snack, 1});
  };
  put(Table, {2, 6});
  put(Table, {6, 2});
  // Two chairs to a table, on opposite sides: blocks {2, 5} and {2, 7} around {2, 6}, then {5, 2}
  // and {7, 2} around {6, 2}.
  for (const auto& [block, direction] : {std::pair(Block{2, 5}, FrontLeft),
                                         {{2, 7}, BackRight},
                                         {{5, 2}, FrontRight},
                                         {{7, 2}, BackLeft}}) {
    serve.operator()<CAiSit>(put(Chair, block, direction));
  }
  serve.operator()<CAiEat>(put(Table, {7, 7}));
  visitor(++customer, {2, 2}).queueAi<CAiCook>(put<CDecoCook>(CookStation, {2, 1}));
  studio.wait(0.5);
});

const Exhibit marks("marked-furniture", Varies::Never, [](Studio& studio) {
  openShowroom(studio);
  CGoods* snacks = CGoodsMgr::getInstance().getMyGoods(Snack);
  put<CDecoSign>(Sign, {5, 0}).showToluTime(true);

  CDeco& selected = put(Shelf, {1, 3}, FrontRight);
  selected.setGoods(snacks);
  selected.startSelling();
  selected.showOutline(1);
  CDeco& dragged = put(Counter, {4, 8}, BackRight);
  dragged.showOutline(1);
  // The copy is made from the counter at {4, 8} but put at {1, 8}, so that both can be seen side
  // by side.
  ground().add(create<CDecoCopy>(&dragged), Depth::DraggedCopy)->setPosition(blockToWorld(1, 8));

  auto& making = put<CDecoMaking>(MakingStand, {3, 1});
  making.BuildGoods(snacks);
  // Finishes the batch at once, so the stand shows goods that are ready instead of goods in the
  // making.
  making.CompleteCooking();
  put(Plant, {7, 1}).ShowTimerQuestArrow("ui_character_balloon_item", "clerk_place_arrow", 5);
  put(Plant, {5, 4}).showRecommendHot();
  ground().add(create<CDecoIcon>(Shelf, true), Depth::DraggedCopy)->setPosition({0, -520});

  studio.wait(0.3);
  // Built after the others have had their 0.3 seconds, so that its animation is caught 0.45
  // seconds in, while the other marks have run for 0.75.
  put(Shelf, {7, 5}).buildAni();
  studio.wait(0.45);
});

const Exhibit neighbours("neighbours", Varies::Never, [](Studio& studio) {
  openShowroom(studio);
  put<CDecoOutSideBuilding>(Building, {1, 6}).showOutline(1);
  put<CDecoOutSideBuilding>(Building, {7, 7})
      .setAlba("Tolu", 0, CDecoOutSideBuilding::Hiring::Asked, Chair, 0, ClerkHead, ClerkBody, 0);

  auto& workshop = put<CDecoOutsideManufacture>(Workshop, {6, 1});
  const long now = CGameShare::getInstance().clock;
  // Started 600 before now and due 300 after it, so the work is 600 of 900, or two thirds, done.
  workshop.SetManufacture(Snack, now - 600, now + 300);
  // The look is chosen by hand once the work is set, so that it is not replaced by what
  // SetManufacture does.
  workshop.getBalloon()->setState(BalloonLook::PartTimerWorking);
  workshop.startUpdates();
  studio.wait(0.5);
});

const Exhibit flourishes("character-flourishes", Varies::Never, [](Studio& studio) {
  openShowroom(studio);
  // This visitor and the next have a behaviour queued; the two after them only carry something
  // over their heads.
  visitor(Regular, {1, 7}).queueAi<CAiAttackRich>();
  visitor(101, {3, 5}).queueAi<CAiSuccess>(5);
  visitor(102, {5, 3}).addOverHeadEffect("effect_lovely");
  CChar& shopper = visitor(103, {7, 1});
  const auto cart = shopper.add(create<CCharBalloonItem>(), CharLayer::Balloon);
  cart->setY(shopper.getEmotionPointY());
  cart->AddItem(Snack, 1, 5, 2);
  // Runs before the clerks are made, so they are not paused by it.
  for (const auto& character : characters().getCharacters())
    character->Pause(!character->hasAi());  // or those with nothing to do would leave

  // The clerk is bought and given both parts before any figure is made. The two clerks below share
  // this one uid, one with a badge and one with a greeting.
  characters().buyClerk(Clerk, "Tolu");
  for (const unsigned part : {ClerkHead, ClerkBody}) characters().addClerkParts(Clerk, part, true);
  static_cast<CCharClerk&>(visitor(Clerk, {6, 8})).showBadgeBalloon("icon_coin_40.png");
  CChar& greeter = visitor(Clerk, {8, 6});
  greeter.Update(0);  // a clerk says nothing until its figure shows
  greeter.showSpeak("Welcome!", 2, false);
  ground().add(SellingEffectUI::CreateEffect("item_1001_1.png", 1500, {0, -480}),
               Depth::DraggedCopy);
  studio.wait(0.5);
});

}  // namespace
}  // namespace pell::gallery
