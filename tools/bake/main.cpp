// bake: turns the sources in content/ into the files that the game reads.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Oven.h"
#include "bake/Recipes.h"
#include "bake/pictures/Preview.h"
#include "bake/pictures/Rasteriser.h"

int main(int argc, char** argv) {
  std::string content, target, cache, expression, pattern;
  CLI::App app("Bakes Pell Store's content (see docs/content.md).");
  app.add_option("content", content, "The folder of sources")->required();
  auto* to = app.add_option("--to", target, "The data folder, or the PNG file for --show");
  app.add_option("--cache", cache, "A folder that keeps drawn pictures between bakes");
  app.add_option("--eval", expression, "Print the value of an expression")->excludes(to);
  app.add_option("--show", pattern, "Draw the pictures that match, such as '@(door|wall)_*'")
      ->needs(to);
  CLI11_PARSE(app, argc, argv);

  try {
    bake::Plan plan(content, cache);
    if (!expression.empty()) {
      fmt::print("{}\n", plan.notation.evaluate(expression, {"--eval", 1}).json());
    } else if (!pattern.empty()) {
      bake::writeFile(target, bake::previewPng(plan, pattern));
    } else {
      bake::planEverything(plan);
      if (target.empty()) return 0;  // the sources were only to be checked
      // Another baker may make something else of the same sources.
      const auto version = bake::hashOf(bake::readFile("/proc/self/exe").value_or(""));
      bake::bakeInto(target, plan, version);
      bake::pruneCache(cache);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return 1;
  }
}
