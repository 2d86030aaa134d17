/*
 * Photographs the decorating tab early and late in a career, and a finale from its start to the
 * next theme. Each exhibit first brings the game into play, then taps its way through and takes
 * pictures at set delays. The order matters, as a delay counts from the step before it.
 */
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

void photographAfter(Studio& studio, double seconds, const std::string& name) {
  studio.wait(seconds);
  studio.photograph(name);
}

void browseCollection(Studio& studio) {
  studio.tap("Button_1");
  photographAfter(studio, 1, "collection");
}

const Exhibit early("tab-decorate-early", Varies::ByLanguageAndFrame, [](Studio& studio) {
  beginPlaying(studio);
  photographAfter(studio, 1.5, "quests");
  browseCollection(studio);
});

const Exhibit late("tab-decorate-late", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 11, .questsLeft = 2, .gold = 1e75});
  studio.tap("Button");
  photographAfter(studio, 1.5, "quests");
  browseCollection(studio);
  // A pull of 900 units down the screen, let go at rest.
  studio.drag({360, 1200}, {360, 300}, Driver::Release::AtRest);
  photographAfter(studio, 1.5, "locked");
});

// A theme's finale, lost and then won, and the way to the next theme.
const Exhibit finale("popup-finale", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 4, .questsLeft = 1});
  studio.tap("btn_start");
  photographAfter(studio, 1, "1-start");
  photographAfter(studio, 2, "2-running");
  // Set straight in the wallet, so the picture doesn't depend on playing the stage out.
  wallet().stageQuestLeft = 0;
  photographAfter(studio, 2, "3-failed");
  studio.tap("Button_no");
  studio.tap("btn_start");
  wallet().stageQuestGold = 1e75;
  photographAfter(studio, 2.2, "4-cleared");
  // Waits for the node itself, so the timed pictures that follow count from its arrival.
  studio.waitUntil([&] { return studio.sees("screenshot"); }, 5);
  photographAfter(studio, 1.5, "5-photo");
  photographAfter(studio, 1.6, "6-clouds-in");
  photographAfter(studio, 1, "7-clouds-out");
  photographAfter(studio, 3.6, "8-unlocking");
  studio.waitUntil([&] { return studio.sees("now_open"); }, 10);
  photographAfter(studio, 1, "9-theme-start");
});

}  // namespace
}  // namespace pell::gallery
