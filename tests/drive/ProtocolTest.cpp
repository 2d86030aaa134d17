/*
 * Sends text commands to a running game and checks the JSON lines that come back and what the
 * commands did to the scene and the clock. The fixture builds its own scene, and ask() passes
 * commands through string streams, returns the answers and keeps the overall result in allDone.
 */
#include "drive/Protocol.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/system/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextBox.h"
#include "support/TestGame.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A scene of the test's own, in a frame so tall that the visible area doesn't start at (0, 0).
class Protocol : public testing::Test {
 protected:
  Protocol() {
    const auto scene = create<Scene>();
    stage = scene->add(create<Node>());
    // With the stage at the corner of the visible area, positions on it equal the coordinates in
    // commands and in the tree.
    stage->setPosition(director().visibleArea().origin());
    director().present(scene);
    game.step();
  }

  // The buttons share the name "buy", so a test tells them apart by the text each one adds to
  // taps. The parent keeps the button, which makes the returned reference usable.
  Button& addButton(Node& parent, Point centre, const std::string& says, int z = 0) {
    const auto button = parent.add(create<Button>(Size{100, 40}), z);
    button->setName("buy");
    button->setPosition(centre);
    button->setTapListener([this, says] { taps.push_back(says); });
    return *button;
  }

  std::string ask(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    allDone = pell::serveCommands(game, in, out);
    return out.str();
  }

  support::TestGame game{{.frame = {1080, 2400}, .stayOnTitle = true}};
  NodePtr stage;
  std::vector<std::string> taps;
  bool allDone = false;
};

TEST_F(Protocol, TapsAreRealTouchesOnWhatIsInView) {
  addButton(*stage, {100, 100}, "low");
  addButton(*stage, {100, 900}, "high");
  addButton(*stage, {100, 1000}, "hidden").setVisible(false);
  addButton(*stage, {100, 5000}, "far above");
  addButton(*stage, {300, 100}, "covered");
  addButton(*stage, {300, 100}, "cover", 1).setName("");
  const auto window = stage->add(create<Node>());
  window->setSize({200, 50});
  window->setClipsChildren(true);
  addButton(*window, {100, 60}, "half clipped");

  // Six lines give five answers because the blank one is skipped. The touch lands inside "high",
  // which spans 50 to 150 by 880 to 920, while the drag leaves the button and so doesn't tap.
  EXPECT_EQ(ask("tap buy\ntap buy 1\n\ntap buy 2\ntouch 140 910\ndrag 100 900 400 900"),
            "{}\n{}\n{}\n{}\n{}\n");
  EXPECT_TRUE(allDone);
  // The button reaches from 40 to 80 and its window ends at 50, so its centre, 60, can't be
  // touched.
  EXPECT_THAT(ask("tap buy 3"), HasSubstr("off screen or clipped"));
  EXPECT_THAT(ask("tap buy 4"), HasSubstr("only 4"));
  EXPECT_THAT(taps, ElementsAre("high", "low", "cover", "high"));
}

TEST_F(Protocol, TheTreeIsInDrawingOrder) {
  Button& button = addButton(*stage, {100, 100}, "");
  button.setEnabled(false);
  // A negative z draws the child before its button, so it comes first in the tree. It sits centred
  // on the button's corner (50, 80), hence 40 and 75, and counts as disabled along with its
  // parent.
  const auto price = button.add(create<TextBox>("가격"), -1);
  price->setName("price");
  price->setSize({20, 10});
  EXPECT_EQ(
      ask("tree"),
      R"({"nodes":[{"enabled":false,"name":"price","rect":[40.0,75.0,20.0,10.0],"text":"가격"},)"
      R"({"enabled":false,"name":"buy","rect":[50.0,80.0,100.0,40.0],"text":""}]})"
      "\n");
}

TEST_F(Protocol, WaitRunsFramesAndAwayOnlyMovesTheClock) {
  int ticks = 0;
  stage->every(1, [&] { ++ticks; });
  const auto start = wallClock().seconds();
  ask("wait 2.5\naway 86400");
  // 2.5 seconds hold two whole ticks, and the day away adds none. The clock difference leaves out
  // the half second.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(wallClock().seconds() - start, 86402);
}

TEST_F(Protocol, AShotIsAPng) {
  stage->add(create<ColorLayer>(Black));
  const std::string file = game.home.pathOf("a shot.png");
  // The path contains a space, so the command must take the rest of the line as one name.
  EXPECT_EQ(ask("shot " + file), "{\"draw_calls\":1}\n");
  std::string magic(4, ' ');
  std::ifstream(file).read(magic.data(), 4);
  EXPECT_EQ(magic, "\x89PNG");
}

TEST_F(Protocol, ABadCommandIsAnsweredDoesNothingAndFailsTheRun) {
  const auto start = wallClock().microseconds();
  // Opening /dev/full works and writing to it fails, so this case needs the write itself to be
  // checked.
  for (const std::string command :
       {"dance", "wait", "wait -1", "wait nan", "wait 1s", "wait 1 2", "away 1e99", "touch 1",
        "tap", "tap nothing", "tap buy -1", "drag 1 2 3", "back 1", "shot /dev/null/a.png",
        "shot /dev/full"}) {
    // The stats command shows that serving goes on after an error; its own success must not turn
    // allDone back to true.
    const std::string answers = ask(command + "\nstats");
    EXPECT_THAT(answers, StartsWith(R"({"error":)")) << command;
    EXPECT_THAT(answers, HasSubstr("}\n{\"characters\":["));
    EXPECT_FALSE(allDone);
  }
  EXPECT_EQ(wallClock().microseconds(), start);
}

}  // namespace
