/*
 * Drives the play screen through taps and timed photographs: the decorate tab early and late in a
 * career, then a finale that is lost and won. Each exhibit sets up its own career first, so none
 * depends on what another left behind.
 */
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

void browseCollection(Studio& studio) {
  studio.tap("Button_1");
  studio.photographAfter(1, "collection");
}

const Exhibit early("tab-decorate-early", Varies::ByLanguageAndFrame, [](Studio& studio) {
  beginPlaying(studio);
  studio.photographAfter(1.5, "quests");
  browseCollection(studio);
});

const Exhibit late("tab-decorate-late", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 11, .questsLeft = 2, .gold = 1e75});
  studio.tap("Button");
  studio.photographAfter(1.5, "quests");
  browseCollection(studio);
  // The drag covers 1200 - 300 = 900 units and is let go at rest, so that no fling carries the
  // list on.
  studio.drag({360, 1200}, {360, 300}, Driver::Release::AtRest);
  studio.photographAfter(1.5, "locked");
});

// A theme's finale, lost and then won, and the way to the next theme.
const Exhibit finale("popup-finale", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 4, .questsLeft = 1});
  studio.tap("btn_start");
  studio.photographAfter(1, "1-start");
  studio.photographAfter(2, "2-running");
  // Zeroing what is left forces the failure.
  wallet().stageQuestLeft = 0;
  studio.photographAfter(2, "3-failed");
  studio.tap("Button_no");
  studio.tap("btn_start");
  // The tally is filled by hand, so this second attempt is cleared without being played.
  wallet().stageQuestGold = 1e75;
  studio.photographAfter(2.2, "4-cleared");
  studio.waitToSee("screenshot", 5);
  studio.photographAfter(1.5, "5-photo");
  studio.photographAfter(1.6, "6-clouds-in");
  studio.photographAfter(1, "7-clouds-out");
  studio.photographAfter(3.6, "8-unlocking");
  studio.waitToSee("now_open", 10);
  studio.photographAfter(1, "9-theme-start");
});

}  // namespace
}  // namespace pell::gallery
