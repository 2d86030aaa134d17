/*
 * Checks that preferences outlive a restart of the runtime, and that a store which cannot be
 * parsed is moved aside whole instead of being half read.
 */
#include "engine/system/Preferences.h"

#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

TEST(Preferences, SurviveARestart) {
  support::TestRuntime runtime;
  preferences().setInteger("integer", -7);
  preferences().setText("text", "가게 \"🏪\"\n");
  preferences().setText("empty", "");
  preferences().setText("huge", "99999999999");
  runtime.restart();

  EXPECT_EQ(preferences().integer("integer"), -7);
  EXPECT_EQ(preferences().text("text"), "가게 \"🏪\"\n");
  EXPECT_EQ(preferences().text("empty", "fallback"), "");
  // No integer comes from an absent key, from words, or from 99999999999, which exceeds the 32-bit
  // maximum of 2147483647.
  for (const char* key : {"absent", "text", "huge"}) EXPECT_EQ(preferences().integer(key, 5), 5);
}

TEST(Preferences, ADamagedStoreIsSetAside) {
  // An object without its closing brace, an array where an object belongs, and brackets nested
  // 100,000 deep are among the contents tried.
  for (const std::string& damaged : {std::string(R"({"local": "3")"), std::string("[1]"),
                                     std::string(), std::string(100'000, '[')}) {
    support::TestRuntime runtime;
    runtime.home().put("preferences.json", damaged);
    runtime.restart();
    EXPECT_EQ(preferences().integer("local", -1), -1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text.
    EXPECT_TRUE(files().read("preferences.json.damaged") == damaged);
  }
}

}  // namespace
