/*
 * Plays skeleton effects from a small table and checks when their callbacks come, when they leave
 * the scene and how skeleton data is shared. The fixture writes the table, the skeletons and their
 * atlases and then loads the table. A test starts an effect by its row number and moves time on
 * with run, while one counter takes the ends of the effects that were started through play.
 */
#include <gmock/gmock.h>

#include "core/data/NSpineCache.h"
#include "engine/base/Misses.h"
#include "engine/graphics/Bitmap.h"
#include "support/SingletonRuntime.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/effect/SpineEffectMgr.h"

using namespace pell;
using namespace engine;

namespace {

constexpr EffectId Once{1};
constexpr EffectId Looping{2};
constexpr EffectId Unreadable{3};

class SkeletonEffects : public testing::Test {
 protected:
  SkeletonEffects() {
    runtime.put("Table/SpineEffectTable.json", R"([
      {"UID": 1, "resourceName": "pop", "aniName": "long", "scale": 2},
      {"UID": 1, "resourceName": "pop", "aniName": "short", "scale": 1},
      {"UID": 2, "resourceName": "pop", "aniName": "short", "scale": 1, "loop": true},
      {"UID": 3, "resourceName": "torn", "aniName": "long", "scale": 1}])");
    runtime.put("pop.json", R"({"pictures": [], "bones": [], "slots": [], "animations": {
      "long": {"length": 1, "events": [[0.2, "other"], [0.5, "paid"]], "curves": []},
      "short": {"length": 0.4, "events": [], "curves": []}}})");
    // The text breaks off inside a key and cannot be parsed. Its atlas is written in full, so only
    // the skeleton fails.
    runtime.put("torn.json", R"({"pictures": [], "bon)");
    for (const char* atlas : {"pop.atlas", "torn.atlas"}) {
      runtime.put(atlas, R"({"image": "pop.png", "pictures": {}})");
    }
    Bitmap::filled(1, 1, White).savePng(runtime.data().pathOf("pop.png"));
    SpineEffectMgr::getInstance().LoadData();
  }

  // The effect is used without a check, so uid must have a row. Tests of unknown rows call
  // playEffect themselves.
  CNSpineEffect::Ptr play(EffectId uid) {
    const auto effect = playEffect(uid, &runtime.scene());
    effect->SetAnimationEndCallBack([this] { ++ends; });
    return effect;
  }

  support::SingletonRuntime runtime;
  int ends = 0;
};

}  // namespace

TEST_F(SkeletonEffects, AOneShotCallsBackOnItsEventAndItsEndThenLeaves) {
  const auto effect = play(Once);  // of two rows with one number, the first
  int payments = 0;
  effect->SetEventCallBack("paid", [&] { ++payments; });
  EXPECT_EQ(effect->children().front()->scale().x, 2);

  // The event lies at 0.5 and the end at 1. The runs stop at 0.45, 0.95 and 1.05 seconds, on
  // either side of both.
  runtime.run(0.45);
  EXPECT_EQ(payments, 0);
  runtime.run(0.5);
  EXPECT_EQ(payments, 1);
  EXPECT_EQ(ends, 0);
  runtime.run(0.1);
  EXPECT_EQ(ends, 1);
  // At 1.05 seconds the effect has ended but is still in the scene; by 1.17 it is gone. It leaves
  // shortly after its end callback, not during it.
  EXPECT_TRUE(effect->inScene());
  runtime.run(0.12);
  EXPECT_FALSE(effect->inScene());
  EXPECT_EQ(ends, 1);
}

TEST_F(SkeletonEffects, ALoopNeverEndsAndAKeptEffectEndsButStays) {
  const auto effect = play(Looping);
  runtime.run(2);
  EXPECT_EQ(ends, 0);

  effect->playAndKeep(Once);
  runtime.run(3);
  EXPECT_EQ(ends, 1);

  // The start takes 1 second and a pass of the loop 0.4, so ends fall at 1, 1.4 and 1.8. The next,
  // at 2.2, lies beyond this run and must not count after the cancel.
  effect->PlayEffectStartAniAndLoopAni("long", "short", 1, 0);
  runtime.run(2);
  EXPECT_EQ(ends, 1 + 3);  // the start, and two passes of the loop
  effect->SetCancelAnimationEndCallBack();
  runtime.run(1);
  EXPECT_EQ(ends, 1 + 3);
  EXPECT_TRUE(effect->inScene());
}

TEST_F(SkeletonEffects, AnUnreadableSkeletonStillEndsAndAnUnknownRowIsSkipped) {
  const auto effect = play(Unreadable);
  // There is no animation to wait for, yet the end is still reported, so a caller that waits for
  // the callback is not left hanging.
  runtime.run(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(effect->inScene());
  EXPECT_FALSE(NSpineCache::getInstance().getData("torn"));

  EXPECT_FALSE(playEffect(EffectId{9}, &runtime.scene()));
  EXPECT_THAT(misses(),
              testing::IsSupersetOf({testing::HasSubstr("torn"), testing::HasSubstr("9")}));

  // A failed load also drops the rows read before it: Once could be played until now and no longer
  // can.
  runtime.put("Table/SpineEffectTable.json", "[{");
  EXPECT_FALSE(SpineEffectMgr::getInstance().LoadData());
  EXPECT_FALSE(playEffect(Once, &runtime.scene()));
}

TEST_F(SkeletonEffects, ShareOneReadingOfTheirSkeletonAndOutliveTheCache) {
  NSpineCache& cache = NSpineCache::getInstance();
  play(Once);
  const auto data = cache.getData("pop");
  ASSERT_TRUE(data);
  play(Looping);
  EXPECT_EQ(cache.addSpine("pop", "pop.json", "pop.atlas"), 0);
  EXPECT_EQ(cache.getData("pop"), data);

  // Both effects are still playing here, so they must keep the data alive themselves. The one-shot
  // reaches its end at 1 second, and the name is free to be read again.
  cache.deleteData("pop");
  runtime.run(1.1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(cache.addSpine("pop", "pop.json", "pop.atlas"), 1);
}
