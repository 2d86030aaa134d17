/*
 * Builds sprites from frame and layout names, keeps a list's clip and view rectangles, and runs
 * the loading circle. Sprites take their picture from the sheets and their place from DataUIMgr.
 * The circle polls the object it watches in update and ends itself through Show, which adds or
 * removes the turning movie and the updates together.
 */
#include "ui/kit/CSprite.h"

#include <utility>

#include "core/data/DataUIMgr.h"
#include "engine/base/Misses.h"
#include "engine/scene/Action.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

constexpr float SecondsPerTurn = 0.8f;

}

CSprite::Ptr CSprite::create(float x, float y, std::string_view frame) {
  auto sprite = engine::create<CSprite>();
  sprite->setImage(frame);
  sprite->setPosition({x, y});
  return sprite;
}

CSprite::Ptr CSprite::create(std::string_view layoutName, std::string_view frame) {
  auto sprite = create(frame);
  sprite->setUIPosition(layoutName);
  return sprite;
}

void CSprite::setImage(std::string_view frame) {
  setPicture(pictures().find(frame));
  // An empty name is a way to ask for no picture, so only a name that finds nothing is recorded.
  if (!picture() && !frame.empty()) recordMiss("picture", frame);
}

void CSprite::setUIPosition(std::string_view layoutName) {
  setPosition(DataUIMgr::getInstance().getPosition(layoutName));
}

void setSpriteChildrenOpacity(Node& parent, int opacity) {
  for (const NodePtr& child : parent.children()) {
    if (dynamic_cast<Sprite*>(child.get())) child->setOpacity(opacity);
  }
}

void CSprite::setOpacity(int opacity) {
  // Cascading is off, so the children are told by hand; a child CSprite passes the value on in the
  // same way.
  setSpriteChildrenOpacity(*this, opacity);
  Sprite::setOpacity(opacity);
}

void ClippingLayer::setRect(const Rect& rect) {
  clip_ = rect;
  if (setsView_) view_ = rect;
}

UILoadCircle::Ptr UILoadCircle::create(std::weak_ptr<const CLoaded> watched) {
  auto circle = engine::create<UILoadCircle>();
  circle->watched_ = std::move(watched);
  circle->Show(true);
  return circle;
}

UILoadCircle::Ptr UILoadCircle::create(std::string_view layoutName,
                                       std::weak_ptr<const CLoaded> watched) {
  auto circle = create(std::move(watched));
  circle->setPosition(DataUIMgr::getInstance().getPosition(layoutName));
  return circle;
}

void UILoadCircle::Show(bool shown) {
  setVisible(shown);
  // circle_ doubles as the running flag: a second Show(true) adds no second movie.
  if (shown && !circle_) {
    circle_ = add(CMoviePlay::create("loading_circle.png"));
    circle_->run(act::rotateBy(SecondsPerTurn, 360).forever());
    startUpdates();
  } else if (!shown && circle_) {
    std::exchange(circle_, nullptr)->detach();
    stopUpdates();
  }
}

void UILoadCircle::update(float /*seconds*/) {
  // An expired or unset pointer locks to null, and then the circle turns until Show(false).
  if (const auto watched = watched_.lock(); watched && watched->loaded()) Show(false);
}

}  // namespace pell
