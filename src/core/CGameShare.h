// What every screen shares: the screen's anchors and scales, the current font, the game clock and
// the measures of the store.
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace pell {

inline constexpr engine::Size DesignSize{720, 1280};

class CGameShare : public Singleton<CGameShare> {
 public:
  CGameShare();

  void setScreenSize(engine::Point origin, engine::Size size);
  // Puts a node at one of the anchors, in the UI scale. None is ignored.
  void place(engine::Node* node, engine::Point anchor) const;
  void setWidgetOffsetTop(engine::Node* node) const { place(node, top); }
  void setWidgetOffsetBottom(engine::Node* node) const { place(node, bottom); }
  void setWidgetOffsetTopLeft(engine::Node* node) const { place(node, topLeft); }
  void setWidgetOffsetTopRight(engine::Node* node) const { place(node, topRight); }
  void setWidgetOffsetBottomLeft(engine::Node* node) const { place(node, bottomLeft); }
  void setWidgetOffsetBottomRight(engine::Node* node) const { place(node, bottomRight); }

  // Refreshes `clock`; the frame manager does so at the start of each frame.
  std::int64_t updateTime();
  std::int64_t getClock();
  void setOffsetTime();

  bool loadSingleSave() { return true; }
  void clear() {}
  void setButtonGoodsSell(int /*id*/, engine::Node* /*button*/) {}

  engine::Point visibleOrigin;
  engine::Size visibleSize;
  engine::Size frameSize;
  engine::Point centre, top, topLeft, topRight, bottom, bottomLeft, bottomRight;
  float uiScale = 1;
  float topBand = 0;  // the height reserved above the world view

  engine::Size windowSize;
  float widthScale = 1;
  float fitScale = 1;
  engine::Rect cameraRect{-480, -320, 960, 640};  // decorations outside it are culled
  engine::Point centringOffset;

  std::string fontName;  // "" is the engine's default font

  // Whole seconds. Only differences within one run mean anything.
  std::int64_t clock = 0;
  int microseconds = 0;

  int frameSet = 1;
  int fieldWidth = 0;  // in blocks
  int fieldHeight = 0;
  int customerLimit = 0;
  std::string version = "1.0.0";
  float fixedStep = 0.033f;  // of the world, in seconds

 private:
  std::int64_t clockBase_ = 0;
  std::int64_t clockOffset_ = 0;
};

}  // namespace pell
