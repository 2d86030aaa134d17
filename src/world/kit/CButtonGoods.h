// The kit's buttons that show a kind of goods, or a stand's slot for one.
#pragma once

#include "ui/kit/CButton.h"

namespace pell {

class CButtonGoods : public CButton {
 public:
  static std::shared_ptr<CButtonGoods> create(unsigned uid, int level);

  virtual void clear() {}
  virtual void setUID(unsigned uid, int level);
  unsigned getUID() const { return uid_; }
  int getLevel() const { return level_; }

  // On the button's face, so that it grows with it.
  void addObject(engine::NodePtr node);
  engine::Node* getObjectByTag(int tag) const;

 protected:
  engine::Node& resetFace();

  unsigned uid_ = 0;
  int level_ = 0;
};

class CButtonGoodsSell : public CButtonGoods {
 public:
  explicit CButtonGoodsSell(unsigned decoSid) : decoSid_(decoSid) {}
  static auto create(unsigned decoSid) { return engine::create<CButtonGoodsSell>(decoSid); }

  void setLock(int opensAtLevel);
  bool isLocked() const { return locked_; }
  void activate() override;
  void startSelling();
  void onUpdateTime() {}
  void drawSellTime() {}

 private:
  unsigned decoSid_;
  bool locked_ = false;
};

}  // namespace pell
