// Each theme's store, bare and fully built, and the scenery at the ends of the camera's travel.
#include <fmt/core.h>

#include <algorithm>

#include "core/CGameShare.h"
#include "drive/Career.h"
#include "drive/WorldAlone.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "gallery/Gallery.h"
#include "world/CGameMgr.h"
#include "world/StoreBuilder.h"
#include "world/ground/CGroundMgr.h"

namespace pell::gallery {
namespace {

using namespace engine;

// Puts up every product of the theme whose category has a stand in the current store. The list is
// cleared first, so a second call replaces the goods of the theme before instead of adding to
// them.
void stockTheStands(unsigned theme) {
  auto& products = PellProductMgr::getInstance();
  products.ClearDisplayProductList();
  // By reference, because the address of the product goes to AddDisplayProduct(); a copy would be
  // gone after its turn of the loop.
  for (ProductData& product : products.products) {
    const int stands = PellDecoMgr::getInstance().GetDisplayDecoCount(product.info->category);
    if (product.info->openThemaUID != theme || stands == 0) continue;
    // Exactly full: 3 stands and a displayMaxCount() of 10 give a stock of 30.
    product.stock = stands * product.displayMaxCount();
    products.AddDisplayProduct(&product);
  }
}

void showStore(Studio& studio, unsigned theme, bool built) {
  wallet().themaUID = theme;
  DecoThemaInfo& info = *PellDecoMgr::getInstance().currentThema();
  // Written both ways, as the same quests serve the bare picture and then the built one.
  for (DecoQuestData& quest : info.quests) quest.cleared = built;
  // Tops the field staff up to one for each entry of checkDecoSID. Nobody is taken away, so a
  // theme with fewer entries keeps the surplus.
  auto& staff = PellEmployeeMgr::getInstance();
  while (staff.inFieldList.size() < info.checkDecoSID.size()) staff.AddFieldEmployeeData();

  rebuildStore();  // which counts the stands
  stockTheStands(theme);
  CGroundMgr::getInstance().clear();
  PellDecoMgr::getInstance().ClearBuildedDecoInfo();
  openStore();
  studio.wait(built ? 7 : 1);
}

// Steps back until the whole store is in the picture.
void fitStore() {
  const auto& share = CGameShare::getInstance();
  // A store narrower than the design is treated as if it were as wide, so the scale never exceeds
  // visible width / DesignSize.width. A store twice that wide gets half that scale.
  const float width = TileHalfWidth * static_cast<float>(share.fieldWidth + share.fieldHeight);
  CGameMgr::getInstance().setPosition(share.centre);
  CGameMgr::getInstance().setScale(share.visibleSize.width / std::max(width, DesignSize.width));
}

const Exhibit stores("store", Varies::Never, [](Studio& studio) {
  studio.finishLoading();
  showWorldAlone(studio);
  for (const DecoThemaInfo& theme : PellDecoMgr::getInstance().themas) {
    for (const bool built : {false, true}) {
      showStore(studio, theme.UID, built);
      fitStore();
      // Theme 5 gives 05-bare and 05-built.
      studio.photograph(fmt::format("{:02}-{}", theme.UID, built ? "built" : "bare"));
    }
  }
});

const Exhibit scenery("scenery", Varies::ByFrame, [](Studio& studio) {
  // Meant to overshoot, so that the camera comes to rest at the end of its travel. A positive x
  // shows the left end and a negative y the top.
  constexpr float Beyond = 10'000;
  beginPlaying(studio);
  showStore(studio, 5, true);
  for (const auto& [name, corner] : {std::pair("top-left", Point{Beyond, -Beyond}),
                                     {"top-right", {-Beyond, -Beyond}},
                                     {"bottom-left", {Beyond, Beyond}},
                                     {"bottom-right", {-Beyond, Beyond}}}) {
    CGroundMgr::getInstance().setCamera(corner, false);
    studio.photograph(name);
  }
});

}  // namespace
}  // namespace pell::gallery
