// The families that no screen reaches: the code-built kit, the edit mode and the consoles.
#include "app/consoles/CDebugConsole.h"
#include "app/consoles/VQConsole.h"
#include "core/CGameShare.h"
#include "drive/Career.h"
#include "gallery/Gallery.h"
#include "popups/kit/CPopupMsg.h"
#include "ui/kit/KitEffects.h"
#include "ui/kit/UIScrollList.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/editing/CTouchEdit.h"
#include "world/goods/CGoodsMgr.h"
#include "world/goods/CLicenseMgr.h"
#include "world/kit/CButtonGoods.h"
#include "world/kit/CUIStatus.h"
#include "world/kit/Pages.h"
#include "world/kit/SlotRows.h"

namespace pell::gallery {
namespace {

using namespace engine;

constexpr Color Dusk = Color::hex(0x3d3558);
constexpr unsigned Snack = 1001;
constexpr unsigned FirstThemeGoods[] = {Snack, 2001, 3001, 4001, 5001, 6001};

// Hands the node back with its own type, so that a call such as setLock or Start can follow once
// it is in the sheet.
template <class T>
std::shared_ptr<T> put(Node& sheet, std::shared_ptr<T> node, Point at) {
  sheet.add(node)->setPosition(at);
  return node;
}

// Needs a goods stand in the world, since it takes the front of the group; kit-world resumes a
// career before it calls this.
CDeco& firstStand() { return *CDecoMgr::getInstance().getGroup(DecoType::GoodsStand).front(); }

const Exhibit buttons("kit-buttons", Varies::Never, [](Studio& studio) {
  Scene& sheet = studio.backdrop(Dusk);
  put(sheet, CButtonGoods::create(Snack, 1), {100, 1150});
  put(sheet, CButtonGoods::create(2001, 1), {275, 1150})->selected();
  put(sheet, CButtonGoods::create(Snack, 9), {450, 1150});
  put(sheet, CButtonGoodsSell::create(0), {620, 1150})->setLock(12);
  put(sheet, CButtonImage::create("popup_9_shop_title_bg.png", "ruby_41.png"), {100, 980});
  put(sheet, CButtonString::create("popup_9_shop_title_bg.png", "NOTICE"), {275, 980});
  put(sheet, UILoadCircle::create(), {450, 980});
  put(sheet, CSpriteOutLine::create(), {620, 980});

  // The 680 by 780 window has room for four of the 170 by 195 cells across and four rows of them,
  // so thirty cells leave it something to scroll.
  const auto list = UIScrollList::create({20, 100, 680, 780}, {20, 685, 170, 195}, false, {}, 4);
  for (int i = 0; i < 30; ++i) {
    const auto cell = create<UIScrollButton>();
    // Goes through the six goods five times, one uid higher in each round: i = 13 takes
    // FirstThemeGoods[1] + 2, which is 2003.
    cell->setImages(CButtonGoods::create(FirstThemeGoods[i % 6] + i / 6, 1));
    list->additem(cell);
  }
  // Two rows and one unit, 391 in all, so the list is caught away from its start.
  sheet.add(list)->setScrollPosition({0, 195 * 2 + 1});
});

// A popup draws no panel, so each gets its picture as a back. Their dimmers are left out.
void pin(Scene& sheet, const std::shared_ptr<CPopup>& popup, std::string_view back, Point at) {
  popup->InitWithBack(back);
  // The dimmer is found by its place as the first child, so a popup that puts something else there
  // would lose that instead.
  popup->children().front()->setVisible(false);
  put(sheet, popup, at);
}

const Exhibit popups("kit-popups", Varies::Never, [](Studio& studio) {
  Scene& sheet = studio.backdrop(Dusk);
  const auto spot = [](int i) {
    // Two columns, filled from the top: spot 5 is in row 2 on the right, at (530, 744).
    const int row = i / 2;
    return Point{190.f + i % 2 * 340, 1160.f - row * 208};
  };
  constexpr int Layouts = 11;
  for (int i = 0; i < Layouts; ++i) {
    const auto box = create<CPopupMsg>();
    // The numbers 0 to 10 are cast to button layouts, so Layouts has to keep step with MsgButtons.
    // The popup after the loop takes spot 11, on the right of the sixth row.
    box->initWithMsg("POPUP_ERROR_INVENTORY_PUT", "DO_YOU_PUT_INVENTORY_ERR", MsgButtons(i));
    pin(sheet, box, "popup_9_bg.png", spot(i));
  }
  pin(sheet, create<CPopupEndGame>(), "popup_9_bg.png", spot(Layouts));
  studio.photographAfter(0.5, "messages");

  // Covers the messages, which stay in the scene beneath it, so the popups of the second picture
  // have to be added after it.
  sheet.add(create<ColorLayer>(Dusk));
  const auto normal = create<CPopup>(), shop = create<CPopup>(), described = create<CPopup>();
  normal->InitNormal(480, 220, "coin_41.png", "Today's offers", true);
  shop->InitShop(480, 220, "ruby_41.png", true, true);
  described->InitDescShop(480, 220, "ruby_41.png", "Decorations for the store", true);
  pin(sheet, normal, "popup_9_normal_shop_bg.png", {360, 1080});
  pin(sheet, shop, "popup_9_shop_bg.png", {360, 800});
  pin(sheet, described, "popup_9_shop_bg.png", {360, 520});
  pin(sheet, create<CPopupEndGameSync>(), "popup_9_sync_bg.png", {360, 260});
  studio.photograph("frames");
});

const Exhibit pages("kit-pages", Varies::Never, [](Studio& studio) {
  Scene& sheet = studio.backdrop();
  CGameMgr::getInstance().attachTo(sheet);
  // The controller and both menus hang from this node, so their positions count from the centre
  // and not from the corner.
  const NodePtr centre = put(sheet, create(), CGameShare::getInstance().centre);
  for (const unsigned uid : FirstThemeGoods) CGoodsMgr::getInstance().addMyGoods(uid, 1);
  CQuestMgr& quests = CQuestMgr::getInstance();
  quests.initialize();
  // Quests 1, 2 and 3 get the levels 12, 6 and 4, and the second is also started, so the quests
  // page has differing rows to show.
  for (unsigned uid = 1; uid <= 3; ++uid) quests.getQuest(uid)->setLevel(12 / uid);
  quests.getQuest(2)->start();

  const auto controller = centre->add(CPageController::getInstance().shared<CPageController>());
  centre->add(CTopMenu::getInstance().shared());
  centre->add(CBottomMenu::getInstance().shared());
  const std::pair<const char*, std::shared_ptr<CPageBasic>> all[] = {
      {"community", create<CPageCommunity>()},
      {"store", create<CPageStore>()},
      {"inventory", create<CPageInventory>()},
      {"mission", create<CPageMission>()},
      {"quests", create<CPageMyShop>()}};
  for (int index = 0; const auto& [name, page] : all) {
    controller->addPage(page);
    // The index counts along with the pages added, so this moves to the one just put in: 0 is
    // community and 4 is quests. Without the two seconds before each picture, the page would be
    // caught as it arrives.
    controller->movePage(index++, false);
    studio.photographAfter(2, name);
  }
});

const Exhibit editing("kit-world", Varies::Never, [](Studio& studio) {
  resumeCareer(studio, {.theme = 2, .questsLeft = 0});
  restockStands();
  Scene& sheet = studio.backdrop();
  CGameMgr& world = CGameMgr::getInstance();
  // The world is carried over to the bare sheet without the play screen's panels, which would
  // otherwise cover it.
  world.attachTo(sheet);
  CLicenseMgr::getInstance().Initialize();
  CDeco& stand = firstStand();
  // The order counts: the snack is added to the owned goods, fetched from them for the stand, and
  // on the stand before selling starts.
  CGoodsMgr::getInstance().addMyGoods(Snack, 1);
  stand.setGoods(CGoodsMgr::getInstance().getMyGoods(Snack));
  stand.startSelling();

  // A status window draws no panel, and can't be read on the lawn.
  const auto board = sheet.add(create<ColorLayer>(Dusk, Size{DesignSize.width, 660}));
  board->add(CUIDecoStatus::create(160, 900, stand.getSID()));
  board->add(CUIMakingStatus::create(400, 900, stand.getSID(), 2001, 40, 90))->SetQuickEvent(true);
  studio.photographAfter(0.1, "status");

  // Both status windows are children of the board, so they leave with it and the edit picture
  // shows the world alone.
  board->detach();
  world.setMode(GameMode::Edit);
  // A local that ends with the exhibit, so the edit picture is taken here and not left to the
  // caller.
  CTouchEdit hand;
  hand.showCopy(&stand);
  // The stand goes to block (4, 5) and its copy to (6, 5), two blocks apart, so that both can be
  // told from each other.
  hand.moveDeco(blockToWorld(Block{4, 5}), &stand);
  hand.moveCopy(blockToWorld(Block{6, 5}));
  studio.photographAfter(0.3, "edit");
});

const Exhibit effects("kit-effects", Varies::Never, [](Studio& studio) {
  Scene& sheet = studio.backdrop(Dusk);
  put(sheet, create<CEffectCircleLight>(), {360, 1000});
  put(sheet, CEffectFirework::create({0, 0, 720, 300}, eFIREWORK::Mixed, true, 0.6f, 12), {0, 600})
      ->FireworkStart();
  put(sheet, create<CEffectGroundMeteo>(), {200, 520});
  put(sheet, CEffectStar::create({400, 0}), {100, 60});
  put(sheet, create<CEffectSteam>(), {100, 80})->Start();
  const auto sales = put(sheet, CEffectAlbaSales::create(), {600, 60});
  sales->Start("icon_gift.png");
  studio.wait(3);
  // Comes three seconds after Start. The exhibit returns a second later without a picture, so the
  // caller's shows the other effects four seconds into their run.
  sales->Sale();
  studio.wait(1);
});

const Exhibit consoles("kit-consoles", Varies::Never, [](Studio& studio) {
  Scene& sheet = studio.backdrop(Dusk);
  const auto console = sheet.add(CDebugConsole::getInstance().shared<CDebugConsole>());
  console->show();
  console->CommandFrame("2");
  console->CommandZoom("10");
  console->setInput("character 1001");
  console->keyDown('1');
  studio.photograph("commands");

  console->show();
  VQConsole log;
  // The log gets its sheet before the first line is written. It is a local too, so its picture has
  // to be taken before the exhibit returns.
  log.SetLayer(sheet);
  for (const char* line : {"store opened", "customer came in", "sold 3"}) log.ConsoleLog(line);
  log.KeybordUp();
  studio.photograph("log");
});

}  // namespace
}  // namespace pell::gallery
