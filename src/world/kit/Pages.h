// The pages of the kit's main screen.
#pragma once

#include "ui/kit/CPage.h"

namespace pell {

class CPageCommunity : public CPageBasic {
 public:
  CPageCommunity();
};

class CPageStore : public CPageBasic {
 public:
  CPageStore();
};

// A page with the store in its upper half.
class CPageShopBase : public CPageBasic {
 public:
  CPageShopBase();
  void clear() override;

 protected:
  // Moves the page layer into the lower half, under an optional heading.
  void addList(engine::NodePtr panel = {});
  void addRow(engine::NodePtr row, float x);
};

class CPageInventory : public CPageShopBase {
 public:
  CPageInventory();
  void update(float seconds) override;

  // Set it to have the rows rebuilt in the next frame.
  static inline bool s_need_renewal = false;

 private:
  void rebuildRows();
};

class CPageMission : public CPageShopBase {
 public:
  CPageMission() { addList(); }

  void makeMissionPanel() {}
  void makeMissionList() {}
  void setCurrentMission() {}
};

class CPageMyShop : public CPageShopBase {
 public:
  CPageMyShop();
};

}  // namespace pell
