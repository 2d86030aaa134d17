// The publisher's keys and addresses, from "settings.json" (see docs/settings.md). They are secrets
// of the app: never log them.
#pragma once

#include <string>

namespace pell {

struct AppSettings {
  // Where the player is sent to write a review.
  struct Store {
    std::string packageId;
    std::string reviewPage;
  };

  // What is missing or is not a text keeps its default.
  static AppSettings read();

  std::string channel = "TapTap";
  std::string analyticsKey;
  std::string platformKey;
  std::string adKey;
  std::string configServer;
  Store tapTap;
  Store haoYou;
};

}  // namespace pell
