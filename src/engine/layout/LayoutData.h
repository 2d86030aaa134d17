// What a layout file holds: its nodes, parents first, and the keyed tracks that move them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/KeyEase.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {

struct LayoutNode {
  enum class Kind { Node, Box, Sprite, Image, Text, Button, Bar, Row, Scroll, List };
  static constexpr int Root = -1;

  Kind kind = Kind::Node;
  int parent = Root;  // the index of an earlier node
  std::string name;
  int tag = -1;
  int z = 0;
  Point at;  // from the middle of the parent; in a scroll view, of the content's top edge
  Size size;
  Point anchor{0.5f, 0.5f};
  Point scale{1, 1};
  float rotation = 0;
  Color tint;  // its alpha is the opacity
  bool visible = true;
  bool clips = false;
  bool enabled = true;

  std::string picture;
  std::string pressedPicture;
  std::string disabledPicture;
  bool mirrored = false;
  bool additive = false;

  std::string text;
  int caption = 0;  // the number of the text that replaces `text`, if any
  TextStyle style;

  float percent = 100;
  LoadingBar::Fill fill = LoadingBar::Fill::Rightwards;

  float gap = 0;  // rows and lists
  Align align = Align::Middle;
  float padTop = 0;
  float padBottom = 0;
  float contentHeight = 0;
};

struct LayoutKey {
  float frame = 0;
  KeyEase ease = KeyEase::Linear;  // of the way into this key
  std::array<float, 3> value{};
  std::string picture;
};

struct LayoutTrack {
  // Move and Rotate add to the node's resting value; Scale and Opacity multiply it.
  enum class Channel { Move, Scale, Rotate, Opacity, Tint, Visible, Picture };
  enum class Clock {
    Timeline,  // played by the game
    Loop,      // repeats by itself
    Entrance,  // runs once each time the layout is shown
  };

  int node = 0;
  Channel channel = Channel::Move;
  Clock clock = Clock::Timeline;
  float period = 0;  // of a loop, in frames
  float phase = 0;
  std::vector<LayoutKey> keys;  // in order, at least one
};

struct LayoutData {
  static constexpr float FramesPerSecond = 60;

  float lastFrame = 0;
  std::vector<LayoutNode> nodes;
  std::vector<LayoutTrack> tracks;
};

}  // namespace engine
