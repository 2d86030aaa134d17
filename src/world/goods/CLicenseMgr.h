// The goods licences of license.json and the timed orders placed on them. The game loads none, so
// whoever asks is told that no goods need cooking, a seat or an order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace pell {

class DataItem;

// An order on one licence item. Its end isn't stored: endTime looks the item up in CLicenseMgr and
// adds its break time to the start.
class LicenseOrder {
 public:
  // An order begins as Placed. setFastOrder makes it Waiting from any state, while booster leads
  // to Boosted from Delivering alone.
  enum class State { Placed = 0, Waiting = 1, Delivering = 2, Boosted = 4 };
  struct Terms {
    unsigned itemUid = 0;
    int first = 0;
    int second = 0;
    long amount = 0;
    // In the same unit as the item's GetBreakTime, since endTime adds the two.
    long startTime = 0;
    std::string text;
  };

  explicit LicenseOrder(Terms terms) : terms_(std::move(terms)) {}

  const Terms& terms() const { return terms_; }
  State state() const { return state_; }
  long endTime() const;

  void setFastOrder(long time);
  void recoveryOrder(long time) { setFastOrder(time); }
  void booster();
  void Update(float seconds);
  void UpdateWait(float) {}
  void UpdateDelivery(float) {}
  void Push() {}
  void revertState() {}
  int getFastOrderCash() const { return 0; }

 private:
  Terms terms_;
  State state_ = State::Placed;
};

// Owns the items and the orders. The other two maps are indexes filled by Initialize and must
// change together with the items.
class CLicenseMgr : public Singleton<CLicenseMgr> {
 public:
  using Items = std::map<unsigned, std::shared_ptr<DataItem>>;

  bool Initialize();
  void Reset();  // forgets what the player owned and ordered
  void ClearOrder() { orders_.clear(); }
  // Unlike Reset, this drops the items as well, so Initialize has to run again before lookups find
  // anything.
  void Clear();
  void Destroy() { Clear(); }

  // The manager keeps ownership; don't hold the pointer beyond Clear.
  DataItem* getItem(unsigned uid) const;
  const Items& getAllItems() const { return items_; }
  unsigned getGoodsType(unsigned uid) const;
  std::vector<DataItem*> getGoodsTypeList(unsigned goodsType) const;
  std::vector<unsigned> getLicenceOfLevel(int level) const;
  std::string getShopIcon(unsigned uid, int grade) const;
  int getEnergy(unsigned uid) const;
  bool IsHave(unsigned uid, int grade) const;

  void addOrderList(LicenseOrder::Terms terms);  // one order an item
  // Points into the map: other orders may come and go, but the pointer ends with its own order.
  LicenseOrder* getOrder(unsigned uid);
  std::vector<unsigned> getOrders() const;
  int getOrderCount() const { return static_cast<int>(orders_.size()); }
  bool hasOrderByGoodsType(unsigned goodsType) const;
  bool confirmOrder(unsigned uid) const { return orders_.contains(uid); }
  // Confirming and wasting an order have the same effect here: it is removed.
  void receiveConfirmOrder(unsigned uid) { receiveWasteOrder(uid); }
  void receiveWasteOrder(unsigned uid);
  void receiveRecoveryOrder(unsigned uid, long time);
  void setFastOrder(unsigned uid, long time);
  // Hands the uid back and leaves the order as it is; the change is made by receiveRecoveryOrder.
  unsigned recoveryOrder(unsigned uid) { return uid; }
  unsigned wasteOrder(unsigned uid) { return uid; }
  unsigned friendHelpOrder(unsigned uid) { return uid; }
  void recieveFriendHelpOrder() {}

  void Update(float seconds);
  void Notification();

 private:
  void resetBalloonOf(unsigned uid) const;

  Items items_;
  // Doesn't own the items, so it must never outlast items_.
  std::map<unsigned, std::vector<DataItem*>> byGoodsType_;
  std::map<long long, std::vector<unsigned>> byUnlockLevel_;
  // Keyed by the item's uid, which is what limits an item to one order.
  std::map<unsigned, LicenseOrder> orders_;
};

}  // namespace pell
