// Every theme as the player first sees it on the play screen, and with one task left to go.
#include <fmt/core.h>

#include "drive/Career.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

constexpr unsigned Themes = 12;

// One exhibit a theme, so that a floor plan can be looked at without waiting for the others.
const std::vector<Exhibit> campaign = [] {
  std::vector<Exhibit> exhibits;
  for (unsigned theme = 1; theme <= Themes; ++theme) {
    exhibits.emplace_back(fmt::format("campaign-{:02}", theme), Varies::Never, [=](Studio& studio) {
      resumeCareer(studio, {.theme = theme, .gold = 50});
      studio.photographAfter(1, "bare");

      resumeCareer(studio, {.theme = theme, .questsLeft = 1});
      for (int round = 0; round < 8; ++round) {  // until the customers have found their way in
        restockStands();
        studio.wait(7);
      }
      studio.photograph("built");
    });
  }
  return exhibits;
}();

}  // namespace
}  // namespace pell::gallery
