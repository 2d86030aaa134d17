// The base of everything that stands on the ground, in the store or around it. It knows its record,
// block and direction, the goods it shows, its clerk and its waiting lines. `CDecoMgr` makes and
// owns it; the ground puts it on a tile.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataDeco.h"
#include "core/util/Bearings.h"
#include "engine/scene/Node.h"
#include "world/Grid.h"
#include "world/decorations/DecoStates.h"

namespace pell {

class CChar;
class CCharClerk;
class CDecoBalloon;
class CDecoEffect;
class CDecoLiner;
class CDecoOutLine;
class CDecoStructure;
class CDecoTileLine;
class CGoods;
class CLinerChar;
class CMoviePlay;
class CTileNode;

class CDeco : public engine::Node {
 public:
  // What `getLinerTime` answers when a character can join no line.
  static constexpr int NoLine = 999'999;

  CDeco();
  ~CDeco() override;

  static CDeco* create(unsigned uid, Direction direction);
  static void free(CDeco* deco);

  // The record.
  virtual void setData(const DataDeco* data);
  const DataDeco* getData() const { return data_; }
  DecoType getType() const { return data_ ? data_->type : DecoType::None; }
  unsigned getGoodsType() const { return data_ ? data_->goodsType : 0; }
  unsigned getUID() const { return data_ ? data_->uid : 0; }
  int getNumDir() const;
  int getCapacity() const { return data_ ? data_->getCapacity() : 0; }
  Block getCollision() const { return data_ ? Block{data_->width, data_->height} : Block{}; }
  bool isOnDecoPoint() const { return data_ && data_->onDeco; }
  engine::Point getOnDecoPoint() const;
  std::vector<unsigned> getOnDecoKindList() const;
  bool isGoodsType() const { return getType() == DecoType::GoodsStand; }
  bool isTileType() const;
  bool isEatTableType() const;
  bool isOutSideDeco() const;

  // The link to the economy's record of what has been built; 0 is none.
  unsigned getSID() const { return sid_; }
  void setSID(unsigned sid) { sid_ = sid; }

  // Where it stands.
  virtual void setTileNode(CTileNode* tile);
  CTileNode* getTileNode() const { return tile_; }
  virtual void setBlockPoint(Block block);
  Block getBlockPoint() const { return block_; }
  void setBlock(int index) { setBlockPoint(StoreGrid::blockAt(index)); }
  int getBlock() const;
  engine::Point getGroundPoint() const { return {}; }
  Block getFrontPoint() const { return neighbour(block_, direction_); }
  Block getBackPoint() const { return neighbour(block_, reverseDirection(direction_)); }
  int getFloor() const { return floor_; }
  void setFloor(int floor) { floor_ = std::max(0, floor); }
  // False, and no change, for a direction that the record doesn't have.
  virtual bool setRotation(Direction direction);
  Direction getDirection() const { return direction_; }
  bool isDireciton(Direction direction) const { return direction_ == direction; }
  // The blocks it would cover if it stood at `anchor`.
  std::vector<Block> footprintAt(Block anchor) const;

  // Where it may stand.
  virtual bool canPlace(Block block) const;
  virtual bool canBuild(Block block) const;
  bool canBuild() const { return canBuild(block_); }
  virtual bool canDelete() const;
  bool canSwap() const;
  static bool canSwap(DecoType type);

  // The world's step, and what follows a change of the store.
  void Update(float seconds);
  virtual void UpdateDeco(float /*seconds*/) {}
  void UpdateSoldOut(float /*seconds*/) {}
  void UpdateBuilding(float seconds);
  void UpdateSelling(float seconds);
  virtual void UpdateCollision();
  virtual void UpdateState() {}
  void UpdateLink() {}
  virtual void Reset() {}

  virtual void setState(DecoState state) { state_ = state; }
  bool isState(DecoState state) const { return state_ == state; }
  void setStateEmptyItem() { setState(DecoState::Empty); }

  // Building.
  void Building(double secondsDone);
  void BuildComplete();
  bool isBuildComplete() const { return buildComplete_; }
  void BuildUpdate(bool updated) { buildUpdated_ = updated; }
  bool isBuildUpdate() const { return buildUpdated_; }

  // Goods on display.
  void setGoods(CGoods* goods);
  CGoods* getGoods() const { return goods_; }
  unsigned getItemUID() const;
  int getItemType() const;
  int getItemGrade() const { return 0; }
  int getGoodsCount() const { return goodsCount_; }
  bool haveItem() const { return goodsCount_ > 0; }
  bool haveItem(unsigned uid) const { return goods_ && getItemUID() == uid && haveItem(); }
  void startSelling();
  bool isSelling() const { return isState(DecoState::Selling); }
  // Spreads a fill of 0 to 1 over the shelves, the first one first.
  void SetItemCount(float ratio);
  // Both answer how many were sold.
  int SellItem(int count);
  int OfflineSell(int count);
  void SoldOut(long /*time*/ = 0, bool /*offline*/ = false);

