/*
 * Runs the desktop command line inside the test, with a program that just locks its home, and
 * looks at the exit code, the error output and the options. Defaults come from environment
 * variables, which the test sets before each run. Mistakes in the arguments and failures to take
 * the home must both end as one line of error.
 */
#include "desktop/CommandLine.h"

#include <gmock/gmock.h>

#include "desktop/HomeLock.h"
#include "support/TestRuntime.h"

using namespace pell;
using testing::HasSubstr;

namespace {

// What a run leaves behind. The options are filled in while the command line is parsed, so the
// program body can already read them.
struct Outcome {
  int code = 0;
  std::string errors;
  engine::RuntimeOptions options;
};

// A program that does no more than take its home.
Outcome run(std::vector<const char*> arguments) {
  Outcome outcome;
  CLI::App commandLine("", "game");
  addGameOptions(commandLine, outcome.options);
  // A command line starts with the program's name. It goes in before data() is called, since
  // inserting may move the array.
  arguments.insert(arguments.begin(), "game");
  testing::internal::CaptureStderr();
  outcome.code =
      runProgram(commandLine, std::ssize(arguments), const_cast<char**>(arguments.data()), [&] {
        // The lock ends with this body, so the next run can take the same home.
        const HomeLock lock(outcome.options.home);
        return 0;
      });
  outcome.errors = testing::internal::GetCapturedStderr();
  return outcome;
}

TEST(CommandLine, TakesItsDefaultsFromTheEnvironment) {
  const support::TempFolder data;
  setenv("XDG_DATA_HOME", data.path().c_str(), true);
  // The part before the underscore is the language; C, POSIX and an empty locale name none and
  // give English.
  for (const auto& [locale, language] : {std::pair{"ko_KR.UTF-8", "ko"},
                                         {"ja", "ja"},
                                         {"C.UTF-8", "en"},
                                         {"POSIX", "en"},
                                         {"", "en"}}) {
    setenv("LANG", locale, true);
    const Outcome outcome = run({"--frame", "1080x2400"});
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_EQ(outcome.options.deviceLanguage, language);
    EXPECT_EQ(outcome.options.home, data.pathOf("pellstore"));
    EXPECT_EQ(outcome.options.frame, (engine::Size{1080, 2400}));
  }
}

TEST(CommandLine, AMistakeGetsOneLineAndAFailure) {
  const support::TempFolder home;
  // Held until the test ends, so the last case below finds its home taken.
  const HomeLock firstCopy(home.path());
  // /dev/null is no folder, so nothing can be created below it, whoever runs the test. 99999999999
  // has the right form but doesn't fit a 32-bit int.
  const std::pair<std::vector<const char*>, const char*> mistakes[] = {
      {{"--fast"}, "--fast"},
      {{"--frame", "720"}, "WIDTHxHEIGHT"},
      {{"--frame", "720x1280x2"}, "WIDTHxHEIGHT"},
      {{"--frame", "0x1280"}, "WIDTHxHEIGHT"},
      {{"--frame", "720x99999999999"}, "WIDTHxHEIGHT"},
      {{"--data", "/dev/null/data"}, "/dev/null/data"},
      {{"--home", "/dev/null/home"}, "cannot write to /dev/null/home"},
      {{"--home", home.path().c_str()}, "another copy"},
  };
  for (const auto& [arguments, complaint] : mistakes) {
    const Outcome outcome = run(arguments);
    EXPECT_NE(outcome.code, 0) << complaint;
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

}  // namespace
