// Every decoration of every theme, a stand's fill stages, and every look of a balloon.
#include <fmt/core.h>

#include "core/util/JsonView.h"
#include "engine/text/Label.h"
#include "gallery/Gallery.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/goods/CGoodsMgr.h"

namespace pell::gallery {
namespace {

using namespace engine;

constexpr unsigned Themes = 12;
constexpr Size Page{720, 1280};

// Hands out the places of a grid that fills the page, row by row from the top.
class Sheet {
 public:
  // Shares the page out evenly: 8 columns and 11 rows make cells of 90 by about 116. The page is
  // kept by reference and must outlive the sheet.
  Sheet(Node& page, int columns, int rows)
      : page_(page),
        columns_(columns),
        cell_{Page.width / static_cast<float>(columns), Page.height / static_cast<float>(rows)} {}

  // Returns a new node at the middle of the next cell. With 8 columns the tenth call finds used_
  // at 9, which is row 1, column 1, so x is 135. The rows are not checked, so callers must ask for
  // no more than columns times rows places.
  Node& next(float scale = 1) {
    const int row = used_ / columns_;
    const int column = used_++ % columns_;
    Node& place = *page_.add(create());
    place.setPosition({cell_.width * (static_cast<float>(column) + 0.5f),
                       Page.height - cell_.height * (static_cast<float>(row) + 0.5f)});
    place.setScale(scale);
    return place;
  }

 private:
  Node& page_;
  int columns_;
  Size cell_;
  int used_ = 0;
};

CDeco& show(Node& place, unsigned uid, Direction direction) {
  CDeco& deco = *CDecoMgr::getInstance().Create(uid, direction, false);
  // Wall pieces take their view from the wall they are on.
  if (isOnWallLine(deco.getType())) {
    // Set before the draw rectangle is read below, as the view decides what is drawn.
    deco.setBlockPoint(isMirrored(direction) ? Block{0, 1} : Block{1, 0});
  }
  // Centres what is drawn rather than the origin: a rectangle with its middle at {10, 40} moves
  // the piece to {-10, -40}.
  deco.setPosition(-deco.getDrawRect().middle());
  return *place.add(deco.shared<CDeco>());
}

const Exhibit decorations("decorations", Varies::Never, [](Studio& studio) {
  Node& page = *studio.backdrop().add(create());
  const JsonFile table("decos2.json");
  for (unsigned theme = 1; theme <= Themes; ++theme) {
    // The page is used again for each theme, so the last theme's pieces go first and a new sheet
    // starts at the first cell.
    page.detachChildren();
    Sheet sheet(page, 8, 11);
    for (JsonView row : table.root()) {
      const DataDeco record(row);
      const bool outside =
          isOneOf(record.type, DecoType::OutsideFloor, DecoType::OutsideObject,
                  DecoType::OutsideBuilding, DecoType::OutsideManufacture, DecoType::Scenery);
      // The last two digits of a uid are matched with the theme, so 60103 is shown with theme 3.
      if (outside || record.uid % 100 != theme) continue;
      for (unsigned turn = 0; turn < record.numDir; ++turn) {
        show(sheet.next(0.62f), record.uid, AllDirections.at(turn));
      }
    }
    studio.photographAfter(0.5, fmt::format("{:02}", theme));
  }
});

const Exhibit stock("stock", Varies::Never, [](Studio& studio) {
  constexpr unsigned Categories = 6;
  Sheet sheet(studio.backdrop(), 5, Categories);
  CGoodsMgr& goods = CGoodsMgr::getInstance();
  for (unsigned category = 1; category <= Categories; ++category) {
    // Category 3 gives product 3002 here and stand 60301 below.
    const unsigned product = 1000 * category + 2;
    goods.addMyGoods(product, 1);
    // Five fills for five columns, so each category keeps a row to itself.
    for (const float fill : {1.f, 0.7f, 0.4f, 0.1f, 0.f}) {
      // Comparing floats is exact here, since the value comes from the same literal and is never
      // calculated.
      const Direction direction = fill == 0.4f ? Direction::FrontRight : Direction::FrontLeft;
      CDeco& stand = show(sheet.next(), 60001 + 100 * category, direction);
      stand.setGoods(goods.getMyGoods(product));
      stand.SetItemCount(fill);
      if (fill == 0) stand.ShowBalloon(BalloonLook::Empty);
    }
  }
});

const Exhibit balloons("balloons", Varies::Never, [](Studio& studio) {
  Sheet sheet(studio.backdrop(Color::hex(0xf0cf98)), 6, 9);
  // Looks are numbered from 1 without gaps up to the last, and the sheet has 6 * 9 = 54 places for
  // them.
  for (int look = 1; look <= static_cast<int>(BalloonLook::Last); ++look) {
    Node& place = sheet.next();
    const auto balloon = place.add(create<CDecoBalloon>());
    balloon->setState(BalloonLook{look});
    balloon->setProgress(2, 3);
    balloon->setTimeLabel(754);
    // The rectangle is read only after state, progress and time are set, as these can change its
    // size.
    balloon->setPosition(-balloon->getRect().middle());
    place.add(create<Label>(std::to_string(look), TextStyle{.size = 16, .color = Black}))
        ->setY(-58);
  }
  studio.wait(0.1);
});

}  // namespace
}  // namespace pell::gallery
