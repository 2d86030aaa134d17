/*
 * Puts a decoration into the store in two stages. begin builds it invisible, ties it to its quest
 * and raises isInstalling; OnDecoBuildMoveEnd lowers that flag and reveals the piece. Between the
 * two, flyIn can send a picture across the screen, and the end of that flight makes the second
 * call. Whoever gets a placement from begin has to go on with one of these two, or isInstalling
 * stays raised.
 */
#include "screens/decorate/DecoPlacement.h"

#include "core/CGameShare.h"
#include "economy/products/PellProductMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "screens/FlyEffects.h"
#include "screens/play/CFramePlay.h"
#include "screens/play/GuideKeys.h"
#include "ui/effect/CNSpineEffect.h"
#include "world/CGameMgr.h"
#include "world/StoreBuilder.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
using namespace engine;

namespace Effect {
constexpr EffectId DecoLanded{2100};
}

namespace {

// From the bottom centre of the screen.
constexpr Point FlightStart{-282, 635};
// The middle of the store, which sits below the top bar.
constexpr Point FlightEnd{0, 985 - CGameMgr::UnderTheTopBar};
constexpr float CameraSeconds = 0.5f;
constexpr float BalloonDelay = 0.5f;

void drop(CDeco& deco, std::function<void()> onLanding) {
  // Lifted by 50, the piece hangs for 0.2 seconds while it fades in, then falls the same 50 in
  // 0.15, so it lands at the height where it was built.
  constexpr float Height = 50;
  deco.setY(deco.position().y + Height);
  deco.run(act::sequence(act::together(act::fadeTo(0.1f, 255), act::wait(0.2f)),
                         act::moveBy(0.15f, {0, -Height}).eased(ease::in(2)),
                         act::call(std::move(onLanding))));
}

}  // namespace

DecoPlacement::DecoPlacement(const DecoQuestInfo& quest, CDeco& deco)
    : quest_(&quest), deco_(deco.shared<CDeco>()) {}

std::optional<DecoPlacement> DecoPlacement::begin(const DecoQuestInfo& quest) {
  CDeco* deco = CGroundMgr::getInstance().build(quest.decoUID, {quest.x, quest.y},
                                                Direction{quest.direction});
  // Leaves before isInstalling is raised, so a failed build doesn't block the next one.
  if (!deco) return std::nullopt;
  deco->setOpacity(0);
  deco->setSID(quest.UID);
  CDecoMgr::getInstance().setSID(quest.UID, deco);
  CDecoMgr::getInstance().UpdateState();
  PellDecoMgr::getInstance().isInstalling = true;
  return DecoPlacement(quest, *deco);
}

void DecoPlacement::flyIn() const {
  if (const auto deco = deco_.lock()) {
    CGroundMgr::getInstance().setCamera(-deco->position(), true, CameraSeconds);
  }
  const Point bottom = CGameShare::getInstance().bottom;
  BuildDecoMoveEffectUI::CreateEffect(quest_->iconName, bottom + FlightStart, bottom + FlightEnd,
                                      [*this] { OnDecoBuildMoveEnd(); })
      ->launch(1);
}

void DecoPlacement::OnDecoBuildMoveEnd() const {
  // Comes before the check on the decoration, so the flag is lowered even when the piece is gone.
  PellDecoMgr::getInstance().isInstalling = false;
  if (takeGuide(Guide::AfterFirstInstall)) playFrame().ShowDecoGuide();
  CDeco* deco = deco_.lock().get();  // the ground's, unless a rebirth has swept it away
  if (!deco) return;

  deco->stopActions();
  // Both ways have to bring the opacity back to 255, since begin set it to 0.
  if (quest_->appear == AppearKind::Drop) {
    drop(*deco, [deco] { OnInstalledEffect(*deco); });
  } else {
    swellIn(*deco);
  }
  if (deco->isGoodsType()) {
    deco->after(BalloonDelay,
                [deco, category = quest_->category] { OnShowBalloon(*deco, category); });
  }
}

void DecoPlacement::OnInstalledEffect(CDeco& deco) { playEffect(Effect::DecoLanded, &deco); }

void DecoPlacement::OnShowBalloon(CDeco& stand, int category) {
  const ProductData* product = PellProductMgr::getInstance().GetDisplayProductData(category);
  // A category without a product shows nothing, one out of stock shows the empty balloon, and one
  // with stock goes on to fillStands.
  if (!product) return;
  if (product->stock <= 0) return stand.ShowBalloon(BalloonLook::Empty);
  fillStands(product->info->UID);
}

}  // namespace pell
