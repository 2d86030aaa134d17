// What the staff panel and its popups do to an employee: each changes the records, the clerks on
// the shop floor, the play screen and the saves together.
#pragma once

namespace pell {

struct EmployeeData;

// False, with nothing changed, at the level limit or without the gold. The panel's row allows ten
// levels a star, though it hides its button at the tenth; the details popup stops at ten.
bool buyEmployeeLevel(EmployeeData& employee, int levelLimit);

bool hasFreeCounter();
// Nobody moves when every counter is served.
void placeEmployee(EmployeeData& employee);
void removeEmployee(EmployeeData& employee);
// The incoming one takes over the other's counter, if it still stands.
void swapEmployees(EmployeeData& incoming, EmployeeData& outgoing);

}  // namespace pell
