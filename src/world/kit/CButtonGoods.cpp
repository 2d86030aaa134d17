/*
 * Draws the faces of the goods buttons and of a stand's locked slots. Both setUID and setLock
 * begin with resetFace and then put pictures and captions on the fresh normal image, so whatever
 * addObject had placed there must be added again afterwards. A sell button finds its stand by SID
 * at the moment it is activated and holds no pointer to it.
 */
#include "world/kit/CButtonGoods.h"

#include "core/util/Strings.h"
#include "ui/kit/CSprite.h"
#include "ui/kit/Lettering.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/kit/FittedIcon.h"

namespace pell {

using namespace engine;

namespace {

constexpr Lettering Caption{25, White, Align::Middle, 1};

}

std::shared_ptr<CButtonGoods> CButtonGoods::create(unsigned uid, int level) {
  auto button = engine::create<CButtonGoods>();
  button->setUID(uid, level);
  return button;
}

void CButtonGoods::setUID(unsigned uid, int level) {
  // A zero leaves the button as it was, with its old face and values.
  if (uid == 0 || level == 0) return;
  uid_ = uid;
  level_ = level;
  const DataGoods* goods = CGoodsMgr::getInstance().getData(uid);
  if (!goods) return;

  Node& face = resetFace();
  const DataGoodsLevel* row = goods->levelData(level);
  // A level without data leaves the bare panel, though uid_ and level_ are already set.
  if (!row) return;
  face.add(fittedIcon(row->icon, {80, 119}, 2));
  Caption.write(face, goods->name, {80, 59}, {145, 30});
  face.add(CSprite::create(20, 167, "level_circle_blue.png"));
  Caption.write(face, std::to_string(level), {21, 172}, {30, 30});
}

Node& CButtonGoods::resetFace() {
  detachChildren();
  // The image has to be set before normalImage is dereferenced below.
  setImage("button_goods.png");
  return *normalImage();
}

void CButtonGoods::addObject(NodePtr node) {
  // Before a face has been set there is nothing to hold the node, and it is dropped.
  if (normalImage()) normalImage()->add(std::move(node));
}

Node* CButtonGoods::getObjectByTag(int tag) const {
  return normalImage() ? normalImage()->childWithTag(tag) : nullptr;
}

void CButtonGoodsSell::setLock(int opensAtLevel) {
  // On a locked slot getLevel tells the level that opens it, not that of any goods.
  level_ = opensAtLevel;
  locked_ = true;
  Node& face = resetFace();
  face.add(CSprite::create(81, 119, "slot_lock.png"));
  const std::string& text = CStringUtil::getInstance().getString("slot_limit_level");
  Caption.write(face, fillPlaceholders(text, {opensAtLevel}), {80, 60}, {140, 30});
}

void CButtonGoodsSell::activate() {
  if (CDeco* stand = CDecoMgr::getInstance().getDecoBySID(decoSid_)) stand->startSelling();
}

void CButtonGoodsSell::startSelling() {
  // Without this a second call would leave two timers running.
  stopTimers();
  every(1, [this] { onUpdateTime(); });
}

}  // namespace pell
