// The kit's decorative effects, made of sprites and actions. No screen starts one.
#pragma once

#include "engine/graphics/Sprite.h"

namespace pell {

// Over a part-timer's stall: every ten seconds the goods hop up and turn into a coin.
class CEffectAlbaSales : public engine::Node {
 public:
  static auto create() { return engine::create<CEffectAlbaSales>(); }

  void Start(std::string_view picture);
  void Sale();
  void Stop();
  void RemoveItems();

 private:
  engine::NodePtr item_;
  engine::NodePtr coin_;
};

// Two wheels of searchlight beams that turn at different speeds.
class CEffectCircleLight : public engine::Sprite {
 public:
  CEffectCircleLight();
  static std::shared_ptr<CEffectCircleLight> create(std::string_view layoutName);

  // Reaches its sprite children only; the wheels are plain nodes, so the beams keep theirs.
  void setOpacity(int opacity) override;
};

// Any kind but the four colours draws a new colour for each rocket.
enum class eFIREWORK { Mixed = 0, Red = 1, Gold = 2, Green = 3, Blue = 4 };

struct FireworkPlan {
  engine::Rect area;
  eFIREWORK kind = eFIREWORK::Mixed;
  bool tail = false;
  float riseSeconds = 0;
};

// One rocket after another, without end.
class FrireWork : public engine::Node {
 public:
  explicit FrireWork(const FireworkPlan& plan);

 private:
  void restart();
  void rise();
  void burst();
  engine::NodePtr addPiece(int stage, engine::Point position, float scale);

  FireworkPlan plan_;
  float effectScale_;
  int colour_ = 0;
  engine::Point point_;
};

class CEffectFirework : public engine::Node {
 public:
  using Ptr = std::shared_ptr<CEffectFirework>;

  CEffectFirework(const FireworkPlan& plan, int count) : plan_(plan), count_(count) {}
  static Ptr create(const engine::Rect& area, eFIREWORK kind, int count);
  static Ptr create(const engine::Rect& area, eFIREWORK kind, bool tail, float riseSeconds,
                    int count);

  void FireworkStart();
  void FireworkStop() { detachChildren(); }

 private:
  FireworkPlan plan_;
  int count_;
};

// Falls onto its target in a trail of smoke, and is gone once that has cleared.
class CEffectMeteo : public engine::Node {
 public:
  explicit CEffectMeteo(engine::Point target);

 private:
  void puff();
  void drop(engine::Point target);
  void leaveWhenClear();

  engine::NodePtr ball_;
  int puffs_ = 0;
};

// A shower of meteors over the ground.
class CEffectGroundMeteo : public engine::Node {
 public:
  CEffectGroundMeteo();
};

class CEffectStar : public engine::Node {
 public:
  static std::shared_ptr<CEffectStar> create(engine::Point destination);
};

class CSteamElement : public engine::Sprite {
 public:
  CSteamElement();
};

class CEffectSteam : public engine::Node {
 public:
  void Start();
  void Stop() { stop(timer_); }

 private:
  engine::TaskId timer_ = 0;
};

// Only a sample picture: `CMoviePlay::createStroke` makes the outlines.
class CSpriteOutLine : public engine::Sprite {
 public:
  static std::shared_ptr<CSpriteOutLine> create();

  void init1() { startUpdates(); }
  void createStroke(engine::Sprite*, int /*width*/, engine::Color) {}
};

}  // namespace pell
