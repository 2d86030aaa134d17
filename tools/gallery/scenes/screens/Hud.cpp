/*
 * Crowds one play screen: a late career is resumed, two bonuses are started on the wallet, three
 * buttons are tapped, and six seconds later four guide hands go up together, with a short wait to
 * let them show.
 */
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "gallery/Gallery.h"
#include "screens/play/CFramePlay.h"

namespace pell::gallery {
namespace {

// Everything that can float over the store, at once.
const Exhibit hud("hud", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 10, .questsLeft = 1, .gold = 9e40, .gems = 8e20, .cash = 12500});
  wallet().StartAutoDisplay();
  wallet().StartAdGemBuff(1);
  studio.tap("Button_alba_base");
  studio.tap("Button_alba3");
  studio.tap("auto_deco_button");
  studio.wait(6);
  for (const GuideHand hand :
       {GuideHand::Safe, GuideHand::AutoDisplay, GuideHand::GemBuff, GuideHand::DecorateTab}) {
    playFrame().ShowMainGuide(hand);
  }
  studio.wait(0.3);
});

}  // namespace
}  // namespace pell::gallery
