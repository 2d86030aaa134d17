// Views, goods on the shelves, balloons and touches.
#include <gmock/gmock.h>

#include "core/data/DataMovieMgr.h"
#include "core/data/DataUIMgr.h"
#include "core/util/JsonView.h"
#include "engine/base/Misses.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/DecoFixture.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/balloons/UIStatusBalloon.h"
#include "world/decorations/pictures/CDecoLayer.h"
#include "world/decorations/pictures/CDecoShelf.h"
#include "world/decorations/pictures/CDecoStructure.h"
#include "world/goods/CGoodsMgr.h"

namespace pell {
namespace {

using engine::Point;

class DecoLooks : public DecoFixture {
 protected:
  DecoLooks() {
    // The goods file must be in place before the manager initialises. Goods 1 has four front
    // pictures, goods 2 has fewer back pictures than front ones, and goods 3 has none.
    runtime.put("goods.json", R"([
      {"uid": 1, "levels": [{"sprite": {"front": ["a", "b", "c", "d"]}}]},
      {"uid": 2, "levels": [{"sprite": {"front": ["a", "b"], "back": ["c"]}}]},
      {"uid": 3}])");
    CGoodsMgr::getInstance().initialize();
  }

  // The goods must be owned before they can be looked up, and set on the stand before it starts
  // selling.
  static void display(CDeco& stand, unsigned goodsUid) {
    CGoodsMgr::getInstance().addMyGoods(goodsUid, 1);
    stand.setGoods(CGoodsMgr::getInstance().getMyGoods(goodsUid));
    stand.startSelling();
  }
  // An invisible picture is described as an empty string, whatever file it last showed, so a test
  // can compare "nothing drawn" like any other view.
  static std::string describe(const CMoviePlay& picture) {
    return picture.visible() ? picture.fileName() + (picture.mirrored() ? " mirrored" : "") : "";
  }
  static std::string viewOf(const CDeco& deco) {
    return describe(*deco.getStructure()->getLayer(0)->getMoviePlay());
  }
  static std::string goodsOn(const CDeco& stand, int shelf = 0) {
    return describe(*stand.getStructure()->getShelf(shelf)->getGoodsMoviePlay());
  }
};

TEST_F(DecoLooks, EachDirectionHasItsViewAndItsShelfPlace) {
  CDeco& stand = build(Stand, {3, 3});
  display(stand, 1);
  // The shelf's x is 10 when the stand is turned to the right and -10 to the left; its y is 20 for
  // the front and 30 for the back. The goods are mirrored by a different rule than the view, as
  // BackRight shows.
  const struct {
    Direction direction;
    const char* view;
    const char* goods;
    Point shelf;
  } cases[] = {
      {FrontLeft, "front.png", "d", {-10, 20}},
      {FrontRight, "front.png mirrored", "d mirrored", {10, 20}},
      {BackRight, "back.png mirrored", "d", {10, 30}},
      {BackLeft, "front.png", "d mirrored", {-10, 30}},
  };
  for (const auto& [direction, view, goods, shelf] : cases) {
    // An assertion stops here, because the checks below would mean nothing if the turn had been
    // refused.
    ASSERT_TRUE(stand.setRotation(direction));
    EXPECT_EQ(viewOf(stand), view);
    EXPECT_EQ(goodsOn(stand), goods);
    EXPECT_EQ(stand.getStructure()->getShelf(0)->position(), shelf);
  }
  // A value beyond the four directions is refused.
  EXPECT_FALSE(stand.setRotation(Direction{4}));

  // The two walls are built from the same kind, yet each shows the view that suits its side of the
  // store.
  EXPECT_EQ(viewOf(*decos.getDecoAtPointOfType({5, 0}, DecoType::Wall)), "front.png");
  EXPECT_EQ(viewOf(*decos.getDecoAtPointOfType({0, 5}, DecoType::Wall)), "back.png mirrored");
  EXPECT_EQ(viewOf(build(Sign, {}, FrontRight)), "back.png");
}

TEST_F(DecoLooks, ADecorationAsksForAllItsPicturesAsItIsMadeAndStillShowsItsFront) {
  runtime.put("record.json", R"({"sprite": {
    "structure": [{"type": "layer", "front": "front.png", "back": "behind.png"}],
    "animation": [{"name": "stand"}]}})");
  const JsonFile file("record.json");
  const DataDeco record(file.root());
  const auto deco = engine::create<CDeco>();
  deco->setData(&record);
  // No picture of that name was provided, so the request is recorded as a miss. That proves the
  // back was asked for although only the front is on view.
  EXPECT_THAT(engine::misses(), testing::Contains("picture:behind.png"));
  EXPECT_FALSE(deco->setRotation(FrontLeft)) << "its record allows no direction";
  EXPECT_EQ(viewOf(*deco), "front.png");
}

