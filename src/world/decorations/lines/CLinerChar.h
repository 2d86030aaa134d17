// One waiting line: the characters in it, the first of whom is being served, and the path on which
// the others stand. It lives as long as its decoration.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "world/decorations/lines/CLinerMaker.h"

namespace pell {

class CChar;

class CLinerChar {
 public:
  // Tells the decoration whose turn it is.
  using Callback = std::function<void(CChar*, CLinerChar*)>;

  CLinerChar(unsigned ownerId, Callback onTurn);

  // Lays the path anew and answers its length. The queue is emptied.
  int makeLiner(Block head, Direction facing);
  Block getHead() const { return head_; }
  // The way the line runs, away from the decoration.
  Direction getFacing() const { return facing_; }
  const CLinerMaker& getPath() const { return path_; }
  int getLinerLength() const { return path_.length(); }

  void add(CChar* character);
  void remove(const CChar* character);
  bool contains(const CChar* character) const;
  CChar* getServed() const;
  int getCharCount() const { return static_cast<int>(queue_.size()); }
  // Done with the one being served, if any; calls the next.
  void Next();
  // Walks everybody behind the first to their place on the path.
  void RestoreLiner();
  // Moves on past characters that were deleted, or that walked off when it was their turn.
  void Update();
  void Clear();

 private:
  bool dropDeleted();

  unsigned ownerId_;
  Callback onTurn_;
  Block head_;
  Direction facing_ = Direction::FrontLeft;
  CLinerMaker path_;
  std::deque<std::weak_ptr<CChar>> queue_;
  bool serving_ = false;  // the front of the queue has been called
};

}  // namespace pell
