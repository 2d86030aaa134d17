/*
 * Declares the shared options and runs a program under one scheme of error reports and exit codes.
 * The options write straight into the caller's RuntimeOptions while runProgram parses, and only
 * then does the program start. A frame size that parseFrame rejects is thrown as a CLI11 error
 * from within the parse, so it ends up in the same handler as any other bad option.
 */
#include "desktop/CommandLine.h"

#include <fmt/core.h>

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <sstream>

#include "desktop/Environment.h"

using namespace engine;

namespace pell {
namespace {

constexpr int ShortestSide = 240;
constexpr int LongestSide = 8192;
// Scripts can tell a program that threw from a command line that was refused.
constexpr int FailureCode = 1;
constexpr int UsageCode = 2;

Size parseFrame(const std::string& text) {
  const auto fits = [](int side) { return side >= ShortestSide && side <= LongestSide; };
  std::istringstream in(text);
  int width = 0;
  int height = 0;
  // The eof test demands that the height ends the text, so "720x1280px" is refused, as is "720"
  // alone.
  if (in >> width && in.get() == 'x' && in >> height && in.eof() && fits(width) && fits(height)) {
    return {static_cast<float>(width), static_cast<float>(height)};
  }
  throw CLI::ValidationError(
      "--frame", fmt::format("expected WIDTHxHEIGHT such as 720x1280, each from {} to {}",
                             ShortestSide, LongestSide));
}

}  // namespace

void addGameOptions(CLI::App& commandLine, RuntimeOptions& options) {
  // Both defaults are set before the options are declared, since the help text shows the folder
  // and --home is required only if none was found.
  options.home = userDataFolder();
  options.deviceLanguage = deviceLanguage();
  commandLine.add_option("--home", options.home, "The folder for saves and settings")
      ->option_text(fmt::format("DIR [{}]", options.home))
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; })
      ->required(options.home.empty());
  // The callback and the other options refer to the caller's struct, which must therefore outlive
  // the parse.
  addFrameOption(
      commandLine, [&options](Size frame) { options.frame = frame; },
      "The size of the phone screen that the game sees; 720x1280 by default");
  commandLine.add_option("--data", options.dataFolders, "Searched before the game's own data")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
  commandLine.footer("Until one is chosen in the game, the language comes from LANG.");
}

void addFrameOption(CLI::App& commandLine, std::function<void(Size)> store,
                    const std::string& description) {
  // The store function is moved into the callback, which runs only when --frame is given; without
  // it the caller's default stays.
  const auto parse = [store = std::move(store)](const std::string& text) {
    store(parseFrame(text));
  };
  commandLine.add_option_function<std::string>("--frame", parse, description)->option_text("WxH");
}

int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
  try {
    commandLine.parse(argc, argv);
    return program();
  } catch (const CLI::Success& helpOrVersion) {
    // Success derives from ParseError, so its handler must stay ahead of the next one, or asking
    // for help would count as a usage error.
    return commandLine.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
    return UsageCode;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
    return FailureCode;
  }
}

}  // namespace pell
