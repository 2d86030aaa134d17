/*
 * Drives CMoviePlay on a simulated runtime, first by itself and then through the layer effects of
 * CEffectMgr. The fixture loads a small sprite table before a test gives the movie a name, so a
 * test only picks a name, sets its callbacks and runs time. Results are read from the shown
 * picture, the callbacks and the children of the effect layer.
 */
#include <gmock/gmock.h>

#include "core/data/DataMovieMgr.h"
#include "support/SingletonRuntime.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "ui/movie/CMoviePlay.h"

using namespace pell;
using namespace engine;
using testing::ElementsAre;

namespace {

class Movies : public testing::Test {
 protected:
  Movies() {
    runtime.put("sprite.json", R"({"MOVIE": [
      {"name": "once", "center": {"x": 0.25, "y": 0}, "delay": 0.1, "ANI": ["a", "b", "c"]},
      {"name": "loop", "delay": 0.1, "repeat": true, "ANI": ["a", "lost", "b"]}]})");
    DataMovieMgr::getInstance().load();
  }

  support::SingletonRuntime runtime;
  PicturePtr a = runtime.picture("a"), b = runtime.picture("b"), c = runtime.picture("c");
  CMoviePlay::Ptr movie = runtime.scene().add(CMoviePlay::create());
};

}  // namespace

TEST_F(Movies, PlayTheirSequenceAndEndOnce) {
  std::vector<PicturePtr> shown;
  int ends = 0;
  // The sequence holds indices into ANI: 2, 0 and 1 give c, a and b, while 9 lies past the three
  // frames and adds nothing to shown.
  movie->setFile("once", {2, 0, 9, 1});
  // Set after setFile has returned, yet c is still expected in shown, so the first frame must be
  // reported later than it appears.
  movie->setCallFrameTarget([&](int) { shown.push_back(movie->picture()); });
  movie->setCallEndTarget([&] { ++ends; });
  EXPECT_EQ(movie->picture(), c) << "the first frame shows at once";
  runtime.run(1);
  EXPECT_THAT(shown, ElementsAre(c, a, b));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(movie->anchor(), (Point{0.25f, 0}));
}

TEST_F(Movies, TheEndCallbackMayStartALoopWhichNeverEnds) {
  int ends = 0;
  movie->setFile("once");
  // The callback replaces the end target while that target is running, so the movie must survive
  // losing the function it is calling.
  movie->setCallEndTarget([&] {
    movie->setFile("loop");
    movie->setCallEndTarget([&] { ++ends; });
  });
  runtime.run(2);
  EXPECT_TRUE(movie->isSameName("loop"));
  EXPECT_EQ(ends, 0);
}

TEST_F(Movies, AnUnknownNameIsAPictureAndAnIndexPastTheEndKeepsIt) {
  movie->setFile("b");
  EXPECT_EQ(movie->picture(), b);
  EXPECT_EQ(movie->getFrameCount(), 0);
  movie->setFile("once", {0});
  movie->setSequence({7});
  runtime.run(1);
  EXPECT_EQ(movie->picture(), a);
}

TEST_F(Movies, LayerEffectsLeaveWithTheirMovieOrAfterTwoSeconds) {
  CEffectMgr& effects = CEffectMgr::getInstance();
  effects.initialize();
  const NodePtr layer = runtime.scene().add(effects.layer(EffectLayer::Ground));
  const auto brief = effects.spriteEffect("once", 0, 0, EffectLayer::Ground);
  const auto looping = effects.spriteEffect("loop", 0, 0, EffectLayer::Ground);
  const auto waiting = effects.recommendEffect(0, 0);
  runtime.run(1);
  effects.Update(1);
  EXPECT_THAT(layer->children(), ElementsAre(looping, waiting));
  // The updates now add up to 2.5 seconds, past the two seconds that a looping effect may last.
  effects.Update(1.5f);
  effects.Update(0);
  EXPECT_THAT(layer->children(), ElementsAre(waiting));
  EXPECT_FALSE(waiting->visible());
  effects.Update(8);
  EXPECT_TRUE(waiting->visible());
  EXPECT_EQ(layer->children().size(), 2u) << "its shine has started";
}
