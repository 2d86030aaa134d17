/*
 * Runs the waiting lines of a decoration as a group. Add stores a head offset and its line, and
 * Make lays the paths from the owner's present position and direction, so they are out of date
 * once either changes until Make runs again. Joining goes through getShortLiner, which skips lines
 * that the character can't reach.
 */
#include "world/decorations/lines/CDecoLiner.h"

#include <algorithm>

#include "characters/CChar.h"
#include "core/util/Lookup.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoDoor.h"

namespace pell {
namespace {

// None when the head lies diagonally from the decoration, or on it.
std::optional<Direction> directionOf(Block offset) {
  // The two tests agree when x and y are both zero or both nonzero, so (0, 0) and (1, 2) give
  // none, while (0, 2) gives FrontLeft.
  if ((offset.x == 0) == (offset.y == 0)) return std::nullopt;
  if (offset.x == 0) return offset.y > 0 ? Direction::FrontLeft : Direction::BackRight;
  return offset.x > 0 ? Direction::FrontRight : Direction::BackLeft;
}

const CDecoDoor* doorOf(const CLinerChar& line) {
  return CDecoMgr::getInstance().getDoorInWay(line.getHead());
}

bool isUsable(const CLinerChar& line, const CChar& character) {
  const CDecoDoor* door = doorOf(line);
  // The length is 0 before Make has run and when the head is blocked, and such a line takes
  // nobody.
  return door && door->isWayPoint(character.getBlockPoint()) && line.getLinerLength() > 0;
}

}  // namespace

void CDecoLiner::Add(Block offset, CLinerChar::Callback onTurn) {
  // Entry i of offsets_ belongs to entry i of lines_, so the two must grow together.
  offsets_.push_back(offset);
  lines_.emplace_back(owner_.getUID(), std::move(onTurn));
}

void CDecoLiner::Make() {
  Direction facing = Direction::FrontLeft;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Block offset = turned(offsets_[i], owner_.getDirection());
    // A diagonal head takes over the facing of the line before it; if it is the first, it gets
    // FrontLeft.
    facing = directionOf(offset).value_or(facing);
    lines_[i].makeLiner(owner_.getBlockPoint() + offset, facing);
  }
}

void CDecoLiner::Update() { std::ranges::for_each(lines_, &CLinerChar::Update); }

void CDecoLiner::Next() { std::ranges::for_each(lines_, &CLinerChar::Next); }

void CDecoLiner::NextAt(int index) {
  if (CLinerChar* line = getAt(index)) line->Next();
}

void CDecoLiner::Clear() { std::ranges::for_each(lines_, &CLinerChar::Clear); }

CLinerChar* CDecoLiner::getShortLiner(const CChar* character) {
  CLinerChar* shortest = nullptr;
  for (CLinerChar& line : lines_) {
    if (!character || !isUsable(line, *character)) continue;
    // Strictly less, so of equally short lines the one added first wins.
    if (!shortest || line.getCharCount() < shortest->getCharCount()) shortest = &line;
  }
  return shortest;
}

int CDecoLiner::getWaitingTime(const CChar* character) {
  const CLinerChar* line = getShortLiner(character);
  // Counted in characters, the served one included, not in seconds.
  return line ? line->getCharCount() : CDeco::NoLine;
}

bool CDecoLiner::addCharacter(CChar* character) {
  CLinerChar* line = getShortLiner(character);
  if (line) line->add(character);
  return line != nullptr;
}

void CDecoLiner::remveCharacter(const CChar* character) {
  for (CLinerChar& line : lines_) line.remove(character);
}

CLinerChar* CDecoLiner::lineOf(const CChar* character) {
  for (CLinerChar& line : lines_) {
    if (line.contains(character)) return &line;
  }
  return nullptr;
}

bool CDecoLiner::isInWay() const { return std::ranges::any_of(lines_, doorOf); }

int CDecoLiner::getCharCount() const {
  int count = 0;
  for (const CLinerChar& line : lines_) count += line.getCharCount();
  return count;
}

int CDecoLiner::getLinerLength() const {
  int length = 0;
  for (const CLinerChar& line : lines_) length += line.getLinerLength();
  return length;
}

CLinerChar* CDecoLiner::getAt(int index) { return findEntry(lines_, index); }

}  // namespace pell
