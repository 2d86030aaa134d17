// Owns the character tables, every living character and the register of hired clerks. Characters
// are deleted only at the end of its update, so none disappears in the middle of another's step.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/CharTypes.h"
#include "characters/clerks/BuyClerk.h"
#include "core/Singleton.h"
#include "core/data/DataChar.h"
#include "core/data/DataParts.h"
#include "world/Grid.h"

namespace pell {

class CChar;
class CCharClerk;
struct GuestData;

class CCharMgr : public Singleton<CCharMgr> {
 public:
  ~CCharMgr();

  // Tables.
  bool Initialize();
  void Destroy();
  const DataChar* getData(unsigned uid) const;
  // In ascending order of uid.
  std::vector<const DataChar*> getDataList(CharType type) const;
  std::vector<const DataChar*> getSpecialCharDataList(const std::string& type) const;
  const DataParts* getParts(unsigned pid) const;
  std::vector<const DataParts*> getPartsList(int slot) const;

  // Each `Create` puts the character on the ground; none when the uid or the type makes nobody.
  CChar* Create(unsigned uid);
  CChar* Create(unsigned uid, CharType type);
  CChar* Create(unsigned uid, CharType type, const GuestData* guest);
  CChar* Alloc(CharType type, const DataChar* data);
  CChar* CreateEventGuest(int kind, const std::string& text, float seconds);
  CChar* CreateTipGuest(int kind, const std::string& text);

  void Update(float step);
  void Pause(bool paused) { paused_ = paused; }
  void Delete(CChar* character);
  void removeAllCustomers();
  // Deletes everybody at once and forgets the hired clerks.
  void Clear();

  // In creation order.
  const std::vector<std::shared_ptr<CChar>>& getCharacters() const { return characters_; }
  int countOfType(CharType type) const;
  bool isTypeInGround(CharType type) const { return countOfType(type) > 0; }
  // `point` is in the ground's space. A gift guest that is hit leaves.
  CChar* getHitChar(engine::Point point) const;
  CChar* getChar(int tag) const;
  bool isInStore(unsigned uid) const;
  bool isShowQuestion() const;

  // Clerks.
  void buyClerk(unsigned uid, const std::string& name);
  bool isBuyClerk(unsigned uid) { return getBuyClerk(uid) != nullptr; }
  BuyClerk* getBuyClerk(unsigned uid);
  const std::vector<std::unique_ptr<BuyClerk>>& getBuyClerks() const { return boughtClerks_; }
  void setClerkName(unsigned uid, const std::string& name);
  bool addClerkParts(unsigned uid, unsigned pid, bool wear);
  // The pid that the clerk wears in each slot.
  std::map<int, unsigned> getClerkParts(unsigned uid);
  bool addClerk(unsigned uid, unsigned decoSid);
  CCharClerk* getClerk(unsigned uid) const;
  CCharClerk* getClerkOnPos(Block block) const;
  bool isReplaceClerk(unsigned uid) const;
  void setVisibleClerk(bool visible);
  void setClerkMsg(const std::string& text);

  void setBadge(unsigned uid, int badge);
  void removeBadge(unsigned uid, int badge);
  BuyClerk* getClerkEquipBadge(int badge);
  void useBadge() {}
  void setVisitBadge() {}
  void addHaveParts() {}

  // Hands out the smallest id from 1 up that isn't in use.
  unsigned freeCID();
  void pushCID(unsigned id) { usedIds_.insert(id); }
  void removeCID(unsigned id);
  bool usedCID(unsigned id) const { return usedIds_.contains(id); }

 private:
  template <class Test>
  CChar* findChar(Test test) const;
  bool isDoomed(const CChar& character) const;

  std::map<unsigned, DataChar> records_;
  std::map<std::string, std::vector<const DataChar*>> specials_;
  std::vector<std::unique_ptr<DataParts>> parts_;  // in file order
  std::vector<std::shared_ptr<CChar>> characters_;
  std::vector<CChar*> doomed_;
  std::vector<std::unique_ptr<BuyClerk>> boughtClerks_;
  std::set<unsigned> usedIds_;
  bool paused_ = false;
  int creationCount_ = 0;
};

}  // namespace pell
