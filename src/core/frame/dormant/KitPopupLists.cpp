/*
 * Builds popups through the factories and takes them away in two steps. A removal is queued at
 * first, and deletePopup later drops the popup from the lists and detaches its node. UpdatePopups
 * does this after its loop, so a popup can ask to leave during its own update.
 */
#include "core/frame/dormant/KitPopupLists.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace pell {

namespace {

using PopupPtr = KitPopupLists::PopupPtr;

// A factory that isn't set gives null, where calling it would throw.
template <class Factory, class... Args>
PopupPtr build(const Factory& factory, Args&&... args) {
  return factory ? factory(std::forward<Args>(args)...) : nullptr;
}

}  // namespace

PopupPtr KitPopupLists::popupMsg(const std::string& title, const std::string& text,
                                 MsgButtons buttons, Answer answer) const {
  return build(factories_.message, title, text, buttons, std::move(answer));
}

PopupPtr KitPopupLists::popupMsg(MsgButtons buttons, Answer answer) const {
  return build(factories_.blankMessage, buttons, std::move(answer));
}

PopupPtr KitPopupLists::popupRelayMsg(const std::string& title, const std::string& text,
                                      MsgButtons buttons, Answer answer, int order) {
  PopupPtr popup = popupMsg(title, text, buttons, std::move(answer));
  addRelayPopup(popup, order);
  return popup;
}

// Gives null while the sync variant is shown. An end-game popup already shown is returned again,
// so no second one is built.
PopupPtr KitPopupLists::popupEndGame() const {
  if (shownAs(KitPopup::Role::EndGameSync)) return nullptr;
  const PopupPtr shown = shownAs(KitPopup::Role::EndGame);
  return shown ? shown : build(factories_.endGame);
}

PopupPtr KitPopupLists::popupEndGameSync() const {
  const PopupPtr shown = shownAs(KitPopup::Role::EndGameSync);
  return shown ? shown : build(factories_.endGameSync);
}

// A popup can wait only behind a shown one. Otherwise it isn't queued, though popupRelayMsg still
// returns it.
void KitPopupLists::addRelayPopup(PopupPtr popup, int order) {
  if (!popup || shown_.empty()) return;
  popup->relayOrder = order;
  relays_.push_back(std::move(popup));
}

// Lower orders come first and equal ones keep their arrival order.
void KitPopupLists::sortRelayPopup() {
  std::ranges::stable_sort(relays_, {}, &KitPopup::relayOrder);
}

void KitPopupLists::viewRelayPopup() {
  if (relays_.empty() || !shown_.empty()) return;
  addPopup(relays_.front());
  relays_.erase(relays_.begin());
}

void KitPopupLists::removePopupAll(bool withRelays) {
  for (const PopupPtr& popup : shown_) popup->Close();
  if (withRelays) relays_.clear();
}

void KitPopupLists::removePopupTop() {
  if (!shown_.empty()) shown_.front()->Close();
}

void KitPopupLists::deletePopup() {
  // The queue is emptied before the walk, so a removal asked for meanwhile waits for the next call
  // and can't disturb the loop.
  for (const PopupPtr& popup : std::exchange(leaving_, {})) {
    std::erase(shown_, popup);
    std::erase(relays_, popup);
    popup->node().detach();
  }
  viewRelayPopup();
}

void KitPopupLists::UpdatePopups(float seconds) {
  for (const PopupPtr& popup : shown_) {
    popup->WalletUpdate(seconds);
    popup->Update(seconds);
  }
  deletePopup();
}

PopupPtr KitPopupLists::shownAs(KitPopup::Role role) const {
  const auto found = std::ranges::find(shown_, role, &KitPopup::role);
  return found == shown_.end() ? nullptr : *found;
}

}  // namespace pell
