/*
 * Serves a line protocol: each command line, such as "wait 2" or "tap Button_out", gets one line
 * of JSON in answer. serveCommands() splits off the name, and execute() has parse() turn the rest
 * into a Command, a function that holds its arguments already read. Only when the line has proved
 * complete does that function touch the driver. Exceptions become an "error" member of the answer,
 * so serving goes on after a failure.
 */
#include "drive/Protocol.h"

#include <fmt/core.h>
#include <json/json.h>

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/Stats.h"

using namespace engine;

namespace pell {
namespace {

constexpr double LongestSeconds = 1e9;
constexpr float FarthestPoint = 1e5;
constexpr std::size_t HighestIndex = 9999;

// What follows a command's name, read from the left.
class Arguments {
 public:
  // Holds a reference, so the stream has to outlive it, and copies read on from the same position.
  explicit Arguments(std::istream& words) : words_(words) {}

  // Skips blanks before looking for the end, so trailing blanks don't count as an argument.
  bool empty() { return (words_ >> std::ws).eof(); }
  void expectEnd() {
    if (!empty()) throw std::invalid_argument("too many arguments");
  }

  std::string word() {
    std::string text;
    if (!(words_ >> text)) throw std::invalid_argument("too few arguments");
    return text;
  }
  // The rest of the line, which may hold spaces.
  std::string rest() {
    // Taking a word first drops leading blanks and refuses an empty rest. It also guarantees a
    // character that isn't blank, so the trimming finds an end.
    std::string text = word();
    if (std::string more; std::getline(words_, more)) text += more;
    return text.erase(text.find_last_not_of(" \t\r") + 1);
  }

  template <class Number>
  Number number(Number lowest, Number highest) {
    const std::string text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word has to be used up, so "12abc" is refused. The comparisons also turn down
    // "nan", which from_chars accepts.
    if (error == std::errc() && end == text.data() + text.size() && value >= lowest &&
        value <= highest)
      return value;
    throw std::invalid_argument(
        fmt::format("{} is no number from {} to {}", text, lowest, highest));
  }
  double seconds() { return number(0.0, LongestSeconds); }
  Point point() {
    // Braces evaluate from left to right, so x is read before y.
    return {number(-FarthestPoint, FarthestPoint), number(-FarthestPoint, FarthestPoint)};
  }

 private:
  std::istream& words_;
};

Json::Value describeTree() {
  Json::Value answer;
  Json::Value& nodes = answer["nodes"] = Json::arrayValue;
  for (const Node* node : screen::namedNodes()) {
    Json::Value& entry = nodes.append(Json::objectValue);
    entry["name"] = node->name();
    const Rect box = screen::boxOf(*node);
    // The order in "rect" is x, y, width, height.
    for (const float value : {box.x, box.y, box.width, box.height}) entry["rect"].append(value);
    entry["text"] = screen::textOf(*node);
    entry["enabled"] = screen::isEnabled(*node);
  }
  return answer;
}

Json::Value describeStats() {
  const Stats stats = Stats::gather();
  Json::Value answer;
  answer["nodes"] = stats.nodes;
  // Both start as empty arrays, so the answer has lists even when there is nothing to report.
  answer["characters"] = answer["missing"] = Json::arrayValue;
  for (const auto& character : stats.characters) {
    Json::Value& entry = answer["characters"].append(Json::objectValue);
    entry["type"] = character.type;
    entry["state"] = character.state;
    entry["x"] = character.position.x;
    entry["y"] = character.position.y;
  }
  for (const auto& miss : stats.missing) answer["missing"].append(miss);
  return answer;
}

// A line is read to its end before anything is done, so a bad one changes nothing.
using Command = std::function<void(Driver&, Json::Value& answer)>;

Command parse(const std::string& name, Arguments& in) {
  // The capture reads the argument at once, while the body waits until the command is run. The
  // commands below work the same way.
  if (name == "wait") return [seconds = in.seconds()](Driver& game, auto&) { game.wait(seconds); };
  if (name == "away") return [seconds = in.seconds()](Driver& game, auto&) { game.away(seconds); };
  if (name == "touch") return [point = in.point()](Driver& game, auto&) { game.touch(point); };
  if (name == "back") return [](Driver& game, auto&) { game.back(); };
  if (name == "tree") return [](Driver&, auto& answer) { answer = describeTree(); };
  if (name == "stats") return [](Driver&, auto& answer) { answer = describeStats(); };
  if (name == "tap") {
    const std::string node = in.word();
    // The index may be left out, and then means the first node of that name.
    const std::size_t index = in.empty() ? 0 : in.number<std::size_t>(0, HighestIndex);
    return [=](Driver& game, auto&) { game.tap(node, index); };
  }
  if (name == "drag") {
    const Point from = in.point();
    return [from, to = in.point()](Driver& game, auto&) { game.drag(from, to); };
  }
  if (name == "shot") {
    // Takes the rest of the line, so a file name may contain spaces.
    return
        [file = in.rest()](Driver& game, auto& answer) { answer["draw_calls"] = game.shot(file); };
  }
  throw std::invalid_argument("unknown command");
}

Json::Value execute(Driver& driver, const std::string& name, Arguments arguments) {
  Json::Value answer(Json::objectValue);
  try {
    const Command command = parse(name, arguments);
    // Has to stand between parsing and running: "back 1" fails here before any key is released.
    arguments.expectEnd();
    command(driver, answer);
  } catch (const std::exception& error) {
    // Catches faults in the line as well as those the driver throws while running, such as a node
    // that isn't in view. The name in front tells which command failed.
    answer["error"] = fmt::format("{}: {}", name, error.what());
  }
  return answer;
}

}  // namespace

bool serveCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
  Json::StreamWriterBuilder oneLine;
  // An empty indentation keeps the whole answer on one line, which the protocol relies on.
  oneLine["indentation"] = "";
  // Two digits after the point: 12.3456 is written as 12.35.
  oneLine["precision"] = 2;
  oneLine["precisionType"] = "decimal";

  bool allDone = true;
  for (std::string line; std::getline(commands, line);) {
    std::istringstream words(line);
    std::string name;
    // A blank line is skipped and gets no answer.
    if (!(words >> name)) continue;
    const Json::Value answer = execute(driver, name, Arguments(words));
    // Texts of the game stay readable. An error may quote bytes that are no text, so it is escaped.
    const bool done = !answer.isMember("error");
    oneLine["emitUTF8"] = done;
    // The flush of std::endl lets a caller wait for each answer before sending the next command.
    answers << Json::writeString(oneLine, answer) << std::endl;
    allDone = allDone && done;
  }
  // False if a single command failed, although the later ones were still carried out.
  return allDone;
}

}  // namespace pell
