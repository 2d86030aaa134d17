// A character that comes in by a door, fills a cart, stands in lines and leaves again.
#pragma once

#include <deque>
#include <vector>

#include "characters/CChar.h"
#include "characters/guests/ShoppingItem.h"

namespace pell {

class CDeco;
class CDecoCheckOut;
class CDecoCook;
class CDecoDoor;
class CLinerChar;
enum class DecoType;

// The goods that are on sale, each once, in a random order.
std::vector<unsigned> MakeCanBuyList();

class CCharCustomer : public CChar {
 public:
  void Init() override;
  void Update(float step) override;
  void onRemove() override;
  void gotoOut() override;

  void MakeWishList();
  void addWishList(unsigned uid, int count);
  const std::deque<ShoppingItem>& getWishList() const { return wishList_; }
  // Puts the item in the cart when the stand that the customer went to still sells it.
  bool buyItem(const ShoppingItem& item);
  const std::deque<ShoppingItem>& getCart() const { return cart_; }
  bool isPaid() const { return paid_; }
  // The counter has finished with this customer.
  virtual void onCheckOut() { gotoOut(); }

  void gotoCheckOut();
  bool gotoCook();
  bool gotoEat();
  void removeLiner();

  static CDecoCheckOut* findCheckOut();
  CDecoCook* findCook(DecoType group);
  static CDeco* findChair();
  static CDeco* findEatTable();
  static CDeco* findDeco(DecoType group);
  CDecoDoor* findDoor() const;

 protected:
  // The steps of the road that every kind of customer takes alike.
  void walkToStand(CDeco& stand);
  void takeFromStand();
  void payAtCounter();
  void stepOutside(const CAi& walkToDoor);
  CDeco* targetStand() const { return targetStand_.lock().get(); }
  // The decoration in whose line the customer stands, and that line; none once it is out of it.
  CDeco* queuedAt() const { return queuedAt_.lock().get(); }
  CLinerChar* currentLine() const;
  static bool isStoreInstalling();

  std::deque<ShoppingItem> cart_;
  std::deque<ShoppingItem> wishList_;
  ShoppingItem meal_;
  bool paid_ = false;

 private:
  bool joinLine(CDeco& deco);
  void leaveLine();
  void keepWaitingOrLeave();
  void stepOffFurniture();
  void walkToDoor();

  std::weak_ptr<CDeco> targetStand_;
  std::weak_ptr<CDeco> queuedAt_;
  Block door_;  // the block of the door it leaves by
  bool leaving_ = false;
};

}  // namespace pell
