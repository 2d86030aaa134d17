// A node that plays the keyed animations of a skeleton: pictures hung on a tree of bones.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonAnimation;
struct SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// None, and a recorded miss, when either file is absent or malformed.
SkeletonDataPtr loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile);

class Skeleton : public Node {
 public:
  explicit Skeleton(SkeletonDataPtr data);

  // Drops whatever plays or waits and starts this animation. One that isn't there is a recorded
  // miss: it shows nothing and ends at once.
  void play(std::string_view animation, bool loop);
  // Starts `delay` seconds after the one before it started; with no delay, when that one ends.
  void queue(std::string_view animation, bool loop, float delay = 0);
  void setTimeScale(float scale);

  // Called at the end of an animation, and of each pass of a looping one.
  void onComplete(std::function<void()> callback);
  void onEvent(std::function<void(const std::string& name)> callback);

  void update(float seconds) override;

 protected:
  // The pose is worked out only here, so a hidden skeleton costs no more than its clock.
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    float delay = 0;
  };
  struct Playing {
    Entry entry;
    const SkeletonAnimation* animation = nullptr;  // none when there is no such animation
    double elapsed = 0;                            // since it started
    double time = 0;                               // within this pass
    std::size_t nextEvent = 0;
    bool finished = true;
  };

  void start(Entry entry);
  double length() const;
  // Both answer false when a listener has replaced the animation or taken the node away.
  bool announceEvents();
  bool call(const std::function<void()>& listener);

  SkeletonDataPtr data_;
  Playing playing_;
  std::vector<Entry> waiting_;
  unsigned starts_ = 0;
  float timeScale_ = 1;
  std::function<void()> onComplete_;
  std::function<void(const std::string&)> onEvent_;
};

}  // namespace engine
