/*
 * Links a chair to the table in front of it, within the table's limit of two, and queues the
 * seating AI for characters that come from a line.
 */
#include "world/decorations/kinds/CDecoSeating.h"

#include <algorithm>

#include "characters/CChar.h"
#include "characters/ai/CAiLiner.h"
#include "world/decorations/CDecoMgr.h"

namespace pell {
namespace {

constexpr std::size_t ChairsAtATable = 2;

}  // namespace

bool CDecoEatTable::addChair(CDecoChair* chair) {
  if (!chair || chairs_.size() >= ChairsAtATable) return false;
  chairs_.push_back(chair->shared<CDecoChair>());
  return true;
}

void CDecoEatTable::responLiner(CChar* character, CLinerChar* line) {
  if (character && line) character->queueAi<CAiFindEatTable>(*line);
}

void CDecoChair::linkTable() {
  CDecoMgr& decos = CDecoMgr::getInstance();
  // The neighbours are tested, not the chair's own block: a door must reach one of them.
  const bool reachable = std::ranges::any_of(AllDirections, [&](Direction side) {
    return decos.getDoorInWay(neighbour(getBlockPoint(), side)) != nullptr;
  });
  auto* table =
      static_cast<CDecoEatTable*>(decos.getDecoAtPointOfType(getFrontPoint(), DecoType::EatTable));
  // addChair comes last, so a place is taken only once the other conditions hold.
  linked_ = reachable && table && table->addChair(this);
  if (linked_) table_ = table->shared<CDecoEatTable>();
}

void CDecoChair::UpdateState() {
  // linkTable sets table_ only on success, so the old table must be dropped first.
  table_.reset();
  linkTable();
}

void CDecoChair::setState(DecoState state) {
  CDeco::setState(state);
  setRotation(getDirection());
}

void CDecoChair::responLiner(CChar* character, CLinerChar* line) {
  if (character && line) character->queueAi<CAiFindChair>(*line);
}

}  // namespace pell
