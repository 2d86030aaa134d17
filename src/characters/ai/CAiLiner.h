// The walks that a waiting line hands to its customers: to a place in the line, and from its head
// to whatever they were waiting for.
#pragma once

#include "characters/ai/CAiMove.h"

namespace pell {

class CDeco;
class CLinerChar;

class CAiMoveLiner : public CAiMove {
 public:
  // The line sets the end point.
  CAiMoveLiner(int index, unsigned ownerId) : index_(index), ownerId_(ownerId) {}

  int getIndex() const { return index_; }
  unsigned getOwnerId() const { return ownerId_; }

 private:
  int index_;
  unsigned ownerId_;
};

class CAiFindCheckOut : public CAiMove {
 public:
  explicit CAiFindCheckOut(const CDeco& counter);
};

class CAiFindCook : public CAiMove {
 public:
  explicit CAiFindCook(const CDeco& station);
};

class CAiFindChair : public CAiMove {
 public:
  explicit CAiFindChair(const CLinerChar& line);
};

class CAiFindEatTable : public CAiMove {
 public:
  explicit CAiFindEatTable(const CLinerChar& line);
};

}  // namespace pell
