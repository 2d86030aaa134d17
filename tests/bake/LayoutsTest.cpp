/*
 * Compiles short layout sources and reads the result back with the engine's own decoder, so the
 * tests judge the nodes and tracks that a game would load. The bodies are compiled next to one
 * shared library of styles, a motion and a component. Nodes come out in a flat list, parents
 * before children, and each() picks one field from the whole list for comparison.
 */
#include <gmock/gmock.h>

#include "bake/Recipes.h"
#include "engine/layout/LayoutFile.h"
#include "support/TestRuntime.h"

namespace bake {
namespace {

using engine::LayoutData;
using engine::LayoutKey;
using engine::LayoutNode;
using engine::LayoutTrack;
using engine::Point;
using testing::ElementsAre;
using testing::Field;

// The attributes of the component are its parameters with their defaults. An empty icon fails the
// condition and leaves the sprite out, and the slot is where the children written by the caller
// go.
constexpr std::string_view Library = R"(<library>
  <style id="big" font-size="30" color="#f00"/>
  <style id="big-left" style="big" align="left"/>
  <motion id="grow"><key frame="0" scale="0"/><key frame="10" scale="1"/></motion>
  <component id="frame" label="title" inset="4" icon="">
    <box size="100, 50" name="frame">
      <text name="${label}" at="0, top - inset">${text}</text>
      <sprite if="icon" picture="${icon}"/>
      <slot/>
    </box>
  </component>
</library>)";

// Bakes a layout whose body starts on line 2.
LayoutData compile(const std::string& body) {
  const support::TempFolder content;
  content.put("layouts/shared.xml", Library);
  content.put("layouts/Shop/panel.xml", "<layout>\n" + body + "</layout>");
  Plan plan(content.path());
  // The plan knows just this picture and the text 12, so none.png and text 13 can serve as
  // mistakes further down.
  plan.pictures["coin.png"] = {};
  plan.texts = {12};
  planLayouts(plan);
  // A single job: the shared library gives no output of its own.
  EXPECT_THAT(plan.jobs(), ElementsAre(Field(&Job::outputs, ElementsAre("GUI/Shop/panel.csb"))));
  return engine::decodeLayout(plan.jobs().at(0).make().at(0)).value();
}

template <class Record, class Member>
std::vector<Member> each(const std::vector<Record>& records, Member Record::*member) {
  std::vector<Member> members;
  for (const Record& record : records) members.push_back(record.*member);
  return members;
}

TEST(LayoutCompilerTest, OwnAttributesWinOverStylesAndNamesKeepTheirBlanks) {
  const LayoutNode text =
      compile(R"(<text name="now " style="big-left" font-size="40" text-id="12"> Hi </text>)")
          .nodes.at(0);
  EXPECT_EQ(text.name, "now ");
  EXPECT_EQ(text.text, "Hi");
  EXPECT_EQ(text.caption, 12);
  // The text's own 40 beats the 30 of the style, while the red comes from "big" through
  // "big-left".
  EXPECT_EQ(text.style.size, 40);
  EXPECT_EQ(text.style.color, engine::Color::hex(0xff0000));
  EXPECT_EQ(text.anchor, (Point{0, 0.5f}));
}

TEST(LayoutCompilerTest, AComponentTakesParametersAndHandsTheRestToItsRoot) {
  const LayoutData data = compile(R"(
    <let label="'mine'" gap="5"/>
    <frame name="outer" size="200, 80" inset="gap * 2">Hello
      <frame label="01" icon="coin.png" at="right, 0"><node name="${label}" at="left, gap"/></frame>
    </frame>)");
  // The inner frame gets no name and keeps the default "frame". Its label stays the text 01 and
  // doesn't become a number. The node inside it belongs to the caller, so ${label} there is the
  // caller's "mine" and not the 01 of the frame around it.
  EXPECT_THAT(each(data.nodes, &LayoutNode::name),
              ElementsAre("outer", "title", "frame", "01", "", "mine"));
  // Indices into the same list: the children of the inner frame point to 2, and -1 marks the root.
  EXPECT_THAT(each(data.nodes, &LayoutNode::parent), ElementsAre(-1, 0, 0, 2, 2, 2));
  // Positions count from the centre of the parent. The outer frame is 80 high with an inset of 5 *
  // 2, so its title is at 40 - 10 = 30; the inner one is 50 high with the default 4, which gives
  // 25 - 4 = 21.
  EXPECT_THAT(each(data.nodes, &LayoutNode::at), ElementsAre(Point{}, Point{0, 30}, Point{100, 0},
                                                             Point{0, 21}, Point{}, Point{-50, 5}));
  EXPECT_EQ(data.nodes.at(1).text, "Hello");
}

TEST(LayoutCompilerTest, RepeatsWithAnIndexAndACondition) {
  const LayoutData data = compile(R"(
    <for n="1..3"><node if="n != 2" name="star${n}" at="n * 10, 0"/></for>
    <for i="" word="['a', 'b']"><node name="${word}${i}"/></for>)");
  // The condition skips the 2. In the second loop, i has no range of its own and counts the words
  // from 0.
  EXPECT_THAT(each(data.nodes, &LayoutNode::name), ElementsAre("star1", "star3", "a0", "b1"));
  EXPECT_EQ(data.nodes.at(1).at, (Point{30, 0}));
}

TEST(LayoutCompilerTest, MotionsAreShiftedStretchedAndJoined) {
  const LayoutData data = compile(R"(
    <node play="grow*2@30 grow@5"/>
    <node loop="grow*10@7"><key frame="3" opacity="0"/></node>)");
  ASSERT_EQ(data.tracks.size(), 3u);
  // The motion has keys at 0 and 10. Shifted by 5 they are at 5 and 15; stretched twofold and
  // shifted by 30 they are at 30 and 50. The result is in order of time although the later part
  // was written first.
  EXPECT_THAT(each(data.tracks[0].keys, &LayoutKey::frame), ElementsAre(5, 15, 30, 50));
  // Without the step, the scale would slide from 1 at frame 15 back to 0 at frame 30.
  EXPECT_EQ(data.tracks[0].keys.at(2).ease, engine::KeyEase::Step)
      << "it must hold still in between";
  EXPECT_EQ(data.tracks[1].channel, LayoutTrack::Channel::Opacity);
  // Ten frames stretched tenfold, with the number after the @ as the phase and not as a shift of
  // the keys.
  EXPECT_EQ(data.tracks[2].period, 100);
  EXPECT_EQ(data.tracks[2].phase, 7);
  EXPECT_EQ(data.lastFrame, 50) << "a loop is no part of the timeline";
}

TEST(LayoutCompilerTest, AMistakeIsReportedWithItsFileAndLine) {
  const std::pair<std::string, std::string> mistakes[] = {
      {R"(<sprit/>)", "<sprit>"},
      {R"(<node colour="#fff"/>)", "colour"},
      {R"(<frame lable="x"/>)", "lable"},
      {R"(<frame icon="none.png"/>)", "none.png"},
      {R"(<text text-id="13"/>)", "no text 13"},
      {R"(<text style="huge"/>)", "huge"},
      {R"(<text color="#12345"/>)", "#12345"},
      {R"(<text align="middle"/>)", "left, center, right"},
      {R"(<node at="nowhere, 0"/>)", "nowhere"},
      {R"(<node at="1e30"/>)", "out of range"},
      {R"(<node play="shrink"/>)", "shrink"},
      {R"(<node play="grow" loop="grow"/>)", "one channel"},
      {R"(<node><key scale="1"/></node>)", "needs a frame"},
      {R"(<node><loop><key frame="0" scale="1"/></loop></node>)", "needs a length"},
      {R"(<component id="a"><a/></component><a/>)", "without end"},
      {R"(<component id="a"><node/></component><a><node/></a>)", "no slot"},
      {R"(<style id="a"/><style id="a"/>)", "already defined"},
      {R"(<node></box>)", "mismatch"}};
  for (const auto& [body, complaint] : mistakes) {
    // The compile helper puts the body on the second line, so that line must be named even for a
    // mistake that shows only when a component is used.
    EXPECT_THAT([&] { compile(body); },
                testing::ThrowsMessage<Error>(testing::AllOf(
                    testing::HasSubstr("layouts/Shop/panel.xml:2"), testing::HasSubstr(complaint))))
        << body;
  }
}

}  // namespace
}  // namespace bake
