// Keeps the store and its street populated: one countdown lets customers and gift guests in,
// another sends strollers and passers-by along.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "world/Grid.h"

namespace pell {

class CChar;
struct DataChar;

class CCustomerSystem : public Singleton<CCustomerSystem> {
 public:
  virtual ~CCustomerSystem() = default;

  void Initialize();
  void Destroy();
  void Update(float seconds);
  void Pause(bool paused) { paused_ = paused; }
  // Fills a freshly built store and its street, so that the scene never starts empty.
  void Reset();

  virtual CChar* CreateGuest();
  // A gift guest outside the timer's cycle, for the quest that asks for one.
  CChar* CreateNormalGiftGuest();
  // Whether the gift guest being made is the quest's; asking clears the answer.
  bool takeGiftFlag() { return std::exchange(giftFlag_, false); }
  virtual CChar* CreatePassGuest(bool stroller);
  virtual bool MakePreparedCustomer();
  virtual void MakePreparedOutSide();
  // The customers in the store who have yet to pay.
  virtual int getCustomerCount() const;

  // The kinds of customers who may walk in now: no two alike shop at once.
  virtual void MakeList();
  void AddList(const DataChar* data);
  void RemoveList(const DataChar* data) { std::erase(candidates_, data); }
  void MakePassByList();
  void AddPassByList(const DataChar* data);
  void RemovePassByList(const DataChar* data) { std::erase(passByRecords_, data); }

  void buyCustomer(unsigned uid) { boughtCustomers_.try_emplace(uid, false); }
  bool isBuyCustomer(unsigned uid) const { return boughtCustomers_.contains(uid); }
  void selectCustomer(unsigned uid, bool selected);
  bool isSelectCustomer(unsigned uid) const;
  void ResetToluTime() {}
  virtual void UpdateToluTime() {}
  void onVisit() {}

 protected:
  // A random candidate, unless the store holds `limit` customers already.
  CChar* createCustomer(int limit);
  // The blocks a customer can be placed on; none while there is nothing to buy.
  static std::vector<Block> shopFloor();
  static void placeAtRandom(CChar& character, const std::vector<Block>& blocks);

 private:
  CChar* createGiftGuest();

  float passByTimer_ = 0;
  float customerTimer_ = 0;
  bool paused_ = false;
  bool giftFlag_ = false;
  std::vector<const DataChar*> candidates_;
  std::vector<const DataChar*> passByRecords_;
  std::map<unsigned, bool> boughtCustomers_;  // whether each is selected
};

// The spawner for a visit to another store, with a crowd of a fixed size. No screen ticks it.
class CVisitCustomerSystem : public CCustomerSystem, public Singleton<CVisitCustomerSystem> {
 public:
  using Singleton<CVisitCustomerSystem>::destroyInstance;
  using Singleton<CVisitCustomerSystem>::findInstance;
  using Singleton<CVisitCustomerSystem>::getInstance;

  CChar* CreateGuest() override;
  bool MakePreparedCustomer() override;
  int getCustomerLimit() const { return 10; }
};

}  // namespace pell
