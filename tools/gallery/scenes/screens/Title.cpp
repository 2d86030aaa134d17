/*
 * Steps the studio exactly 20 frames, counted rather than timed, to stop while loading is under
 * way.
 */
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

const Exhibit title("title", Varies::ByLanguageAndFrame, [](Studio& studio) {
  constexpr int TwoThirdsOfTheLoader = 20;
  for (int frame = 0; frame < TwoThirdsOfTheLoader; ++frame) studio.step();
});

}  // namespace
}  // namespace pell::gallery
