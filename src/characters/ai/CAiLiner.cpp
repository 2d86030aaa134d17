/*
 * Each walk here only takes its end point from the counter, station or line it is given, and keeps
 * that block from then on; CAiMove does the searching, walking and failing.
 */
#include "characters/ai/CAiLiner.h"

#include "world/decorations/CDeco.h"
#include "world/decorations/lines/CLinerChar.h"

namespace pell {

CAiFindCheckOut::CAiFindCheckOut(const CDeco& counter) : CAiMove(AiName::FindCheckOut) {
  setEndPoint(counter.getBackPoint());
}

CAiFindCook::CAiFindCook(const CDeco& station) : CAiMove(AiName::FindCook) {
  setEndPoint(station.getFrontPoint());
}

CAiFindChair::CAiFindChair(const CLinerChar& line) : CAiMove(AiName::FindChair) {
  setEndPoint(line.getHead());
}

CAiFindEatTable::CAiFindEatTable(const CLinerChar& line) : CAiMove(AiName::FindEatTable) {
  setEndPoint(line.getHead());
}

}  // namespace pell
