/*
 * Hands out indexes from one atomic counter to the caller and its helper threads. All calls share
 * idleCores, so a nested call that finds no core free does the work itself.
 */
#include "bake/Parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores = int(std::thread::hardware_concurrency()) - 1;

// Takes first and puts back on failure, so two threads can't both get the last core.
bool claimCore() {
  if (--idleCores >= 0) return true;
  ++idleCores;
  return false;
}

}  // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto workOnNext = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      // Each index has its own slot, so no lock is needed, and the other indexes still run.
      failures[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::thread> helpers;
  do {  // cores that fall idle elsewhere join in as the work goes on
    while (next + helpers.size() + 1 < count && claimCore()) {
      helpers.emplace_back([&] {
        while (workOnNext()) continue;
        ++idleCores;
      });
    }
  } while (workOnNext());
  ++idleCores;  // this one only waits now
  for (std::thread& helper : helpers) helper.join();
  --idleCores;

  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace bake
