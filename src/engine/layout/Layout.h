// Screens built from layout files. A file is parsed once; each Layout is a cheap copy of it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct LayoutData;

// The root of one copy of a layout file, and the player of that file's timeline, which rests at
// frame 0 until it is played. The file's loops and entrances run by themselves.
class Layout : public Node {
 public:
  // A file that isn't there is a recorded miss and gives an empty layout.
  explicit Layout(std::string_view file);

  enum class Repeat { Once, Loop };
  void play(int fromFrame = 0, Repeat repeat = Repeat::Once);
  void pause();
  bool playing() const { return playing_; }
  // Called each time the timeline reaches its last frame.
  void onLastFrame(std::function<void()> callback);

  // Showing a hidden layout starts its entrance over.
  void setVisible(bool visible) override;
  void update(float seconds) override;

 protected:
  void onEnterScene() override;

 private:
  // The node that a track moves.
  struct Target {
    NodePtr node;
    Point rest;
  };

  void showTimeline();
  void showOwnMotion(double shownBefore);

  std::shared_ptr<const LayoutData> data_;
  std::vector<Target> targets_;  // one for each track
  float frame_ = 0;
  double framesShown_ = 0;
  bool playing_ = false;
  bool movesByItself_ = false;
  Repeat repeat_ = Repeat::Once;
  std::function<void()> onLastFrame_;
};

}  // namespace engine
