// A decoration's record, state, goods and lines. Where it stands is in CDecoPlacement.cpp, how it
// looks in CDecoLooks.cpp.
#include "world/decorations/CDeco.h"

#include "world/decorations/CDecoMgr.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/editing/CDecoOutLine.h"
#include "world/decorations/lines/CDecoLiner.h"
#include "world/decorations/pictures/CDecoEffect.h"
#include "world/decorations/pictures/CDecoShelf.h"
#include "world/decorations/pictures/CDecoStructure.h"
#include "world/goods/CGoods.h"

namespace pell {

// Outline, structure and effects hang under body_, so moving body_ moves them together; the
// balloon hangs directly on the decoration and has to be moved separately. Members are built in
// the order of their declaration, so body_ must stay declared before the three that are added to
// it.
CDeco::CDeco()
    : body_(add(engine::create())),
      outline_(body_->add(engine::create<CDecoOutLine>(this))),
      structure_(body_->add(engine::create<CDecoStructure>())),
      effects_(body_->add(engine::create<CDecoEffect>())),
      balloon_(add(engine::create<CDecoBalloon>())) {
  // Fading a decoration leaves its balloon and its sale figures as they are.
  setCascading(false);
}

// Defined here because the header only declares CDecoLiner, and the unique_ptr needs the whole
// type to delete it.
CDeco::~CDeco() = default;

CDeco* CDeco::create(unsigned uid, Direction direction) {
  return CDecoMgr::getInstance().Create(uid, direction);
}

void CDeco::free(CDeco* deco) { CDecoMgr::getInstance().Free(deco); }

// A null record leaves the present one in place. data_ is set before the calls below because
// setAction finds its animations through it. setStructure runs through the animations one by one,
// so "stand" has to be chosen after it.
void CDeco::setData(const DataDeco* data) {
  if (!data) return;
  data_ = data;
  setStructure(data);
  setAction("stand");
  if (data->lines.empty()) return;
  lines_ = std::make_unique<CDecoLiner>(*this);
  for (const DataDeco::Offset& head : data->lines) {
    // The callback holds a bare pointer to this decoration, which owns the liner that keeps it.
    lines_->Add({head.x, head.y}, std::bind_front(&CDeco::onResponLiner, this));
  }
}

// Never more than the four directions, whatever the record says.
int CDeco::getNumDir() const {
  return data_ ? static_cast<int>(std::min<std::size_t>(data_->numDir, AllDirections.size())) : 0;
}

engine::Point CDeco::getOnDecoPoint() const {
  // isOnDecoPoint checks both the record and its onDeco part, so both can be read here.
  return isOnDecoPoint() ? data_->onDeco->point : engine::Point{};
}

std::vector<unsigned> CDeco::getOnDecoKindList() const {
  return isOnDecoPoint() ? data_->onDeco->goodsTypes : std::vector<unsigned>{};
}

bool CDeco::isTileType() const {
  using enum DecoType;
  return isOneOf(getType(), Floor, Wall, OutsideFloor, Mat);
}

bool CDeco::isEatTableType() const {
  return isOneOf(getType(), DecoType::EatTable, DecoType::Chair);
}

bool CDeco::isOutSideDeco() const {
  using enum DecoType;
  return isOneOf(getType(), OutsideFloor, OutsideObject, OutsideBuilding, OutsideReserved,
                 OutsideManufacture);
}

// A sold-out decoration skips UpdateDeco, but its lines and pictures still advance. The loading
// circle goes in the first step that finds the pictures loaded.
void CDeco::Update(float seconds) {
  if (isState(DecoState::SoldOut)) {
    UpdateSoldOut(seconds);
  } else {
    UpdateDeco(seconds);
  }
  if (lines_) lines_->Update();
  structure_->Update(seconds);
  if (loadingCircle_ && loaded()) showCircle(false);
}

void CDeco::UpdateBuilding(float seconds) {
  balloon_->addProgress(seconds);
  if (balloon_->getProgressPersent() >= 100) BuildComplete();
}

// The goods' clock drives the fill: 50 seconds left of a round of 200 shows 0.25. A round of zero
// length gives 0 instead of a division by zero, and a negative time left counts as 0.
void CDeco::UpdateSelling(float /*seconds*/) {
  if (!goods_ || !goods_->isSelling()) {
    SoldOut();
    return;
  }
  const double round = goods_->getSellingTime();
  SetItemCount(round > 0 ? std::max(0.0f, static_cast<float>(goods_->getLeftTime() / round)) : 0);
}

void CDeco::Building(double secondsDone) {
  buildComplete_ = false;
  // With a build time of 60, 20 seconds done starts the building state, while 60 or more completes
  // it at once. So does a build time of 0 or a missing record.
  if (data_ && data_->buildTime != 0 && secondsDone < data_->buildTime) {
    setState(DecoState::Building);
  } else {
    BuildComplete();
  }
}

void CDeco::BuildComplete() {
  buildComplete_ = true;
  if (!isGoodsType()) {
    // A goods stand that already holds goods passes both branches and keeps its state.
    setState(DecoState::Idle);
    balloon_->setState(BalloonLook::None);
  } else if (goodsCount_ == 0) {
    setStateEmptyItem();
  }
}

void CDeco::setGoods(CGoods* goods) {
  goods_ = goods;
  if (!goods) {
    setState(DecoState::Idle);
    balloon_->setState(BalloonLook::None);
    return;
  }
  for (const auto& shelf : structure_->shelves()) shelf->SetGoods(goods);
  // The state is set before UpdateState so that an override finds GoodsSet there.
  setState(DecoState::GoodsSet);
  UpdateState();
}

unsigned CDeco::getItemUID() const { return goods_ ? goods_->getUID() : 0; }

int CDeco::getItemType() const { return goods_ ? goods_->getType() : 0; }

void CDeco::startSelling() {
  setAction("sale");
  goodsCount_ = getCapacity();
  SetItemCount(1);
  setState(DecoState::Selling);
  balloon_->setState(BalloonLook::None);
}

// Each shelf covers an equal slice of the ratio. With four shelves and 0.6, the first two are
// full, the third covers 0.5 to 0.75 and gets 4 * (0.6 - 0.5) = 0.4, and the last gets 0. A ratio
// right on a border takes the last branch, which works out to 1 for the shelf below it and 0 for
// the one above.
void CDeco::SetItemCount(float ratio) {
  const auto& shelves = structure_->shelves();
  const auto count = static_cast<float>(shelves.size());
  float index = 0;
  for (const auto& shelf : shelves) {
    const float emptyAt = index / count;
    const float fullAt = ++index / count;
    if (ratio > fullAt) {
      shelf->SetCount(1);
      goodsCount_ = 1;
    } else if (ratio < emptyAt) {
      shelf->SetCount(0);
      goodsCount_ = 0;
      setState(DecoState::Empty);
    } else {
      shelf->SetCount(count * (ratio - emptyAt));
    }
  }
}

int CDeco::SellItem(int count) {
  if (goodsCount_ == 0) return 0;
  // Asking for 5 when 3 are left sells 3, and a negative request sells none. The count must not be
  // below 0 here, since clamp needs its upper bound at or above its lower one.
  const int sold = std::clamp(count, 0, goodsCount_);
  goodsCount_ -= sold;
  if (goodsCount_ == 0) {
    SoldOut();
  } else {
    SetItemCount(static_cast<float>(goodsCount_) / static_cast<float>(getCapacity()));
  }
  return sold;
}

int CDeco::OfflineSell(int count) {
  const int sold = SellItem(count);
  if (sold > 0) {
    CheckOut(sold, true);
  } else if (isGoodsType()) {
    setStateEmptyItem();
  }
  return sold;
}

// Ignores both arguments. The state is set last because SetItemCount(0) sets Empty on the way when
// there are two shelves or more.
void CDeco::SoldOut(long, bool) {
  SetItemCount(0);
  setAction("stand");
  setState(DecoState::SoldOut);
}

// A decoration whose record has no lines takes nobody.
bool CDeco::addLiner(CChar* character) { return lines_ && lines_->addCharacter(character); }

void CDeco::removeLiner(CChar* character) {
  if (lines_) lines_->remveCharacter(character);
}

int CDeco::getLinerTime(const CChar* character) const {
  return lines_ ? lines_->getWaitingTime(character) : NoLine;
}

bool CDeco::isUsingLiner() const { return lines_ && lines_->isUsing(); }

bool CDeco::isInLiner(const CChar* character) const { return lines_ && lines_->lineOf(character); }

void CDeco::makeLiner() {
  if (lines_) lines_->Make();
}

void CDeco::clearLiner() {
  if (lines_) lines_->Clear();
}

}  // namespace pell
