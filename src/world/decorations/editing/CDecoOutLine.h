// How the edit mode marks the selected decoration: a green rim around its pictures, and green
// diamonds on the blocks under it.
#pragma once

#include "engine/graphics/Shapes.h"

namespace pell {

class CDeco;

class CDecoOutLine : public engine::Node {
 public:
  explicit CDecoOutLine(const CDeco* owner) : owner_(owner) {}

  // 0 removes the rim.
  void show(int value);
  void refresh() { show(value_); }
  int value() const { return value_; }

 private:
  const CDeco* owner_;
  int value_ = 0;
};

class CDecoTileLine : public engine::Shapes {
 public:
  explicit CDecoTileLine(const CDeco* owner) : owner_(owner) {}

  void show(int value);
  void refresh() { show(value_); }

 private:
  const CDeco* owner_;
  int value_ = 0;
};

}  // namespace pell
