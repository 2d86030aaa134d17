/*
 * Feeds the game one kind of damaged input per case and plays it for a few seconds. The
 * constructor reads the sound tables once; each case then copies a player's home, spoils some of
 * the tables, saves, settings or the remote reply, and plants the results in folders of its own. A
 * Driver starts on those and a Monkey plays. Every choice comes from the case's dice, so the order
 * of the throws is part of what a seed means.
 */
#include "stress/Inputs.h"

#include <fmt/core.h>

#include "desktop/Environment.h"
#include "engine/graphics/Display.h"
#include "stress/Checks.h"
#include "stress/Monkey.h"
#include "support/LoopbackServer.h"

namespace pell::stress {
namespace {

namespace fs = std::filesystem;
using support::LoopbackServer;

constexpr double PlaySeconds = 6;
constexpr std::size_t CasesPerPicture = 40;  // a display costs as much as several cases

// Without a server, as a spoilt address must not send anything out of this machine.
constexpr const char* Settings = R"({"channel": "TapTap", "analyticsKey": "a", "platformKey": "1",
  "adKey": "b", "stores": {"TapTap": {"packageId": "c", "reviewPage": "d"}, "HaoYou": {}}})";
constexpr const char* Reply = R"({"errno": 100, "info": {"rrr": "2", "rrr_space": "1",
  "rrr_count": "2", "text_about": "Thanks\\nfor playing", "debug": "1"}})";

// Starts from the sound content, not from what the folder holds, so spoiling a name twice doesn't
// add up: the later result stands. A mutation without content means that the file is missing.
void spoil(Folder& folder, const std::string& name, const Mutable& sound, Dice& dice) {
  tell("spoil " + name);
  if (auto content = sound.mutated(dice)) {
    folder[name] = std::move(*content);
  } else {
    folder.erase(name);
  }
}

std::string spoiltReply(Dice& dice) {
  tell("spoil the remote reply");
  const auto body = Mutable(Reply).mutated(dice);
  const std::string reply = LoopbackServer::reply(body.value_or(""), body ? 200 : 404);
  // One reply in ten breaks off early. The cut drops at least one byte and may leave nothing at
  // all.
  return dice.oneIn(10) ? reply.substr(0, dice.below(reply.size())) : reply;
}

void playAWhile(Driver& game, Dice& dice) {
  beginPlaying(game);
  double played = 0;
  game.afterEachFrame([&](float seconds) { played += seconds; });
  if (dice.oneIn(2)) restockStands();
  for (Monkey monkey(game, dice); played < PlaySeconds;) monkey.move();
  // The callback refers to the local `played`, and the game outlives this function, so it must be
  // taken off before the return.
  game.afterEachFrame({});
  if (dice.oneIn(CasesPerPicture)) game.display().draw();
}

}  // namespace

Inputs::Inputs(const Players& players) : players_(players) {
  for (const fs::path folder : {"", "Table"}) {
    for (auto& [name, content] : readFolder(bakedDataFolder() / folder)) {
      // The key keeps the folder, as in Table/name.json, so that plant() puts the spoilt table in
      // the same place under the data folder.
      if (name.ends_with(".json")) tables_.emplace(folder / name, std::move(content));
    }
  }
}

void Inputs::spoilAndPlay(Case& current) const {
  Dice& dice = current.dice;
  // Passes over the first player, so there must be at least two: with 4 players the index runs
  // from 1 to 3.
  const Folder& sound = players_[1 + dice.below(players_.size() - 1)].home;
  Folder home = sound;
  Folder data;
  std::optional<LoopbackServer> server;

  // Of 20 cases on average 10 spoil tables, 6 saves, 3 settings and 1 the reply.
  const std::size_t kind = dice.below(20);
  const int files = dice.among({1, 3, 8});
  if (kind < 10) {
    current.figures["tables"] = 1;
    for (int i = 0; i < files; ++i) {
      const auto& [name, table] = dice.among(tables_);
      spoil(data, name, table, dice);
      data.try_emplace(name);  // a missing table would let the sound one show through
    }
    // Sometimes the spoilt tables meet a player who has no files yet.
    if (dice.oneIn(8)) home.clear();
  } else if (kind < 16) {
    current.figures["saves"] = 1;
    // Only saves are counted, so the home must hold at least one or the loop would not end.
    for (int i = 0; i < files;) {
      const auto& [name, save] = dice.among(sound);
      if (!name.ends_with("_save.json")) continue;
      spoil(home, name, Mutable(save), dice);
      ++i;
    }
  } else if (kind < 19) {
    current.figures["settings"] = 1;
    home["settings.json"] = Settings;
    const std::string name = dice.oneIn(4) ? "settings.json" : "preferences.json";
    spoil(home, name, Mutable(home[name]), dice);
  } else {
    current.figures["replies"] = 1;
    // The server must be up before the settings can name its host. It is declared outside the
    // game's scope so that it outlasts the game.
    server.emplace(spoiltReply(dice));
    home["settings.json"] = fmt::format(R"({{"configServer": "{}"}})", server->host());
  }

  engine::RuntimeOptions options = moveIn(current, home);
  options.dataFolders = {current.folder / "data"};
  plant(data, options.dataFolders.front());
  {
    Driver game(options);
    if (server) server->clientHungUpFirst();
    playAWhile(game, dice);
  }
  // Must follow the closing brace above, which destroys the game and its scene.
  checkNoNodeIsLeft();
}

}  // namespace pell::stress
