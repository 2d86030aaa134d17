/*
 * Flies a picture along a curve and removes it once it has arrived. The CreateEffect methods load
 * the picture through fly, set a tag and start the movement; the caller then uses launch to attach
 * the effect to a parent. Both kinds of flight finish in end, which runs the caller's callback.
 * swellIn stands apart and works on a node that is already in place.
 */
#include "screens/FlyEffects.h"

#include "core/CGameShare.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace {
constexpr int DecoTag = 1001;
constexpr int FirstRewardTag = 1002;
}  // namespace

void FlyEffectUI::launch(int z, Node* parent) {
  if (!parent) parent = PopupUIMgr::getInstance().parent();
  if (parent) attachTo(*parent, layout().position(), z, z);
}

Action FlyEffectUI::fly(std::string_view picture, Point from, Point to, float pull, float seconds,
                        std::function<void()> onEnd) {
  onEnd_ = std::move(onEnd);
  // Comes first, since the lines below and both CreateEffect methods use the layout that is loaded
  // here.
  loadLayout("GUI/Store/1_store_effect_sell.csb").setPosition(from);
  for (const Name unused : {"goods", "coin", "num"}) setNodeVisible(unused, false);
  layout().add(create<Sprite>(picture));
  return act::curveTo(seconds, from, {from.x, pull}, to).eased(ease::sineInOut);
}

void FlyEffectUI::end() {
  // The callback runs while the effect is still attached; detaching may release the effect, so
  // that comes last.
  if (onEnd_) onEnd_();
  layout().detach();
  detach();
}

std::shared_ptr<GetRewardMoveEffectUI> GetRewardMoveEffectUI::CreateEffect(
    std::string_view picture, Point from, Point to, float scale, std::function<void()> onEnd,
    int tagBase) {
  constexpr float Seconds = 1.3f;
  const auto effect = create<GetRewardMoveEffectUI>();
  const Action flight =
      effect->fly(picture, from, to, std::abs(to.y - from.y) / 2, Seconds, std::move(onEnd));
  effect->layout().setTag(FirstRewardTag + tagBase);
  // With a scale of 0.5 the picture reaches 0.5 after 1.3 seconds, swells to 0.7 and settles at
  // 0.5; end follows after 1.8 seconds in all.
  effect->layout().run(
      act::sequence(act::together(flight, act::scaleTo(Seconds, scale)),
                    act::scaleTo(0.3f, scale + 0.2f).eased(ease::cubicInOut),
                    act::scaleTo(0.2f, scale).eased(ease::cubicOut),
                    act::call(effect->whileAlive([self = effect.get()] { self->end(); }))));
  return effect;
}

std::shared_ptr<BuildDecoMoveEffectUI> BuildDecoMoveEffectUI::CreateEffect(
    std::string_view picture, Point from, Point to, std::function<void()> onEnd) {
  const auto effect = create<BuildDecoMoveEffectUI>();
  const Action flight = effect->fly(picture, from, to, (to.y - from.y) / 2, 1.5f, std::move(onEnd));
  effect->layout().setTag(DecoTag);
  effect->layout().run(
      act::sequence(flight, act::call(effect->whileAlive([self = effect.get()] { self->end(); }))));
  return effect;
}

// Leaves the node at scale 1 and full opacity, whatever it had before.
void swellIn(Node& node) {
  node.setScale(0.7f);
  node.setOpacity(0);
  node.run(act::sequence(
      act::together(act::fadeTo(0.2f, 255), act::scaleTo(0.3f, 1.2f).eased(ease::cubicInOut)),
      act::scaleTo(0.2f, 1).eased(ease::cubicOut)));
}

}  // namespace pell
