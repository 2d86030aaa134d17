// A content folder for one test, baked into the data folder of a headless engine.
#pragma once

#include <gmock/gmock.h>

#include "bake/Oven.h"
#include "bake/Recipes.h"
#include "support/TestRuntime.h"

namespace bake {

class Content {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;

  explicit Content(const Files& files = {}) {
    for (const auto& [name, text] : files) put(name, text);
  }

  void put(std::string_view name, std::string_view text) const { sources_.put(name, text); }
  support::TestRuntime& runtime() { return runtime_; }

  // The files that had to be written.
  std::vector<std::string> bake() const {
    Plan plan(sources_.path(), cache_.path());
    planEverything(plan);
    return bakeInto(runtime_.data().path(), plan);
  }

  // Why the bake stops.
  std::string failure() const {
    try {
      bake();
    } catch (const Error& error) {
      return error.what();
    }
    return "no error";
  }

  std::optional<std::string> baked(std::string_view name) const {
    return readFile(runtime_.data().pathOf(name));
  }

 private:
  support::TempFolder sources_;
  support::TempFolder cache_;
  support::TestRuntime runtime_;
};

// Each source, as "a.def", must stop the bake with a message that starts as given.
inline void expectFailures(const Content::Files& sourcesAndMessages,
                           const Content::Files& others = {}) {
  for (const auto& [source, message] : sourcesAndMessages) {
    const Content content(others);
    content.put("a.def", source);
    EXPECT_THAT(content.failure(), testing::StartsWith(message)) << source;
  }
}

}  // namespace bake