  // The clerk who serves here. Only a checkout counter takes one.
  virtual bool attachClerk(CCharClerk* /*clerk*/) { return false; }
  void detachClerk(bool deleteClerk);
  CCharClerk* getAttachClerk() const;
  bool isAttachingClerk() const { return !clerk_.expired(); }
  // Whether its clerk would have a spot if the decoration stood at `block`.
  bool canAttachClerk(Block block) const;
  bool canAttachClerk() const { return canAttachClerk(block_); }
  bool canAttachClerkAround(Block block) const;
  bool canPlaceClerkOnPos(Block spot) const;
  void DisplayClerkPlace(unsigned /*clerkUid*/) { setState(DecoState::ClerkPlace); }
  virtual void UpdateDrawPoint();

  // Waiting lines. A character that is deleted leaves them by itself.
  bool addLiner(CChar* character);
  void removeLiner(CChar* character);
  int getLinerTime(const CChar* character) const;
  bool isUsingLiner() const;
  bool isInLiner(const CChar* character) const;
  // Both empty the lines; a customer who finds itself in none leaves the store.
  void makeLiner();
  virtual void clearLiner();
  CDecoLiner* getLiner() const { return lines_.get(); }
  // It is `character`'s turn in `line`.
  virtual void responLiner(CChar* /*character*/, CLinerChar* /*line*/) {}
  void onResponLiner(CChar* character, CLinerChar* line) { responLiner(character, line); }

  // Looks.
  void setStructure(const DataDeco* data);
  CDecoStructure* getStructure() const { return structure_.get(); }
  virtual void setAction(std::string_view name);
  const std::string& getAction() const { return action_; }
  void setOpacity(int opacity) override;
  void setColor(engine::Color color);
  bool loaded() const;
  void showCircle(bool show);
  CDecoBalloon* getBalloon() const { return balloon_.get(); }
  void ShowBalloon(BalloonLook look);
  void hideBalloon(bool hide);
  // Around the decoration's position.
  engine::Rect getDrawRect() const;
  // `point` is in the ground's space.
  virtual bool hit(engine::Point point);
  void render(engine::Canvas& canvas, const engine::DrawState& parentState) override;

  // Marks and flourishes.
  void showOutline(int value);
  bool isOutline(int value) const;
  void showTileLine(int value);
  void ShowTimerQuestArrow(std::string_view positionName, std::string_view file, float seconds);
  void HideTimerQuestArrow();
  bool hitQuestArrow(engine::Point local) const;
  void buildAni();
  void buildEffect();
  void showRecommendHot();
  void showPosition();

  // Kept for the edit mode's inventory.
  void setInvenTab(unsigned tab) { invenTab_ = tab; }
  unsigned getInvenTab() const { return invenTab_; }
  void setBuildIdx(unsigned index) { buildIndex_ = index; }
  unsigned getBuildIdx() const { return buildIndex_; }
  void setPetCount(int count) { petCount_ = count; }
  int getPetCount() const { return petCount_; }

  // Hooks that no kind of decoration needs yet.
  void getBonusSkill() {}
  void getBonusSkillComplete() {}
  void hitEffect() {}
  void attachClerkMovie(int /*uid*/, const std::vector<int>& /*parts*/) {}
  void detachClerkMovie() {}
  void ConfirmItem() {}
  void CheckOut(int /*count*/, bool /*offline*/) {}
  void SoldOutReward() {}
  void Notification() {}
  void showRecommendComplete() {}
  bool isSoldOutBonus() const { return false; }
  virtual bool isAlbaState(int /*state*/) const { return false; }
  std::string getAlbaUrl() const { return {}; }

 protected:
  // The footprint's sides as the decoration is turned now.
  virtual Block footprintSize() const;
  // The record whose animations `setAction` plays.
  virtual const DataDeco* animationSource() const { return data_; }
  bool allows(Direction direction) const;
  Block clerkSpot(Block anchor, Direction direction) const;
  void setClerk(CCharClerk* clerk);
  void setGoodsCount(int count) { goodsCount_ = count; }
  // Takes a direction and a view without moving the balloon or the clerk.
  void face(Direction direction, bool mirrorBody, bool front, bool mirrored);
  // The record's balloon offset, on the side that the decoration is turned to.
  engine::Point balloonPlace() const;

 private:
  bool isClerkSpot(Block spot) const;
  engine::Point bodyPlace(bool mirrored) const;

  const DataDeco* data_ = nullptr;
  CGoods* goods_ = nullptr;
  CTileNode* tile_ = nullptr;
  std::weak_ptr<CCharClerk> clerk_;
  std::unique_ptr<CDecoLiner> lines_;

  engine::NodePtr body_;
  std::shared_ptr<CDecoOutLine> outline_;
  std::shared_ptr<CDecoStructure> structure_;
  std::shared_ptr<CDecoEffect> effects_;
  std::shared_ptr<CDecoBalloon> balloon_;
  std::shared_ptr<CDecoTileLine> tileLine_;
  std::weak_ptr<CMoviePlay> questArrow_;
  engine::NodePtr loadingCircle_;

  std::string action_;
  Block block_;
  Direction direction_ = Direction::FrontLeft;
  DecoState state_ = DecoState::Idle;
  unsigned sid_ = 0;
  unsigned invenTab_ = 0;
  unsigned buildIndex_ = 0;
  int floor_ = 0;
  int goodsCount_ = 0;
  int petCount_ = 0;
  bool buildComplete_ = true;
  bool buildUpdated_ = true;
};

}  // namespace pell
