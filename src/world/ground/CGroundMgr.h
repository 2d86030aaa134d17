// The node on which every decoration and character is drawn. It owns the store's tiles and the
// street around them, builds decorations on both, and is the camera: its position scrolls the
// world and its scale zooms it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Node.h"
#include "world/ground/CTileNode.h"
#include "world/outside/COutSideBottom.h"
#include "world/outside/COutSideZone.h"

namespace pell {

class CGroundMgr : public engine::Node, public Singleton<CGroundMgr> {
 public:
  static constexpr float CameraSeconds = 0.3f;

  CGroundMgr();

  bool initialize();  // reads the street's tables
  // Empties the world of decorations, characters and effects. The background stays.
  void clear();

  // Conversions. "Screen" is the space of the world root.
  static engine::Point BlockToWorld(Block block) { return blockToWorld(block); }
  static Block WorldToBlock(engine::Point world) { return worldToBlock(world); }
  engine::Point WorldToScreen(engine::Point world) const;
  engine::Point ScreenToWorld(engine::Point screen) const { return screen - position(); }
  engine::Point BlockToScreen(Block block) const { return WorldToScreen(blockToWorld(block)); }
  Block ScreenToBlock(engine::Point screen) const { return worldToBlock(ScreenToWorld(screen)); }
  engine::Point PositionToWorld(engine::Point point) const;  // with y measured from the top

  // The camera. A position beyond the scenery is clamped.
  void setCamera(engine::Point position, bool animated, float seconds = CameraSeconds);
  void setCenter();
  void setCameraTile(Block block, bool animated);
  void setCameraDeco(const CDeco* deco, bool animated);
  void setCameraDeco(unsigned sid, bool animated);
  void setZoom(float scale, engine::Point anchor);
  void setZoomTo(float scale, float seconds);
  void setScaleReturn();
  bool ScrollOver() const { return true; }

  // Tiles and what stands on them. The field is searched from its near corner to its far one.
  CTileNode* getTileNode(Block block);  // none off the store's grid
  std::vector<CDeco*> getDecoListByType(DecoType type);
  std::vector<CDeco*> getDecoListByGoodsType(unsigned goodsType) const;
  std::vector<CDeco*> getDecoListByUID(unsigned uid);
  CDeco* CPageGacha(unsigned sid);  // the decoration with that save id
  CDeco* getHitDeco(engine::Point point, DecoType type = AnyDeco);
  CDeco* getHitOutsideDeco(engine::Point point, DecoType type = AnyDeco) const;
  static int getGroundDepth(int block, int floor) { return Depth::rung(block, floor); }

  bool addDeco(CDeco* deco, Block block);  // moves it there
  void removeDeco(CDeco* deco);
  void deleteDeco(CDeco* deco);
  void deleteDoor(CDeco* door);
  void addChildForDeco(CDeco* deco, int z);
  void removeChildForDeco(CDeco* deco);

  // Building. Each answers the new decoration, or none if nothing was built.
  // `build` takes the coordinates of the tables, which count outside objects from 0.
  CDeco* build(unsigned uid, Block block, Direction direction);
  CDeco* buildFloor(unsigned uid, Block block);
  CDeco* buildWall(unsigned uid, Block block);
  CDeco* buildWallDeco(unsigned uid, Block block);
  CDeco* buildWallMoulding(unsigned uid, Block block);
  CDeco* buildDeco(unsigned uid, Block block, Direction direction);
  CDeco* buildSign(unsigned uid, Direction direction);
  CDeco* buildOutSideFloor(unsigned uid, Block block);
  CDeco* buildOutSideObject(unsigned uid, Block block, Direction direction);
  CDeco* buildOutSideBottom(CTileNode* tile, unsigned uid, Direction direction);
  bool canBuild(unsigned uid, Block block) const;
  void ShowWallinDoor(const CDeco* door, bool show);

  // The store as a whole.
  void expandField(int width, int height);
  void fillEmptyFloors();
  void fillEmptyWalls();
  bool LoadStartThemaStore(unsigned themaUid);
  void fadeWalls(bool faded);
  void hideBuildZone(bool on, bool storeSide);
  void RemovePlayModeStatus();
  void QuestEffect() {}
  void UpdateWarehouseCount() { bottom_.UpdateWarehouseCount(); }
  bool hitTransportDeco(engine::Point point) const { return bottom_.hitTransportDeco(point); }

  // Layout files, for the debug console. A name without ".json" gets it.
  bool saveStore(const std::string& name);
  bool loadStore(const std::string& file);
  bool saveOutSideBase(const std::string& name) const;

  // The street.
  void buildOutSideBase();
  bool isDecoOfOutSideBase(unsigned uid) const;
  COutSideTile* getOutSideTile(Block block) const;
  COutSideTile* getOutSideBack(Block block) const { return bottom_.getTile(block); }
  COutSideZone* getOutSideZone(int uid) const;
  const DataOutSideBack* getDataOutSideBack(int id) const;
  void setOutSideBack(int id);
  void clearOutSideBack();
  void sortOutSideDeco();
  // The outside objects from the back to the front.
  const std::vector<CDeco*>& getOutSideSortList() const { return outsideOrder_; }

 private:
  struct BuildEntry {
    unsigned sid = 0;
    unsigned uid = 0;
    Block block;
    Direction direction{};
    int order = 0;
  };
  struct BaseFloor {
    Block block;
    unsigned uid = 0;
  };

  std::vector<CTileNode*> fieldTiles();  // nearest first
  void buildAll(std::vector<BuildEntry> entries);
  bool readOutSide();
  void readOutSideBase();
  CDeco* replaceOn(CTileNode* tile, DecoType type, unsigned uid);
  Block signBlock(Direction direction) const;
  void lookAt(engine::Point offset, Block block, bool animated);

  std::array<CTileNode, StoreGrid::Blocks> tiles_;
  std::vector<std::shared_ptr<COutSideZone>> zones_;  // by uid
  COutSideBottom bottom_;
  std::vector<BaseFloor> baseFloors_;
  std::map<int, DataOutSideBack> backgrounds_;
  std::vector<engine::NodePtr> backgroundSprites_;
  int backgroundId_ = -1;
  std::vector<CDeco*> outsideOrder_;
  bool wallsFaded_ = false;
  engine::TaskId glide_ = 0;  // the camera's move
};

}  // namespace pell
