// Owns the records of decos2.json and every live decoration, steps them with the world, and
// rebuilds what follows from the furniture (collision, lines, door regions, seating) when the store
// changes.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/data/DataDeco.h"
#include "world/Grid.h"

namespace pell {

class CDeco;
class CDecoCheckOut;
class CDecoDoor;

class CDecoMgr : public Singleton<CDecoMgr> {
 public:
  ~CDecoMgr();

  bool Initialize();
  const DataDeco* getData(unsigned uid) const;

  // The caller puts the new decoration on a tile. One that isn't registered joins no group.
  CDeco* Create(unsigned uid, Direction direction, bool registered = true);
  // Hides it now and deletes it at the end of the world's step.
  void Free(CDeco* deco);
  void Clear();
  void Destroy();

  void Update(float seconds);
  void UpdateState();
  void UpdateCollision();
  void UpdateFindWayBlock();
  void UpdateDeco();
  void ResetDecos();

  // The first decoration to claim a save id keeps it, until none is stored in its place.
  void setSID(unsigned sid, CDeco* deco);
  CDeco* getDecoBySID(unsigned sid) const;

  // Both in order of creation, and without those that have been freed.
  const std::vector<CDeco*>& getGroup(DecoType type);
  std::vector<CDeco*> getDecos() const;

  // The first door from which `block` can be walked to.
  CDecoDoor* getDoorInWay(Block block);
  CDeco* getDecoAtPointOfType(Block block, DecoType type);
  CDeco* getDecoAtType(DecoType type);
  CDeco* getEmptyDeco(unsigned goodsType) const;
  CDecoCheckOut* getCheckOutDecoByClerk(unsigned clerkUid);
  int getNumDecos() const { return static_cast<int>(live_.size()); }

  void hideBalloon(bool hide);
  void setVisibleGoodsDecoType(bool visible);
  void setOpacityOutSide(int opacity);
  void setOpacityInSideGoodsDecoType(int opacity);
  void setOpacityGoodsDecoTypeBalloon(int opacity);

 private:
  bool isFreed(const CDeco* deco) const;
  std::vector<CDeco*> furnitureInField() const;

  std::map<unsigned, DataDeco> records_;
  std::map<DecoType, std::vector<CDeco*>> groups_;
  std::vector<std::shared_ptr<CDeco>> live_;
  std::vector<CDeco*> freed_;
  std::map<unsigned, CDeco*> bySaveId_;
};

}  // namespace pell
