/*
 * Carries out a level purchase or a change of place in one go. An employee at work is known both
 * by the counter in checkDecoSID and by the manager's field list, so placing, removing and
 * swapping deal with the clerk first, then the list. They end in reportPlacements, which refreshes
 * the buffs before anything is shown or saved.
 */
#include "screens/staff/Staffing.h"

#include <utility>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "screens/play/CFramePlay.h"
#include "world/StoreBuilder.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"

namespace pell {

namespace {

PellEmployeeMgr& staff() { return PellEmployeeMgr::getInstance(); }

// Sends the employee's clerk home. Returns the counter that is now free, or 0.
unsigned vacateCounter(EmployeeData& employee) {
  // The number is cleared even if the counter no longer exists, so that no stale one stays behind.
  const unsigned sid = std::exchange(employee.checkDecoSID, 0);
  CDeco* counter = sid != 0 ? CDecoMgr::getInstance().getDecoBySID(sid) : nullptr;
  if (!counter) return 0;
  counter->detachClerk(true);
  return sid;
}

void reportPlacements(bool expandBuffPanel) {
  // A running buff comes and goes with its employee.
  wallet().refreshBuffs();
  wallet().UpdateEmployeeInfo();
  wallet().UpdateMyInfo(0);
  wallet().SaveEmployees();
  playFrame().SetActiveBuffEmployeeUI();
  playFrame().SetEmployeeBuffUI(expandBuffPanel);
}

}  // namespace

bool buyEmployeeLevel(EmployeeData& employee, int levelLimit) {
  if (employee.level >= levelLimit || employee.levelCost() > wallet().gold) return false;
  // Charged before the level rises, so that the sum taken is the one just checked.
  wallet().gold -= employee.levelCost();
  ++employee.level;
  wallet().UpdateMyInfo(0);
  wallet().SaveEmployees();
  return true;
}

bool hasFreeCounter() { return staff().GetEmptyCheckOutDecoSID() != 0; }

void placeEmployee(EmployeeData& employee) {
  if (const unsigned sid = staff().GetEmptyCheckOutDecoSID()) {
    seatClerk(employee, sid);
    staff().SetInFieldEmployeeData(employee.UID);
  }
  reportPlacements(playFrame().isBuffPanelExpanded());
}

void removeEmployee(EmployeeData& employee) {
  vacateCounter(employee);
  staff().SetOutFieldEmployeeData(employee.UID);
  reportPlacements(playFrame().isBuffPanelExpanded());
}

void swapEmployees(EmployeeData& incoming, EmployeeData& outgoing) {
  // 0 means that no counter was freed: the incoming employee then gets no seat, but still takes
  // the other's place in the field list.
  if (const unsigned sid = vacateCounter(outgoing)) seatClerk(incoming, sid);
  staff().ChangeFieldEmployeeData(incoming.UID, outgoing.UID);
  reportPlacements(true);
}

}  // namespace pell
