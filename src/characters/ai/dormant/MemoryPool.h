// Room for objects that are reused, such as path searches. Nothing draws on one, so it stays empty.
#pragma once

#include <deque>
#include <memory>

namespace pell {

template <class T>
class MemoryPool {
  std::unique_ptr<T[]> block_;
  std::deque<T*> free_;  // into the block
};

}  // namespace pell
