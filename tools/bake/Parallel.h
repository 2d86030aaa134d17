// Spreads independent pieces of work over the machine's cores.
#pragma once

#include <functional>

namespace bake {

// Calls `work` with each index below `count`, then rethrows the failure of the lowest, if any.
// It may be nested: all calls together never run more threads than there are cores.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
