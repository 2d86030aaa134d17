// The waiting lines of one decoration, one for each head block that its record names.
#pragma once

#include <deque>

#include "world/decorations/lines/CLinerChar.h"

namespace pell {

class CDeco;

class CDecoLiner {
 public:
  explicit CDecoLiner(const CDeco& owner) : owner_(owner) {}

  void Add(Block offset, CLinerChar::Callback onTurn);
  void Make();
  void Update();
  void Next();
  void NextAt(int index);
  void Clear();

  // The shortest line that the character can walk to, or none.
  CLinerChar* getShortLiner(const CChar* character);
  int getWaitingTime(const CChar* character);
  bool addCharacter(CChar* character);
  void remveCharacter(const CChar* character);
  CLinerChar* lineOf(const CChar* character);

  bool isUsing() const { return getCharCount() > 0; }
  bool isInWay() const;
  int getCharCount() const;
  int getLinerLength() const;
  CLinerChar* getAt(int index);

 private:
  const CDeco& owner_;
  std::vector<Block> offsets_;
  std::deque<CLinerChar> lines_;  // a deque, since AI states keep pointers to them
};

}  // namespace pell
