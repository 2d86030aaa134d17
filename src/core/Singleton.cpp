/*
 * Lists the destroy functions of the singletons in order of creation, so that they can be run
 * newest first.
 */
#include "core/Singleton.h"

#include <vector>

namespace pell {
namespace {
std::vector<void (*)()> enrolled;
}

void enrolSingleton(void (*destroy)()) {
  std::erase(enrolled, destroy);
  enrolled.push_back(destroy);
}

void destroyAllSingletons() {
  while (!enrolled.empty()) {
    const auto destroy = enrolled.back();
    // Removed before the call, because a destructor may enrol another singleton.
    enrolled.pop_back();
    destroy();
  }
}

}  // namespace pell
