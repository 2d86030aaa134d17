/*
 * Keeps a queue whose front is the character being served while serving_ is set. When nobody is
 * being served, add and Update call Next, which tells the owner through onTurn_; RestoreLiner then
 * walks the others to their places on the path. Entries are weak, so deleted characters are
 * dropped before the queue is worked on.
 */
#include "world/decorations/lines/CLinerChar.h"

#include <algorithm>
#include <utility>

#include "characters/CChar.h"
#include "characters/ai/CAiLiner.h"

namespace pell {
namespace {

auto is(const CChar* character) {
  // A null character matches the expired entries, which is how dropDeleted finds them.
  return [character](const std::weak_ptr<CChar>& entry) { return entry.lock().get() == character; };
}

}  // namespace

CLinerChar::CLinerChar(unsigned ownerId, Callback onTurn)
    : ownerId_(ownerId), onTurn_(std::move(onTurn)) {}

int CLinerChar::makeLiner(Block head, Direction facing) {
  Clear();
  head_ = head;
  facing_ = facing;
  return path_.make(head, facing);
}

void CLinerChar::add(CChar* character) {
  if (!character) return;
  dropDeleted();
  queue_.push_back(character->shared<CChar>());
  if (serving_) {
    RestoreLiner();
  } else {
    Next();
  }
}

void CLinerChar::remove(const CChar* character) {
  if (character && std::erase_if(queue_, is(character)) > 0) serving_ = false;
}

bool CLinerChar::contains(const CChar* character) const {
  return character && std::ranges::any_of(queue_, is(character));
}

CChar* CLinerChar::getServed() const { return serving_ ? queue_.front().lock().get() : nullptr; }

void CLinerChar::Next() {
  if (std::exchange(serving_, false)) queue_.pop_front();
  dropDeleted();
  if (queue_.empty()) return;
  // Set before the callback, because getServed answers null without it.
  serving_ = true;
  onTurn_(getServed(), this);
  RestoreLiner();
}

void CLinerChar::RestoreLiner() {
  dropDeleted();
  for (int place = 1; place < getCharCount(); ++place) {
    const auto character = queue_[static_cast<std::size_t>(place)].lock();
    const std::optional<Block> spot = path_.getPos(place);
    // Place 0 is the head, so a path of 3 blocks has room up to place 2, and place 3 is sent out.
    if (!spot) {
      queue_.erase(queue_.begin() + place);
      character->gotoOut();
      return;
    }
    const auto walk = std::make_shared<CAiMoveLiner>(place, ownerId_);
    walk->setEndPoint(*spot);
    character->setAi(walk);
  }
}

void CLinerChar::Update() {
  const bool gap = dropDeleted();
  if (!serving_) {
    Next();
  } else if (gap) {
    RestoreLiner();
  }
}

void CLinerChar::Clear() {
  queue_.clear();
  serving_ = false;
}

bool CLinerChar::dropDeleted() {
  // Checked before the erase; afterwards the next in line would be at the front and pass for
  // served without having been called.
  if (serving_ && queue_.front().expired()) serving_ = false;
  return std::erase_if(queue_, is(nullptr)) > 0;
}

}  // namespace pell
