// What the staff panel and its popups do to an employee: each changes the records, the clerks on
// the shop floor, the play screen and the saves together.
#pragma once

namespace pell {

struct EmployeeData;

// False, with nothing changed, at the top level or without the gold.
bool buyEmployeeLevel(EmployeeData& employee);

bool hasFreeCounter();
// Nobody moves when every counter is served.
void placeEmployee(EmployeeData& employee);
void removeEmployee(EmployeeData& employee);
// The incoming one takes over the other's counter, if it still stands.
void swapEmployees(EmployeeData& incoming, EmployeeData& outgoing);

}  // namespace pell
