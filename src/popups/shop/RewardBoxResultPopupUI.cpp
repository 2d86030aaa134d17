/*
 * Draws a box's rewards, plays its opening and then reveals the cards one by one. SetEnableUI
 * resets the last showing, and draw settles the rewards before the animation starts. The
 * animation's end, or the lack of an animation, leads to EndOpenEffect, which schedules the
 * reveals. rewards_ and slots_ share their index, and closing uses it to fly each card to its
 * destination.
 */
#include "popups/shop/RewardBoxResultPopupUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "popups/shop/RewardSlotControl.h"
#include "screens/RewardFlight.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {
using namespace engine;

namespace Effect {
constexpr EffectId BoxOpening{6000};  // plus the box's type
}

void RewardBoxResultPopupUI::InitUI() {
  loadLayout("GUI/MainUI/5_shop_box_popup2.csb", Dim::Standard);
  for (int i = 1; i <= SlotCount; ++i) {
    Node* place = child(fmt::format("Node_box{}", i));
    // A missing node adds no slot, so slots_ may be shorter than SlotCount; draw goes by its real
    // size.
    if (!place) continue;
    slots_.push_back(place->add(RewardSlotControl::create()));
    slots_.back()->Init();
  }
  onTap("Button_ok", &RewardBoxResultPopupUI::OnCloseButton);
}

void RewardBoxResultPopupUI::SetEnableUI(bool show, unsigned gotchaUID) {
  PopupUI::SetEnableUI(show);
  if (!show) return;

  rewards_.clear();
  opened_ = false;
  for (const auto& slot : slots_) slot->setVisible(false);
  Node* stage = child("Node_spine_open");
  // The opened box of the last showing is still on the stage and has to go first.
  if (stage) stage->detachChildren();
  setText("txt_ok", Text::Yes);

  const GotchaInfo* box = RewardMgr::getInstance().GetGotchaInfo(gotchaUID);
  // For an unknown box rewards_ stays empty and opened_ false, so closing launches no flights.
  if (!box) return;
  setText("tap_name", box->name.current());
  draw(gotchaUID);
  const EffectId opening = Effect::BoxOpening + box->type;
  const CNSpineEffect::Ptr effect = playEffect(opening, stage);
  if (!effect) return EndOpenEffect();
  effect->playAndKeep(opening);  // the open box stays under its cards
  effect->SetAnimationEndCallBack(whileAlive([this] { EndOpenEffect(); }));
}

void RewardBoxResultPopupUI::draw(unsigned gotchaUID) {
  rewards_ = RewardMgr::getInstance().GetGotchaReward(gotchaUID);
  const int shown = static_cast<int>(std::min(rewards_.size(), slots_.size()));
  for (int i = 0; i < shown; ++i) slots_[i]->SetData(&rewards_[i]);
  // Rewards beyond the last slot have no card and go straight to credit. With eight rewards and
  // six slots, that is the last two.
  std::for_each(rewards_.begin() + shown, rewards_.end(), RewardSlotControl::credit);
  // Shrinking a vector doesn't move the elements that remain, so the pointers handed to the slots
  // stay valid.
  rewards_.resize(shown);
  centreSlots(shown);
  wallet().UpdateProductList();
}

void RewardBoxResultPopupUI::EndOpenEffect() {
  constexpr float FirstReveal = 0.2f, BetweenReveals = 0.1f;
  // Only the first call in a showing counts; another would schedule the reveals twice.
  if (std::exchange(opened_, true)) return;
  for (int i = 0; i < std::ssize(rewards_); ++i) {
    after(FirstReveal + BetweenReveals * static_cast<float>(i), [this, i] { SetOpenSlot(i); });
  }
}

// Up to three cards make one row, more make two.
void RewardBoxResultPopupUI::centreSlots(int count) {
  constexpr Point Pitch{222, 272};
  const int upper = count <= 3 ? count : (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    const bool above = i < upper;
    const int column = above ? i : i - upper;
    const int columns = above ? upper : count - upper;
    // Five cards split into three above and two below: the upper ones at x -222, 0 and 222 with y
    // 136, the lower ones at x -111 and 111 with y -136. A single row sits at y 0.
    const float row = count == upper ? 0 : above ? 0.5f : -0.5f;
    slots_[i]->parent()->setPosition(
        {Pitch.x * static_cast<float>(2 * column - columns + 1) / 2, Pitch.y * row});
  }
}

void RewardBoxResultPopupUI::SetOpenSlot(int index) {
  Node& slot = *slots_[index];
  slot.setVisible(true);
  slot.stopActions();
  swellIn(slot);
}

void RewardBoxResultPopupUI::GetMove(int index) {
  constexpr float EndScale = 0.7f;
  // Closing runs through all the places, including those without a card, and may come before the
  // box has opened.
  if (!opened_ || index >= std::ssize(rewards_)) return;
  const RewardInfo& reward = rewards_[index];
  const Point from = slots_[index]->parent()->pointToScene({});
  if (reward.type == RewardType::Gem) {
    RewardFlight{"jewel_big2.png", To::Gems, EndScale}.launch(from, FlightZ);
  } else if (const auto* product = PellProductMgr::getInstance().GetProductData(reward.option1)) {
    RewardFlight{product->icon(), To::ProductsTab, EndScale}.launch(from, FlightZ);
  }
}

}  // namespace pell
