/*
 * Fills the kit's pages with pictures or with rows of goods and quests. The shop pages set the
 * ground's zoom, move their page layer into a clipped area with addList and then stack rows on it
 * with addRow. The inventory also looks at a shared flag in every frame and rebuilds its rows on
 * request.
 */
#include "world/kit/Pages.h"

#include <fmt/core.h>

#include <utility>

#include "ui/kit/CSprite.h"
#include "world/CGameMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/kit/SlotRows.h"

namespace pell {

using namespace engine;

namespace {

constexpr int SampleFriends = 30;
constexpr int FriendPictures = 6;
constexpr float ShopZoom = 1.2f;
constexpr Rect ListArea{-360, -640, 720, 637};
constexpr float FirstRowY = -154;
constexpr float RowPitch = 97;

}  // namespace

CPageCommunity::CPageCommunity() {
  setDefaultColor();
  addObject(CSprite::create(0, 505, "title_bar_myfriends.png"));
  for (int i = 0; i < SampleFriends; ++i) {
    // The six pictures repeat: i = 6 gives test_friend_1.png again, at y 380 - 900 = -520.
    addObject(CSprite::create(0, 380 - 150 * static_cast<float>(i),
                              fmt::format("test_friend_{}.png", i % FriendPictures + 1)));
  }
}

CPageStore::CPageStore() {
  setDefaultColor();
  setBackImage("store_sample.png");
}

CPageShopBase::CPageShopBase() {
  CGroundMgr::getInstance().setZoom(ShopZoom, {});
  setBackImage("page_myshop.png");
}

void CPageShopBase::clear() {
  CPageBasic::clear();
  // The world may hang on another page by now, and then it must stay there.
  if (CGameMgr* world = CGameMgr::findInstance(); world && getPageFromParent(world) == this) {
    world->detach();
  }
}

void CPageShopBase::addList(NodePtr panel) {
  const auto area = add(ClippingLayer::create(true), PageLayerZ);
  area->setRect(ListArea);
  area->add(pageLayer().shared());
  // The heading lies outside the clipped area and one step above it, so scrolled rows pass
  // beneath.
  if (panel) add(std::move(panel), PageLayerZ + 1)->setY(-50);
}

void CPageShopBase::addRow(NodePtr row, float x) {
  // The layer's child count before the row is added serves as its index: the third row finds two
  // and lands at -154 - 194 = -348. Anything else put on the layer would shift the rows.
  row->setPosition({x, FirstRowY - RowPitch * static_cast<float>(pageLayer().children().size())});
  addObject(std::move(row));
}

CPageInventory::CPageInventory() {
  addList(create<CGoodsPanel>());
  rebuildRows();
  startUpdates();
}

void CPageInventory::update(float /*seconds*/) {
  // Reading the flag also clears it, so one request causes one rebuild.
  if (std::exchange(s_need_renewal, false)) rebuildRows();
}

void CPageInventory::rebuildRows() {
  // Emptied first, or addRow would go on counting below the old rows.
  pageLayer().detachChildren();
  for (const CGoods& goods : CGoodsMgr::getInstance().getMyGoodsList()) {
    addRow(CGoodsUI::create(&goods), -105);
  }
}

CPageMyShop::CPageMyShop() {
  addList(CQuestPanel::create());
  for (const auto& quest : CQuestMgr::getInstance().getQuests()) {
    addRow(CQuestUI::create(quest), -89);
  }
}

}  // namespace pell
