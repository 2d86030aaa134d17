// Screens built from layout files. A file is parsed once; each Layout is a cheap copy of it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of one copy of a layout file, and the player of that file's timeline.
class Layout : public Node {
 public:
  // A file that isn't there is a recorded miss and gives an empty layout.
  explicit Layout(std::string_view file);

  enum class Repeat { Once, Loop };
  void play(int fromFrame = 0, Repeat repeat = Repeat::Once);
  void pause();
  // Called each time the timeline reaches its last frame.
  void onLastFrame(std::function<void()> callback);
};

}  // namespace engine
