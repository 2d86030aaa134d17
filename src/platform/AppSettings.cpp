/*
 * Reads the JSON file anew at each call and copies its texts into a fresh set of settings, with
 * nothing cached in between.
 */
#include "platform/AppSettings.h"

#include "core/util/JsonView.h"

namespace pell {
namespace {

AppSettings::Store readStore(JsonView store) {
  return {store["packageId"].asString(), store["reviewPage"].asString()};
}

}  // namespace

AppSettings AppSettings::read() {
  AppSettings settings;
  const JsonFile file("settings.json");
  const JsonView root = file.root();
  // The channel passes its present value as the fallback, so a missing one stays "TapTap"; the
  // other texts start out empty.
  settings.channel = root["channel"].asString(settings.channel);
  settings.analyticsKey = root["analyticsKey"].asString();
  settings.platformKey = root["platformKey"].asString();
  settings.adKey = root["adKey"].asString();
  settings.configServer = root["configServer"].asString();
  settings.tapTap = readStore(root["stores"]["TapTap"]);
  settings.haoYou = readStore(root["stores"]["HaoYou"]);
  return settings;
}

}  // namespace pell
