// The driver's text protocol: a command a line in, a line of JSON out. See docs/tools.md.
#pragma once

#include <iosfwd>

namespace pell {

class Driver;

// Answers every command until the input ends. False when one of them was answered with an error.
bool serveCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace pell
