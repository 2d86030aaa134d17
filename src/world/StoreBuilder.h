// Puts the current theme's store into the world with its clerks and goods. The store is never
// saved: it is built from the economy's records at every start, rebirth and change of theme.
#pragma once

namespace pell {

struct EmployeeData;

// The store as the game starts: also staffs a new game and puts the saved stock on the stands.
void openStore();

// Replaces the standing store with the current theme's, every stand asking to be stocked.
// The camera and the saves are left to the caller.
void rebuildStore();

// Dresses the employee as a clerk behind that counter, with a talk box if they have a buff to
// offer, and records where they serve.
void seatClerk(EmployeeData& employee, unsigned counterSid);

// Puts the product's goods on every stand of their kind.
void fillStands(unsigned productUID);

// Glides back to the view of the whole shop front.
void returnCamera(float seconds);

}  // namespace pell
