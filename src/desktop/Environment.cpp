/*
 * Answers from the environment variables and the program's own path, treating a variable that is
 * unset like one that is empty.
 */
#include "desktop/Environment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pell {
namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string userDataFolder() {
  // A relative XDG_DATA_HOME is passed over, and HOME decides.
  if (const auto data = variable("XDG_DATA_HOME"); data.starts_with('/'))
    return data + "/pellstore";
  const auto home = variable("HOME");
  return home.empty() ? "" : home + "/.local/share/pellstore";
}

std::string bakedDataFolder() {
  // For /opt/x/bin/pellstore the root is /opt/x.
  const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  for (const char* place : {"share/pellstore", "data"}) {
    if (is_directory(root / place)) return root / place;
  }
  throw std::runtime_error("the game's data is missing from " + root.string());
}

std::string deviceLanguage() {
  const auto locale = variable("LANG");
  // "pt_BR.UTF-8" gives "pt"; "C" isn't two letters long, so it gives "en".
  const auto language = locale.substr(0, locale.find_first_of("_.@-"));
  return language.size() == 2 ? language : "en";
}

}  // namespace pell
