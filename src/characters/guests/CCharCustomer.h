// A character that comes in by a door, fills a cart, stands in lines and leaves again. Subclasses
// decide what it does between coming in and making for the door.
#pragma once

#include <deque>

#include "characters/CChar.h"
#include "characters/guests/ShoppingItem.h"
#include "core/data/DecoType.h"

namespace pell {

class CDeco;
class CDecoCheckOut;
class CDecoCook;
class CDecoDoor;
class CLinerChar;

class CCharCustomer : public CChar {
 public:
  void Init() override;
  void Update(float step) override;
  void onEndAi(CAi& state) override;
  // Drops whatever it is doing.
  void gotoOut() override;
  bool isLeaving() const { return leaving_; }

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
  // Both answer whether the customer joined a line.
  bool gotoCook();
  bool gotoEat();
  void removeLiner();

  static CDecoCheckOut* findCheckOut();
  CDecoCook* findCook(DecoType group) const;
  static CDeco* findChair();
  static CDeco* findEatTable();
  static CDeco* findDeco(DecoType group);
  CDecoDoor* findDoor() const;

 protected:
  // A state of the visit itself has ended, with the customer safely inside.
  virtual void onEndErrand(CAi& state) = 0;

  void walkToStand(CDeco& stand);
  void takeFromStand(const CDeco& stand);
  CDeco* targetStand() const { return targetStand_.lock().get(); }
  // The decoration whose line the customer joined last, and its line there.
  CDeco* queuedAt() const { return queuedAt_.lock().get(); }
  CLinerChar* currentLine() const;
  static bool isStoreInstalling();

  std::deque<ShoppingItem> cart_;
  std::deque<ShoppingItem> wishList_;
  ShoppingItem meal_;
  bool paid_ = false;

 private:
  bool joinLine(CDeco& deco);
  bool isWaitWorthwhile() const;
  void payAtCounter();
  void stepOffFurniture();

  std::weak_ptr<CDeco> targetStand_;
  std::weak_ptr<CDeco> queuedAt_;
  bool leaving_ = false;
};

}  // namespace pell
