// A store of 10 by 10 blocks, furnished from a small table.
#pragma once

#include <gtest/gtest.h>

#include "core/CGameShare.h"
#include "support/SingletonRuntime.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

// Base for tests of decorations. The catalogue and the pictures are in place before the managers
// start, and the field is expanded last because its floors and walls come from that catalogue.
// Tests then place pieces with build and crates and move time on with step.
class DecoFixture : public testing::Test {
 protected:
  static constexpr Direction FrontLeft = Direction::FrontLeft, FrontRight = Direction::FrontRight,
                             BackRight = Direction::BackRight, BackLeft = Direction::BackLeft;
  // Names for rows of the catalogue below. The enum is unscoped, so its values pass as the
  // unsigned uid that build expects.
  enum Uid : unsigned {
    Poster = 3,
    Moulding = 4,
    Door = 5,
    Stand = 6,
    Cook = 7,
    Counter = 9,
    Crate = 10,
    Table = 11,
    Chair = 12,
    Hedge = 14,
    Reserved = 16,
    Mat = 17,
    Sign = 18,
    TwoShelves = 61,
    Making = 62,
    Floor = 10001,
    Wall = 20001,
  };
  static constexpr float Step = 0.033f;

  DecoFixture() {
    // Some rows are irregular. Uid 6 comes a second time with another type, 61 has two shelves and
    // no picture layer, and the category of 62 is in capitals where that of 6 is not.
    runtime.put("decos2.json", R"([
      {"uid": 10001, "type": 1}, {"uid": 130001, "type": 13}, {"uid": 16, "type": 16},
      {"uid": 20001, "type": 2, "numDir": 2, "sprite": {"structure": [
        {"type": "layer", "front": "front.png", "back": "back.png"}]}},
      {"uid": 18, "type": 18, "numDir": 2, "sprite": {"structure": [
        {"type": "layer", "front": "front.png", "back": "back.png"}]}},
      {"uid": 3, "type": 3, "numDir": 2}, {"uid": 4, "type": 4, "numDir": 2},
      {"uid": 5, "type": 5, "numDir": 2},
      {"uid": 6, "type": 6, "numDir": 4, "collision": [2, 1], "center": [30, 0],
       "build_time": [0, 10, 100], "category": "making", "sprite": {
        "structure": [{"type": "layer", "front": "front.png", "back_r": "back.png"},
                      {"type": "shelf", "x": 10, "y": 20}],
        "animation": [{"name": "stand"}, {"name": "sale", "effect": [[20, 5, "front.png"]]}]}},
      {"uid": 6, "type": 10},
      {"uid": 61, "type": 6, "sprite": {"structure": [{"type": "shelf"}, {"type": "shelf"}]}},
      {"uid": 62, "type": 6, "category": "MAKING"},
      {"uid": 7, "type": 7, "numDir": 2, "collision": [1, 1], "line": [[0, 1], [1, 0]],
       "delay_time": [0.1]},
      {"uid": 9, "type": 9, "numDir": 4, "collision": [2, 1], "staff": [0, 1, 2], "line": [[0, -1]]},
      {"uid": 10, "type": 10, "collision": [1, 1]},
      {"uid": 11, "type": 11, "collision": [1, 1], "ondeco": {"x": 0, "y": -30}},
      {"uid": 12, "type": 12, "numDir": 4, "collision": [1, 1]},
      {"uid": 14, "type": 14, "numDir": 2, "collision": [2, 1]},
      {"uid": 17, "type": 17, "numDir": 4, "collision": [2, 1]}])");
    // One zone of 8 by 8 blocks, from (44, 44) up to (52, 52), gives outside pieces a place to
    // stand.
    runtime.put("outside.json", R"({"top": [{"uid": 1, "block": [44, 44, 52, 52]}]})");
    for (const char* name : {"front.png", "back.png"}) {
      // The pictures are registered in memory, so no image files are needed. The trimmed part is
      // smaller than the full 100 by 100 and off its middle, so confusing the two gives different
      // numbers.
      engine::pictures().add(name, std::make_shared<engine::Picture>(engine::Picture{
                                       .size = {100, 100}, .trimmed = {50, 40, 40, 60}}));
    }
    CEffectMgr::getInstance().initialize();
    decos.Initialize();
    ground.initialize();
    ground.expandField(10, 10);
  }

  // For places that accept the piece: ground.build gives null where it refuses, and that must not
  // be dereferenced. Tests of refusals call ground.build themselves. A piece that is not of the
  // asked Kind throws bad_cast.
  template <class Kind = CDeco>
  Kind& build(unsigned uid, Block block, Direction direction = FrontLeft) {
    return dynamic_cast<Kind&>(*ground.build(uid, block, direction));
  }
  void crates(std::initializer_list<Block> blocks) {
    for (Block block : blocks) build(Crate, block);
  }
  // Advances only the decorations, in equal steps, and not the scene. Zero or fewer times does
  // nothing.
  void step(int times = 1) {
    for (; times > 0; --times) decos.Update(Step);
  }

  // Declared first, so the runtime exists before the managers below are fetched and is destroyed
  // after the other members.
  support::SingletonRuntime runtime;
  CDecoMgr& decos = CDecoMgr::getInstance();
  CGroundMgr& ground = CGroundMgr::getInstance();
};

// GoogleTest finds this through the namespace of Block and prints the numbers in failures instead
// of raw bytes. It is inline because the header may be included by several sources.
inline void PrintTo(const Block& block, std::ostream* out) {
  *out << '(' << block.x << ", " << block.y << ')';
}

}  // namespace pell
