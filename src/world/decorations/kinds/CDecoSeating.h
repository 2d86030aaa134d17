// Where customers eat: a table, and the chairs, two at most, that face it.
#pragma once

#include "world/decorations/CDeco.h"

namespace pell {

class CDecoChair;

class CDecoEatTable : public CDeco {
 public:
  bool isHavingChair() const { return !chairs_.empty(); }
  bool addChair(CDecoChair* chair);
  void removeChair() { chairs_.clear(); }
  void responLiner(CChar* character, CLinerChar* line) override;

 private:
  std::vector<std::weak_ptr<CDecoChair>> chairs_;
};

class CDecoChair : public CDeco {
 public:
  // Takes a place at the table in front of it, if customers can get to the chair.
  void linkTable();
  CDecoEatTable* getTable() const { return table_.lock().get(); }
  bool isLinked() const { return linked_; }

  void UpdateState() override;
  void setState(DecoState state) override;
  void responLiner(CChar* character, CLinerChar* line) override;

 private:
  std::weak_ptr<CDecoEatTable> table_;
  bool linked_ = true;
};

}  // namespace pell
