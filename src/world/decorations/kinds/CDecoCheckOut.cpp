/*
 * Serves one customer at a time: `checkout` stores the customer and a callback and starts the
 * timer, `UpdateDeco` runs it down, and `UpdateCheckOut` calls back and takes the customer out of
 * the line. A customer who disappears stops the timer, and the callback isn't called. The same
 * class guards the store's need for a staffed counter when one is to be put away.
 */
#include "world/decorations/kinds/CDecoCheckOut.h"

#include <algorithm>
#include <utility>

#include "characters/ai/CAiLiner.h"
#include "characters/clerks/CCharClerk.h"
#include "core/data/DataSystem.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/editing/Refusal.h"
#include "world/decorations/lines/CDecoLiner.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

constexpr float CheckOutSeconds = 1;

}  // namespace

bool CDecoCheckOut::attachClerk(CCharClerk* clerk) {
  if (!clerk) return false;
  // Attaching the same clerk again skips the detaching; a different one has to leave first.
  if (clerk != getAttachClerk()) detachClerk(true);
  clerk->attachDeco(this);
  setClerk(clerk);
  UpdateDrawPoint();
  return true;
}

void CDecoCheckOut::checkout(CChar* customer, std::function<void()> onPaid) {
  // Without a customer or a clerk the callback is dropped uncalled.
  if (!customer || !isAttachingClerk()) return;
  customer_ = customer->shared<CChar>();
  onPaid_ = std::move(onPaid);
  timer_ = CheckOutSeconds;
}

void CDecoCheckOut::UpdateDeco(float seconds) {
  if (!customer_.expired()) UpdateCheckOut(seconds);
}

void CDecoCheckOut::UpdateCheckOut(float seconds) {
  timer_ -= seconds;
  if (timer_ > 0) return;
  // Customer and callback are moved out of the members before the call, so `onPaid` may start
  // another `checkout` without having it wiped here. The local pointer also keeps the customer
  // alive until `removeLiner`.
  const auto customer = std::exchange(customer_, {}).lock();
  customer->showEmotion(Emotion::Smile);
  if (const auto onPaid = std::exchange(onPaid_, {})) onPaid();
  // Not `Next`: a line that was rebuilt meanwhile may be serving somebody else by now.
  removeLiner(customer.get());
}

// Customers keep out of the clerk's spot, staffed or not, since a clerk may be placed at any time.
void CDecoCheckOut::UpdateCollision() {
  CDeco::UpdateCollision();
  CCollisionInfo::getInstance().setCollision(clerkSpot(getBlockPoint(), getDirection()), true);
}

int CDecoCheckOut::getLinerCount() const { return getLiner() ? getLiner()->getCharCount() : 0; }

float CDecoCheckOut::getCheckOutDelay() const {
  return DataSystem::getInstance().checkoutDelayTime;
}

void CDecoCheckOut::setEnergyStatus(bool hasEnergy) {
  if (CCharClerk* clerk = getAttachClerk()) clerk->setEnergyStatus(hasEnergy);
}

void CDecoCheckOut::responLiner(CChar* character, CLinerChar*) {
  if (character) character->queueAi<CAiFindCheckOut>(*this);
}

void CDecoCheckOut::Reset() {
  clearLiner();
  customer_.reset();
  onPaid_ = {};
  setAction("stand");
  if (CCharClerk* clerk = getAttachClerk()) clerk->clearBalloon();
}

bool CDecoCheckOut::canDelete() const {
  if (!CDeco::canDelete()) return false;
  if (CDecoMgr::getInstance().getGroup(DecoType::CheckOut).size() <= 1) {
    return refuseWithNotice("ERR_MUST_HAVE_A_CHECK_OUT");
  }
  const auto staffed = std::ranges::count_if(
      CGroundMgr::getInstance().getDecoListByType(DecoType::CheckOut), &CDeco::isAttachingClerk);
  // A staffed counter has to remain afterwards. With two counters and one clerk, the empty counter
  // may go (1 > 0) but the staffed one may not (1 > 1 fails).
  return staffed > (isAttachingClerk() ? 1 : 0) || refuseWithNotice("ERR_MUST_HAVE_A_CLERK");
}

}  // namespace pell