TEST_F(DecoLooks, GoodsThinOutAsTheySellAndShowNothingWithoutAPicture) {
  CDeco& stand = build(Stand, {3, 3});
  display(stand, 1);
  // The ratio picks one of the four pictures: 0.74 * 4 = 2.96 falls in the third part, "c", and
  // 0.01 is still in the first, "a". Just zero clears the shelf.
  for (const auto& [ratio, picture] : {std::pair(0.74f, "c"), {0.3f, "b"}, {0.01f, "a"}, {0, ""}}) {
    stand.SetItemCount(ratio);
    EXPECT_EQ(goodsOn(stand), picture) << ratio;
  }
  EXPECT_TRUE(stand.isSelling() && stand.haveItem(1)) << "one shelf never runs empty by itself";

  display(stand, 3);
  EXPECT_EQ(goodsOn(stand), "");
  stand.setRotation(BackLeft);
  display(stand, 2);
  // The number of front pictures sets the scale even from behind. A full shelf of goods 2 asks for
  // the second picture, but the back has one, so nothing is drawn.
  EXPECT_EQ(goodsOn(stand), "");
  // 0.2 * 2 = 0.4 falls in the first part, and the back does have a first picture.
  stand.SetItemCount(0.2f);
  EXPECT_EQ(goodsOn(stand), "c");

  // Ten goods are in stock: 4 are sold, then a request for 9 gets the remaining 6 and leaves the
  // stand sold out.
  EXPECT_EQ(stand.OfflineSell(4), 4);
  EXPECT_EQ(stand.OfflineSell(9), 6);
  EXPECT_TRUE(stand.isState(DecoState::SoldOut));
}

TEST_F(DecoLooks, GoodsFadeWithTheirStand) {
  CDeco& stand = build(Stand, {3, 3});
  display(stand, 1);
  const CDecoShelf& shelf = *stand.getStructure()->getShelf(0);
  EXPECT_EQ(shelf.getOpacity(), 255);
  // The shelf must take over its stand's opacity, or goods would stay solid on a fading stand.
  stand.setOpacity(102);
  EXPECT_EQ(shelf.getOpacity(), 102);
}

TEST_F(DecoLooks, AStandOfTwoShelvesIsEmptyOnceItsSecondIs) {
  CDeco& stand = build(TwoShelves, {3, 3});
  display(stand, 1);
  EXPECT_EQ(stand.getGoodsCount(), 1);
  // The ratio covers both shelves and fills the first one first: 0.3 * 2 = 0.6 of a shelf, the
  // third of four pictures, with nothing left for the second.
  stand.SetItemCount(0.3f);
  EXPECT_EQ(goodsOn(stand, 0), "c");
  EXPECT_EQ(goodsOn(stand, 1), "");
  // The stand counts as empty although its first shelf still shows goods.
  EXPECT_TRUE(stand.isState(DecoState::Empty));
  EXPECT_FALSE(stand.haveItem());
}

TEST_F(DecoLooks, ATouchHitsWhatIsDrawnOnWhicheverSideItIsTurnedTo) {
  runtime.picture("deco_balloon_empty");
  CDeco& stand = build(Stand, {3, 3});
  // Points are given relative to the stand, so the same offsets work after each turn.
  const auto hit = [&](float x, float y) { return stand.hit(stand.position() + Point{x, y}); };
  EXPECT_TRUE(hit(-25, 0));
  // The drawn part lies to one side, so turning the stand swaps which of the two points is hit.
  EXPECT_FALSE(hit(25, 0));
  stand.setRotation(FrontRight);
  EXPECT_FALSE(hit(-25, 0));
  EXPECT_TRUE(hit(25, 0));

  EXPECT_FALSE(hit(-10, 100));
  stand.ShowBalloon(BalloonLook::Empty);
  // A shown balloon widens the touchable area to a point above the stand, and hiding it takes that
  // point away again.
  EXPECT_TRUE(hit(-10, 100));
  stand.hideBalloon(true);
  EXPECT_FALSE(hit(-10, 100));
  // The hiding is lifted first, so that the last check shows the balloon gone because goods are on
  // display.
  stand.hideBalloon(false);
  display(stand, 1);
  EXPECT_FALSE(stand.getBalloon()->visible());
}

TEST(DecoBalloon, EveryLookIsDrawnFromTheShippedPictures) {
  support::SingletonRuntime runtime(support::TestRuntime::Data::Baked);
  engine::pictures().addSheet("Img/deco2.plist");
  DataMovieMgr::getInstance().load();
  DataUIMgr::getInstance().load();
  const auto balloon = runtime.scene().add(engine::create<CDecoBalloon>());
  std::vector<int> hidden, untouchable;
  for (int look = 0; look <= 50; ++look) {
    balloon->setState(BalloonLook{look});
    runtime.step();
    if (!balloon->visible()) {
      // A hidden look isn't tried for touches, so no look can land in both lists.
      hidden.push_back(look);
    } else if (!balloon->hit(balloon->getRect().middle())) {
      untouchable.push_back(look);
    }
  }
  EXPECT_THAT(hidden, testing::ElementsAre(0, 7, 50));
  EXPECT_THAT(untouchable, testing::ElementsAre(4, 5, 10, 26, 44, 49));

  UIStatusBalloon status;
  // The status balloon's pictures are asked for too, so the check for misses covers both kinds of
  // balloon.
  for (int kind = 0; kind <= 4; ++kind) status.setStatus(UIStatusBalloon::Status{kind});
  EXPECT_THAT(engine::misses(), testing::IsEmpty());
}

TEST(DecoBalloon, AskingForTheSameLookAgainDoesNotRestartItsHop) {
  support::SingletonRuntime runtime;
  const auto balloon = runtime.scene().add(engine::create<CDecoBalloon>());
  float highest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    // The look is set again before each step. If that restarted the hop, the balloon would stay
    // near its start and never reach a height of 10.
    balloon->setState(BalloonLook::Empty);
    runtime.step();
    highest = std::max(highest, balloon->getRect().y);
  }
  EXPECT_NEAR(highest, 10, 0.5);
}

}  // namespace
}  // namespace pell
