// The command line that the game shares with the tools that run it.
#pragma once

#include <CLI/App.hpp>
#include <functional>

#include "engine/Runtime.h"

namespace pell {

// Adds --home, --frame and --data, and takes the device language from the environment.
void addGameOptions(CLI::App& commandLine, engine::RuntimeOptions& options);
// Adds --frame alone.
void addFrameOption(CLI::App& commandLine, std::function<void(engine::Size)> store,
                    const std::string& description);

// Parses the command line and returns the exit code of `program`. A bad option or an exception
// becomes one line on standard error and a non-zero code.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace pell
